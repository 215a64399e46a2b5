#pragma once

#include <string>

namespace tv::ui {

class MainWindow;

// The folder of the other clans' portraits: the program's folder, then "Portrait", each followed by
// a separator, joined as they come (a folder that ends with a separator gives two).
std::string portraitFolder(MainWindow& w);

// Image3 shows the Tavrin portrait of selectone's list index, or the picture list's default.
void showTavrinPortrait(MainWindow& w, int listIndex);
void showDefaultPortrait(MainWindow& w);
// Image3 shows a file of the portrait folder; a file that is missing or is no picture throws with
// its description, and Image3 keeps what it showed.
void showClanPortrait(MainWindow& w, const std::string& folder, int listIndex);
void showDefaultPortraitFile(MainWindow& w, const std::string& folder);

}  // namespace tv::ui
