#include <string>

#include "engine/general_writer.h"
#include "engine/messages.h"
#include "ui/handlers.h"
#include "ui/record_view.h"
#include "ui/window_model.h"

namespace tv::ui {

namespace {

const std::string kFileChanged =
    "The save file has changed since this general was read (the game or another tool may have saved it). "
    "Nothing was written. Please choose the general again.";

void showApplied(WindowModel& w, ApplyOutcome outcome) {
    switch (outcome) {
        case ApplyOutcome::Written:
            w.state.lastApplyWritten = true;
            w.takeReadValues();
            w.platform().showMessage(std::string(messages::kApplied), Platform::MessageIcon::None);
            break;
        case ApplyOutcome::WrittenWithStage:
            w.state.lastApplyWritten = true;
            w.takeReadValues();
            w.applyButton.setEnabled(false);
            w.bioButton.setEnabled(false);
            w.clearGeneralFields();
            w.shownListBox().selectLast();
            w.platform().showMessage(std::string(messages::kAppliedWithStage), Platform::MessageIcon::None);
            break;
        case ApplyOutcome::StageNotFound:
            w.platform().showMessage(std::string(messages::kStageNotFound), Platform::MessageIcon::None);
            w.applyButton.setEnabled(false);
            w.bioButton.setEnabled(false);
            w.generalList.setEnabled(false);
            w.rivalList.setEnabled(false);
            w.openSave("");
            break;
        case ApplyOutcome::FileChanged:
            w.platform().showMessage(kFileChanged, Platform::MessageIcon::Exclamation);
            w.applyButton.setEnabled(false);
            break;
    }
}

void onApplyClick(WindowModel& w) {
    w.state.lastApplyWritten = false;
    const ApplyEdits edits = gatherEdits(w);
    // A backup that cannot be made fails the apply before its first byte, with the keeper's message.
    const auto backUp = [&w](const SaveFile& save) { w.backups.backUp(save); };
    ApplyResult result;
    try {
        result = w.session.apply(edits, backUp, w.scanObserver());
    } catch (const CastleGone&) {
        w.castleList.selectLast();  // the castle shown is no longer in the save
        throw;
    }
    showApplied(w, result.outcome);
}

}  // namespace

void wireApply(WindowModel& w) {
    w.applyButton.onClick = [&w] { w.runCommand([&w] { onApplyClick(w); }); };
}

}  // namespace tv::ui
