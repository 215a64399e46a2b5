// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <string>

#include "form/handlers.h"
#include "form/portraits.h"
#include "form/record_view.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

// Button index i stands for clan i + 1, so button 0 fills the list with clan 1's roster. The list
// is emptied first because fillRoster only appends; an index outside 0..kClanCount - 2 leaves it
// empty and the remembered button unchanged.
void onClanButtonClick(WindowModel& w, int index) {
    w.rivalList.selectLast();
    w.rivalList.clear();
    if (index >= 0 && index < kClanCount - 1) {
        w.state.clanButton = index;
        fillRoster(w.rivalList, static_cast<Clan>(index + 1));
    }
}

// A failed read of a list's general leaves that list on its empty entry and the record cleared.
void readFromList(WindowModel& w, RosterList list, const std::function<void()>& read) {
    w.runCommand(
        read, [&w, list] { w.clearShownRecord(list); }, WindowModel::AliveFailure::AskToChangeInGame);
}

void onGeneralPicked(WindowModel& w) {
    readFromList(w, RosterList::Tavrin, [&w] {
        // Empty text is the blank row fillRoster puts last: no general is chosen, so nothing is
        // read and apply, bio and the captains go off.
        if (w.generalList.text().empty()) {
            showDefaultPortrait(w);
            w.applyButton.setEnabled(false);
            w.bioButton.setEnabled(false);
            w.withdrawCaptains();
            return;
        }
        showTavrinPortrait(w, w.generalList.listIndex());
        w.lockSelection(RosterList::Tavrin);
        readListedGeneral(w);
        w.unlockSelection(RosterList::Tavrin);
    });
}

void onRivalPicked(WindowModel& w) {
    readFromList(w, RosterList::OtherClans, [&w] {
        // Looked up before the branch because both the default portrait and the clan portrait are
        // taken from it.
        const std::string folder = portraitFolder(w);
        if (w.rivalList.text().empty()) {
            w.applyButton.setEnabled(false);
            w.bioButton.setEnabled(false);
            w.withdrawCaptains();
            showDefaultPortraitFile(w, folder);
            return;
        }
        showClanPortrait(w, folder, w.rivalList.listIndex());
        w.lockSelection(RosterList::OtherClans);
        // The four diverted generals are read by their key.
        readListedGeneral(w);
        w.unlockSelection(RosterList::OtherClans);
    });
}

}  // namespace

void fillRoster(ComboBox& list, Clan clan) {
    for (const RosterRow& row : clanRoster(clan)) {
        list.addItem(std::string(row.name));
    }
    // The blank row must come last, since selectLast relies on it to leave the list with no
    // general chosen.
    list.addItem({});
}

void wireSelection(WindowModel& w) {
    for (const auto& [index, button] : w.clanButtons.members()) {
        // The index is copied into the handler, which runs long after this loop has ended; the
        // window is held by reference and must outlive its buttons. The list handlers below need
        // no runCommand here, as readFromList calls it.
        button->onClick = [&w, index = index] { w.runCommand([&w, index] { onClanButtonClick(w, index); }); };
    }
    w.generalList.onSelect = [&w] { onGeneralPicked(w); };
    w.rivalList.onSelect = [&w] { onRivalPicked(w); };
}

}  // namespace tv::ui
