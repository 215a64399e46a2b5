#pragma once

#include "tray/tray_service.h"

namespace tv::ui {
class MainWindow;
}

namespace tv::tray {

// The notification icon and the window hook: minimise to the notification area, restore, the
// icon's menu and the three ways of quitting, on top of a TrayService.
//
// States: Shown (start) -> In tray (minimise: hidden, one icon) -> Restored (double-click or
// "call up": visible, icon kept) -> In tray ...; Ended (close request, Command3, "good luck":
// icon removed, window unloaded, hook removed) from any state.
class WindowHook {
public:
    // Wires Command3, the menu items callup and goodluck, the last step of the window's load
    // (install) and its unload (remove the hook). Both must outlive the hook's use.
    WindowHook(ui::MainWindow& window, TrayService& service);
    ~WindowHook();
    WindowHook(const WindowHook&) = delete;
    WindowHook& operator=(const WindowHook&) = delete;

    bool installed() const { return installed_; }

    // Every message of the window passes here first; the window's own handling follows it.
    void windowProc(const WindowMessage& message);

    void addTrayIcon();
    void removeTrayIcon();
    // Double-click on the icon, "call up": the window comes back, the icon stays.
    void restore();
    // Command3, "good luck" and the close request: the icon goes, then the window unloads.
    void quit();

private:
    void install();
    void onUnload();
    TrayRecord record(std::string_view tip);

    ui::MainWindow& window_;
    TrayService& service_;
    bool installed_ = false;
};

}  // namespace tv::tray
