// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/open_routes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include "qt/look.h"
#include "qt/main_view.h"

namespace tv::ui::qt {

namespace {

// The one local file a drag carries; empty for text, several files or remote addresses.
QString droppedFile(const QMimeData* data) {
    // The order of the tests matters: the pointer is checked before it is used, and the count
    // before front(), which needs a list with something in it.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return {};
    }
    return data->urls().front().toLocalFile();
}

// Shortens a path under the home folder for display: with the home folder /home/me,
// /home/me/saves/a.sav becomes ~/saves/a.sav. The separator belongs to the test, so
// /home/me2/a.sav keeps its full path.
QString shownPath(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (shown.startsWith(home + QDir::separator())) {
        shown.replace(0, home.size(), QStringLiteral("~"));
    }
    return shown;
}

}  // namespace

OpenRoutes::OpenRoutes(MainWindow& model, MainView& view, RecentSaves& recent)
    : model_(model), view_(view), recent_(recent), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("recentSaves"));
    // The handlers below use this pointer without a null test, so widgetFor must give an existing
    // button for the open button.
    auto* openButton = qobject_cast<QAbstractButton*>(view_.widgetFor(model_.openButton));
    auto* dialogShortcut = new QShortcut(QKeySequence::Open, &view_);
    // click() does nothing on a disabled button, so the shortcut is held back whenever the button
    // is.
    connect(dialogShortcut, &QShortcut::activated, this, [openButton] { openButton->click(); });
    auto* recentShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &view_);
    connect(recentShortcut, &QShortcut::activated, this, [this, openButton] {
        popUpRecentMenu(openButton->mapToGlobal(QPoint(0, openButton->height())));
    });
    // With this policy Qt emits customContextMenuRequested, for the menu key as well as the mouse,
    // and leaves the menu to the handler.
    openButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(openButton, &QWidget::customContextMenuRequested, this,
            [this, openButton](const QPoint& at) { popUpRecentMenu(openButton->mapToGlobal(at)); });

    // Text boxes take drops of their own; a file dropped on one opens like one dropped anywhere.
    view_.setAcceptDrops(true);
    // findChildren leaves out the view itself, so it gets its filter here.
    view_.installEventFilter(this);
    const auto watchEveryWidget = [this] {
        for (QWidget* child : view_.findChildren<QWidget*>()) {
            child->installEventFilter(this);  // a filter installed again stays one filter
        }
    };
    watchEveryWidget();
    // Widgets made later have no filter yet; without this pass a file dropped on one of them would
    // not be opened here.
    connect(&view_, &MainView::widgetsAdded, this, watchEveryWidget);
}

OpenRoutes::~OpenRoutes() = default;

// Clearing first deletes the previous entries along with their connections, so repeated calls
// don't pile them up. The caller borrows the menu; its entries last until the next call.
QMenu* OpenRoutes::recentMenu() {
    menu_->clear();
    if (menuHead_) {
        menuHead_(*menu_);
        menu_->addSeparator();
    }
    const QStringList saves = recent_.paths();
    for (int i = 0; i < saves.size(); ++i) {
        QString text = shownPath(saves[i]);
        // A single ampersand would vanish and turn the next letter into a menu key; doubled, it is
        // shown as it is.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first entry reads "&1 ~/saves/a.sav", so pressing 1 picks it. The path is filled in
        // last, so a "%1" inside it is not taken for a place to fill.
        QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        // The path is copied into the handler, because the list is gone by the time an entry is
        // picked.
        connect(action, &QAction::triggered, this, [this, path = saves[i]] { openFile(path); });
    }
    if (saves.isEmpty()) {
        menu_->addAction(QCoreApplication::translate("Window", "No save opened yet"))->setEnabled(false);
    }
    return menu_.get();
}

void OpenRoutes::popUpRecentMenu(const QPoint& where) {
    recentMenu()->popup(where);
}

bool OpenRoutes::openFile(const QString& path) {
    const QFileInfo file(path);
    // A folder fails this test just as a missing path does.
    if (!file.isFile()) {
        model_.platform().showMessage(
            Message(MessageId::FileMissing, {toStdString(QDir::toNativeSeparators(path))}),
            Platform::MessageIcon::Exclamation);
        return false;
    }
    // The whole path, as the dialog gives it: the path label says where the save is.
    const std::string wanted = toStdString(file.absoluteFilePath());
    // Success needs both: the model's yes, and a session path equal to the wanted one, character
    // for character.
    return model_.openGivenSave(wanted) && model_.session.path() == wanted;
}

// Returning false hands the event on to the widget's own handling; returning true ends it here. So
// dragged text still reaches a text box, while a single local file does not.
bool OpenRoutes::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedFile(drag->mimeData()).isEmpty()) {
                return false;
            }
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty()) {
                return false;
            }
            drop->acceptProposedAction();
            // The drag's source waits for the drop to return: questions and messages come after.
            QTimer::singleShot(0, this, [this, path] { openFile(path); });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace tv::ui::qt
