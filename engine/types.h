// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "message.h"

namespace tv {

// A 1-based byte position in a save file; 0 names no byte and means "none" or "not yet known".
using FilePos = std::int32_t;

// A failure that the window reports with its description: a file that cannot be opened or written,
// the end of the file reached by a scan, a bad search pattern, a value a control cannot show.
// what() is its English.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(Message message);
    explicit EngineError(MessageId id, std::vector<MessageArg> args = {});
    const Message& message() const { return message_; }

private:
    Message message_;
};

// A scan window would reach past the last byte of the file.
class EndOfFileError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace tv
