// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/handlers.h"
#include "form/portraits.h"
#include "form/record_view.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

// A search reads a record no list names, so a failure resets neither list.
void onSearchClick(WindowModel& w) {
    if (w.searchBox.text().empty()) {
        return;
    }
    w.runCommand(
        [&w] {
            w.generalList.selectLast();
            w.rivalList.selectLast();
            showDefaultPortrait(w);
            readSearchedGeneral(w);
        },
        [&w] { w.clearShownRecord(RosterList::None); });
}

}  // namespace

void wireSearch(WindowModel& w) {
    w.searchButton.onClick = [&w] { onSearchClick(w); };
}

}  // namespace tv::ui
