#pragma once

namespace tv::ui {

class MainWindow;

// The three captain buttons, each reading a captain of the general shown last.
void wireCaptains(MainWindow& w);

}  // namespace tv::ui
