// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/general_reader.h"

namespace tv::cli {

// A not-found outcome: the companion exits with 1 and the window's own message (from the catalogue).
class NotFound : public std::runtime_error {
public:
    explicit NotFound(std::string_view message) : std::runtime_error(std::string(message)) {}
};

// The window's CR LF line breaks as a terminal's.
std::string terminalText(std::string_view text);

// Which general to read: a roster name or a search text, then captains of the record read last.
struct Who {
    std::string general;
    bool byGeneral = false;
    std::string search;
    bool bySearch = false;
    bool other = false;
    bool exactCase = false;     // the search text's letters match only in the case typed
    std::vector<int> captains;  // 1..3 each
};

struct WhoRead {
    ReadResult result;  // of the record read last
    bool otherClan = false;
    bool captainRead = false;
};

// Reads as the window's lists, "search" button and captain buttons would, in that order; a search
// matches letters in either case unless exactCase. Throws UsageError for an unknown name or an empty
// search text, NotFound for the reader's not-found outcomes (a search that matches no name with
// the window's "No general of that name" message), EngineError for the failures the window reports
// with their description.
WhoRead readWho(const std::string& path, const Who& who, RecordSink& sink);

}  // namespace tv::cli
