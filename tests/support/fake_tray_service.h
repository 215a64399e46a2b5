#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tray/tray_service.h"
#include "tray/window_hook.h"

namespace tv::test {

// A desktop for the window hook: a window that is visible or not and minimised or not, a
// notification area that keeps one icon per window handle and id, and a log of every call.
class FakeTrayService : public tray::TrayService {
public:
    // --- script ---------------------------------------------------------------------------------
    bool areaAvailable = true;
    std::uint32_t handle = 0x00C0FFEE;
    std::uint32_t icon = 0x00001C01;
    // Runs inside popUpMenu as the user's pick (e.g. click "good luck"); empty = dismissed.
    std::function<void()> onPopUp;

    // --- state ----------------------------------------------------------------------------------
    bool visible = true;
    bool minimised = false;
    std::set<std::pair<std::uint32_t, std::uint32_t>> icons;  // (window handle, icon id)
    std::string tip;                                          // of the icon last added
    tray::WindowHook* hook = nullptr;
    std::vector<tray::TrayRecord> records;  // every record passed to notifyIcon
    std::vector<std::string> calls;

    // The desktop sends the window a message: it reaches the hook while one is installed.
    void send(const tray::WindowMessage& message) {
        if (hook != nullptr) {
            hook->windowProc(message);
        }
    }

    void notifyIcon(IconCommand command, const tray::TrayRecord& record) override {
        records.push_back(record);
        const std::pair key{u32(record, 4), u32(record, 8)};
        if (command == IconCommand::Add) {
            icons.insert(key);
            tip = std::string(reinterpret_cast<const char*>(record.data() + 24));
            calls.push_back("add icon");
        } else {
            icons.erase(key);
            calls.push_back("delete icon");
        }
    }
    bool notificationAreaAvailable() override { return areaAvailable; }
    std::uint32_t windowHandle() override { return handle; }
    std::uint32_t iconHandle() override { return icon; }
    void minimiseWindow() override {
        minimised = true;
        calls.push_back("minimise");
    }
    void hideWindow() override {
        visible = false;
        calls.push_back("hide");
    }
    void restoreWindow() override {
        visible = true;
        minimised = false;
        calls.push_back("restore");
    }
    void popUpMenu() override {
        calls.push_back("pop up menu");
        if (onPopUp) {
            onPopUp();
        }
        calls.push_back("menu closed");
    }
    void installHook(tray::WindowHook& h) override {
        hook = &h;
        calls.push_back("install hook");
    }
    void removeHook() override {
        hook = nullptr;
        calls.push_back("remove hook");
    }

    static std::uint32_t u32(const tray::TrayRecord& r, std::size_t offset) {
        return r[offset] | r[offset + 1] << 8 | r[offset + 2] << 16 |
               static_cast<std::uint32_t>(r[offset + 3]) << 24;
    }
};

}  // namespace tv::test
