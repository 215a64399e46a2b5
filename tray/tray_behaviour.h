// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "tray/tray_service.h"

namespace tv::ui {
class MainWindow;
}

namespace tv::tray {

inline constexpr std::string_view kTrayTip = "Tavrin Velmor";

// Minimising to the notification area, restoring, the icon's menu and the three ways of quitting,
// on top of a TrayService.
//
// States: Shown (start) -> In tray (minimise: hidden, one icon) -> Restored (double-click or
// "call up": visible, icon kept) -> In tray ...; Ended (close request, exit button, "good luck":
// icon removed, window unloaded, the desktop's events no longer heard) from any state, unless the
// player cancels the question about unapplied edits: then the state stays as it was.
class TrayBehaviour final : public TrayEvents {
public:
    // Wires the exit button, the menu items callup and goodluck, the end of the window's load (start
    // listening) and its unload (stop listening). Both must outlive the behaviour's use.
    TrayBehaviour(ui::MainWindow& window, TrayService& service);
    ~TrayBehaviour() override;
    TrayBehaviour(const TrayBehaviour&) = delete;
    TrayBehaviour& operator=(const TrayBehaviour&) = delete;

    bool listening() const { return listening_; }

    void minimised() override;
    bool closeRequested() override;
    void iconDoubleClicked() override;
    void menuRequested() override;

private:
    void startListening();
    void onUnload();
    // Double-click on the icon, "call up": the window comes back, the icon stays.
    void restore();
    // The exit button, "good luck" and the close request: the icon goes, then the window unloads;
    // unless the player keeps edits he has not applied, which leaves everything as it was.
    bool quit();
    // "good luck": the window comes back first when the question about its edits will be asked.
    void quitFromMenu();

    ui::MainWindow& window_;
    TrayService& service_;
    bool listening_ = false;
};

}  // namespace tv::tray
