#include "ui/search.h"

#include "ui/main_window.h"
#include "ui/portraits.h"

namespace tv::ui {

namespace {

// A search reads a record no list names; selectid 3 resets neither list.
constexpr int kNoList = 3;

void onSearchClick(MainWindow& w) {
    if (w.Text4.text().empty()) {
        return;
    }
    w.runCommand(
        [&w] {
            w.selectone.selectLast();
            w.selecttwo.selectLast();
            showDefaultPortrait(w);
            w.readSearchedGeneral();
        },
        [&w] { w.reset(kNoList); });
}

}  // namespace

void wireSearch(MainWindow& w) {
    w.Command4(0).onClick = [&w] { onSearchClick(w); };
}

}  // namespace tv::ui
