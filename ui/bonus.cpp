/*
 * Switches the window between two general lists when `other` is clicked, and leaves no general
 * shown or ready to apply.
 */
#include "ui/bonus.h"

#include "ui/main_window.h"
#include "ui/portraits.h"

namespace tv::ui {

namespace {

void onOtherClick(MainWindow& w) {
    const bool bonusMode = w.other.value() == 1;
    showDefaultPortrait(w);
    w.selectone.setVisible(!bonusMode);
    w.selecttwo.setVisible(bonusMode);
    w.Frame2.setVisible(bonusMode);
    w.join.setVisible(bonusMode);
    (bonusMode ? w.selecttwo : w.selectone).selectLast();
    // selectLast has already run the list's onSelect, so the clearing and disabling from here on
    // have the last word.
    w.clearGeneralFields();
    w.Command2.setEnabled(false);
    w.biotext.setVisible(false);
    w.bio.setEnabled(false);
}

}  // namespace

void wireBonus(MainWindow& w) {
    w.other.onClick = [&w] { w.runCommand([&w] { onOtherClick(w); }); };
}

}  // namespace tv::ui
