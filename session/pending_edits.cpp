// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/pending_edits.h"

namespace tv::ui {

// Keeps typed but unapplied cell values in two maps with the same keys, one for values and one for
// marks, which set() writes or erases together so that editAt() can join them again. A typing that
// alters an edit becomes a step of before and after states; undo and redo replay those states
// through set() and move the step between two stacks. Reading the save again or clearing empties
// both stacks.
void PendingEdits::type(const std::map<Cell, Typed>& cells) {
    Step step;
    for (const auto& [cell, typed] : cells) {
        const std::optional<Edit> before = editAt(cell);
        std::optional<Edit> after;
        if (typed.value != typed.stored) {
            // A retyped cell keeps the marks of its first typing: stored 50, typed 60 and then 70,
            // it still has 50 in over, and a conflict already marked stays.
            after = Edit{
                .value = typed.value,
                .marks = before ? before->marks : Marks{.over = typed.stored.value_or(0), .conflict = false}};
        }
        if (after != before) {
            step.push_back({.cell = cell, .before = before, .after = after});
            set(cell, after);
        }
    }
    if (!step.empty()) {
        done_.push_back(std::move(step));
        undone_.clear();
    }
}

bool PendingEdits::undo() {
    if (done_.empty()) {
        return false;
    }
    for (const Change& change : done_.back()) {
        set(change.cell, change.before);
    }
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool PendingEdits::redo() {
    if (undone_.empty()) {
        return false;
    }
    for (const Change& change : undone_.back()) {
        set(change.cell, change.after);
    }
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

void PendingEdits::readAgain(const std::function<std::optional<int>(const Cell&)>& storedNow) {
    for (auto& [cell, marks] : marks_) {
        // An edit over 50 is marked once the save holds 60, and also when the cell has no stored
        // value any more, for an empty optional equals no number.
        if (storedNow(cell) != marks.over) {
            marks.conflict = true;
        }
    }
    done_.clear();
    undone_.clear();
}

void PendingEdits::clear() {
    values_.clear();
    marks_.clear();
    done_.clear();
    undone_.clear();
}

std::optional<int> PendingEdits::value(const Cell& cell) const {
    const auto found = values_.find(cell);
    return found != values_.end() ? std::optional<int>(found->second) : std::nullopt;
}

bool PendingEdits::conflicts(const Cell& cell) const {
    const auto found = marks_.find(cell);
    return found != marks_.end() && found->second.conflict;
}

std::optional<PendingEdits::Edit> PendingEdits::editAt(const Cell& cell) const {
    const auto found = values_.find(cell);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return Edit{.value = found->second, .marks = marks_.at(cell)};
}

void PendingEdits::set(const Cell& cell, const std::optional<Edit>& edit) {
    if (edit) {
        values_[cell] = edit->value;
        marks_[cell] = edit->marks;
    } else {
        values_.erase(cell);
        marks_.erase(cell);
    }
}

}  // namespace tv::ui
