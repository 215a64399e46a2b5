// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "file_access.h"
#include "journaled_write.h"
#include "save_lock.h"

namespace tv {

namespace {

std::string saveName(const std::string& savePath) {
    return files::fileName(savePath);
}

// Puts back, on the copy in memory (a dry run), what the entry's writes replaced, newest first so that
// overlapping writes end with the oldest bytes. Each position must still hold what the entry wrote.
void revertOnCopy(SaveFile& file, const JournalEntry& entry, JournalKind kind) {
    std::optional<std::size_t> differs;  // the entry's earliest write whose bytes changed since
    for (std::size_t k = entry.writes.size(); k-- > 0;) {
        const SaveFile::WriteEntry& w = entry.writes[k];
        const int n = static_cast<int>(w.after.size());
        if (!file.fits(w.pos, n)) {
            differs = k;
            continue;
        }
        const auto now = file.bytes().subspan(static_cast<std::size_t>(w.pos - 1), w.after.size());
        if (!std::equal(now.begin(), now.end(), w.after.begin())) {
            differs = k;
        }
        file.write(w.pos, w.before);
    }
    if (differs) {
        throw EngineError(
            Message(kind == JournalKind::Undo ? MessageId::CannotUndo : MessageId::CannotRedo,
                    {describeChange(entry), describeWrite(entry, *differs), saveName(file.path())}));
    }
}

template <class T>
std::vector<T> reversed(std::vector<T> items) {
    std::reverse(items.begin(), items.end());
    return items;
}

// Reverts the entries in turn, all checked on one copy first; each real revert is its own journal entry.
RevertResult revert(const std::string& savePath, const std::vector<JournalEntry>& targets, JournalKind kind,
                    bool dryRun, const std::function<void(const SaveFile&)>& beforeFirstWrite,
                    Journal& journal) {
    RevertResult result;
    result.reverted = targets;
    {
        SaveFile rehearsal(savePath);
        result.hashBefore = rehearsal.contentHash();
        rehearsal.setDryRun(true);
        for (const JournalEntry& target : targets) {
            revertOnCopy(rehearsal, target, kind);
        }
        if (dryRun) {
            result.writes = rehearsal.writeLog();
            result.contentHash = rehearsal.contentHash();
            return result;
        }
    }
    for (const JournalEntry& target : targets) {
        SaveFile file(savePath);
        file.setDryRun(true);
        revertOnCopy(file, target, kind);
        // The writes go newest first, each with its subject: the description is told the right way round.
        const PlannedChange change{
            file.writeLog(), reversed(target.labels),  file.contentHash(), target.description, kind,
            target.number,   reversed(target.subjects)};
        file.forgetDryRunWrites();
        file.setDryRun(false);
        if (auto unrecorded = writeThroughJournal(file, change, beforeFirstWrite, journal)) {
            result.unrecorded = std::move(unrecorded);
        }
        result.writes.insert(result.writes.end(), change.writes.begin(), change.writes.end());
        result.contentHash = file.contentHash();
    }
    return result;
}

}  // namespace

UndoStacks undoStacks(const std::vector<JournalEntry>& entries) {
    UndoStacks stacks;
    for (const JournalEntry& entry : entries) {
        if (entry.state == JournalState::Pending) {
            continue;  // cut short: the next open undoes it
        }
        // What an abandoned change left is unknown, and so is a revert whose target is gone (removed
        // as an old entry): nothing before it is undone or redone through it.
        auto& from = entry.kind == JournalKind::Undo ? stacks.undoable : stacks.redoable;
        const bool reverts = entry.kind != JournalKind::Apply;
        if (entry.state == JournalState::Abandoned ||
            (reverts && (from.empty() || from.back().number != entry.reverts))) {
            stacks.undoable.clear();
            stacks.redoable.clear();
            continue;
        }
        if (reverts) {
            from.pop_back();
        } else {
            stacks.redoable.clear();
        }
        (entry.kind == JournalKind::Undo ? stacks.redoable : stacks.undoable).push_back(entry);
    }
    return stacks;
}

namespace {

std::vector<std::int64_t> numbers(const std::vector<JournalEntry>& stack, std::size_t newest) {
    std::vector<std::int64_t> found;
    for (std::size_t i = stack.size() > newest ? stack.size() - newest : 0; i < stack.size(); ++i) {
        found.push_back(stack[i].number);
    }
    return found;
}

}  // namespace

std::size_t firstKeptEntry(const std::vector<JournalEntry>& entries, std::size_t depth) {
    std::size_t newestComplete = entries.size();
    for (std::size_t complete = 0; newestComplete > 0 && complete < depth;) {
        complete += entries[--newestComplete].state == JournalState::Complete ? 1 : 0;
    }
    const UndoStacks stacks = undoStacks(entries);
    const std::vector<std::int64_t> undoable = numbers(stacks.undoable, depth);
    const std::vector<std::int64_t> redoable = numbers(stacks.redoable, stacks.redoable.size());
    std::map<std::int64_t, std::size_t> at;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        at.emplace(entries[i].number, i);
    }
    std::size_t from = entries.size();
    for (const std::vector<std::int64_t>* stack : {&undoable, &redoable}) {
        for (const std::int64_t number : *stack) {
            for (auto it = at.find(number); it != at.end(); it = at.find(entries[it->second].reverts)) {
                from = std::min(from, it->second);
                // Each step goes to an older entry, whatever a damaged journal says.
                if (entries[it->second].kind == JournalKind::Apply ||
                    entries[it->second].reverts >= it->first) {
                    break;
                }
            }
        }
    }
    // What is kept must give the same stacks; keep more while it does not (only complete entries go).
    for (; from > 0; --from) {
        std::vector<JournalEntry> kept;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i >= from || entries[i].state != JournalState::Complete) {
                kept.push_back(entries[i]);
            }
        }
        const UndoStacks left = undoStacks(kept);
        if (numbers(left.undoable, depth) == undoable &&
            numbers(left.redoable, left.redoable.size()) == redoable) {
            break;
        }
    }
    return std::min(from, newestComplete);
}

