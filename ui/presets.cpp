/*
 * Connects the preset buttons to handlers that write fixed texts into the ability boxes and
 * morale, without reading what they held.
 */
#include "ui/presets.h"

#include "ui/main_window.h"

namespace tv::ui {

namespace {

constexpr const char* kTop = "100";
constexpr const char* kHigh = "90";
// CB(k) fills grid row k + 3 ("bow" to "spear").
constexpr int kFirstTroopRow = 3;
constexpr int kRows = 8;

void setRow(MainWindow& w, int row, const char* text) {
    w.ability1(row).setText(text);
    w.ability2(row).setText(text);
}

void onTopBuild(MainWindow& w) {
    for (int row = kFirstTroopRow; row < kRows; ++row) {
        setRow(w, row, kHigh);
    }
}

void onTopBase(MainWindow& w) {
    // Rows 0 and 1 get 100 in three boxes, row 2 gets 90 in two.
    for (int row = 0; row < 2; ++row) {
        setRow(w, row, kTop);
        w.ability3(row).setText(kTop);
    }
    setRow(w, 2, kHigh);
    w.morale.setText(kTop);
}

}  // namespace

void wirePresets(MainWindow& w) {
    for (const auto& [index, button] : w.CB.members()) {
        // The row is copied into each handler, so CB(0) keeps row 3; w is held by reference and
        // must outlive the clicks.
        button->onClick = [&w, row = index + kFirstTroopRow] { setRow(w, row, kTop); };
    }
    w.Command4(1).onClick = [&w] { onTopBuild(w); };
    w.Command4(2).onClick = [&w] { onTopBase(w); };
}

}  // namespace tv::ui
