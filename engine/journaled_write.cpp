// SPDX-License-Identifier: GPL-3.0-or-later
#include "journaled_write.h"

#include <algorithm>
#include <optional>

namespace tv {

void writeThroughJournal(SaveFile& file, const PlannedChange& change,
                         const std::function<void(const SaveFile&)>& beforeFirstWrite, Journal& journal) {
    if (change.writes.empty()) {
        file.commit();
        return;
    }
    if (beforeFirstWrite) {
        beforeFirstWrite(file);
    }
    // Bytes written over themselves cannot tear the save and are nothing to undo: no entry, so the
    // player's undo and redo steps stay as they were.
    std::optional<JournalEntry> entry;
    if (std::any_of(change.writes.begin(), change.writes.end(),
                    [](const SaveFile::WriteEntry& w) { return w.before != w.after; })) {
        entry.emplace();
        entry->savePath = file.path();
        entry->saveSize = file.length();
        entry->hashBefore = file.contentHash();
        entry->hashAfter = change.hashAfter;
        entry->writes = change.writes;
        entry->labels = change.labels;
        entry->description = change.description;
        entry->kind = change.kind;
        entry->reverts = change.reverts;
        journal.begin(*entry);  // not stored: nothing is written
    }
    try {
        for (const SaveFile::WriteEntry& write : change.writes) {
            file.write(write.pos, write.after);
        }
        file.commit();  // the outcome is reported only once the writes are on the disk
    } catch (const EngineError& e) {
        // The player is told now; an undo at the next open would take back what he was told of.
        if (entry) {
            try {
                journal.mark(*entry, JournalState::Abandoned);
            } catch (const EngineError&) {
            }
        }
        throw ApplyInterrupted(e.what(), file.contentHash());
    }
    if (!entry) {
        return;
    }
    try {
        journal.mark(*entry, JournalState::Complete);
    } catch (const EngineError& e) {
        // A pending entry left behind would undo these writes at the next open.
        try {
            journal.drop(*entry);
        } catch (const EngineError&) {
            throw ApplyInterrupted(std::string("The change was written, but ") + e.what() +
                                       " Remove that file before opening the save again.",
                                   file.contentHash());
        }
    }
}

}  // namespace tv
