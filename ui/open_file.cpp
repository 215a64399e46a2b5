#include "ui/open_file.h"

#include "ui/main_window.h"

namespace tv::ui {

namespace {

constexpr const char* kSaveFilter = "save files(*.sav)|*.sav|all files(*.*)|*.*";

void onCommand1Click(MainWindow& w) {
    // A cancelled dialog answers the name chosen before, which is opened again.
    w.openSave(w.platform().showOpenDialog(kSaveFilter));
    if (!w.session.path().empty()) {
        if (!w.other.enabled()) {
            w.other.setEnabled(true);
        }
        // Enable the list `other` shows: a failed stage search may have disabled both.
        if (w.other.value() == 1) {
            w.selecttwo.setEnabled(true);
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

}  // namespace

void wireOpenFile(MainWindow& w) {
    w.Command1.onClick = [&w] { w.runCommand([&w] { onCommand1Click(w); }); };
}

// The castle and stage found in the last save belong to it; the record is found again by every read.
void MainWindow::openSave(const std::string& path) {
    session.open(path);
    Label1.setCaption(path);
    castle.selectLast();
    clan.selectLast();
}

}  // namespace tv::ui
