#include <optional>
#include <string>

#include "engine/castle.h"
#include "engine/messages.h"
#include "ui/main_window.h"

namespace tv::ui {
namespace {

constexpr const char* kNoFile = "Please open a save file first.";

}  // namespace

void MainWindow::onCastleClick() {
    // A pick that arrives during another operation's event yield would scan the file under it.
    if (state.busy) {
        return;
    }
    const std::string name = castle.text();
    if (name.empty()) {
        clan.setListIndex(clan.count() - 1);
        return;
    }
    if (Label1.caption().empty()) {
        platform_.showMessage(kNoFile, Platform::MessageIcon::Exclamation);
        return;
    }

    std::optional<std::uint8_t> owner;
    {
        BusyScope busy(state.busy);
        CastlePositions positions{state.castleBase, state.castleOwnerPos};
        try {
            owner = lookUpCastle(Label1.caption(), name, positions, scanObserver());
        } catch (const EngineError& e) {
            platform_.showMessage(e.what(), Platform::MessageIcon::Exclamation);
            return;
        }
        state.castleBase = positions.castleBase;
        state.castleOwnerPos = positions.castleOwnerPos;
    }

    if (!owner) {
        platform_.showMessage(std::string(messages::kRecordNotFound), Platform::MessageIcon::None);
        Command2.setEnabled(false);
        return;
    }
    const int b = *owner;
    if (b == 0) {
        clan.setListIndex(-1);
    } else if (b <= 8) {
        clan.setListIndex(b - 1);
    } else {
        clan.setListIndex(clan.count() - 2);  // "other"
    }
}

void MainWindow::showStage(std::int16_t time, std::uint8_t number) {
    Text3.setText(std::to_string(time));
    // 0 shows no entry and 9 the empty entry; a larger number has no entry and the list refuses it.
    Combo1.setListIndex(static_cast<int>(number) - 1);
}

}  // namespace tv::ui
