// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "cli/commands.h"

namespace tv::cli {

// The changes the journal holds for a save (applies, undos, redos, interrupted and abandoned ones)
// and the save's backups, newest first, each with what it changed and whether it can be undone or
// redone now.
struct HistoryOptions {
    std::string save;
    bool json = false;
};
void showHistory(std::ostream& out, const HistoryOptions& options);

// Takes back the newest `steps` changes still in effect (redo: puts back the one undone last), the
// window's and the companion's alike; a dry run lists the writes without making them.
struct UndoOptions {
    std::string save;
    int steps = 1;
    bool dryRun = false;
};
void undoChanges(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite);
void redoChange(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite);

}  // namespace tv::cli
