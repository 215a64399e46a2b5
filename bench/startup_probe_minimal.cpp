// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the editor's start-up: a Qt window and a notification-area icon, nothing else.
// Prints the monotonic time of its first frame and ends (see bench_startup.cpp).
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

#include "bench/first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tv::bench::FirstFrame firstFrame;
    QPixmap picture(32, 32);
    picture.fill(Qt::darkRed);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.show();
    QWidget window;
    firstFrame.watch(window);
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
