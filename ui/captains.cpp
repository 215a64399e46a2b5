#include "ui/captains.h"

#include "ui/main_window.h"

namespace tv::ui {

namespace {

// The list whose controls a read locks: the one `other` shows.
int activeList(const MainWindow& w) {
    return w.other.value() == 1 ? 2 : 1;
}

void onCaptainClick(MainWindow& w, int index) {
    const int selectid = activeList(w);
    w.runCommand(
        [&w, index, selectid] {
            w.status(0, selectid);
            w.readCaptain(index + 1);
            w.status(1, activeList(w));
        },
        [&w, selectid] { w.reset(selectid); });
}

}  // namespace

void wireCaptains(MainWindow& w) {
    for (const auto& [index, button] : w.captain.members()) {
        button->onClick = [&w, index = index] { onCaptainClick(w, index); };
    }
}

}  // namespace tv::ui
