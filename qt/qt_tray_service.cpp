// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_tray_service.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QWindowStateChangeEvent>

#include "qt/look.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

QtTrayService::QtTrayService(MainWindow& model, QWidget& window, const QIcon& icon)
    : window_(window), trayIcon_(new QSystemTrayIcon(icon, this)), menu_(std::make_unique<QMenu>()) {
    menu_->setTitle(shownText(model.menu.caption));
    menu_->setObjectName(toQString(model.menu.name));
    for (CommandButton* item :
         {&model.menu.callUp, &model.menu.rosterTable, &model.menu.history, &model.menu.goodLuck}) {
        QAction* action = menu_->addAction(shownText(item->caption()));
        action->setObjectName(toQString(item->objectName()));
        connect(action, &QAction::triggered, this, [item] { item->click(); });
    }
    // Queued: "good luck" removes the icon, which must not happen inside the icon's own mouse handling.
    connect(trayIcon_, &QSystemTrayIcon::activated, this, &QtTrayService::iconActivated,
            Qt::QueuedConnection);
}

QtTrayService::~QtTrayService() {
    stopListening();
}

void QtTrayService::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    if (events_ == nullptr) {
        return;
    }
    // A single or middle click on the icon does nothing; Qt reports the desktop's context gesture
    // as a whole, not the right button's press and release apart.
    if (reason == QSystemTrayIcon::DoubleClick) {
        events_->iconDoubleClicked();
    } else if (reason == QSystemTrayIcon::Context) {
        events_->menuRequested();
    }
}

bool QtTrayService::notificationAreaAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayService::hideToTray(std::string_view tip) {
    window_.hide();
    trayIcon_->setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())));
    trayIcon_->show();  // showing it again keeps the one icon
}

void QtTrayService::restore() {
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
}

void QtTrayService::showMenu() {
    menu_->exec(QCursor::pos());
}

void QtTrayService::removeIcon() {
    trayIcon_->hide();
}

void QtTrayService::listen(tray::TrayEvents& events) {
    events_ = &events;
    window_.installEventFilter(this);
}

void QtTrayService::stopListening() {
    events_ = nullptr;
    window_.removeEventFilter(this);
}

bool QtTrayService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && events_ != nullptr) {
        if (event->type() == QEvent::WindowStateChange) {
            // Only the change into the minimised state counts; maximising or a repeated report
            // of the same state does not.
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if (window_.isMinimized() && !(change->oldState() & Qt::WindowMinimized)) {
                events_->minimised();
            }
        } else if (event->type() == QEvent::Close && !events_->closeRequested()) {
            event->ignore();  // the player kept his unapplied edits: the window stays
            return true;
        }
    }
    // Every event goes on to the window's own handling.
    return false;
}

}  // namespace tv::ui::qt
