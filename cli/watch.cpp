// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/watch.h"

#include <chrono>
#include <thread>

#include "cli/who.h"
#include "engine/backup.h"
#include "engine/data_files.h"
#include "engine/file_access.h"
#include "engine/savefile.h"
#include "engine/snapshot.h"

namespace tv::cli {

namespace {

// Polls one save from a single loop: each round asks stopRequested first, then either sleeps a
// short step or, once a look is due, lets SnapshotWatch examine the file. Kept snapshots go to out
// and failures to err, so out carries nothing but result lines. A failed snapshot is reported and
// the loop goes on.
constexpr std::chrono::seconds kLookEvery{1};
// A stop is noticed within this long, whatever the look's pace.
constexpr std::chrono::milliseconds kStopCheck{100};

}  // namespace

void watchSave(std::ostream& out, std::ostream& err, const WatchOptions& options,
               const std::function<bool()>& stopRequested) {
    static_cast<void>(SaveFile(options.save, files::Access::ReadOnly));  // the engine's refusal, naming why
    const std::string backups = defaultBackupFolder();
    using Clock = SnapshotWatch::Clock;
    SnapshotWatch watch(options.save, Clock::now(), backups);
    err << "tavrin-velmor-cli: watching \"" << options.save
        << "\"; a snapshot of each save of the game goes to \"" << saveBackupFolder(backups, options.save)
        << "\". Ctrl+C stops.\n";
    err.flush();
    auto nextLook = Clock::now() + kLookEvery;
    while (!stopRequested()) {
        if (Clock::now() < nextLook) {
            std::this_thread::sleep_for(kStopCheck);
            continue;
        }
        // Counted from the time the look was due, not from now, so the pace does not drift. After
        // a look due at 5 s that lasts until 7.5 s, those due at 6 s and 7 s follow without a
        // sleep.
        nextLook += kLookEvery;
        const auto settled = watch.look(Clock::now());
        if (!settled) {
            continue;
        }
        using Outcome = SnapshotWatch::Settled::Outcome;
        if (settled->outcome == Outcome::Kept) {
            out << utcNow("%Y-%m-%dT%H:%M:%SZ") << "  snapshot  " << settled->path << '\n';
            out.flush();
        } else if (settled->outcome == Outcome::Failed) {
            err << "tavrin-velmor-cli: " << terminalText(english(*settled->failure)) << '\n';
            err.flush();
        }
    }
}

}  // namespace tv::cli
