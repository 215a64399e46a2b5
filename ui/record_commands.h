#pragma once

namespace tv::ui {

class MainWindow;

// The apply button (Command2). The reads are MainWindow operations the other handlers call.
void wireRecordCommands(MainWindow& w);

}  // namespace tv::ui
