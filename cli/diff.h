// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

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

}  // namespace tv::cli
