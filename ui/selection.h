#pragma once

#include "engine/roster.h"
#include "ui/controls.h"

namespace tv::ui {

class MainWindow;

// The clan buttons (Option2) and the selection handling of both roster lists.
void wireSelection(MainWindow& w);

// Appends the clan's display names in position order, then the empty entry.
void fillRoster(ComboBox& list, Clan clan);

}  // namespace tv::ui
