// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapshot.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "backup.h"
#include "file_access.h"
#include "savefile.h"
#include "scan.h"
#include "stage.h"

namespace tv {

namespace fs = std::filesystem;

// Polls one save file and reports each change to its content once that content has stopped
// changing. Each look builds a stamp of size, time and hash, and a stamp unlike the last one
// restarts the wait. When the stamp has held long enough, its hash becomes the decided content,
// and the journal, then the save test, settle whether a copy is kept. The constructor takes its
// baseline through the same look.
SnapshotWatch::SnapshotWatch(std::string savePath, Clock::time_point now, std::string backupsFolder,
                             std::string journalFolder)
    : savePath_(std::move(savePath)),
      backupsFolder_(std::move(backupsFolder)),
      journal_(std::move(journalFolder)),
      changedAt_(now) {
    // This look can only record: a missing file's size of -1 also differs from the empty stamp.
    static_cast<void>(look(now));
    decided_ = seen_.hash;
}

std::optional<SnapshotWatch::Settled> SnapshotWatch::look(Clock::time_point now) {
    Stamp stamp;
    std::optional<SaveFile> file;
    std::error_code error;
    const fs::path path = files::nativePath(savePath_);
    stamp.size = static_cast<std::int64_t>(fs::file_size(path, error));
    if (!error) {
        stamp.modified =
            static_cast<std::int64_t>(fs::last_write_time(path, error).time_since_epoch().count());
    }
    if (!error) {
        try {
            file.emplace(savePath_, files::Access::ReadOnly);
            stamp.exists = true;
            stamp.hash = file->contentHash();
        } catch (const EngineError&) {
            // Gone, emptied or unreadable for now: a save part way through being replaced.
            file.reset();
        }
    }
    // A new modification time alone restarts the wait, even with the same bytes.
    if (stamp != seen_) {
        seen_ = stamp;
        changedAt_ = now;
        return std::nullopt;
    }
    // With a change first seen at 0 ms, a look at 1999 ms returns nothing and one at 2000 ms
    // decides.
    if (!file || stamp.hash == decided_ || now - changedAt_ < kSnapshotSettle) {
        return std::nullopt;
    }
    // Set before the outcome is known, so a failed copy is reported once and not retried on every
    // look.
    decided_ = stamp.hash;
    try {
        // The editor's and the companion's own writes: the journal's newest change left this content.
        const std::vector<JournalEntry> entries = journal_.entriesFor(savePath_);
        if (!entries.empty() && entries.back().hashAfter == stamp.hash) {
            return Settled{Settled::Outcome::OwnWrite, {}, std::nullopt};
        }
    } catch (const EngineError&) {
        // A journal that cannot be read tells nothing: a snapshot too many costs a copy only.
    }
    SilentObserver observer;
    if (!looksLikeSave(*file, observer)) {
        return Settled{Settled::Outcome::NotASave, {}, std::nullopt};
    }
    try {
        const std::string folder = backupsFolder_.empty() ? defaultBackupFolder() : backupsFolder_;
        return Settled{Settled::Outcome::Kept, keepSnapshot(folder, savePath_, file->bytes()), std::nullopt};
    } catch (const EngineError& e) {
        return Settled{Settled::Outcome::Failed, {}, e.message()};
    }
}

}  // namespace tv
