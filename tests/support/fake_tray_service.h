// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/tray_service.h"

namespace tv::test {

// A desktop for the tray logic: a window that is visible or not and minimised or not, a notification
// area that shows the program's one icon or none, and a log of every call. What the user does
// reaches the tray logic only while it listens, as on the real desktop.
class FakeTrayService : public tray::TrayService {
public:
    // --- script ---------------------------------------------------------------------------------
    bool areaAvailable = true;
    // Runs inside showMenu as the user's pick (e.g. click "good luck"); empty = dismissed.
    std::function<void()> onMenu;

    // --- state ----------------------------------------------------------------------------------
    bool visible = true;
    bool minimised = false;
    bool iconShown = false;
    std::string tip;  // of the icon as last shown
    tray::TrayEvents* events = nullptr;
    std::vector<std::string> calls;

    // --- the user -------------------------------------------------------------------------------
    void minimise() {
        minimised = true;
        if (events != nullptr) {
            events->minimised();
        }
    }
    void requestClose() {
        if (events != nullptr) {
            events->closeRequested();
        }
    }
    void doubleClickIcon() {
        if (events != nullptr) {
            events->iconDoubleClicked();
        }
    }
    // The icon's context gesture; `pick` runs while the menu is up (empty: dismissed).
    void openMenu(std::function<void()> pick) {
        onMenu = std::move(pick);
        if (events != nullptr) {
            events->menuRequested();
        }
        onMenu = nullptr;
    }

    // --- the service ----------------------------------------------------------------------------
    bool notificationAreaAvailable() override { return areaAvailable; }
    void hideToTray(std::string_view t) override {
        visible = false;
        iconShown = true;
        tip = t;
        calls.emplace_back("hide to tray");
    }
    void restore() override {
        visible = true;
        minimised = false;
        calls.emplace_back("restore");
    }
    void showMenu() override {
        calls.emplace_back("show menu");
        if (onMenu) {
            onMenu();
        }
        calls.emplace_back("menu closed");
    }
    void removeIcon() override {
        iconShown = false;
        calls.emplace_back("remove icon");
    }
    void listen(tray::TrayEvents& e) override {
        events = &e;
        calls.emplace_back("listen");
    }
    void stopListening() override {
        events = nullptr;
        calls.emplace_back("stop listening");
    }
};

}  // namespace tv::test
