#pragma once

#include <cstdint>

#include "tray/tray_record.h"

namespace tv::tray {

// The window messages the hook tells apart, by the platform's numbers.
inline constexpr std::uint32_t kSysCommand = 0x0112;  // wParam says which system command
inline constexpr std::uint32_t kScMinimize = 0xF020;
inline constexpr std::uint32_t kScMaximize = 0xF030;
inline constexpr std::uint32_t kScClose = 0xF060;
// The icon's callback message (kTrayCallbackMessage) carries what the mouse did on the icon in lParam.
inline constexpr std::uint32_t kLButtonDown = 0x0201;
inline constexpr std::uint32_t kLButtonUp = 0x0202;
inline constexpr std::uint32_t kLButtonDblClk = 0x0203;
inline constexpr std::uint32_t kRButtonDown = 0x0204;
inline constexpr std::uint32_t kRButtonUp = 0x0205;
inline constexpr std::uint32_t kMButtonUp = 0x0208;

struct WindowMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
};

class WindowHook;

// What the hook needs of the desktop: the notification-area icon, the window's show state, the icon's
// pop-up menu and the route of the window's messages. The Qt layer implements it; tests use a fake.
class TrayService {
public:
    enum class IconCommand { Add, Delete };

    virtual ~TrayService() = default;

    // Adds or deletes the icon the record describes; the desktop keeps one icon per window and id.
    virtual void notifyIcon(IconCommand command, const TrayRecord& record) = 0;
    // Whether the desktop has a notification area that could show the icon right now.
    virtual bool notificationAreaAvailable() = 0;
    virtual std::uint32_t windowHandle() = 0;
    virtual std::uint32_t iconHandle() = 0;

    virtual void minimiseWindow() = 0;
    // Hides the window so that it leaves the task bar.
    virtual void hideWindow() = 0;
    // Shows the window again at its normal size and position.
    virtual void restoreWindow() = 0;
    // Pops the window model's menu up at the mouse position and returns once the picked item's
    // click handler has run or the menu was dismissed.
    virtual void popUpMenu() = 0;

    // From now on every message of the window reaches hook.windowProc before the window's own
    // handling; removeHook gives the window its own handling back.
    virtual void installHook(WindowHook& hook) = 0;
    virtual void removeHook() = 0;
};

}  // namespace tv::tray
