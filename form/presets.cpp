// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/handlers.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

constexpr const char* kTop = "100";
constexpr const char* kHigh = "90";
// The top buttons fill the grid's troop rows, from "bow" to "spear".
constexpr int kFirstTroopRow = WindowForm::kFirstTroopRow;

// Both boxes of a row get the same text. Just the boxes change here.
void setRow(WindowModel& w, int row, const char* text) {
    w.outlookBoxes(row).setText(text);
    w.realholdBoxes(row).setText(text);
}

void onTopBuild(WindowModel& w) {
    // The rows before kFirstTroopRow are left alone, but a troop row that a single button set to
    // 100 drops to 90.
    for (int row = kFirstTroopRow; row < kAbilityRows; ++row) {
        setRow(w, row, kHigh);
    }
}

void onTopBase(WindowModel& w) {
    setRow(w, 0, kTop);
    w.fb01Box.setText(kTop);
    setRow(w, 1, kTop);
    w.fb02Box.setText(kTop);
    // Row 2 gets 90 where rows 0 and 1 get 100.
    setRow(w, 2, kHigh);
    w.moraleBox.setText(kTop);
}

}  // namespace

void wirePresets(WindowModel& w) {
    for (const auto& [index, button] : w.topButtons.members()) {
        // The row is worked out now and copied into the handler, so button 0 keeps filling the
        // first troop row after the loop ends.
        button->onClick = [&w, row = index + kFirstTroopRow] { setRow(w, row, kTop); };
    }
    w.topBuildButton.onClick = [&w] { onTopBuild(w); };
    w.topBaseButton.onClick = [&w] { onTopBase(w); };
}

}  // namespace tv::ui
