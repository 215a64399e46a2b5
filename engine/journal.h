// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save_lock.h"
#include "savefile.h"

namespace tv {

// Every apply is announced in the journal before its first byte reaches the save, so that an apply
// cut short by a crash or a power cut can be undone at the next open. Entries are kept in the
// user's data folder beside the backups, the newest kKeptJournalEntries complete ones per save.
inline constexpr int kKeptJournalEntries = 20;
inline constexpr int kJournalVersion = 2;

// $XDG_DATA_HOME/tavrin-velmor/journal, with the same fallback as the backups.
std::string defaultJournalFolder();

enum class JournalState { Pending, Complete, Abandoned };
// An undo reverts the newest apply (or redo) still in effect; a redo reverts the newest undo.
enum class JournalKind { Apply, Undo, Redo };

struct JournalEntry {
    std::string savePath;  // absolute
    std::int64_t saveSize = 0;
    std::uint64_t hashBefore = 0;
    std::uint64_t hashAfter = 0;
    std::vector<SaveFile::WriteEntry> writes;
    // What each write is to a player ("Tavrin Sadaharu: men"); one per write, or none.
    std::vector<std::string> labels;
    std::string utcTime;  // 2026-12-13T08:15:02Z
    // What the apply changed; an undo or redo keeps the description of the apply it reverts.
    std::string description;
    JournalState state = JournalState::Pending;
    JournalKind kind = JournalKind::Apply;
    long reverts = 0;  // the number of the entry an undo or redo reverts
    long number = 0;   // counts the save's entries from 1; set by the journal
    std::string file;  // where the entry is stored; set by the journal
};

std::string_view kindName(JournalKind kind);

class Journal {
public:
    // An empty folder means defaultJournalFolder(), looked up at first use.
    explicit Journal(std::string folder = {}) : folder_(std::move(folder)) {}

    // Stores the entry as pending and syncs it and its folder; sets entry.file, number and time. Throws
    // EngineError naming the folder ("Nothing was written.") when it cannot be made durable.
    void begin(JournalEntry& entry);
    // Rewrites the entry's state durably. Throws EngineError when that fails.
    void mark(JournalEntry& entry, JournalState state);
    // Removes the entry (a rolled-back or never-started apply). Throws EngineError when that fails.
    void drop(const JournalEntry& entry);

    // The save's entries, oldest first; entries that cannot be read are skipped.
    std::vector<JournalEntry> entriesFor(const std::string& savePath);
    std::string folder();

private:
    void prune(const std::string& savePath);

    std::string folder_;
};

// The undo of an apply a crash cut short, for the save about to be opened: under the save's lock, so
// only entries whose writer is gone are seen. A pending entry whose save holds every planned byte is a
// whole change and is kept (marked complete). Returns the one-time report for the player, or nullopt
// when nothing was pending (or the apply never reached the save). Throws EngineError when the save or
// the journal cannot be read or written, or another program holds the lock past kLockWait (purpose
// chooses that message).
std::optional<std::string> recoverInterruptedApply(const std::string& savePath, Journal& journal,
                                                   LockPurpose purpose = LockPurpose::Recover);
std::optional<std::string> recoverInterruptedApply(const std::string& savePath,
                                                   LockPurpose purpose = LockPurpose::Recover);

// Whether an apply of this save was cut short and awaits recovery.
bool hasInterruptedApply(const std::string& savePath);

}  // namespace tv
