// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/roster.h"

namespace tv::ui {

class WindowModel;

// The folder of the other clans' portraits: the program's folder, then "Portrait", each followed by
// a separator, joined as they come (a folder that ends with a separator gives two).
std::string portraitFolder(WindowModel& w);

// The portrait shows the Tavrin general at this index of the Tavrin list, or the picture list's default.
void showTavrinPortrait(WindowModel& w, int listIndex);
void showDefaultPortrait(WindowModel& w);
// The portrait shows a file of the portrait folder; a file that is missing or is no picture throws
// with its description, and the portrait keeps what it showed.
void showClanPortrait(WindowModel& w, const std::string& folder, int listIndex);
void showDefaultPortraitFile(WindowModel& w, const std::string& folder);
// The portrait of a roster general of any clan; the default one when his picture is missing.
void showRosterPortrait(WindowModel& w, const RosterRow& row);

}  // namespace tv::ui
