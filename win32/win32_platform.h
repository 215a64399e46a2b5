// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "form/platform.h"

namespace tv::ui::win32 {

// The model's services on Windows: message boxes and task dialogs, the file dialog, pictures through
// the Windows Imaging Component, and the message pump during a scan.
class Win32Platform : public Platform {
public:
    void setWindow(HWND window) { window_ = window; }
    // Each message the pump takes during a scan goes through the view's keyboard handling first.
    void setMessageFilter(std::function<bool(MSG&)> filter) { filter_ = std::move(filter); }
    // A save was opened: whoever keeps the recent saves and watches the file hears it.
    std::function<void(const std::string&)> onSaveOpened;

    void showMessage(const Message& message, MessageIcon icon) override;
    void showMessageWithDetails(const Message& message, MessageIcon icon,
                                const std::vector<Message>& details) override;
    EditsChoice askAboutUnappliedEdits() override;
    std::string showOpenDialog(const std::string& filter) override;
    void saveOpened(const std::string& path) override;
    void checkPicture(const std::string& path) override;
    std::string programFolder() override;
    void yieldToEvents() override;

    // The folder the file dialog starts in before any save was opened.
    void setStartFolder(std::string folder) { startFolder_ = std::move(folder); }

private:
    // The window the player works in (the roster table's, or the main one) holds the box in front.
    HWND owner() const {
        HWND active = ::GetActiveWindow();
        return active != nullptr ? active : window_;
    }

    HWND window_ = nullptr;
    std::function<bool(MSG&)> filter_;
    std::string fileName_;
    std::string startFolder_;
    int callsUntilClockCheck_ = 0;
    ULONGLONG lastPump_ = 0;
};

// "desc|pattern|desc|pattern" as the file dialog takes it: each part ended by a NUL, two at the end.
std::wstring toDialogFilter(const std::wstring& filter);

}  // namespace tv::ui::win32
