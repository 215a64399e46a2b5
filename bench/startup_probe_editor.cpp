// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's own start-up, as the program runs it without a save. Prints the monotonic time of its
// first frame and ends (see bench_startup.cpp).
#include <QApplication>

#include "app/editor.h"
#include "bench/first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tv::app::configureApplication();
    tv::bench::FirstFrame firstFrame;
    tv::app::Editor editor;
    firstFrame.watch(editor.view());
    if (!editor.start("")) {
        return 1;
    }
    return QApplication::exec();
}
