// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include "engine/general_writer.h"
#include "form/handlers.h"
#include "form/record_view.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

// "leadership: 68 → 77" for each value written, and where the backup went the first time.
std::vector<Message> appliedDetails(const ApplyResult& result, const std::optional<std::string>& backup) {
    std::vector<Message> details;
    for (const FieldChange& change : result.changes) {
        if (change.oldValue != change.newValue) {
            const MessageArg what =
                change.field ? fieldCaption(fieldEntry(*change.field).name) : word(change.caption);
            details.emplace_back(MessageId::DetailLine,
                                 std::vector<MessageArg>{what, change.oldValue, change.newValue});
        }
    }
    if (details.empty()) {
        details.emplace_back(MessageId::NothingToChange);
    }
    if (backup) {
        details.emplace_back(MessageId::BackupMade, std::vector<MessageArg>{*backup});
    }
    if (result.unrecorded) {
        details.push_back(*result.unrecorded);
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
                Message(result.outcome == ApplyOutcome::Written ? MessageId::Applied
                                                                : MessageId::AppliedWithStage),
                Platform::MessageIcon::None, appliedDetails(result, backup));
            break;
        case ApplyOutcome::StageNotFound:
            w.platform().showMessage(Message(MessageId::StageNotFound), Platform::MessageIcon::None);
            w.applyButton.setEnabled(false);
            w.bioButton.setEnabled(false);
            w.withdrawCaptains();
            w.generalList.setEnabled(false);
            w.rivalList.setEnabled(false);
            w.openSave("");
            break;
        case ApplyOutcome::FileChanged:
            w.platform().showMessage(Message(MessageId::ChangedSinceRead),
                                     Platform::MessageIcon::Exclamation);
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
