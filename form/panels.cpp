// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/handlers.h"
#include "form/window_layout.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

void onAboutClick(WindowModel& w) {
    if (!w.state.guideShown) {
        w.guideBox.setVisible(true);
        w.setOuterWidth(WindowModel::kFullOuterWidth);
        w.state.guideShown = true;
    } else {
        w.setOuterWidth(WindowModel::kHalfOuterWidth);
        w.guideBox.setVisible(false);
        w.state.guideShown = false;
    }
}

// Other commands hide the biography without touching bioShown, so a click after them may only lower
// the flag.
void onBioClick(WindowModel& w) {
    if (!w.state.bioShown) {
        w.biographyBox.setGeometry(kBioPanel);
        w.biographyBox.setVisible(true);
        w.state.bioShown = true;
    } else {
        w.biographyBox.setVisible(false);
        w.state.bioShown = false;
    }
}

}  // namespace

void wirePanels(WindowModel& w) {
    w.aboutButton.onClick = [&w] { onAboutClick(w); };
    w.bioButton.onClick = [&w] { onBioClick(w); };
}

}  // namespace tv::ui
