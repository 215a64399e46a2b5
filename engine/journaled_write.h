// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "journal.h"
#include "savefile.h"
#include "types.h"

namespace tv {

// A failure after bytes may have reached the save (a write refused by the system, a failed sync, the
// end of the file in the stage search). Carries the content hash of the file as the change left it,
// so the caller can tell its own writes from another program's.
class ApplyInterrupted : public EngineError {
public:
    ApplyInterrupted(Message what, std::uint64_t contentHash)
        : EngineError(std::move(what)), contentHash_(contentHash) {}
    std::uint64_t contentHash() const { return contentHash_; }

private:
    std::uint64_t contentHash_;
};

// Writes planned on the copy in memory, ready to reach the save as one change.
struct PlannedChange {
    std::vector<SaveFile::WriteEntry> writes;  // in the order they are made
    std::vector<std::string> labels;           // one per write, or none
    std::uint64_t hashAfter = 0;               // the content once every write is made
    std::string description;
    JournalKind kind = JournalKind::Apply;
    std::int64_t reverts = 0;
    std::vector<WriteSubject> subjects;  // one per write, or none: then the description is told as it stands
};

// The one way a change reaches a save, under the save's write lock (engine/save_lock.h): recorded as
// pending in the journal (durably), the file checked once more to be the one and the content the writes
// were planned on, written in place, the save synced, the entry marked complete. `file` holds the
// content the writes were planned on and is not in a dry run. beforeFirstWrite runs first (the backup);
// it, a journal that cannot record the change, another writer past the lock's wait, or a save changed
// on the disk stops it with nothing written (EngineError). A failure once writing began is rolled back
// at once from the before-bytes (the entry says so first) and throws ApplyInterrupted saying nothing was
// changed; only when the rollback fails too does the entry stay pending for the next open, and the
// message says so. Writes
// that change no byte are made without an entry; without writes the file is only committed.
// Returns, when the change stands but its entry could not be marked complete, what to tell the player
// (the next open completes it).
std::optional<Message> writeThroughJournal(SaveFile& file, const PlannedChange& change,
                                           const std::function<void(const SaveFile&)>& beforeFirstWrite,
                                           Journal& journal);

}  // namespace tv
