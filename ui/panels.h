#pragma once

namespace tv::ui {

class MainWindow;

// `about` widens the window to its right half with the guide, `bio` lays the biography over the
// lower left half; a second click takes each away.
void wirePanels(MainWindow& w);

}  // namespace tv::ui
