// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string_view>

#include "form/main_window.h"
#include "session/tray_service.h"
#include "win32/main_view.h"

namespace tv::ui::win32 {

// The desktop side of the tray on Windows: the notification icon (Shell_NotifyIcon) and the model's
// menu as a pop-up menu. The window's minimise and close reach the tray logic before the view's own
// handling of them.
class Win32TrayService final : public tray::TrayService {
public:
    Win32TrayService(MainWindow& model, MainView& view);
    ~Win32TrayService() override;
    Win32TrayService(const Win32TrayService&) = delete;
    Win32TrayService& operator=(const Win32TrayService&) = delete;

    bool notificationAreaAvailable() override;
    void hideToTray(std::string_view tip) override;
    void restore() override;
    void showMenu() override;
    void removeIcon() override;
    void listen(tray::TrayEvents& events) override;
    void stopListening() override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    MainWindow& model_;
    MainView& view_;
    tray::TrayEvents* events_ = nullptr;
    bool iconShown_ = false;
    UINT taskbarCreated_ = 0;
};

}  // namespace tv::ui::win32
