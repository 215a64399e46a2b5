// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/commands.h"

namespace tv::cli {

// The changes the journal holds for a save (applies, undos, redos, interrupted and abandoned ones)
// and the save's backups, newest first, each with what it changed and whether it can be undone or
// redone now; then the older backups of earlier versions that carry the save's file name.
struct HistoryOptions {
    std::string save;
    bool json = false;
};
void showHistory(std::ostream& out, const HistoryOptions& options);

// The save's backups, newest first (time, why each was made, whether it is kept, where it is), then the
// older backups of earlier versions that carry the save's file name. With keep, unkeep or remove: marks
// that one of the save's backups kept, clears the mark, or deletes it, and says so; a path that is not
// one of them is a UsageError.
struct BackupsOptions {
    std::string save;
    std::optional<std::string> keep;
    std::optional<std::string> unkeep;
    std::optional<std::string> remove;
    bool json = false;

    bool changes() const { return keep || unkeep || remove; }
};
void showBackups(std::ostream& out, const BackupsOptions& options);

// Takes back the newest `steps` changes still in effect (redo: puts back the one undone last), the
// window's and the companion's alike; a dry run lists the writes without making them.
struct UndoOptions {
    std::string save;
    std::string steps = "1";  // checked as --steps is: a whole number from 1 to kKeptJournalEntries
    bool dryRun = false;
};
void undoChanges(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite);
void redoChange(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite);

}  // namespace tv::cli