namespace {

// The stacks a revert works from are read under the write lock, so no other writer adds or takes an
// entry meanwhile, and after a change whose entry could not be completed is completed (or recovered).
void lockForRevert(std::optional<SaveLock>& lock, const std::string& savePath, bool dryRun,
                   Journal& journal) {
    if (!dryRun) {
        lock.emplace(savePath, LockPurpose::Write);
        recoverInterruptedApply(savePath, journal, LockPurpose::Write);
    }
}

}  // namespace

RevertResult undoChanges(const std::string& savePath, int steps, bool dryRun,
                         const std::function<void(const SaveFile&)>& beforeFirstWrite, Journal& journal) {
    std::optional<SaveLock> lock;
    lockForRevert(lock, savePath, dryRun, journal);
    const std::vector<JournalEntry> undoable = undoStacks(journal.entriesFor(savePath)).undoable;
    if (steps < 1 || static_cast<std::size_t>(steps) > undoable.size()) {
        throw EngineError(undoable.empty()
                              ? Message(MessageId::NothingToUndo, {saveName(savePath)})
                              : Message(MessageId::FewerToUndo, {undoable.size(), saveName(savePath)}));
    }
    return revert(savePath, {undoable.rbegin(), undoable.rbegin() + steps}, JournalKind::Undo, dryRun,
                  beforeFirstWrite, journal);
}

RevertResult redoChange(const std::string& savePath, bool dryRun,
                        const std::function<void(const SaveFile&)>& beforeFirstWrite, Journal& journal) {
    std::optional<SaveLock> lock;
    lockForRevert(lock, savePath, dryRun, journal);
    const std::vector<JournalEntry> redoable = undoStacks(journal.entriesFor(savePath)).redoable;
    if (redoable.empty()) {
        throw EngineError(Message(MessageId::NothingToRedo, {saveName(savePath)}));
    }
    return revert(savePath, {redoable.back()}, JournalKind::Redo, dryRun, beforeFirstWrite, journal);
}

}  // namespace tv
