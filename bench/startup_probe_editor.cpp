// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's own start-up, as the program runs it without a save. Prints the monotonic time of its
// first frame and ends (see bench_startup.cpp).
#include <QApplication>

#include "app/editor.h"
#include "app/font_warmup.h"
#include "bench/first_frame.h"
#include "qt/language.h"

int main(int argc, char* argv[]) {
    // fontconfig reads its configuration while the application connects to the display.
    tv::app::FontWarmup fonts;
    QApplication app(argc, argv);
    tv::app::configureApplication();
    // The language chosen as the program chooses it (the system's, here), before the window exists.
    const tv::ui::qt::WindowLanguage language(tv::app::languageOfThisRun(""));
    tv::bench::FirstFrame firstFrame;
    fonts.wait();
    tv::app::Editor editor;
    firstFrame.watch(editor.view());
    if (!editor.start("")) {
        return 1;
    }
    return QApplication::exec();
}
