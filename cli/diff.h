// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/savefile.h"

namespace tv::cli {

// Two saves compared value by value, e.g. a save and one of its backups: every roster general field
// by field, the castle owners, the game time and the campaign stage. Neither file is written.
struct DiffOptions {
    std::string save;
    std::string other;
    bool json = false;
    bool csv = false;
};

// Prints the differences, one per line (a table, JSON or CSV), and returns whether there are any.
// Throws EngineError when either save cannot be opened.
bool diffSaves(std::ostream& out, const DiffOptions& options);

// Puts back into SAVE the values of BACKUP that differ, and only those bytes, as one journaled change
// (undone like an apply); the rest of the game's progress since the backup stays. Prints the
// differences, what no apply can write (left as it is) and the writes.
struct RestoreOptions {
    std::string save;
    std::string backup;
    bool dryRun = false;
};
// BACKUP is read once; a value of it that `import` or `set` would refuse is refused before anything is
// written. afterComparing runs once the differences are printed, before SAVE is opened to be written
// (tests change BACKUP there, which is never read again).
void restoreSave(std::ostream& out, const RestoreOptions& options,
                 const std::function<void(const SaveFile&)>& beforeFirstWrite,
                 const std::function<void()>& afterComparing = {});

}  // namespace tv::cli
