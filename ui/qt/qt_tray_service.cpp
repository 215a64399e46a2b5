/*
 * Translates between Qt's desktop events and the window messages a tray hook expects. Icon
 * activations and the window's minimise and close events become messages that pass through send to
 * the installed hook, while the overridden calls act on the icon, window and menu. Messages are
 * dropped while no hook is installed. The hook, window and model are borrowed, not owned.
 */
#include "ui/qt/qt_tray_service.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QWindowStateChangeEvent>

#include "tray/window_hook.h"
#include "ui/qt/look.h"

namespace tv::ui::qt {

QtTrayService::QtTrayService(MainWindow& model, QWidget& window, const QIcon& icon)
    : window_(window),
      icon_(icon),
      trayIcon_(new QSystemTrayIcon(icon, this)),
      menu_(std::make_unique<QMenu>()) {
    menu_->setTitle(toQString(model.menu.caption));
    menu_->setObjectName(toQString(model.menu.name));
    for (CommandButton* item : {&model.menu.callUp, &model.menu.goodLuck}) {
        QAction* action = menu_->addAction(toQString(item->caption()));
        action->setObjectName(toQString(item->objectName()));
        // The action keeps a pointer into the model's menu, so the model must outlive these
        // actions.
        connect(action, &QAction::triggered, this, [item] { item->click(); });
    }
    // Queued: "good luck" deletes the icon, which must not happen inside the icon's own mouse handling.
    connect(
        trayIcon_, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            send({tray::kTrayCallbackMessage, tray::kTrayIconId, mouseMessageFor(reason)});
        },
        Qt::QueuedConnection);
}

QtTrayService::~QtTrayService() {
    // The filter is taken off the window here, so the window must still exist when this object is
    // destroyed.
    removeHook();
}

std::uint32_t QtTrayService::mouseMessageFor(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            return tray::kLButtonDblClk;
        // Qt reports the desktop's context-menu gesture, not the button's press and release apart.
        case QSystemTrayIcon::Context:
            return tray::kRButtonUp;
        case QSystemTrayIcon::Trigger:
            return tray::kLButtonUp;
        case QSystemTrayIcon::MiddleClick:
            return tray::kMButtonUp;
        case QSystemTrayIcon::Unknown:
            break;
    }
    return 0;
}

void QtTrayService::send(const tray::WindowMessage& message) {
    // A queued activation can arrive after removeHook; it ends here.
    if (hook_ != nullptr) {
        hook_->windowProc(message);
    }
}

void QtTrayService::notifyIcon(IconCommand command, const tray::TrayRecord& record) {
    if (command == IconCommand::Add) {
        constexpr std::size_t kTipOffset = 24;
        // The tip is read as Latin-1 up to its first zero byte, so the record needs one at or
        // after offset 24.
        trayIcon_->setToolTip(QString::fromLatin1(reinterpret_cast<const char*>(record.data() + kTipOffset)));
        trayIcon_->show();  // showing it again keeps the one icon
    } else {
        trayIcon_->hide();
    }
}

bool QtTrayService::notificationAreaAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

std::uint32_t QtTrayService::windowHandle() {
    return static_cast<std::uint32_t>(window_.winId());
}

std::uint32_t QtTrayService::iconHandle() {
    // Qt's key has 64 bits; only the low 32 are kept.
    return static_cast<std::uint32_t>(icon_.cacheKey());
}

void QtTrayService::minimiseWindow() {
    // The hook hears of a minimise once the window already is minimised.
    if (!window_.isMinimized()) {
        window_.showMinimized();
    }
}

void QtTrayService::hideWindow() {
    window_.hide();
}

void QtTrayService::restoreWindow() {
    // showNormal ends both the hidden and the minimised state; the next two calls ask for the
    // front and the focus.
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
}

void QtTrayService::popUpMenu() {
    // Blocks in its own event loop until the menu closes, so a chosen item's click runs before
    // this returns.
    menu_->exec(QCursor::pos());
}

void QtTrayService::installHook(tray::WindowHook& hook) {
    hook_ = &hook;
    // Installing the same filter again does not double it: a second hook just replaces the first.
    window_.installEventFilter(this);
}

void QtTrayService::removeHook() {
    hook_ = nullptr;
    window_.removeEventFilter(this);
}

bool QtTrayService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            // Only the step into the minimised state counts: maximised to minimised sends,
            // minimised to normal does not.
            if (window_.isMinimized() && !(change->oldState() & Qt::WindowMinimized)) {
                send({tray::kSysCommand, tray::kScMinimize, 0});
            }
        } else if (event->type() == QEvent::Close) {
            send({tray::kSysCommand, tray::kScClose, 0});
        }
    }
    // Every event goes on to the window's own handling, after the hook.
    return false;
}

}  // namespace tv::ui::qt
