// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "engine/message.h"

namespace tv::test {

// A report as the companion prints it, for comparing with the English a test expects.
inline std::optional<std::string> englishOf(const std::optional<Message>& message) {
    return message ? std::optional(english(*message)) : std::nullopt;
}

}  // namespace tv::test
