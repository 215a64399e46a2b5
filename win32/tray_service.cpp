// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tray_service.h"

#include <shellapi.h>

#include <exception>
#include <string>

#include "win32/language.h"
#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

// The icon's events arrive at the window as this message.
constexpr UINT kIconMessage = WM_APP + 1;
constexpr UINT kIconId = 1;

// The shell knows an icon by its window and id together, so adding, changing and deleting must all
// start from this same pair.
NOTIFYICONDATAW iconData(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = kIconId;
    return data;
}

}  // namespace

Win32TrayService::Win32TrayService(MainWindow& model, MainView& view) : model_(model), view_(view) {
    // Explorer, started again, asks every program to show its icon anew.
    taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
    // The hook captures this object, so it must not outlive it; the destructor clears it before
    // anything else.
    view_.messageHook = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return handle(message, wParam, lParam, result);
    };
}

Win32TrayService::~Win32TrayService() {
    view_.messageHook = nullptr;
    removeIcon();
}

bool Win32TrayService::notificationAreaAvailable() {
    return ::FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

void Win32TrayService::hideToTray(std::string_view tip) {
    NOTIFYICONDATAW data = iconData(view_.window());
    data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    data.uCallbackMessage = kIconMessage;
    data.hIcon = reinterpret_cast<HICON>(::SendMessageW(view_.window(), WM_GETICON, ICON_SMALL, 0));
    // A window with no small icon of its own answers null here; the icon of its class then stands
    // in.
    if (data.hIcon == nullptr) {
        data.hIcon = reinterpret_cast<HICON>(::GetClassLongPtrW(view_.window(), GCLP_HICONSM));
    }
    // The copy writes no closing NUL. The structure starts zeroed and the copy stops one character
    // short of the array, so a longer tip is cut and still ends in a NUL.
    widen(tip).copy(data.szTip, std::size(data.szTip) - 1);
    // The one icon stays the only one.
    if (!::Shell_NotifyIconW(iconShown_ ? NIM_MODIFY : NIM_ADD, &data) && iconShown_) {
        ::Shell_NotifyIconW(NIM_ADD, &data);
    }
    iconShown_ = true;
    ::ShowWindow(view_.window(), SW_HIDE);
}

void Win32TrayService::restore() {
    ::ShowWindow(view_.window(), SW_RESTORE);
    ::SetForegroundWindow(view_.window());
}

void Win32TrayService::showMenu() {
    HMENU menu = ::CreatePopupMenu();
    CommandButton* items[] = {&model_.menu.callUp, &model_.menu.rosterTable, &model_.menu.goodLuck};
    // The ids start at 1 because TrackPopupMenu with TPM_RETURNCMD returns 0 when the menu is
    // closed without a choice; the id minus 1 is the index into items.
    for (UINT i = 0; i < std::size(items); ++i) {
        const bool available = items[i]->enabled();
        ::AppendMenuW(menu, MF_STRING | (available ? MF_ENABLED : MF_GRAYED), i + 1,
                      shownText(items[i]->caption()).c_str());
    }
    POINT at;
    ::GetCursorPos(&at);
    // The menu closes when the player clicks elsewhere only while the window is in the foreground.
    ::SetForegroundWindow(view_.window());
    const UINT chosen = static_cast<UINT>(::TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, view_.window(), nullptr));
    ::DestroyMenu(menu);
    if (chosen >= 1 && chosen <= std::size(items)) {
        // A failing command is reported here, so that its exception does not travel on through the
        // window procedure that led to the menu.
        try {
            items[chosen - 1]->click();
        } catch (const std::exception& error) {
            model_.platform().showMessage(messageOf(error), Platform::MessageIcon::Exclamation);
        }
    }
}

void Win32TrayService::removeIcon() {
    if (iconShown_) {
        NOTIFYICONDATAW data = iconData(view_.window());
        ::Shell_NotifyIconW(NIM_DELETE, &data);
        iconShown_ = false;
    }
}

// Only the address is kept, so the listener must stay alive until stopListening. Until a listener
// is set, handle leaves each message to the view.
void Win32TrayService::listen(tray::TrayEvents& events) {
    events_ = &events;
}

void Win32TrayService::stopListening() {
    events_ = nullptr;
}

// True means the message is done with and result is its answer; false lets the view go on with its
// own handling.
bool Win32TrayService::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (events_ == nullptr) {
        return false;
    }
    if (message == WM_SIZE && wParam == SIZE_MINIMIZED) {
        // The listener is told, but the view still gets the message, as the minimising has already
        // happened.
        events_->minimised();
        return false;
    }
    if (message == WM_CLOSE) {
        // Taking the message keeps the window from closing by default; what happens next is up to
        // the listener.
        events_->closeRequested();
        result = 0;
        return true;
    }
    if (message == kIconMessage) {
        switch (LOWORD(lParam)) {
            case WM_LBUTTONDBLCLK:
                events_->iconDoubleClicked();
                break;
            case WM_RBUTTONUP:
            case WM_CONTEXTMENU:
                events_->menuRequested();
                break;
            default:
                break;
        }
        result = 0;
        return true;
    }
    if (message == taskbarCreated_ && iconShown_) {
        // The new taskbar knows nothing of the old icon. With the flag cleared, hideToTray adds
        // the icon instead of trying to modify one that is gone.
        iconShown_ = false;
        hideToTray(tray::kTrayTip);
        result = 0;
        return true;
    }
    return false;
}

}  // namespace tv::ui::win32
