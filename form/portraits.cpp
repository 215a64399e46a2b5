// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/portraits.h"

#include <exception>

#include "form/window_model.h"

namespace tv::ui {

namespace {

constexpr char kSeparator = '/';

}  // namespace

std::string portraitFolder(WindowModel& w) {
    return w.platform().programFolder() + kSeparator + "Portrait" + kSeparator;
}

void showTavrinPortrait(WindowModel& w, int listIndex) {
    // Picture numbers run one ahead of the list's indexes: entry 0 shows picture 1.
    w.portrait.showListPicture(listIndex + 1);
}

void showDefaultPortrait(WindowModel& w) {
    w.portrait.showListPicture(WindowModel::kDefaultPortrait);
}

void showClanPortrait(WindowModel& w, const std::string& folder, int listIndex) {
    const int clan = w.state.clanButton;
    // A button number outside 0..6 has no file prefix, so the portrait stays as it is and nothing
    // is thrown.
    if (clan < 0 || clan > 6) {
        return;
    }
    // Clan prefixes run from "2_" (Uesugi) to "8_" (Murakami): the clan's number in the game.
    const std::string path = folder + std::to_string(clan + 2) + "_" + std::to_string(listIndex) + ".JPG";
    w.platform().checkPicture(path);
    w.portrait.showFile(path);
}

void showRosterPortrait(WindowModel& w, const RosterRow& row) {
    if (row.clan == Clan::Tavrin) {
        // Roster positions count from 1 and list indexes from 0, so position 1 becomes index 0.
        showTavrinPortrait(w, row.position - 1);
        return;
    }
    // The file number is the position less one: position 3 gives a name ending in "_2.JPG".
    const std::string path = portraitFolder(w) + std::to_string(static_cast<int>(row.clan) + 1) + "_" +
                             std::to_string(row.position - 1) + ".JPG";
    // The failure is caught here because showWhoseRecord calls this after the record has been read
    // and shown; a missing picture should not break off that command.
    try {
        w.platform().checkPicture(path);
        w.portrait.showFile(path);
    } catch (const std::exception&) {
        showDefaultPortrait(w);
    }
}

void showDefaultPortraitFile(WindowModel& w, const std::string& folder) {
    const std::string path = folder + "Default.jpg";
    w.platform().checkPicture(path);
    w.portrait.showFile(path);
}

}  // namespace tv::ui
