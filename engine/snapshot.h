// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "journal.h"
#include "message.h"

namespace tv {

// How long a changed save must stay unchanged before it is taken for a finished save of the game.
inline constexpr std::chrono::milliseconds kSnapshotSettle{2000};

// Keeps a snapshot of a save each time another program (the game) writes it: looked at again and
// again (the companion once a second, the window when its watcher sees the file change), a changed
// save is copied once it has stayed unchanged for kSnapshotSettle and holds the castle marker or the
// stage record; a save the editor or the companion wrote itself (its content is what the journal's
// newest change left) gives none. The caller's clock drives it, so no look ever waits.
class SnapshotWatch {
public:
    using Clock = std::chrono::steady_clock;

    // What one look decided about a change that settled.
    struct Settled {
        enum class Outcome {
            Kept,      // a snapshot was kept at path
            OwnWrite,  // the editor or the companion wrote it: no snapshot
            NotASave,  // neither the castle marker nor the stage record: written part way, perhaps
            Failed,    // the snapshot could not be made: failure says why
        };
        Outcome outcome = Outcome::Kept;
        std::string path;
        std::optional<Message> failure;
    };

    // Starts from the save as it is now: only later changes give snapshots. Empty folders mean the
    // defaults.
    SnapshotWatch(std::string savePath, Clock::time_point now, std::string backupsFolder = {},
                  std::string journalFolder = {});

    // Looks at the file: its size, modification time and content. Returns what was decided when a
    // change has just settled, else nullopt (no change, still changing, the file missing).
    std::optional<Settled> look(Clock::time_point now);

    // The content is the program's own (the window's apply went through another journal folder):
    // that content gives no snapshot.
    void ownContent(std::uint64_t contentHash) { decided_ = contentHash; }

    const std::string& savePath() const { return savePath_; }
    // The last look found content not decided on yet: another look after kSnapshotSettle decides it.
    bool settling() const { return seen_.exists && seen_.hash != decided_; }

private:
    struct Stamp {
        bool exists = false;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::uint64_t hash = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    std::string savePath_;
    std::string backupsFolder_;
    Journal journal_;
    Stamp seen_;                   // as the last look found the file
    Clock::time_point changedAt_;  // when the last look found it changed
    std::uint64_t decided_ = 0;    // the content last decided on (or started from)
};

}  // namespace tv
