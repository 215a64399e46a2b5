// SPDX-License-Identifier: GPL-3.0-or-later
#include "journaled_write.h"

#include <algorithm>
#include <optional>

#include "file_access.h"
#include "save_lock.h"

namespace tv {

namespace {

std::string nameOf(const SaveFile& file) {
    return files::fileName(file.path());
}

// A removal that fails leaves a pending entry whose save holds its before-bytes: the next open drops it
// (and, after a rollback, says the change was undone).
void dropQuietly(Journal& journal, const JournalEntry& entry) {
    try {
        journal.drop(entry);
    } catch (const EngineError&) {
    }
}

// Puts the entry's before-bytes back, newest first, and syncs; throws EngineError when that fails.
// `left` is the content hash of the save as the attempt leaves it.
void rollBack(const std::string& path, const JournalEntry& entry, std::uint64_t& left) {
    SaveFile again(path);
    try {
        for (std::size_t k = entry.writes.size(); k-- > 0;) {
            again.write(entry.writes[k].pos, entry.writes[k].before);
        }
        again.commit();
    } catch (const EngineError&) {
        left = again.contentHash();
        throw;
    }
    left = again.contentHash();
    if (left != entry.hashBefore) {
        throw EngineError(Message(MessageId::SaveHoldsOtherBytes));
    }
}

}  // namespace

std::optional<Message> writeThroughJournal(SaveFile& file, const PlannedChange& change,
                                           const std::function<void(const SaveFile&)>& beforeFirstWrite,
                                           Journal& journal) {
    if (change.writes.empty()) {
        file.commit();
        return std::nullopt;
    }
    const SaveLock lock(file.path(), LockPurpose::Write);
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
        entry->subjects = change.subjects;
        entry->description = change.description;
        entry->kind = change.kind;
        entry->reverts = change.reverts;
        journal.begin(*entry);  // not stored: nothing is written
    }
    // Right before the first byte: the game may have saved since the plan was read.
    if (!file.stillOnDisk()) {
        if (entry) {
            dropQuietly(journal, *entry);
        }
        throw EngineError(Message(MessageId::ChangedWhileWriting, {file.path()}));
    }
    try {
        for (const SaveFile::WriteEntry& write : change.writes) {
            file.write(write.pos, write.after);
        }
        file.commit();  // the outcome is reported only once the writes are on the disk
    } catch (const EngineError& e) {
        if (!entry) {
            throw ApplyInterrupted(e.message(), file.contentHash());
        }
        std::optional<Message> failedRollback;
        std::uint64_t left = file.contentHash();
        // Said in the entry before the first byte goes back: should the program be killed before it
        // can tell the player, the next open does.
        entry->rollingBack = true;
        try {
            journal.mark(*entry, JournalState::Pending);
        } catch (const EngineError&) {
        }
        try {
            rollBack(file.path(), *entry, left);
        } catch (const EngineError& again) {
            failedRollback = again.message();
        }
        if (failedRollback) {
            // The entry stays pending: the next open undoes what reached the save.
            throw ApplyInterrupted(
                Message(MessageId::TakingBackFailed, {e.message(), *failedRollback, nameOf(file)}), left);
        }
        dropQuietly(journal, *entry);
        throw ApplyInterrupted(Message(MessageId::TakenBack, {e.message(), nameOf(file)}), entry->hashBefore);
    }
    if (!entry) {
        return std::nullopt;
    }
    try {
        journal.complete(*entry);
    } catch (const EngineError& e) {
        // The entry stays pending; the next open finds every byte in and completes it, never undoes it.
        return Message(MessageId::WrittenNotRecorded, {nameOf(file), e.message()});
    }
    return std::nullopt;
}

}  // namespace tv
