// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tv::ui {

// The roster table's edits typed and not yet applied, cell by cell, and the typings that made them as
// steps to take back and put back; a selection typed at once is one step. The table decides what a
// typing means; this keeps what each typing left.
class PendingEdits {
public:
    using Cell = std::pair<int, int>;  // row, column
    // A cell as one typing leaves it: the value typed, and the value the save holds there.
    struct Typed {
        int value;
        std::optional<int> stored;
    };

    // One typing, as one step: a cell typed back to what the save holds loses its edit and its mark.
    // A typing that changes no edit is no step; any other forgets the steps undone before it.
    void type(const std::map<Cell, Typed>& cells);
    // Takes back the last step, or puts back the last one taken back; false when there is none.
    bool undo();
    bool redo();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The save was read again: an edit typed over a value the save no longer holds is marked, and the
    // steps are forgotten, since they were typed over the values read before.
    void readAgain(const std::function<std::optional<int>(const Cell&)>& storedNow);
    // Every edit and every step dropped.
    void clear();

    std::optional<int> value(const Cell& cell) const;
    bool edited(const Cell& cell) const { return values_.count(cell) != 0; }
    bool conflicts(const Cell& cell) const;
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    // Each edit as cell and value, in row and column order.
    std::map<Cell, int>::const_iterator begin() const { return values_.begin(); }
    std::map<Cell, int>::const_iterator end() const { return values_.end(); }

private:
    // What an edit keeps beside its value.
    struct Marks {
        int over;  // the value the save held when the cell was first typed
        bool conflict;
        bool operator==(const Marks&) const = default;
    };
    struct Edit {
        int value;
        Marks marks;
        bool operator==(const Edit&) const = default;
    };
    struct Change {
        Cell cell;
        std::optional<Edit> before;
        std::optional<Edit> after;
    };
    using Step = std::vector<Change>;

    std::optional<Edit> editAt(const Cell& cell) const;
    void set(const Cell& cell, const std::optional<Edit>& edit);

    std::map<Cell, int> values_;
    std::map<Cell, Marks> marks_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
};

}  // namespace tv::ui
