// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/journal.h"
#include "engine/journaled_write.h"
#include "engine/message.h"
#include "engine/save_compare.h"
#include "engine/snapshot.h"
#include "session/edit_session.h"

namespace tv::ui {

// One row of a save's history: a change the journal holds, or a backup or snapshot of the save.
struct HistoryRow {
    enum class Kind { Change, Backup, Snapshot };
    Kind kind = Kind::Change;
    std::string time;  // UTC, "2026-12-13T08:15:02Z"
    // A change.
    JournalKind change = JournalKind::Apply;
    std::int64_t number = 0;
    JournalState state = JournalState::Complete;
    bool canUndo = false;
    bool canRedo = false;
    std::size_t writes = 0;
    // A backup or snapshot.
    std::string path;
    BackupReason reason = BackupReason::Unknown;
    bool kept = false;

    Message kindText() const;  // "change", "undo", "redo", "backup", "snapshot"
    // What changed, or why the copy was made ("before the editor's first write") and whether it is kept.
    Message detail;
    // The whole row as one sentence, for assistive tools and the list's tips.
    Message text() const;
};

enum class HistoryFilter { All, Changes, Backups, Snapshots };

// One entry of a save's history, the window's and the companion's: a change of the journal or a copy.
struct HistoryItem {
    std::string time;  // UTC, as the journal writes it: 2026-12-13T08:15:02Z
    const JournalEntry* change = nullptr;
    const SaveBackup* copy = nullptr;
};
// The changes (as the journal gives them) and the copies in one list, newest first; in the same second
// a change goes before a copy, for a backup is made right before the change it precedes.
std::vector<HistoryItem> historyOrder(const std::vector<JournalEntry>& changes,
                                      const std::vector<SaveBackup>& copies);
// A copy's time as the journal writes times: 20261213T081502Z -> 2026-12-13T08:15:02Z.
std::string journalTime(const std::string& copyTime);

// One value that differs in a comparison, in the window's words: whose it is, which field, the value
// on the left (the save now, or the newer copy) and on the right (the copy picked).
struct ComparedLine {
    Message general;  // "Tavrin Sadaharu", "castle Odawara", "campaign stage"
    Message field;    // the field's caption
    Message now;      // "-" for a value not read, yes or no for found
    Message then;
    const SaveDifference* difference = nullptr;  // in the comparison below
};

struct HistoryComparison {
    std::unique_ptr<SaveComparison> compared;  // SAVE: the left side, OTHER: the right
    std::vector<ComparedLine> lines;
    DifferenceCounts counts;
    Message summary() const;  // "3 differences: 2 in generals, 1 in castles, 0 in the stage"
};

// Exactly what a restore would write, and what it leaves: made on the save's content as it is now and
// on the copy's bytes read once.
struct RestoreReview {
    std::string copyPath;
    std::unique_ptr<SaveComparison> compared;
    std::vector<ComparedLine> writes;       // one per value written, in the order written
    std::vector<ComparedLine> notRestored;  // with why in notRestoredWhy, one each
    std::vector<Message> notRestoredWhy;
    std::optional<Message> refused;  // a value no apply may write: nothing would be written
    PlannedChange change;
    // The review as lines of text: the writes, then what is not restored.
    std::vector<Message> lines() const;
};

// The open save's history for its window: the journal's changes and the save's backups and snapshots
// in one list, newest first, with filters; comparisons of a copy with the save or of two copies;
// a restore as one change after its review; keeping and removing copies; and the snapshots of the
// game's saves while the save is open. No toolkit: the Qt window shows it, tests drive it.
class HistoryModel {
public:
    HistoryModel(EditSession& session, BackupKeeper& backups);
    ~HistoryModel();
    HistoryModel(const HistoryModel&) = delete;
    HistoryModel& operator=(const HistoryModel&) = delete;

    // Reads the open save's journal and copies again. A journal or index that cannot be read leaves
    // its rows out and says why in failure().
    void refresh();
    const std::vector<HistoryRow>& allRows() const { return rows_; }
    std::vector<const HistoryRow*> rows() const;  // through the filter
    void setFilter(HistoryFilter filter);
    HistoryFilter filter() const { return filter_; }
    const std::optional<Message>& failure() const { return failure_; }
    const std::string& savePath() const { return session_.path(); }
    std::string backupFolder();  // the open save's backups folder

    // The copy compared with the save as it is now (left: now, right: the copy), or the two copies
    // with each other (left: the newer). Throws EngineError when one cannot be read.
    HistoryComparison compareWithSave(const HistoryRow& copy) const;
    HistoryComparison compareCopies(const HistoryRow& a, const HistoryRow& b) const;

    // What a restore of the copy would write. Throws EngineError when the save or the copy cannot be
    // read.
    RestoreReview reviewRestore(const HistoryRow& copy) const;
    // Writes what the review listed, and nothing else, as one change in the journal (undone as one
    // step), the backup first. Throws EngineError, nothing written, when the review refused, or the
    // save is no longer the content the review was made on.
    std::optional<Message> restore(const RestoreReview& review);

    // Keeps, unkeeps or removes the copy (the window asks before removing). False when it is no
    // longer one of the save's copies.
    bool changeCopy(const HistoryRow& copy, BackupChange change);

    // Snapshots of the game's saves: watches the open save from now on (an empty path: none), its rows
    // read ...
    void watchSave(const std::string& path);
    // ... and looks at it (the save watcher calls this when the file changed, and once more after it
    // settled). A kept snapshot refreshes the rows and runs onSnapshotKept.
    std::optional<SnapshotWatch::Settled> lookForSnapshot(SnapshotWatch::Clock::time_point now);
    std::function<void(const std::string& snapshotPath)> onSnapshotKept;
    // A change of the file was seen and not decided on yet: look again once it had time to settle.
    bool snapshotSettling() const { return watch_ && watch_->settling(); }
    // The rows changed (read again, a restore, a copy kept or removed, a snapshot).
    std::function<void()> onChanged;

private:
    void changed();

    EditSession& session_;
    BackupKeeper& backups_;
    std::vector<HistoryRow> rows_;
    HistoryFilter filter_ = HistoryFilter::All;
    std::optional<Message> failure_;
    std::unique_ptr<SnapshotWatch> watch_;
};

}  // namespace tv::ui
