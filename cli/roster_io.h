// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "engine/roster_reader.h"

namespace tv::cli {

// Every roster general of a save, found or not, as JSON or as CSV for a spreadsheet.
struct ExportOptions {
    std::string save;
    bool csv = false;
    bool castles = false;  // the castles table instead (cli/castle_io.h)
};
void exportRoster(std::ostream& out, const ExportOptions& options);

// The export's CSV columns, in order: the general, `found` and `error`, then show --json's keys with
// the arrays spread over one column per value, then the save's fingerprint.
const std::vector<std::string>& exportCsvColumns();

// Whether `show --general` would print this general's record, and what it would print instead.
struct RosterOutcome {
    bool found = false;
    std::optional<std::string> error;  // when not found
};
RosterOutcome outcomeOf(const RosterRecord& record);

// One CSV record, as export --csv writes it: ',' between cells, quoted where a cell needs it, LF.
void writeCsvRow(std::ostream& out, const std::vector<std::string>& cells);

// Texts that come from a save (the biography, an error naming a path): a spreadsheet must show them,
// never run them as a formula, so one that would start one gets a leading '.
std::string inertText(const std::string& text);

// Writes the values of an export (edited) that differ from the save, general by general, through the
// apply the window uses. Every row is checked before the first byte is written.
struct ImportOptions {
    std::string save;
    std::string file;
    bool dryRun = false;
};
void importRoster(std::ostream& out, const ImportOptions& options, const BeforeFirstWrite& beforeFirstWrite);

// The import file's text; throws UsageError when it cannot be read.
std::string readImportFile(const std::string& path);

// CSV records as spreadsheets write them: RFC 4180 quoting, CR LF or LF line ends, ',' or ';' between
// cells (the one the header uses), a UTF-8 byte order mark dropped. Throws UsageError for an
// unclosed quote.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

}  // namespace tv::cli
