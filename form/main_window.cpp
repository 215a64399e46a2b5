// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/main_window.h"

#include <iterator>
#include <string>

#include "engine/castle.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "form/handlers.h"
#include "form/portraits.h"
#include "form/record_view.h"

namespace tv::ui {

namespace {

// Each entry is one line of the guide; pieces of a line run on without a blank between them.
std::string guideText() {
    // clang-format off
    static constexpr const char* kLines[] = {
        TV_TEXT("Window", "               The Guide"),
        TV_TEXT("Window", "1.First,open a sav file,and then select one famous general of Tavrin's."),
        TV_TEXT("Window", "2.Now you can fill in the numbers assign the quantities of man,horse,and musket that belong to the general."
                          "In fact,the remain will be added into the total quantities of Tavrin whole Army if you make those numbers more than"
                          "forty.So you can make a big army once for all."),
        TV_TEXT("Window", "3.Another,you still can modify your generals'default army type,leadership,birth year and decide their live or death.If you assign a birth year,"
                          "for example 1521,for a general,that will make him be under your command from the game's beginning."),
        TV_TEXT("Window", "4.Besides all above,I add upon a few bonus generals who all come from other clan for recruiting.To do that just check other,and join in me."),
        TV_TEXT("Window", "5.the last but amazing one is that you can mearly engage in any stage of the whole campaign on any thim.That counts on the campaign stage,or maybe needs"
                          "the modification of current game time,so try."),
        "",
        TV_TEXT("Window", "Notes:Not all slot need to be filled,leave it empty,if you dont wanna mods some slot."),
        TV_TEXT("Window", "This tool is shared with all followers of the Tavrin clan:use it,and pass it on freely."),
    };
    // clang-format on
    std::string text = kLines[0];
    // The loop starts at the second entry because the text already holds the first. Line breaks
    // therefore fall only between entries, with none at the end, and the empty entry becomes a
    // blank line before the notes.
    for (std::size_t i = 1; i < std::size(kLines); ++i) {
        text += "\r\n";
        text += kLines[i];
    }
    return text;
}

}  // namespace

// The handlers wired here capture this window by reference, so they act on this very object and
// must not outlive it.
MainWindow::MainWindow(Platform& platform) : WindowModel(platform) {
    wireHandlers(*this);
}

void MainWindow::load() {
    // The flag, the box and the width are reset together because a click on the about button looks
    // only at guideShown to choose between opening and closing the guide.
    state.guideShown = false;
    state.bioShown = false;
    guideBox.setVisible(false);
    setOuterWidth(kHalfOuterWidth);
    session.open({});
    showDefaultPortrait(*this);

    // Button 0 and the Uesugi list belong together: showClanPortrait turns 0 into the file prefix
    // "2_", the one for Uesugi.
    state.clanButton = 0;
    fillRoster(rivalList, Clan::Uesugi);
    fillRoster(generalList, Clan::Tavrin);

    armyTypeList.clear();
    // The order of the choices matters: a read selects the entry whose index is the stored value,
    // and gatherEdits writes the index back as the type.
    for (const std::string_view entry : fieldEntry(FieldId::ArmyType).choices) {
        armyTypeList.addItem(std::string(entry));
    }
    armyTypeList.addItem({});
    // The empty entry has to come last, since showStoredStage selects entry count() - 1 when it
    // finds no stage.
    stageList.addItem({});

    castleList.clear();
    for (const std::string_view name : castleNames()) {
        castleList.addItem(std::string(name));
    }
    castleList.addItem({});
    // The clans by number, then "other" for an owner beyond them.
    for (int owner = 1; owner <= kClanCount + 1; ++owner) {
        // Entry 0 is clan 1, so gatherEdits adds one to the index. The "other" entry then gives
        // kClanCount + 1, which is out of its range and writes no owner.
        ownerList.addItem(ownerText(static_cast<std::uint8_t>(owner)));
    }
    ownerList.addItem({});

    guideBox.setText(guideText());

    // This runs last so that whoever listens finds the lists and the guide filled.
    if (onLoaded) {
        onLoaded();
    }
}

bool MainWindow::openGivenSave(const std::string& path) {
    // Refused as a click on the open button would be.
    if (!openButton.enabled() || openButton.refusesInput()) {
        return false;
    }
    runCommand([this, &path] { openChosenSave(*this, path); });
    // True means the command was handed on, not that the save could be opened.
    return true;
}

void MainWindow::showWhatTheSaveHolds() {
    if (!session.path().empty()) {
        // rereadShownRecord looks the castle up first, then reads the general again, or shows just
        // the stored stage when no general has been read.
        runCommand([this] { rereadShownRecord(*this); });
    }
}

// The handlers keep the bare pointer and do not own the behaviour, so call this with null before
// the behaviour is destroyed. Call it with the behaviour before load, or startListening is not
// reached through onLoaded.
void MainWindow::routeTrayCommands(tray::TrayBehaviour* behaviour) {
    if (behaviour == nullptr) {
        exitButton.onClick = nullptr;
        menu.callUp.onClick = nullptr;
        menu.goodLuck.onClick = nullptr;
        onLoaded = nullptr;
        onUnload = nullptr;
        return;
    }
    exitButton.onClick = [behaviour] { behaviour->quit(); };
    menu.callUp.onClick = [behaviour] { behaviour->restore(); };
    menu.goodLuck.onClick = [behaviour] { behaviour->quitFromMenu(); };
    onLoaded = [behaviour] { behaviour->startListening(); };
    onUnload = [behaviour] { behaviour->onUnload(); };
}

void MainWindow::undoLastChange() {
    undoChange(*this);
}

void MainWindow::redoLastChange() {
    redoChange(*this);
}

}  // namespace tv::ui
