#pragma once

namespace tv::ui {

class MainWindow;

// The open button (Command1) and the change handling of Label1, which holds the save's path.
void wireOpenFile(MainWindow& w);

}  // namespace tv::ui
