// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/handlers.h"
#include "form/portraits.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

void onOtherClansClick(WindowModel& w) {
    const bool otherClans = w.otherClansCheck.value() == 1;
    showDefaultPortrait(w);
    w.generalList.setVisible(!otherClans);
    w.rivalList.setVisible(otherClans);
    w.clanFrame.setVisible(otherClans);
    w.joinCheck.setVisible(otherClans);
    // The last entry is the empty one fillRoster appends, so the switch leaves no general chosen
    // in the list now shown.
    w.shownListBox().selectLast();
    w.clearGeneralFields();
    // With the fields cleared there is no record to apply; finishRead enables the button again
    // after a whole record is read.
    w.applyButton.setEnabled(false);
    w.biographyBox.setVisible(false);
    w.bioButton.setEnabled(false);
    w.withdrawCaptains();
}

}  // namespace

void wireOtherClans(WindowModel& w) {
    w.otherClansCheck.onClick = [&w] { w.runCommand([&w] { onOtherClansClick(w); }); };
}

}  // namespace tv::ui
