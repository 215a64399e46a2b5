// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "form/main_window.h"
#include "win32/win32_platform.h"

struct IAccPropServices;

namespace tv::ui::win32 {

// The window on screen: one native control per model control, flat in the client area (a frame's
// members are placed by its offset and stacked above it), in the model's stacking order. Model
// changes are mirrored where the control differs; user input goes into the model.
class MainView : public WindowObserver {
public:
    MainView(MainWindow& model, Win32Platform& platform, HINSTANCE instance);
    ~MainView() override;
    MainView(const MainView&) = delete;
    MainView& operator=(const MainView&) = delete;

    HWND window() const { return window_; }
    void show(int showCommand);
    // The window's keys before a message is dispatched: Tab and Shift+Tab in the layout's tab order,
    // Ctrl+Return for apply. True when the message was taken.
    bool preTranslate(MSG& message);
    void windowChanged() override;
    // The model unloaded the window: the program ends.
    std::function<void()> onUnloaded;
    // Sees each message of the window first (the tray's minimise and close); true: taken, with the result.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> messageHook;
    // The saves opened last, asked for at a point of the screen: the open button's context menu, or
    // Ctrl+Shift+O under the button.
    std::function<void(POINT)> onRecentMenu;
    // A file dropped on the window.
    std::function<void(const std::string&)> onFileDropped;
    // The native control of a model control (nullptr for none).
    HWND controlWindow(const Control& control) const;

    struct Binding;

private:
    friend LRESULT CALLBACK mainProcedure(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK paintedProcedure(HWND, UINT, WPARAM, LPARAM);

    void createControls();
    void createTips();
    void nameForAssistiveTools();
    void sync(Binding& binding);
    void syncState(Binding& binding);
    template <class Action>
    void forward(Binding& binding, Action&& action);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(Binding& binding, int code);
    LRESULT colours(HDC dc, HWND control, UINT message);
    void drawButton(const DRAWITEMSTRUCT& item);
    void drawCheckButton(Binding& binding, const DRAWITEMSTRUCT& item);
    void paintControl(Binding& binding, HDC dc, const RECT& client);
    void paintBeneath(const Binding& binding, HDC dc);
    void moveFocus(bool backwards);
    Binding* bindingOf(HWND control) const;
    RECT placeOf(const Control& control) const;
    bool effectivelyVisible(const Control& control) const;
    bool effectivelyEnabled(const Control& control) const;
    HFONT fontFor(const Control& control, bool marked);
    HBRUSH brush(COLORREF colour);
    std::shared_ptr<class Picture> pictureFor(const std::string& resource) const;
    std::wstring tipOf(const Binding& binding) const;

    MainWindow& model_;
    Win32Platform& platform_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    HWND tips_ = nullptr;
    int dpi_ = 96;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::map<HWND, Binding*> byWindow_;
    std::map<const Control*, Binding*> byControl_;
    std::map<std::tuple<std::wstring, int, int, bool, bool>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
    HWND focusBeforeDeactivation_ = nullptr;
    ::IAccPropServices* accessibility_ = nullptr;  // names the controls for screen readers
    bool unloadReported_ = false;
};

}  // namespace tv::ui::win32
