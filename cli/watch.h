// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace tv::cli {

// Watches a save for the game's writes and keeps a snapshot of each, as the window does while the save
// is open: looks at the file once a second (size, time and content) until stopRequested() says so, and
// prints one line per snapshot kept ("2026-12-13T08:15:02Z  snapshot  PATH"). Throws EngineError when
// the save cannot be opened at the start.
struct WatchOptions {
    std::string save;
};
void watchSave(std::ostream& out, std::ostream& err, const WatchOptions& options,
               const std::function<bool()>& stopRequested);

}  // namespace tv::cli
