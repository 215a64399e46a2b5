// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/tray_behaviour.h"

#include "ui/main_window.h"

namespace tv::tray {

TrayBehaviour::TrayBehaviour(ui::MainWindow& window, TrayService& service)
    : window_(window), service_(service) {
    window_.exitButton.onClick = [this] { quit(); };
    window_.menu.callUp.onClick = [this] { restore(); };
    window_.menu.goodLuck.onClick = [this] { quitFromMenu(); };
    window_.onLoaded = [this] { startListening(); };
    window_.onUnload = [this] { onUnload(); };
}

TrayBehaviour::~TrayBehaviour() {
    if (listening_) {
        service_.stopListening();
    }
    window_.exitButton.onClick = nullptr;
    window_.menu.callUp.onClick = nullptr;
    window_.menu.goodLuck.onClick = nullptr;
    window_.onLoaded = nullptr;
    window_.onUnload = nullptr;
}

void TrayBehaviour::startListening() {
    service_.listen(*this);
    listening_ = true;
}

void TrayBehaviour::onUnload() {
    if (listening_) {
        listening_ = false;
        service_.stopListening();
    }
}

void TrayBehaviour::minimised() {
    // Without a notification area a hidden window could never be fetched back: it stays minimised
    // in the task bar.
    if (service_.notificationAreaAvailable()) {
        service_.hideToTray(kTrayTip);
    }
}

bool TrayBehaviour::closeRequested() {
    return quit();
}

void TrayBehaviour::iconDoubleClicked() {
    restore();
}

void TrayBehaviour::menuRequested() {
    service_.showMenu();
}

void TrayBehaviour::restore() {
    service_.restore();
}

void TrayBehaviour::quitFromMenu() {
    // The question about unapplied edits comes over the window that holds them, and a Cancel leaves
    // the window there with them, not hidden in the tray.
    if (window_.hasUnappliedEdits()) {
        restore();
    }
    quit();
}

bool TrayBehaviour::quit() {
    if (!window_.mayDropEdits()) {
        return false;
    }
    service_.removeIcon();
    window_.unload();
    return true;
}

}  // namespace tv::tray
