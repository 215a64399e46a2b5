#pragma once

namespace tv::ui {

class MainWindow;

// The castle list, whose pick looks up the castle's owner and shows it in `clan`.
void wireCastleCommands(MainWindow& w);

}  // namespace tv::ui
