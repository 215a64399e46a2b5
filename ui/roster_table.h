// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/general_writer.h"
#include "engine/record_layout.h"
#include "engine/roster_reader.h"
#include "engine/scan.h"
#include "ui/edit_session.h"

namespace tv::ui {

// The whole roster as one table: a row per general of all eight clans, the values the save holds,
// the edits typed in and not yet applied, and the one apply that writes them all. No toolkit: the Qt
// view shows it, tests drive it directly.

struct RosterColumn {
    enum class Kind { Clan, Name, Field, Joined };
    Kind kind;
    std::string title;
    std::optional<FieldId> field;
};
// clan, name, soldiers … alive, joined, the sixteen abilities, FB01, FB02, morale.
const std::vector<RosterColumn>& rosterColumns();
inline constexpr int kClanColumn = 0;
inline constexpr int kNameColumn = 1;

// A typed value refused: no cell was changed. The message names the general and the field's range.
class CellRefused : public EngineError {
public:
    using EngineError::EngineError;
};

class RosterTable {
public:
    // Reads every general of the session's save in one pass. Edits still pending stay; those whose
    // stored value changed underneath (another program's write) are marked as conflicts.
    void read(EditSession& session, ScanObserver& observer);
    bool isRead() const { return !records_.empty(); }
    std::uint64_t contentHash() const { return contentHash_; }

    int rowCount() const { return static_cast<int>(records_.size()); }
    const RosterRow& general(int row) const { return *records_[static_cast<std::size_t>(row)].row; }
    // A general not wholly in the save is shown, greyed, with the window's reason, and never edited.
    bool found(int row) const;
    std::optional<std::string> missingReason(int row) const;
    // The cell as the save holds it, and as it will be written (the edit, or the stored value).
    std::optional<int> stored(int row, int column) const;
    std::optional<int> value(int row, int column) const;
    std::string text(int row, int column) const;
    bool editable(int row, int column) const;
    bool edited(int row, int column) const { return edits_.count({row, column}) != 0; }
    bool conflicts(int row, int column) const { return conflicts_.count({row, column}) != 0; }

    // What a player types into the cells of one column: "V" or "=V" sets each cell to V ("=-V" to a
    // value below 0), "+N" and "-N" change each by N. All cells or none: a value out of the field's
    // range (or a cell that cannot be edited) throws CellRefused naming the first general it would hit.
    void type(const std::vector<int>& rows, int column, const std::string& text);
    bool hasEdits() const { return !edits_.empty(); }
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
    std::string describe(const Change& change) const;

    // Writes every changed general through the session as one change (one journal entry, one undo
    // step); the table then shows the values written. FileChanged, with nothing written, when the save
    // is no longer what the table read.
    ApplyOutcome apply(EditSession& session, const std::function<void(const SaveFile&)>& beforeFirstWrite,
                       ScanObserver& observer);

private:
    using Cell = std::pair<int, int>;  // row, column
    std::vector<RosterRecord> records_;
    std::uint64_t contentHash_ = 0;
    std::map<Cell, int> edits_;
    std::map<Cell, int> editedOver_;  // the stored value each edit was typed over
    std::map<Cell, bool> conflicts_;
};

}  // namespace tv::ui
