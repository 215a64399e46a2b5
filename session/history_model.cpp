// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/history_model.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/castle.h"
#include "engine/file_access.h"
#include "engine/savefile.h"
#include "engine/stage.h"
#include "engine/undo.h"

namespace tv::ui {

namespace {

// Builds the history of one save as a list of rows, newest first, and carries out what the player
// does with a row. A refresh merges journal entries with the copies kept on disk; comparing and
// restoring both start from a file comparison whose differences become lines of text. A restore
// takes two steps: a review plans the writes against the save's content at that moment, then the
// restore writes that plan if the content is still the same. Rows and lines are handed out as
// pointers into data the model or the result owns, so a refresh invalidates row pointers.
bool holds(const std::vector<JournalEntry>& stack, const JournalEntry& entry) {
    return std::any_of(stack.begin(), stack.end(),
                       [&](const JournalEntry& e) { return e.number == entry.number; });
}

MessageId reasonText(BackupReason reason) {
    switch (reason) {
        case BackupReason::Original:
            return MessageId::BackupMadeOriginal;
        case BackupReason::Apply:
            return MessageId::BackupMadeApply;
        case BackupReason::Restore:
            return MessageId::BackupMadeRestore;
        case BackupReason::Undo:
            return MessageId::BackupMadeUndo;
        case BackupReason::Redo:
            return MessageId::BackupMadeRedo;
        case BackupReason::Snapshot:
            return MessageId::BackupMadeSnapshot;
        case BackupReason::Unknown:
            return MessageId::BackupMadeUnknown;
    }
    // Reached when the value matches none of the cases above. With no default in the switch, a
    // compiler can warn when a new reason is added without a text.
    return MessageId::BackupMadeUnknown;
}

// Turns one journal entry into a row. The stacks must come from the same journal reading as the
// entry, because membership is decided by entry number.
HistoryRow changeRow(const JournalEntry& entry, const UndoStacks& stacks) {
    HistoryRow row;
    row.kind = HistoryRow::Kind::Change;
    row.time = entry.utcTime;
    row.change = entry.kind;
    row.number = entry.number;
    row.state = entry.state;
    row.canUndo = holds(stacks.undoable, entry);
    row.canRedo = holds(stacks.redoable, entry);
    row.writes = entry.writes.size();
    Message what = describeChange(entry);
    if (entry.state == JournalState::Pending) {
        what = Message(MessageId::HistoryInterrupted, {std::move(what)});
    } else if (entry.state == JournalState::Abandoned) {
        what = Message(MessageId::HistoryAbandoned, {std::move(what)});
    }
    // Wraps the text that may already be wrapped for its state, so the undo or redo note is
    // outermost. An entry found in both stacks gets the undo note.
    if (row.canUndo || row.canRedo) {
        what =
            Message(row.canUndo ? MessageId::HistoryCanUndo : MessageId::HistoryCanRedo, {std::move(what)});
    }
    row.detail = std::move(what);
    return row;
}

HistoryRow copyRow(const SaveBackup& backup) {
    HistoryRow row;
    row.kind =
        backup.reason == BackupReason::Snapshot ? HistoryRow::Kind::Snapshot : HistoryRow::Kind::Backup;
    // Copy times are stored in a compact form; converting them here lets rows of both sources be
    // compared as plain strings.
    row.time = journalTime(backup.utcTime);
    row.path = backup.path;
    row.reason = backup.reason;
    row.kept = backup.kept;
    const Message why(reasonText(backup.reason));
    row.detail = backup.kept ? Message(MessageId::HistoryCopyKept, {why}) : why;
    return row;
}

// Text for one side of a difference; inSave picks the side when the difference holds an owner
// pair, where index 0 is the save and 1 the other file. Owner bytes take precedence over the value
// passed in.
Message valueText(const SaveDifference& d, const ComparedValue& value, bool inSave) {
    if (d.owners) {
        const std::uint8_t owner = (*d.owners)[inSave ? 0 : 1];
        const std::string clan = ownerText(owner);
        // An owner from 1 to kClanCount shows its clan text alone. Outside that range the number
        // comes first, so 200 with empty text shows "200", and with text "x" it shows "200 x".
        return verbatim(owner >= 1 && owner <= kClanCount
                            ? clan
                            : std::to_string(owner) + (clan.empty() ? "" : " " + clan));
    }
    if (const bool* b = std::get_if<bool>(&value)) {
        return Message(*b ? MessageId::CompareYes : MessageId::CompareNo);
    }
    if (const int* n = std::get_if<int>(&value)) {
        return verbatim(std::to_string(*n));
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return verbatim(*text);
    }
    // The value holds none of the types above, so this side has nothing to show.
    return verbatim("-");
}

Message whoseText(const SaveDifference& d) {
    switch (d.kind) {
        case SaveDifference::Kind::General:
            return verbatim(d.what);
        case SaveDifference::Kind::Castle:
            return Message(MessageId::CompareCastle, {d.what});
        case SaveDifference::Kind::Stage:
            return windowText(kStageCaption);
    }
    return verbatim(d.what);
}

Message fieldText(const SaveDifference& d) {
    // These two field names are tested before the kind, so a castle or stage that was not found or
    // not read gets this wording rather than its usual caption.
    if (d.field == "found") {
        return Message(MessageId::CompareFound);
    }
    if (d.field == "error") {
        return Message(MessageId::CompareReadFailure);
    }
    if (d.kind == SaveDifference::Kind::Castle) {
        return Message(MessageId::Verbatim, {word(kCastleOwnerCaption)});
    }
    if (d.kind == SaveDifference::Kind::Stage) {
        return Message(MessageId::Verbatim, {word(d.field == "time" ? kGameTimeCaption : kStageCaption)});
    }
    return Message(MessageId::Verbatim, {fields({d.field})});
}

// The line keeps a pointer to the difference it was made from, so the comparison that owns the
// difference must live as long as the line.
ComparedLine lineOf(const SaveDifference& d) {
    return {whoseText(d), fieldText(d), valueText(d, d.inSave, true), valueText(d, d.inOther, false), &d};
}

HistoryComparison comparisonOf(std::unique_ptr<SaveComparison> compared) {
    HistoryComparison c;
    for (const SaveDifference& d : compared->differences) {
        c.lines.push_back(lineOf(d));
    }
    c.counts = compared->counts();
    // Moving the unique_ptr leaves the comparison at the same heap address, so the pointers stored
    // in the lines above stay valid.
    c.compared = std::move(compared);
    return c;
}

std::unique_ptr<SaveComparison> compared(const std::string& left, const std::string& right) {
    return std::make_unique<SaveComparison>(compareSaves(left, right));
}

}  // namespace

// Puts dashes and colons into a compact time: "20240305T140709Z" becomes "2024-03-05T14:07:09Z".
// The middle piece takes five characters at once, day, separator and hour ("05T14"), and whatever
// follows the minutes is carried over. Text shorter than 13 characters makes substr throw
// std::out_of_range.
std::string journalTime(const std::string& copyTime) {
    return copyTime.substr(0, 4) + "-" + copyTime.substr(4, 2) + "-" + copyTime.substr(6, 5) + ":" +
           copyTime.substr(11, 2) + ":" + copyTime.substr(13);
}

// The items point into the two vectors passed in, so both must outlive the result and stay
// unmodified while it is used.
std::vector<HistoryItem> historyOrder(const std::vector<JournalEntry>& changes,
                                      const std::vector<SaveBackup>& copies) {
    std::vector<HistoryItem> items;
    items.reserve(changes.size() + copies.size());
    for (const JournalEntry& entry : changes) {
        items.push_back({entry.utcTime, &entry, nullptr});
    }
    for (const SaveBackup& copy : copies) {
        items.push_back({journalTime(copy.utcTime), nullptr, &copy});
    }
    // Times compare as text, which matches time order because the year comes first and the fields
    // have fixed width. At equal times a change goes above a copy, and of two changes the higher
    // number goes first. Two copies with the same time compare as equal, and the stable sort keeps
    // them in the order they were listed.
    std::stable_sort(items.begin(), items.end(), [](const HistoryItem& a, const HistoryItem& b) {
        if (a.time != b.time) {
            return a.time > b.time;
        }
        if ((a.change != nullptr) != (b.change != nullptr)) {
            return a.change != nullptr;
        }
        return a.change != nullptr && a.change->number > b.change->number;
    });
    return items;
}

Message HistoryRow::kindText() const {
    switch (kind) {
        case Kind::Backup:
            return Message(MessageId::HistoryKindBackup);
        case Kind::Snapshot:
            return Message(MessageId::HistoryKindSnapshot);
        case Kind::Change:
            break;
    }
    // Changes are told apart by the journal's own kind; whatever is neither an undo nor a redo is
    // called a change.
    return Message(change == JournalKind::Undo   ? MessageId::HistoryKindUndo
                   : change == JournalKind::Redo ? MessageId::HistoryKindRedo
                                                 : MessageId::HistoryKindChange);
}

Message HistoryRow::text() const {
    return Message(MessageId::HistoryRowText, {time, kindText(), detail});
}

Message HistoryComparison::summary() const {
    // The total is the first number of the summary: 2 generals, 1 castle and 1 stage value give 4,
    // 2, 1, 1.
    const int all = counts.generals + counts.castles + counts.stage;
    if (all == 0) {
        return Message(MessageId::CompareNone);
    }
    return Message(MessageId::CompareSummary, {all, counts.generals, counts.castles, counts.stage});
}

// Lists the planned writes first, then what stays as it is. A refused review has neither, so it
// gives no lines.
std::vector<Message> RestoreReview::lines() const {
    std::vector<Message> all;
    all.reserve(writes.size() + notRestored.size());
    for (const ComparedLine& line : writes) {
        all.emplace_back(MessageId::RestoreWriteLine,
                         std::vector<MessageArg>{line.general, line.field, line.now, line.then});
    }
    // notRestored and notRestoredWhy are parallel: entry i of one explains entry i of the other,
    // so they must be filled together.
    for (std::size_t i = 0; i < notRestored.size(); ++i) {
        all.emplace_back(
            MessageId::RestoreNotRestoredLine,
            std::vector<MessageArg>{notRestored[i].general, notRestored[i].field, notRestoredWhy[i]});
    }
    return all;
}

HistoryModel::HistoryModel(EditSession& session, BackupKeeper& backups)
    : session_(session), backups_(backups) {}

HistoryModel::~HistoryModel() = default;

// Asks the keeper for its folder, which can throw EngineError; here that reaches the caller.
std::string HistoryModel::backupFolder() {
    return saveBackupFolder(backups_.folder(), session_.path());
}

// Rebuilds the rows from disk and notifies the view. The journal and the copies are read
// separately, so a failure of one still lists the other; if both fail, the message of the copies
// is the one kept.
void HistoryModel::refresh() {
    rows_.clear();
    failure_.reset();
    const std::string& save = session_.path();
    // With no save open the list is empty, and the view must still hear of it to drop the old
    // rows.
    if (save.empty()) {
        changed();
        return;
    }
    std::vector<JournalEntry> entries;
    try {
        Journal journal;
        entries = journal.entriesFor(save);
    } catch (const EngineError& e) {
        failure_ = e.message();  // the copies are still worth listing
    }
    std::vector<SaveBackup> copies;
    try {
        copies = listSaveBackups(backups_.folder(), save);
    } catch (const EngineError& e) {
        failure_ = e.message();
    }
    // Computed from the whole journal of the save, since whether one change can be undone depends
    // on the others. After a failed journal reading the entries are empty and so are the change
    // rows.
    const UndoStacks stacks = undoStacks(entries);
    for (const HistoryItem& item : historyOrder(entries, copies)) {
        rows_.push_back(item.change != nullptr ? changeRow(*item.change, stacks) : copyRow(*item.copy));
    }
    changed();
}

// The pointers lead into rows_ and are good until the next refresh, which clears it. Changing the
// filter leaves rows_ untouched.
std::vector<const HistoryRow*> HistoryModel::rows() const {
    std::vector<const HistoryRow*> shown;
    for (const HistoryRow& row : rows_) {
        const bool passes = filter_ == HistoryFilter::All ||
                            (filter_ == HistoryFilter::Changes && row.kind == HistoryRow::Kind::Change) ||
                            (filter_ == HistoryFilter::Backups && row.kind == HistoryRow::Kind::Backup) ||
                            (filter_ == HistoryFilter::Snapshots && row.kind == HistoryRow::Kind::Snapshot);
        if (passes) {
            shown.push_back(&row);
        }
    }
    return shown;
}

void HistoryModel::setFilter(HistoryFilter filter) {
    filter_ = filter;
    changed();
}

HistoryComparison HistoryModel::compareWithSave(const HistoryRow& copy) const {
    return comparisonOf(compared(session_.path(), copy.path));
}

// The newer copy takes the place the save has in the other comparison, so the result reads as
// newer against older whichever way the rows are passed. With equal times, a counts as the newer.
HistoryComparison HistoryModel::compareCopies(const HistoryRow& a, const HistoryRow& b) const {
    const bool aNewer = a.time >= b.time;
    return comparisonOf(compared(aNewer ? a.path : b.path, aNewer ? b.path : a.path));
}

// Plans a restore without writing. The result owns the comparison its lines point into, and
// carries either a refusal or the change that restore() will write.
RestoreReview HistoryModel::reviewRestore(const HistoryRow& copy) const {
    RestoreReview review;
    review.copyPath = copy.path;
    review.compared = compared(session_.path(), copy.path);
    const SaveComparison& c = *review.compared;
    if (const std::optional<RestoreRefusal> refused = refusedRestore(c)) {
        review.refused =
            Message(MessageId::RestoreRefused,
                    {refused->what, refused->field,
                     files::fileName(refused->inOther ? copy.path : session_.path()), refused->why});
        return review;
    }
    // Planned on the save's content as compared (left as it was); the restore writes only into that content.
    RestorePlan plan = planRestore(c, review.compared->save, "restore from " + files::fileName(copy.path));
    for (const SaveDifference& d : c.differences) {
        // Differences that carry bytes are the ones shown as writes; the plan names the others it
        // leaves out.
        if (d.bytes) {
            review.writes.push_back(lineOf(d));
        }
    }
    for (const SaveDifference* d : plan.notRestored) {
        review.notRestored.push_back(lineOf(*d));
        review.notRestoredWhy.emplace_back(d->unread() ? MessageId::RestoreNotReadInBoth
                                                       : MessageId::RestoreNeverWritten);
    }
    review.change = std::move(plan.change);
    return review;
}

// Writes the reviewed change. Each check before the journal is opened throws with the save
// untouched.
std::optional<Message> HistoryModel::restore(const RestoreReview& review) {
    if (review.refused) {
        throw EngineError(*review.refused);
    }
    if (review.change.writes.empty()) {
        throw EngineError(MessageId::RestoreNothing, {files::fileName(review.copyPath)});
    }
    SaveFile save(session_.path());
    const std::uint64_t before = review.compared->save.contentHash();
    // The save is read again here and must match the content the review compared, since the
    // planned writes belong to that content. If the game saved in between, the player has to
    // review again.
    if (save.contentHash() != before) {
        throw EngineError(MessageId::RestoreChangedSinceReview, {files::fileName(session_.path())});
    }
    Journal journal;
    const std::optional<Message> unrecorded = writeThroughJournal(
        save, review.change, [this](const SaveFile& file) { backups_.backUp(file, BackupReason::Restore); },
        journal);
    // Moves what the session learned from the old content hash to the new one. This comes after
    // the write, so a write that throws leaves the session's hashes alone.
    session_.ownWriteMade(before, review.change.hashAfter);
    if (watch_) {
        // Tells the watch that this content came from here, so that it is not taken for a new save
        // by the game.
        watch_->ownContent(review.change.hashAfter);
    }
    refresh();
    return unrecorded;
}

// The row passed in may be one of rows_, which the refresh clears, so its path is used before that
// and the caller must not touch the row afterwards. The list is read again even when the change
// was not made.
bool HistoryModel::changeCopy(const HistoryRow& copy, BackupChange change) {
    const bool done = changeSaveBackup(backups_.folder(), session_.path(), copy.path, change);
    refresh();
    return done;
}

void HistoryModel::watchSave(const std::string& path) {
    // Dropped first, so that an empty path or an unavailable folder leaves no watch on the
    // previous save.
    watch_.reset();
    if (!path.empty()) {
        std::string folder;
        try {
            folder = backups_.folder();
        } catch (const EngineError&) {
            return;  // no data folder: no place for snapshots, as for backups
        }
        watch_ = std::make_unique<SnapshotWatch>(path, SnapshotWatch::Clock::now(), folder);
    }
    // Another save open: its rows, not the last one's.
    refresh();
}

std::optional<SnapshotWatch::Settled> HistoryModel::lookForSnapshot(SnapshotWatch::Clock::time_point now) {
    // A write of this program is under way: its own content is no game save.
    if (!watch_ || session_.busy()) {
        return std::nullopt;
    }
    std::optional<SnapshotWatch::Settled> settled = watch_->look(now);
    if (settled && settled->outcome == SnapshotWatch::Settled::Outcome::Kept) {
        // Rows belong to the session's save, so they are rebuilt when the watch follows that same
        // path; the callback below is told of the kept snapshot either way.
        if (watch_->savePath() == session_.path()) {
            refresh();
        }
        if (onSnapshotKept) {
            onSnapshotKept(settled->path);
        }
    }
    return settled;
}

void HistoryModel::changed() {
    if (onChanged) {
        onChanged();
    }
}

}  // namespace tv::ui
