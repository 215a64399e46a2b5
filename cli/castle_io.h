// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/roster_io.h"

namespace tv::cli {

// Every castle of the castle list with its owner as `castle NAME` shows it, or why it was not found.
void listCastles(std::ostream& out, const CastleOptions& options);

// The castles table, one row per castle of the list with columns castle and owner (empty when not
// found): JSON, or CSV with options.csv.
void exportCastles(std::ostream& out, const ExportOptions& options);

// Whether an import file is a castles table (a "castle" column or key) rather than a roster export.
bool isCastleTable(const std::string& text);

// Hands the castles whose owner in the table differs from the save's to those clans, as one change.
// Every row is checked before the save is read, and every castle found before the first write.
void importCastles(std::ostream& out, const ImportOptions& options, const std::string& text,
                   const BeforeFirstWrite& beforeFirstWrite);

// `import`: a castles table as importCastles takes it, anything else as importRoster does.
void importTable(std::ostream& out, const ImportOptions& options, const BeforeFirstWrite& beforeFirstWrite);

}  // namespace tv::cli
