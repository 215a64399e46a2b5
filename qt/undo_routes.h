// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QObject>

#include "form/main_window.h"
#include "qt/open_routes.h"

namespace tv::ui::qt {

class MainView;

// Undo and redo of the changes made to the open save: Ctrl+Z and Ctrl+Shift+Z, which a text box with
// typing of its own to undo keeps for that typing, and the first entries of the open button's menu.
class UndoRoutes final : public QObject {
    Q_OBJECT
public:
    UndoRoutes(MainWindow& model, MainView& view, OpenRoutes& openRoutes);

    // "Undo: Tavrin Sadaharu: men" and "Redo: …", disabled when there is nothing to take back or put back;
    // then the save's history (Ctrl+H).
    void addEntries(QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& model_;
};

}  // namespace tv::ui::qt
