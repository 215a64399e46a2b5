// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_access.h"
#include "form/handlers.h"
#include "form/record_view.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

//: The open dialog's filters: a name and its pattern, split by "|"; keep the patterns.
constexpr const char* kSaveFilter = TV_TEXT("Window", "save files(*.sav)|*.sav|all files(*.*)|*.*");

void onOpenClick(WindowModel& w) {
    // A cancelled dialog answers the name chosen before, which is opened again.
    openChosenSave(w, w.platform().showOpenDialog(kSaveFilter));
}

}  // namespace

void openChosenSave(WindowModel& w, const std::string& path) {
    w.openSave(path);
    if (!w.session.path().empty()) {
        w.platform().saveOpened(w.session.path());
        if (!w.otherClansCheck.enabled()) {
            w.otherClansCheck.setEnabled(true);
        }
        // Enable the list shown: a failed stage search may have disabled both.
        ComboBox& list = w.shownListBox();
        list.setEnabled(true);
        list.selectLast();
        w.clearGeneralFields();
        // The stored time and stage show as soon as the save is open.
        showStoredStage(w);
        // Opened all the same: a damaged save is worth looking at.
        if (w.session.unlikeASave()) {
            const std::string name = files::fileName(w.session.path());
            w.platform().showMessage(Message(MessageId::NotASave, {name}),
                                     Platform::MessageIcon::Exclamation);
        }
    }
    w.applyButton.setEnabled(false);
    w.bioButton.setEnabled(false);
    w.biographyBox.setVisible(false);
    w.withdrawCaptains();
}

void wireOpenFile(WindowModel& w) {
    w.openButton.onClick = [&w] { w.runCommand([&w] { onOpenClick(w); }); };
}

}  // namespace tv::ui
