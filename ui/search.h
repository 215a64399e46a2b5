#pragma once

namespace tv::ui {

class MainWindow;

// "search" (Command4 0): reads the record whose name matches the text of Text4.
void wireSearch(MainWindow& w);

}  // namespace tv::ui
