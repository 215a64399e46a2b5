// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/roster.h"
#include "form/controls.h"

namespace tv::ui {

class WindowModel;

// Each concern wires its own events of the window (docs/handlers.md maps them); wireHandlers wires
// them all and holds back the player's commands while a scan runs.
void wireHandlers(WindowModel& w);

// The open button.
void wireOpenFile(WindowModel& w);
// Opens the save at path as the open button opens the file its dialog chose.
void openChosenSave(WindowModel& w, const std::string& path);
// The clan buttons and the selection in both roster lists.
void wireSelection(WindowModel& w);
// `Other`: switches between the Tavrin clan's list and the other clans'.
void wireOtherClans(WindowModel& w);
// The captain buttons: each reads that captain's record of the general read last.
void wireCaptains(WindowModel& w);
// The castle list: looks the chosen castle up and shows its owner.
void wireCastle(WindowModel& w);
// The apply button.
void wireApply(WindowModel& w);
// Takes back the newest change to the open save (redo: puts back the change undone last) through the
// journal, and shows the general again as the save now holds him.
void undoChange(WindowModel& w);
void redoChange(WindowModel& w);
// The "top" buttons of the ability grid, "top build" and "top base": they fill boxes with fixed
// values, which reach the save only through an apply.
void wirePresets(WindowModel& w);
// The search button: reads the general whose stored name the search text matches.
void wireSearch(WindowModel& w);
// about widens the window to its right half with the guide, bio lays the biography over the lower
// left half; a second click takes each away.
void wirePanels(WindowModel& w);

// Appends the clan's roster names in position order, then the empty entry.
void fillRoster(ComboBox& list, Clan clan);

}  // namespace tv::ui
