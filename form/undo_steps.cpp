// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include "engine/message.h"
#include "engine/undo.h"
#include "form/handlers.h"
#include "form/record_view.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

// After a revert the window shows what the save now holds, so the next apply keeps it.
void revertChange(WindowModel& w, bool redo) {
    if (w.session.path().empty()) {
        w.platform().showMessage(
            Message(redo ? MessageId::NothingToRedoWithoutSave : MessageId::NothingToUndoWithoutSave),
            Platform::MessageIcon::Exclamation);
        return;
    }
    if (!w.mayDropEdits(WindowModel::EditScope::Window)) {
        return;
    }
    std::optional<std::string> backup;
    const auto backUp = [&w, &backup, redo](const SaveFile& save) {
        backup = w.backups.backUp(save, redo ? BackupReason::Redo : BackupReason::Undo);
    };
    const RevertResult result = redo ? w.session.redo(backUp) : w.session.undo(backUp);
    rereadShownRecord(w);
    std::vector<Message> details;
    if (backup) {
        details.emplace_back(MessageId::BackupMade, std::vector<MessageArg>{*backup});
    }
    if (result.unrecorded) {
        details.push_back(*result.unrecorded);
    }
    // The change as its writes tell it, so that the window names each field by its own caption.
    const Message what = result.reverted.empty() ? Message() : describeChange(result.reverted.front());
    w.platform().showMessageWithDetails(Message(redo ? MessageId::Redone : MessageId::Undone, {what}),
                                        Platform::MessageIcon::None, details);
}

}  // namespace

void undoChange(WindowModel& w) {
    w.runCommand([&w] { revertChange(w, false); });
}

void redoChange(WindowModel& w) {
    w.runCommand([&w] { revertChange(w, true); });
}

}  // namespace tv::ui
