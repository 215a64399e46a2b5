#pragma once

namespace tv::ui {

class MainWindow;

// The "top" buttons of the ability grid (CB) and "top build" / "top base" (Command4 1 and 2): they
// fill boxes with fixed values, which reach the save only through an apply.
void wirePresets(MainWindow& w);

}  // namespace tv::ui
