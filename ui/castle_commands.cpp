#include <optional>
#include <string>

#include "engine/castle.h"
#include "engine/messages.h"
#include "ui/castle_commands.h"
#include "ui/main_window.h"

namespace tv::ui {
namespace {

constexpr const char* kNoFile = "Please open a save file first.";

void onCastleClick(MainWindow& w) {
    // A pick that arrives during another operation's event yield would scan the file under it.
    if (w.state.busy) {
        return;
    }
    const std::string name = w.castle.text();
    if (name.empty()) {
        w.clan.selectLast();
        return;
    }
    if (w.Label1.caption().empty()) {
        w.platform().showMessage(kNoFile, Platform::MessageIcon::Exclamation);
        return;
    }

    std::optional<std::uint8_t> owner;
    std::optional<std::string> failed;
    {
        FlagScope busy(w.state.busy);
        CastlePositions positions{w.state.castleBase, w.state.castleOwnerPos};
        try {
            owner = lookUpCastle(w.Label1.caption(), name, positions, w.scanObserver());
        } catch (const EngineError& e) {
            failed = e.what();
        }
        if (!failed) {
            w.state.castleBase = positions.castleBase;
            w.state.castleOwnerPos = positions.castleOwnerPos;
        }
    }

    if (failed || !owner) {
        w.platform().showMessage(failed ? *failed : std::string(messages::kRecordNotFound),
                                 failed ? Platform::MessageIcon::Exclamation : Platform::MessageIcon::None);
        if (!failed) {
            w.Command2.setEnabled(false);
        }
        // The owner position still belongs to the castle looked up before: no castle is shown, so an
        // apply cannot write it under another castle's name.
        w.castle.selectLast();
        return;
    }
    const int b = *owner;
    if (b == 0) {
        w.clan.setListIndex(-1);
    } else if (b <= 8) {
        w.clan.setListIndex(b - 1);
    } else {
        w.clan.setListIndex(w.clan.count() - 2);  // "other"
    }
}

}  // namespace

void wireCastleCommands(MainWindow& w) {
    w.castle.onSelect = [&w] { onCastleClick(w); };
}

void MainWindow::showStage(std::int16_t time, std::uint8_t number) {
    Text3.setText(std::to_string(time));
    // 0 shows no entry and 9 the empty entry; a larger number has no entry and the list refuses it.
    Combo1.setListIndex(static_cast<int>(number) - 1);
}

}  // namespace tv::ui
