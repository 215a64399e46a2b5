// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <string>

#include "form/platform.h"
#include "qt/recent_saves.h"

namespace tv::ui::qt {

class RosterWindow;
class SaveWatcher;

class QtPlatform final : public Platform {
public:
    QtPlatform();

    // Message boxes and the file dialog are centred on this window once it exists.
    void setWindow(QWidget* window) { window_ = window; }
    // Where opened saves are remembered; without it, nothing outlives the run.
    void setRecentSaves(RecentSaves* recent) { recent_ = recent; }
    // Watches each save opened for changes on disk.
    void setSaveWatcher(SaveWatcher* watcher) { watcher_ = watcher; }
    // Tells the roster table's window of each save opened, which it then no longer shows.
    void setRosterWindow(RosterWindow* roster) { roster_ = roster; }

    void showMessage(const Message& message, MessageIcon icon) override;
    void showMessageWithDetails(const Message& message, MessageIcon icon,
                                const std::vector<Message>& details) override;
    EditsChoice askAboutUnappliedEdits() override;
    std::string showOpenDialog(const std::string& filter) override;
    void saveOpened(const std::string& path) override;
    void checkPicture(const std::string& path) override;
    std::string programFolder() override;
    // Called once per scanned byte: returns at once unless ~15 ms have passed since the last pump.
    void yieldToEvents() override;

    static constexpr qint64 kPumpIntervalMs = 15;
    // Reading the clock costs more than a scan step; a few dozen steps take far less than 15 ms.
    static constexpr int kCallsPerClockCheck = 32;

private:
    // The window the player works in (the roster table's, or the main one) holds the box in front.
    QWidget* boxParent() const;

    QPointer<QWidget> window_;
    RecentSaves* recent_ = nullptr;
    SaveWatcher* watcher_ = nullptr;
    RosterWindow* roster_ = nullptr;
    std::string fileName_;
    QElapsedTimer sinceLastPump_;
    int callsUntilClockCheck_ = kCallsPerClockCheck;
};

}  // namespace tv::ui::qt
