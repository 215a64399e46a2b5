// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/undo_routes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

#include <optional>

#include "qt/look.h"
#include "qt/main_view.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

namespace {

const QKeySequence kUndoKeys(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedoKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence kHistoryKeys(Qt::CTRL | Qt::Key_H);

QKeySequence keysOf(const QKeyEvent& key) {
    return QKeySequence(key.keyCombination());
}

QString entryText(bool redo, const std::optional<Message>& what) {
    if (!what) {
        return redo ? QCoreApplication::translate("Window", "&Redo")
                    : QCoreApplication::translate("Window", "&Undo");
    }
    QString text = shown(*what);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    //: %1: the change, as the journal describes it.
    return (redo ? QCoreApplication::translate("Window", "&Redo: %1")
                 : QCoreApplication::translate("Window", "&Undo: %1"))
        .arg(text);
}

}  // namespace

UndoRoutes::UndoRoutes(MainWindow& model, MainView& view, OpenRoutes& openRoutes) : model_(model) {
    auto* undo = new QShortcut(kUndoKeys, &view);
    connect(undo, &QShortcut::activated, this, [this] { model_.undoLastChange(); });
    auto* redo = new QShortcut(kRedoKeys, &view);
    connect(redo, &QShortcut::activated, this, [this] { model_.redoLastChange(); });
    const auto watchTextBoxes = [this, &view] {
        for (QLineEdit* box : view.findChildren<QLineEdit*>()) {
            box->installEventFilter(this);  // a filter installed again stays one filter
        }
    };
    watchTextBoxes();
    connect(&view, &MainView::widgetsAdded, this, watchTextBoxes);
    openRoutes.setMenuHead([this](QMenu& menu) { addEntries(menu); });
}

void UndoRoutes::addEntries(QMenu& menu) {
    const std::optional<Message> undoable = model_.session.nextUndo();
    const std::optional<Message> redoable = model_.session.nextRedo();
    QAction* undo = menu.addAction(entryText(false, undoable), this, [this] { model_.undoLastChange(); });
    undo->setObjectName(QStringLiteral("undoLastApply"));
    undo->setShortcut(kUndoKeys);  // shown beside the entry; the window's shortcut does the work
    undo->setEnabled(undoable.has_value());
    QAction* redo = menu.addAction(entryText(true, redoable), this, [this] { model_.redoLastChange(); });
    redo->setObjectName(QStringLiteral("redoLastApply"));
    redo->setShortcut(kRedoKeys);
    redo->setEnabled(redoable.has_value());
    QAction* history = menu.addAction(QCoreApplication::translate("Window", "&History…"), this,
                                      [this] { model_.menu.history.click(); });
    history->setObjectName(QStringLiteral("showHistory"));
    history->setShortcut(kHistoryKeys);  // shown beside the entry; the window's shortcut does the work
}

bool UndoRoutes::eventFilter(QObject* watched, QEvent* event) {
    // A text box claims Ctrl+Z for its own typing; with none to undo, the keys undo the last change.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const QKeySequence keys = keysOf(*static_cast<QKeyEvent*>(event));
        if (box != nullptr && ((keys == kUndoKeys && !box->isUndoAvailable()) ||
                               (keys == kRedoKeys && !box->isRedoAvailable()))) {
            return true;  // not accepted: the window's shortcut gets the keys
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tv::ui::qt
