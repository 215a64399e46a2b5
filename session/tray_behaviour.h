// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "session/tray_service.h"

namespace tv::tray {

inline constexpr std::string_view kTrayTip = "Tavrin Velmor";

class TrayBehaviour;

// What the tray needs of the window it hides and quits.
class TrayWindow {
public:
    virtual bool hasUnappliedEdits() const = 0;
    // Asks about every unapplied edit, when there is one; false when the player keeps them.
    virtual bool mayDropAllEdits() = 0;
    virtual void unload() = 0;
    // The window's exit button, "call up", "good luck", the end of its load and its unload call the
    // behaviour's commands from now on; nullptr takes them away.
    virtual void routeTrayCommands(TrayBehaviour* behaviour) = 0;

protected:
    ~TrayWindow() = default;
};

// Minimising to the notification area, restoring, the icon's menu and the three ways of quitting,
// on top of a TrayService.
//
// States: Shown (start) -> In tray (minimise: hidden, one icon) -> Restored (double-click or
// "call up": visible, icon kept) -> In tray ...; Ended (close request, exit button, "good luck":
// icon removed, window unloaded, the desktop's events no longer heard) from any state, unless the
// player cancels the question about unapplied edits: then the state stays as it was.
class TrayBehaviour final : public TrayEvents {
public:
    // Has the window route its exit button, the menu items callup and goodluck, the end of its load
    // (start listening) and its unload (stop listening) here. Both must outlive the behaviour's use.
    TrayBehaviour(TrayWindow& window, TrayService& service);
    ~TrayBehaviour() override;
    TrayBehaviour(const TrayBehaviour&) = delete;
    TrayBehaviour& operator=(const TrayBehaviour&) = delete;

    bool listening() const { return listening_; }

    void minimised() override;
    bool closeRequested() override;
    void iconDoubleClicked() override;
    void menuRequested() override;

    // The commands the window routes here.
    void startListening();
    void onUnload();
    // Double-click on the icon, "call up": the window comes back, the icon stays.
    void restore();
    // The exit button, "good luck" and the close request: the icon goes, then the window unloads;
    // unless the player keeps edits he has not applied, which leaves everything as it was.
    bool quit();
    // "good luck": the window comes back first when the question about its edits will be asked.
    void quitFromMenu();

private:
    TrayWindow& window_;
    TrayService& service_;
    bool listening_ = false;
};

}  // namespace tv::tray
