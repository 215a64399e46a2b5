// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/record_layout.h"
#include "engine/roster_reader.h"
#include "engine/scan.h"
#include "session/edit_session.h"
#include "session/pending_edits.h"

namespace tv::ui {

// The whole roster as one table: a row per general of all eight clans, the values the save holds,
// the edits typed in and not yet applied, and the one apply that writes them all. No toolkit: the Qt
// view shows it, tests drive it directly.

struct RosterColumn {
    enum class Kind { Clan, Name, Field, Joined };
    Kind kind;
    std::string title;  // the window's word for the column
    std::optional<FieldId> field;
    // The column's name as the window shows it: a field by its caption, translated.
    Message heading() const;
};
// clan, name, soldiers … alive, joined, the sixteen abilities, FB01, FB02, morale.
const std::vector<RosterColumn>& rosterColumns();
inline constexpr int kClanColumn = 0;
inline constexpr int kNameColumn = 1;
// A value of the column as the main window shows it: an army type or life by its name ("4-musket",
// "Live"), any other value as its number.
std::string rosterValueText(int column, int value);

// A typed value refused: no cell was changed. The message names the general and the field's range.
class CellRefused : public EngineError {
public:
    using EngineError::EngineError;
};

class RosterTable {
public:
    // The table shows the saves the session opens, one at a time; the session outlives the table.
    explicit RosterTable(EditSession& session) : session_(session) {}

    // Reads every general of the open save in one pass. Edits typed for that save stay; those whose
    // stored value changed underneath (another program's write) are marked as conflicts. Edits typed
    // for another save are dropped: they are never offered for this one.
    void read(ScanObserver& observer);
    bool isRead() const { return !records_.empty(); }
    std::uint64_t contentHash() const { return contentHash_; }
    // The save the table was read from; empty before the first read.
    const std::string& path() const { return path_; }
    // The session has opened another save since the table was read: the table shows the old one, takes
    // no typing and applies nothing until read again.
    bool showsOldSave() const;
    // "tavrin velmor V2.0 — roster — NAME.sav", naming the save the table shows.
    Message title(std::string_view program) const;
    // What the last read found ("126 generals read.", "0 of 126 generals found"), or that the table
    // shows an old save.
    Message summary() const;
    int foundCount() const;

    // The save the table shows changed on disk (another program's write): nothing is applied until it
    // is read again. A change to another save than the one shown is none of the table's business.
    void openSaveChangedOnDisk();
    bool stale() const { return stale_; }
    // A read as the player asks for it: none while no save is open or the session is busy, and a read
    // that fails is refused with its reason. The message is what the read found, or why there is none.
    struct ReadReport {
        enum class Result { Read, NotNow, Refused };
        Result result = Result::Refused;
        Message message;
    };
    ReadReport readOpenSave(ScanObserver& observer);
    // Reads again after the session's own write (the main window's apply, an undo), keeping the edits;
    // the table's own apply, and a table of an old save, are left as they are.
    void readAfterOwnWrite(ScanObserver& observer);

    int rowCount() const { return static_cast<int>(records_.size()); }
    const RosterRow& general(int row) const { return *records_[static_cast<std::size_t>(row)].row; }
    // A general not wholly in the save is shown, greyed, with the window's reason, and never edited.
    bool found(int row) const;
    std::optional<Message> missingReason(int row) const;
    // The cell as the save holds it, and as it will be written (the edit, or the stored value).
    std::optional<int> stored(int row, int column) const;
    std::optional<int> value(int row, int column) const;
    // The cell as the main window shows the value: army types and life by name ("4-musket", "Live"),
    // the joined byte as a check (no text), any other value as its number.
    std::string text(int row, int column) const;
    // Whether the cell shows as a check, and whether it is ticked.
    std::optional<bool> checked(int row, int column) const;
    bool editable(int row, int column) const;
    bool edited(int row, int column) const { return edits_.edited({row, column}); }
    bool conflicts(int row, int column) const { return edits_.conflicts({row, column}); }

    // What a player types into the cells of one column: "V" or "=V" sets each cell to V ("=-V" to a
    // value below 0; an army type or life also by its name), "+N" and "-N" change each by N. All cells
    // or none: a value out of the field's range (or a cell that cannot be edited) throws CellRefused
    // naming the first general it would hit. Typing the stored value back takes the edit away.
    void type(const std::vector<int>& rows, int column, const std::string& text);
    // Takes back the last typing not yet applied (the cells typed at once, together), or types again
    // the last one taken back. A read or an apply leaves none to take back. Empty when done; else why
    // nothing changed, which names where applied changes are taken back.
    Message undoTyping();
    Message redoTyping();
    bool hasEdits() const { return !edits_.empty(); }
    // Edits typed for the save open now: the ones the question before quitting or opening another
    // save asks about.
    bool hasEditsForOpenSave() const { return hasEdits() && !showsOldSave(); }
    void discardEdits();

    // Every pending edit, in row and column order, for the review before the apply.
    struct Change {
        int row;
        int column;
        int oldValue;
        int newValue;
    };
    std::vector<Change> changes() const;
    // "Oda Nobunaga: morale 80 → 100"
    Message describe(const Change& change) const;

    // Writes every changed general through the session as one change (one journal entry, one undo
    // step); the table then shows the values written. FileChanged, with nothing written, when the save
    // is no longer what the table read.
    ApplyOutcome apply(const std::function<void(const SaveFile&)>& beforeFirstWrite, ScanObserver& observer);

    // An apply as the player asks for it: refused while the session is busy, while the table shows an
    // old save or the save changed on disk since the read; else the save is copied by the keeper
    // before its first write, and written. Every refusal is a message for the player.
    struct ApplyReport {
        enum class Result { Written, Busy, Refused };
        Result result = Result::Refused;
        Message refusal;         // empty when written or busy (TableBusy says why nothing was done)
        std::size_t values = 0;  // the values written
        std::optional<std::string> backup;
    };
    ApplyReport applyEdits(BackupKeeper& backups, ScanObserver& observer);

    // Runs whenever the table's rows changed (read, typed, written, discarded, marked stale), so that
    // a view shows them.
    std::function<void()> onChanged;

private:
    using Cell = std::pair<int, int>;  // row, column
    void dropEdits();
    void changed();

    EditSession& session_;
    std::string path_;
    bool stale_ = false;
    bool applying_ = false;
    std::vector<RosterRecord> records_;
    std::uint64_t contentHash_ = 0;
    PendingEdits edits_;
};

}  // namespace tv::ui
