// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "message.h"
#include "save_lock.h"
#include "savefile.h"

namespace tv {

// Every apply is announced in the journal before its first byte reaches the save, so that an apply
// cut short by a crash or a power cut can be undone at the next open. Entries are kept in the
// user's data folder beside the backups: per save, what the newest kKeptJournalEntries undoable changes
// rest on, and never fewer than the newest kKeptJournalEntries complete entries.
inline constexpr int kKeptJournalEntries = 20;
inline constexpr int kJournalVersion = 2;
// An entry holds a handful of writes; a file with an entry's name past this size is no entry and is never
// read, so that a stray large file costs nothing.
inline constexpr std::int64_t kMaxJournalEntryBytes = std::int64_t{16} << 20;

// $XDG_DATA_HOME/tavrin-velmor/journal, with the same fallback as the backups.
std::string defaultJournalFolder();

enum class JournalState { Pending, Complete, Abandoned };
// An undo reverts the newest apply (or redo) still in effect; a redo reverts the newest undo.
enum class JournalKind { Apply, Undo, Redo };

// Whose record a write went to and which of its values, as data: the labels and the description of a
// change are made from it in the reader's language, whatever the names hold.
struct WriteSubject {
    enum class Record { General, Castle, Stage };
    Record record = Record::General;
    std::string name;       // the general's or the castle's; empty when the change did not say
    int generalNumber = 0;  // his number in the save (the roster's); 0 when not known
    std::string field;      // as the companion names it: "men", "joined"; a castle's "owner"; "time", "stage"
    friend bool operator==(const WriteSubject&, const WriteSubject&) = default;
};

struct JournalEntry {
    std::string savePath;  // absolute
    std::int64_t saveSize = 0;
    std::uint64_t hashBefore = 0;
    std::uint64_t hashAfter = 0;
    std::vector<SaveFile::WriteEntry> writes;
    // What each write is to a player ("Tavrin Sadaharu: men"); one per write, or none. Kept for the
    // entries of earlier programs, and for theirs to read.
    std::vector<std::string> labels;
    // Whose each write is; one per write, or none (an entry of an earlier program, a restore).
    std::vector<WriteSubject> subjects;
    std::string utcTime;  // 2026-12-13T08:15:02Z
    // What the apply changed, in English; an undo or redo keeps the description of the apply it
    // reverts. Shown only where the writes have no subjects: see describeChange.
    std::string description;
    JournalState state = JournalState::Pending;
    // Of a pending entry: its writes are being taken back (a failed write, or the recovery), and the
    // player may not have been told. The next open finishes that and says so.
    bool rollingBack = false;
    JournalKind kind = JournalKind::Apply;
    std::int64_t reverts = 0;  // the number of the entry an undo or redo reverts
    std::int64_t number = 0;   // counts the save's entries from 1; set by the journal
    std::string file;          // where the entry is stored; set by the journal
};

std::string_view kindName(JournalKind kind);

// "Tavrin Sadaharu: men, alive; castle Odawara; stage", several generals apart by " | ": the values
// the writes change, by their subjects (one per write); a write that puts back the bytes already
// there is no change.
Message describeWrites(const std::vector<SaveFile::WriteEntry>& writes,
                       const std::vector<WriteSubject>& subjects);
// What the entry changed: from its writes' subjects, else (an earlier program's entry) the description
// it stores.
Message describeChange(const JournalEntry& entry);
// What one write is to a player: "Tavrin Sadaharu: men", "castle Odawara: owner", "stage: time".
Message describeWrite(const WriteSubject& subject);
// The same for the entry's write at index: from its subject, else its stored label, else its position.
Message describeWrite(const JournalEntry& entry, std::size_t index);

// A file named like one of the save's entries that never can be one: too large, or not an entry this
// program can read. Recovery sets it aside and tells the player.
struct DamagedJournalFile {
    std::string file;
    Message why;  // "it is larger than 16 MiB"
};

struct JournalContents {
    std::vector<JournalEntry> entries;  // oldest first
    std::vector<DamagedJournalFile> damaged;
};

// The journal's folder is there but cannot be listed: which entries it holds is unknown, so nothing is
// written (a new entry might take an old one's place) and no interrupted change can be found.
class JournalUnreadable : public EngineError {
public:
    JournalUnreadable(const std::string& folder, const std::error_code& reason);
    const std::string& folder() const { return folder_; }
    const SystemError& reason() const { return reason_; }

private:
    std::string folder_;
    SystemError reason_;
};

class Journal {
public:
    // An empty folder means defaultJournalFolder(), looked up at first use.
    explicit Journal(std::string folder = {}) : folder_(std::move(folder)) {}

    // Stores the entry as pending and syncs it and its folder; sets entry.file, number and time. Its
    // number follows the save's newest entry; a file already named so, whatever it holds, is never
    // replaced. Throws JournalUnreadable when the folder cannot be listed, and EngineError naming the
    // folder ("Nothing was written.") when the entry cannot be made durable.
    void begin(JournalEntry& entry);
    // Rewrites the entry's state durably. Throws EngineError when that fails.
    void mark(JournalEntry& entry, JournalState state);
    // Marks the entry begin() stored, whose save is synced, complete: its state is written over in place,
    // and not synced. A power cut may lose that mark, and loses nothing by it: recovery finds the whole
    // change in the save, or a later entry planned on the save it left, and completes it again. Throws
    // EngineError when the entry cannot be written.
    void complete(JournalEntry& entry);
    // Removes the entry (a rolled-back or never-started apply). Throws EngineError when that fails.
    void drop(const JournalEntry& entry);

    // The save's entries, oldest first; files that are no entry of this save are left out. Throws
    // JournalUnreadable when the folder cannot be listed; none when there is no folder yet.
    std::vector<JournalEntry> entriesFor(const std::string& savePath);
    // The same, with the files named like its entries that are damaged.
    JournalContents contentsOf(const std::string& savePath);
    // Renames a damaged file out of the entries' names, so that it is met once; what to tell the player.
    Message setAside(const DamagedJournalFile& damaged);
    std::string folder();

private:
    void prune(const std::string& savePath);

    std::string folder_;
};

// The undo of an apply a crash cut short, for the save about to be opened: under the save's lock, so
// only entries whose writer is gone are seen. A pending entry whose save holds every planned byte is a
// whole change and is kept (marked complete), and so is one on whose result a later entry was planned.
// Damaged files among the save's entries are set aside. Returns the one-time report for the player (one line
// each, CR LF between them), or nullopt when nothing was pending (or the apply never reached the save) and
// nothing was damaged. A journal that cannot be listed is reported too: what was interrupted is then unknown.
// Throws EngineError when the save cannot be read or written, an entry cannot be updated, or another program
// holds the lock past kLockWait (purpose chooses that message).
std::optional<Message> recoverInterruptedApply(const std::string& savePath, Journal& journal,
                                               LockPurpose purpose = LockPurpose::Recover);
std::optional<Message> recoverInterruptedApply(const std::string& savePath,
                                               LockPurpose purpose = LockPurpose::Recover);

// Whether an apply of this save was cut short and awaits recovery.
bool hasInterruptedApply(const std::string& savePath);

}  // namespace tv
