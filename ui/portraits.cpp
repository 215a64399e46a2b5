/*
 * Puts a portrait into Image3, either by its number in the picture list or from a JPG whose path
 * joins folder, clan and list index.
 */
#include "ui/portraits.h"

#include "ui/main_window.h"

namespace tv::ui {

namespace {

constexpr char kSeparator = '/';

}  // namespace

std::string portraitFolder(MainWindow& w) {
    return w.platform().programFolder() + kSeparator + "Portrait" + kSeparator;
}

void showTavrinPortrait(MainWindow& w, int listIndex) {
    // List rows count from 0 and pictures from 1: row 0 shows picture 1.
    w.Image3.showListPicture(listIndex + 1);
}

void showDefaultPortrait(MainWindow& w) {
    w.Image3.showListPicture(MainWindow::kDefaultPortrait);
}

void showClanPortrait(MainWindow& w, const std::string& folder, int listIndex) {
    const int clan = w.state.selectedClan;
    // Outside 0 to 6 Image3 keeps its picture; clan 6 gives the prefix "8_".
    if (clan < 0 || clan > 6) {
        return;
    }
    // Clan prefixes run from "2_" (Uesugi) to "8_" (Murakami): the clan's number in the game.
    const std::string path = folder + std::to_string(clan + 2) + "_" + std::to_string(listIndex) + ".JPG";
    // Checked first, so a throw leaves Image3 untouched.
    w.platform().checkPicture(path);
    w.Image3.showFile(path);
}

void showDefaultPortraitFile(MainWindow& w, const std::string& folder) {
    const std::string path = folder + "Default.jpg";
    w.platform().checkPicture(path);
    w.Image3.showFile(path);
}

}  // namespace tv::ui
