/*
 * Connects a window's buttons, menu items and messages to a tray service, which does the hiding,
 * restoring and icon work. The constructor sets five window callbacks that capture this, and the
 * destructor clears them. The hook itself goes in later, when the window calls installWindowHook.
 * It comes out in onUnload or, if that has not run, in the destructor, and installed_ keeps the
 * two from both removing it.
 */
#include "tray/window_hook.h"

#include "ui/main_window.h"

namespace tv::tray {

WindowHook::WindowHook(ui::MainWindow& window, TrayService& service) : window_(window), service_(service) {
    window_.exitButton.onClick = [this] { quit(); };
    window_.menu.callUp.onClick = [this] { restore(); };
    window_.menu.goodLuck.onClick = [this] { quit(); };
    window_.installWindowHook = [this] { install(); };
    window_.onUnload = [this] { onUnload(); };
}

WindowHook::~WindowHook() {
    if (installed_) {
        service_.removeHook();
    }
    // The callbacks hold this, so a window that outlives the hook must not keep them.
    window_.exitButton.onClick = nullptr;
    window_.menu.callUp.onClick = nullptr;
    window_.menu.goodLuck.onClick = nullptr;
    window_.installWindowHook = nullptr;
    window_.onUnload = nullptr;
}

void WindowHook::install() {
    service_.installHook(*this);
    installed_ = true;
}

void WindowHook::onUnload() {
    if (installed_) {
        // Lowered before the call, so a nested unload or the destructor finds nothing left to
        // remove.
        installed_ = false;
        service_.removeHook();
    }
}

// Add and Delete both build their record here, so Delete carries the same window handle and icon
// id as Add.
TrayRecord WindowHook::record(std::string_view tip) {
    return buildTrayRecord(service_.windowHandle(), kTrayIconId, kTrayFlags, kTrayCallbackMessage,
                           service_.iconHandle(), tip);
}

void WindowHook::addTrayIcon() {
    service_.notifyIcon(TrayService::IconCommand::Add, record(kTrayTip));
}

void WindowHook::removeTrayIcon() {
    service_.notifyIcon(TrayService::IconCommand::Delete, record(""));
}

void WindowHook::restore() {
    service_.restoreWindow();
}

void WindowHook::quit() {
    // Comes before the unload because the record needs the window's handle. Delete is sent even if
    // no icon was added.
    removeTrayIcon();
    window_.unload();
}

void WindowHook::windowProc(const WindowMessage& message) {
    if (message.message == kSysCommand) {
        if (message.wParam == kScMinimize) {
            service_.minimiseWindow();
            // Without a notification area a hidden window could never be fetched back.
            if (service_.notificationAreaAvailable()) {
                service_.hideWindow();
                addTrayIcon();
            }
        } else if (message.wParam == kScClose) {
            quit();
        }
    } else if (message.message == kTrayCallbackMessage) {
        if (message.lParam == kLButtonDblClk) {
            restore();
        } else if (message.lParam == kRButtonUp) {
            service_.popUpMenu();
        }
    }
}

}  // namespace tv::tray
