#include "ui/panels.h"

#include "ui/main_window.h"

namespace tv::ui {

namespace {

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

void onAboutClick(MainWindow& w) {
    if (w.state.guideShown == kFalse) {
        w.guide.setVisible(true);
        w.setOuterWidth(MainWindow::kFullOuterWidth);
        w.state.guideShown = kTrue;
    } else {
        w.setOuterWidth(MainWindow::kHalfOuterWidth);
        w.guide.setVisible(false);
        w.state.guideShown = kFalse;
    }
}

// Other commands hide biotext without touching bioShown, so a click after them may only lower the
// flag.
void onBioClick(MainWindow& w) {
    if (w.state.bioShown == kFalse) {
        w.biotext.setGeometry(MainWindow::kBioPanel);
        w.biotext.setVisible(true);
        w.state.bioShown = kTrue;
    } else {
        w.biotext.setVisible(false);
        w.state.bioShown = kFalse;
    }
}

}  // namespace

void wirePanels(MainWindow& w) {
    w.about.onClick = [&w] { onAboutClick(w); };
    w.bio.onClick = [&w] { onBioClick(w); };
}

}  // namespace tv::ui
