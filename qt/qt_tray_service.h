// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>
#include <string_view>

#include "form/main_window.h"
#include "session/tray_service.h"

namespace tv::ui::qt {

// The desktop side of the tray: Qt's notification-area icon and the model's pop-up menu. The
// window's minimise and close reach the tray logic through an event filter, so they are heard before
// the window's own handling of them; the icon's double-click and context gesture through its signal.
class QtTrayService final : public QObject, public tray::TrayService {
    Q_OBJECT
public:
    QtTrayService(MainWindow& model, QWidget& window, const QIcon& icon);
    ~QtTrayService() override;

    // The model's `menu` with its items callup and goodluck, whose actions click them.
    QMenu* menu() const { return menu_.get(); }
    QSystemTrayIcon* trayIcon() const { return trayIcon_; }

    bool notificationAreaAvailable() override;
    void hideToTray(std::string_view tip) override;
    void restore() override;
    void showMenu() override;
    void removeIcon() override;
    void listen(tray::TrayEvents& events) override;
    void stopListening() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    QWidget& window_;
    QSystemTrayIcon* trayIcon_;
    std::unique_ptr<QMenu> menu_;
    tray::TrayEvents* events_ = nullptr;
};

}  // namespace tv::ui::qt
