#pragma once

namespace tv::ui {

class MainWindow;

// The `other` check box, which switches between the Tavrin roster and the other clans' rosters.
void wireBonus(MainWindow& w);

}  // namespace tv::ui
