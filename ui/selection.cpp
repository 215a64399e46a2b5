/*
 * Fills a roster list with a clan's generals and reads the one picked in either list. A clan
 * button empties the second list and refills it; a pick shows the portrait, then reads the record
 * between two status calls carrying the list's number. The empty entry ends early with the default
 * portrait and Command2 and bio disabled. Clicks and picks both go through the window's
 * runCommand.
 */
#include "ui/selection.h"

#include <functional>
#include <string>

#include "ui/main_window.h"
#include "ui/portraits.h"

namespace tv::ui {

namespace {

constexpr int kClanButtons = 7;

// Button 2 stores 2 as the selected clan but fills the list for Clan 3, because Clan values start
// one above the button index. An index outside 0 to 6 leaves the list empty and the stored clan as
// it was.
void onOption2Click(MainWindow& w, int index) {
    w.selecttwo.selectLast();
    w.selecttwo.clear();
    if (index >= 0 && index < kClanButtons) {
        w.state.selectedClan = static_cast<std::int16_t>(index);
        fillRoster(w.selecttwo, static_cast<Clan>(index + 1));
    }
}

// A failed read of a list's general leaves that list on its empty entry and the record cleared.
void readFromList(MainWindow& w, int list, const std::function<void()>& read) {
    w.runCommand(
        read, [&w, list] { w.reset(list); }, MainWindow::AliveFailure::AskToChangeInGame);
}

void onSelectoneSelect(MainWindow& w) {
    readFromList(w, 1, [&w] {
        if (w.selectone.text().empty()) {
            showDefaultPortrait(w);
            w.Command2.setEnabled(false);
            w.bio.setEnabled(false);
            return;
        }
        showTavrinPortrait(w, w.selectone.listIndex());
        w.status(0, 1);
        w.readListedGeneral();
        w.status(1, 1);
    });
}

void onSelecttwoSelect(MainWindow& w) {
    readFromList(w, 2, [&w] {
        const std::string folder = portraitFolder(w);
        if (w.selecttwo.text().empty()) {
            w.Command2.setEnabled(false);
            w.bio.setEnabled(false);
            showDefaultPortraitFile(w, folder);
            return;
        }
        showClanPortrait(w, folder, w.selecttwo.listIndex());
        w.status(0, 2);
        // The four diverted generals are read by their key.
        w.readListedGeneral();
        w.status(1, 2);
    });
}

}  // namespace

void fillRoster(ComboBox& list, Clan clan) {
    for (const RosterRow& row : clanRoster(clan)) {
        list.addItem(std::string(row.name));
    }
    list.addItem({});
}

void wireSelection(MainWindow& w) {
    // The index is copied into both lambdas because the loop's binding ends with its iteration; w
    // is held by reference and must outlive the buttons.
    for (const auto& [index, button] : w.Option2.members()) {
        button->onClick = [&w, index = index] { w.runCommand([&w, index] { onOption2Click(w, index); }); };
    }
    w.selectone.onSelect = [&w] { onSelectoneSelect(w); };
    w.selecttwo.onSelect = [&w] { onSelecttwoSelect(w); };
}

}  // namespace tv::ui
