// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tv::bench {

// Watches every event of the program; once the watched window has painted, the next turn of the event
// loop (after the painted picture went to the display) prints the monotonic clock in nanoseconds and
// ends the process at once, so that teardown is not timed.
class FirstFrame final : public QObject {
public:
    FirstFrame() { QApplication::instance()->installEventFilter(this); }
    // The program's own window: a tray icon drawn by a desktop's tray host is a window too.
    void watch(const QWidget& window) { window_ = &window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched == window_) {
            painted_ = true;
            QMetaObject::invokeMethod(this, &FirstFrame::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    const QWidget* window_ = nullptr;
    bool painted_ = false;
};

}  // namespace tv::bench
