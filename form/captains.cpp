// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/handlers.h"
#include "form/record_view.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

// Gives every captain button a click that reads its captain as one command, between locking and
// unlocking the selection.
void onCaptainClick(WindowModel& w, int index) {
    const RosterList list = w.shownList();
    w.runCommand(
        [&w, index, list] {
            w.lockSelection(list);
            // The button at index 2 reads captain 3.
            readCaptain(w, index + 1);
            // Asks again which list is shown, rather than using the captured one.
            w.unlockSelection(w.shownList());
        },
        [&w, list] { w.clearShownRecord(list); });
}

}  // namespace

void wireCaptains(WindowModel& w) {
    for (const auto& [index, button] : w.captainButtons.members()) {
        button->onClick = [&w, index = index] { onCaptainClick(w, index); };
    }
}

}  // namespace tv::ui
