#include <optional>
#include <string>

#include "engine/castle.h"
#include "engine/messages.h"
#include "ui/castle_commands.h"
#include "ui/main_window.h"

namespace tv::ui {
namespace {

constexpr const char* kNoFile = "Please open a save file first.";

void lookUpChosenCastle(MainWindow& w) {
    const std::string name = w.castle.text();
    if (name.empty()) {
        w.session.forgetCastle();
        w.clan.selectLast();
        return;
    }
    if (w.session.path().empty()) {
        w.platform().showMessage(kNoFile, Platform::MessageIcon::Exclamation);
        return;
    }
    const std::optional<std::uint8_t> owner = w.session.lookUpCastle(name, w.scanObserver());
    if (!owner) {
        w.platform().showMessage(std::string(messages::kRecordNotFound), Platform::MessageIcon::None);
        w.Command2.setEnabled(false);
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
    // A failed lookup shows no castle, so an apply never writes an owner under a castle's name that
    // was not found.
    w.castle.onSelect = [&w] {
        w.runCommand([&w] { lookUpChosenCastle(w); }, [&w] { w.castle.selectLast(); });
    };
}

void MainWindow::showStage(std::int16_t time, std::uint8_t number) {
    Text3.setText(std::to_string(time));
    // 0 shows no entry and 9 the empty entry; a larger number has no entry and the list refuses it.
    Combo1.setListIndex(static_cast<int>(number) - 1);
}

}  // namespace tv::ui
