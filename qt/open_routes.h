// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "form/main_window.h"
#include "qt/recent_saves.h"

namespace tv::ui::qt {

class MainView;

// The ways to a save besides the open button's dialog: Ctrl+O for the dialog, the saves opened
// last in the open button's context menu (also Ctrl+Shift+O and the menu key), and a save file
// dropped anywhere on the window.
class OpenRoutes final : public QObject {
    Q_OBJECT
public:
    OpenRoutes(MainWindow& model, MainView& view, RecentSaves& recent);
    ~OpenRoutes() override;

    // The open button's menu, filled afresh: the head's entries, then the recent saves, whose entries
    // open their save.
    QMenu* recentMenu();
    // Entries that come first in that menu (undo and redo).
    void setMenuHead(std::function<void(QMenu&)> head) { menuHead_ = std::move(head); }
    // Opens the save at path as if chosen in the dialog; a path that is no file is refused with a
    // message. Returns whether the save is now the open one.
    bool openFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void popUpRecentMenu(const QPoint& where);

    MainWindow& model_;
    MainView& view_;
    RecentSaves& recent_;
    std::unique_ptr<QMenu> menu_;
    std::function<void(QMenu&)> menuHead_;
};

}  // namespace tv::ui::qt
