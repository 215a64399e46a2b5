// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/tray_behaviour.h"

namespace tv::tray {

TrayBehaviour::TrayBehaviour(TrayWindow& window, TrayService& service) : window_(window), service_(service) {
    window_.routeTrayCommands(this);
}

TrayBehaviour::~TrayBehaviour() {
    if (listening_) {
        service_.stopListening();
    }
    window_.routeTrayCommands(nullptr);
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
    if (!window_.mayDropAllEdits()) {
        return false;
    }
    service_.removeIcon();
    window_.unload();
    return true;
}

}  // namespace tv::tray
