// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace tv::cli {

// Every roster general of a save, found or not, as JSON or as CSV for a spreadsheet.
struct ExportOptions {
    std::string save;
    bool csv = false;
};
void exportRoster(std::ostream& out, const ExportOptions& options);

// Writes the values of an export (edited) that differ from the save, general by general, through the
// apply the window uses. Every row is checked before the first byte is written.
struct ImportOptions {
    std::string save;
    std::string file;
    bool dryRun = false;
};
void importRoster(std::ostream& out, const ImportOptions& options, const BeforeFirstWrite& beforeFirstWrite);

// CSV records as spreadsheets write them: RFC 4180 quoting, CR LF or LF line ends, ',' or ';' between
// cells (the one the header uses), a UTF-8 byte order mark dropped. Throws UsageError for an
// unclosed quote.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace tv::cli
