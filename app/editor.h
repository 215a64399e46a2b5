// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSettings>

#include <memory>
#include <string>

#include "form/main_window.h"
#include "qt/history_window.h"
#include "qt/main_view.h"
#include "qt/open_routes.h"
#include "qt/qt_platform.h"
#include "qt/qt_tray_service.h"
#include "qt/recent_saves.h"
#include "qt/roster_window.h"
#include "qt/save_watcher.h"
#include "qt/undo_routes.h"
#include "session/tray_behaviour.h"

namespace tv::app {

// Names the application, its settings and its window class, and sets the look every window shares.
// Call once, right after the QApplication exists.
void configureApplication();

// The window's language for this run: the one asked for on the command line (empty: none), else the
// settings' "language" (en, zh_CN, zh_TW or ja), else the system's. Call after configureApplication.
std::string languageOfThisRun(const std::string& requested);

// The editor as the desktop sees it: the window model, its view, the notification-area icon and the
// routes to a save, in the order they need each other.
class Editor {
public:
    Editor();

    // Loads the window, opens the save given (if any) and shows the window. False when the window
    // unloaded while loading: the program ends.
    bool start(const std::string& save);

    ui::qt::MainView& view() { return view_; }

private:
    // The roster table's window, made the first time it is asked for: the first frame does not wait
    // for a window the player may never open.
    ui::qt::RosterWindow& rosterWindow();
    // The history window, likewise made the first time it is asked for.
    ui::qt::HistoryWindow& historyWindow();

    QIcon icon_;
    QSettings settings_;
    ui::qt::RecentSaves recent_;
    ui::qt::QtPlatform platform_;
    ui::MainWindow model_;
    ui::qt::MainView view_;
    ui::qt::QtTrayService tray_;
    tray::TrayBehaviour trayBehaviour_;
    ui::qt::OpenRoutes openRoutes_;
    ui::qt::UndoRoutes undoRoutes_;
    std::unique_ptr<ui::qt::RosterWindow> rosterWindow_;
    std::unique_ptr<ui::qt::HistoryWindow> historyWindow_;
    ui::qt::SaveWatcher saveWatcher_;
};

}  // namespace tv::app
