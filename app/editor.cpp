// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor.h"

#include <QApplication>
#include <QLocale>
#include <QShortcut>
#include <QStyleFactory>

#include "qt/language.h"
#include "qt/look.h"
#include "qt/window_icon.h"

namespace tv::app {

void configureApplication() {
    // The application's name is the window class (matched by the .desktop entry's StartupWMClass)
    // and, with the organisation, names the settings file.
    QCoreApplication::setOrganizationName(QStringLiteral("tavrin-velmor"));
    QCoreApplication::setApplicationName(QStringLiteral("tavrin-velmor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TV_VERSION));
    // Ties the window to the installed .desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TV_APP_ID));
    // Fusion honours the controls' own colours on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program ends when its window unloads; a hidden window or a closed pop-up ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::string languageOfThisRun(const std::string& requested) {
    const QSettings settings;
    return ui::qt::chooseLanguage(
        requested, settings.value(QStringLiteral("language")).toString().toStdString(), QLocale::system());
}

Editor::Editor()
    : icon_(ui::qt::windowIcon()),
      recent_(settings_),
      model_(platform_),
      view_(model_, platform_),
      tray_(model_, view_, icon_),
      trayBehaviour_(model_, tray_),
      openRoutes_(model_, view_, recent_),
      undoRoutes_(model_, view_, openRoutes_),
      saveWatcher_(model_) {
    QApplication::setWindowIcon(icon_);
    platform_.setWindow(&view_);
    platform_.setRecentSaves(&recent_);
    platform_.setSaveWatcher(&saveWatcher_);
    QObject::connect(&view_, &ui::qt::MainView::unloaded, qApp, &QApplication::quit, Qt::QueuedConnection);
    model_.showRosterTable = [this] { rosterWindow().showAndRead(); };
    auto* rosterKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &view_);
    QObject::connect(rosterKeys, &QShortcut::activated, &view_, [this] { model_.rosterButton.click(); });
    model_.showHistory = [this] { historyWindow().showAndRefresh(); };
    auto* historyKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), &view_);
    QObject::connect(historyKeys, &QShortcut::activated, &view_, [this] { model_.menu.history.click(); });
    // The same window on its castles tab.
    auto* castleKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &view_);
    QObject::connect(castleKeys, &QShortcut::activated, &view_,
                     [this] { rosterWindow().showCastlesAndRead(); });
}

ui::qt::HistoryWindow& Editor::historyWindow() {
    if (!historyWindow_) {
        historyWindow_ = std::make_unique<ui::qt::HistoryWindow>(model_);
    }
    return *historyWindow_;
}

ui::qt::RosterWindow& Editor::rosterWindow() {
    if (!rosterWindow_) {
        rosterWindow_ = std::make_unique<ui::qt::RosterWindow>(model_);
        platform_.setRosterWindow(rosterWindow_.get());
    }
    return *rosterWindow_;
}

bool Editor::start(const std::string& save) {
    // The view and the tray exist before the window loads: the load's last step has the tray listen.
    model_.load();
    if (model_.unloaded()) {
        return false;
    }
    view_.show();
    if (!save.empty()) {
        openRoutes_.openFile(ui::qt::toQString(save));
    }
    return !model_.unloaded();
}

}  // namespace tv::app
