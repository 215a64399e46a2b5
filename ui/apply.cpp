// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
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

// "leadership: 68 → 77" for each value written, and where the backup went the first time.
std::string appliedDetails(const ApplyResult& result, const std::optional<std::string>& backup) {
    std::string details;
    for (const FieldChange& change : result.changes) {
        if (change.oldValue != change.newValue) {
            details += change.caption + ": " + std::to_string(change.oldValue) + " → " +
                       std::to_string(change.newValue) + "\n";
        }
    }
    if (details.empty()) {
        details = "Every value was already as shown.\n";
    }
    if (backup) {
        details += "Before the first write the save was copied to " + *backup + "\n";
    }
    if (result.unrecorded) {
        details += *result.unrecorded + "\n";
    }
    return details;
}

void showApplied(WindowModel& w, const ApplyResult& result, const std::optional<std::string>& backup) {
    switch (result.outcome) {
        case ApplyOutcome::Written:
        case ApplyOutcome::WrittenWithStage:
            // The form keeps what was written, the stage included: it is what the save now holds.
            w.state.lastApplyWritten = true;
            w.takeAppliedValues();
            w.platform().showMessageWithDetails(
                std::string(result.outcome == ApplyOutcome::Written ? messages::kApplied
                                                                    : messages::kAppliedWithStage),
                Platform::MessageIcon::None, appliedDetails(result, backup));
            break;
        case ApplyOutcome::StageNotFound:
            w.platform().showMessage(std::string(messages::kStageNotFound), Platform::MessageIcon::None);
            w.applyButton.setEnabled(false);
            w.bioButton.setEnabled(false);
            w.withdrawCaptains();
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
    std::optional<std::string> backup;
    const auto backUp = [&w, &backup](const SaveFile& save) { backup = w.backups.backUp(save); };
    ApplyResult result;
    try {
        result = w.session.apply(edits, backUp, w.scanObserver());
    } catch (const CastleGone&) {
        w.castleList.selectLast();  // the castle shown is no longer in the save
        throw;
    }
    showApplied(w, result, backup);
    // The stage picked is what the save now holds: the note about the stored one goes.
    if (w.state.lastApplyWritten && edits.stageNumber) {
        w.stageList.setNote({});
    }
}

}  // namespace

void wireApply(WindowModel& w) {
    w.applyButton.onClick = [&w] { w.runCommand([&w] { onApplyClick(w); }); };
}

}  // namespace tv::ui
