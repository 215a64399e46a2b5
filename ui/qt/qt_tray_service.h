#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>

#include "tray/tray_service.h"
#include "ui/main_window.h"

namespace tv::ui::qt {

// The desktop side of the tray: Qt's notification-area icon, the model's pop-up menu, and the
// window's events routed to the hook through an event filter, which sees each event before the
// window's own handling, as a replaced window procedure would.
class QtTrayService final : public QObject, public tray::TrayService {
    Q_OBJECT
public:
    QtTrayService(MainWindow& model, QWidget& window, const QIcon& icon);
    ~QtTrayService() override;

    // The model's `menu` with its items callup and goodluck, whose actions click them.
    QMenu* menu() const { return menu_.get(); }
    QSystemTrayIcon* trayIcon() const { return trayIcon_; }

    void notifyIcon(IconCommand command, const tray::TrayRecord& record) override;
    bool notificationAreaAvailable() override;
    std::uint32_t windowHandle() override;
    std::uint32_t iconHandle() override;
    void minimiseWindow() override;
    void hideWindow() override;
    void restoreWindow() override;
    void popUpMenu() override;
    void installHook(tray::WindowHook& hook) override;
    void removeHook() override;

    // The icon's activation as the mouse action of the icon's callback message; 0 for none.
    static std::uint32_t mouseMessageFor(QSystemTrayIcon::ActivationReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void send(const tray::WindowMessage& message);

    QWidget& window_;
    QIcon icon_;
    QSystemTrayIcon* trayIcon_;
    std::unique_ptr<QMenu> menu_;
    tray::WindowHook* hook_ = nullptr;
};

}  // namespace tv::ui::qt
