// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tv::tray {

// What the desktop tells the tray logic about the window and its notification icon.
class TrayEvents {
public:
    virtual ~TrayEvents() = default;

    // The user minimised the window; it already is minimised when this arrives.
    virtual void minimised() = 0;
    // The close box, Alt+F4 or the desktop asked the window to close. False: the window stays open
    // (the player kept edits he has not applied).
    virtual bool closeRequested() = 0;
    virtual void iconDoubleClicked() = 0;
    // The desktop's gesture for the icon's context menu (a right click on most).
    virtual void menuRequested() = 0;
};

// What the tray logic needs of the desktop: the notification icon, the window's visibility and the
// icon's menu. The Qt layer implements it; tests use a fake.
class TrayService {
public:
    virtual ~TrayService() = default;

    // Whether the desktop has a notification area that could show the icon right now.
    virtual bool notificationAreaAvailable() = 0;
    // Takes the window off the screen and the task bar and shows the one icon with this tip;
    // when the icon already shows it stays the only one.
    virtual void hideToTray(std::string_view tip) = 0;
    // Shows the window again at its normal size and position; the icon is left as it is.
    virtual void restore() = 0;
    // Pops the icon's menu up at the mouse and returns once the picked item's click handler has run
    // or the menu was dismissed.
    virtual void showMenu() = 0;
    virtual void removeIcon() = 0;

    // From now on the window's and the icon's events reach `events`, each before the window's own
    // handling of it; stopListening ends that.
    virtual void listen(TrayEvents& events) = 0;
    virtual void stopListening() = 0;
};

}  // namespace tv::tray
