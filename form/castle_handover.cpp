// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include "form/handlers.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

void lookUpChosenCastle(WindowModel& w) {
    const std::string name = w.castleList.text();
    if (name.empty()) {
        w.session.forgetCastle();
        w.ownerList.selectLast();
        return;
    }
    if (w.session.path().empty()) {
        w.platform().showMessage(Message(MessageId::OpenSaveFirst), Platform::MessageIcon::Exclamation);
        return;
    }
    const std::optional<std::uint8_t> owner = w.session.lookUpCastle(name, w.scanObserver());
    if (!owner) {
        w.platform().showMessage(Message(MessageId::RecordNotFound), Platform::MessageIcon::None);
        w.applyButton.setEnabled(false);
        w.castleList.selectLast();
        return;
    }
    w.showCastleOwner(*owner, WindowModel::CastleShown::NewlyChosen);
}

}  // namespace

void wireCastle(WindowModel& w) {
    // A failed lookup shows no castle, so an apply never writes an owner under a castle's name that
    // was not found.
    w.castleList.onSelect = [&w] {
        w.runCommand([&w] { lookUpChosenCastle(w); }, [&w] { w.castleList.selectLast(); });
    };
}

}  // namespace tv::ui
