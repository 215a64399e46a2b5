#include "ui/open_file.h"

#include "ui/main_window.h"

namespace tv::ui {

namespace {

constexpr const char* kSaveFilter = "save files(*.sav)|*.sav|all files(*.*)|*.*";

void onCommand1Click(MainWindow& w) {
    // A scan running on the save named by Label1 must finish before another save is chosen.
    if (w.state.busy) {
        return;
    }
    // A cancelled dialog answers the name chosen before, which is set again.
    w.Label1.setCaption(w.platform().showOpenDialog(kSaveFilter));
    if (!w.Label1.caption().empty()) {
        if (!w.other.enabled()) {
            w.other.setEnabled(true);
        }
        if (w.other.value() == 1) {
            w.selecttwo.selectLast();
        } else {
            w.selectone.setEnabled(true);
            w.selectone.selectLast();
        }
        w.clearGeneralFields();
    }
    w.Command2.setEnabled(false);
    w.bio.setEnabled(false);
    w.biotext.setVisible(false);
}

// The castle and stage positions belong to the file they were found in; the record positions are
// found again by every read.
void onLabel1Change(MainWindow& w) {
    w.state.stagePos = 0;
    w.state.castleBase = 0;
    w.state.castleOwnerPos = 0;
    w.castle.selectLast();
    w.clan.selectLast();
}

}  // namespace

void wireOpenFile(MainWindow& w) {
    w.Command1.onClick = [&w] { onCommand1Click(w); };
    w.Label1.onChange = [&w] { onLabel1Change(w); };
}

}  // namespace tv::ui
