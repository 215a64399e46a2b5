// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "form/main_window.h"
#include "session/tray_behaviour.h"
#include "win32/arguments.h"
#include "win32/language.h"
#include "win32/main_view.h"
#include "win32/roster_view.h"
#include "win32/settings.h"
#include "win32/text.h"
#include "win32/tray_service.h"
#include "win32/win32_platform.h"

namespace {

using namespace tv::ui::win32;

// Reads the wide command line because WinMain's own string is in the ANSI code page, which cannot
// hold every file name. Word 0 is the program's name and is skipped.
std::vector<std::string> argumentsAfterName() {
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) {
        result.push_back(narrow(words[i]));
    }
    ::LocalFree(words);
    return result;
}

// A started console (a script, the tests) reads the answer there; a click on the program sees a box.
void tell(const std::string& text, UINT icon) {
    // Refusals go to the error stream, the version to the standard output.
    HANDLE output = ::GetStdHandle(icon == MB_ICONERROR ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD written = 0;
    // The help, sent with the information icon, skips the console and is always shown in a box.
    // The other texts fall back to the box when there is no usable handle or the write fails.
    if (icon != MB_ICONINFORMATION && output != nullptr && output != INVALID_HANDLE_VALUE &&
        ::WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return;
    }
    ::MessageBoxW(nullptr, widen(text).c_str(), L"tavrin-velmor", MB_OK | icon);
}

std::string absolutePath(const std::string& path) {
    const std::wstring wide = widen(path);
    // Without a buffer the call returns the size including the final null; the second call returns
    // the length without it, and resize drops the spare character. "C:\x\a.sav" gives 11, then 10.
    // A size of 0 is a failure and leaves the path as given.
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return path;
    }
    std::wstring full(size, L'\0');
    full.resize(::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
    return narrow(full);
}

// The saves opened last, newest first; the one chosen opens as a dropped one does.
void showRecentMenu(MainView& view, tv::ui::MainWindow& model, const Settings& settings, POINT at) {
    // A copy of the list, so the numbers in the menu still fit it when the choice comes back.
    const std::vector<std::string> saves = settings.recentSaves();
    HMENU menu = ::CreatePopupMenu();
    if (saves.empty()) {
        ::AppendMenuW(menu, MF_STRING | MF_GRAYED, 0,
                      widen(translate("Window", "No save opened yet")).c_str());
    }
    // Entries are numbered from 1, because TrackPopupMenu returns 0 when the menu is closed
    // without a choice.
    for (std::size_t i = 0; i < saves.size(); ++i) {
        std::wstring text = widen(saves[i]);
        // A '&' in a path is a letter, not the menu's mnemonic.
        for (std::size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 2)) {
            text.insert(at, 1, L'&');
        }
        ::AppendMenuW(menu, MF_STRING, i + 1, text.c_str());
    }
    // TPM_RETURNCMD makes the call wait and return the entry's number, and no command message is
    // sent to the view.
    const auto chosen = static_cast<std::size_t>(::TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, view.window(), nullptr));
    ::DestroyMenu(menu);
    if (chosen >= 1 && chosen <= saves.size()) {
        model.openGivenSave(saves[chosen - 1]);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // Help, version and refused arguments end the program here, before any window or COM setup. A
    // refusal exits with 2, the others with 0.
    const Arguments arguments = readArguments(argumentsAfterName());
    switch (arguments.action) {
        case Arguments::Action::Help:
            tell(usageText(), MB_ICONINFORMATION);
            return 0;
        case Arguments::Action::Version:
            tell(versionText(), 0);
            return 0;
        case Arguments::Action::Refuse:
            tell("tavrin-velmor: " + arguments.error + "\nTry 'tavrin-velmor --help' for more information.\n",
                 MB_ICONERROR);
            return 2;
        case Arguments::Action::Run:
            break;
    }
    ::SetProcessDPIAware();
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // The control classes have to be registered before the view creates its progress bar and
    // tooltips.
    const INITCOMMONCONTROLSEX classes{
        .dwSize = sizeof(INITCOMMONCONTROLSEX),
        .dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&classes);

    Settings settings;
    // The language is chosen before the window exists: every caption is translated as it is made.
    setLanguage(chooseLanguage(arguments.language, settings.value("language"), systemLanguages()));

    // Kept outside the block, so the exit code outlasts the objects in it.
    int status = 0;
    {
        // The order of these declarations matters: the model refers to the platform and the views
        // to both, and they are destroyed in reverse. After the message loop, leaving the block
        // also releases the view's COM object before COM is closed.
        Win32Platform platform;
        tv::ui::MainWindow model(platform);
        MainView view(model, platform, instance);
        RosterView roster(model, platform, instance);
        model.showRosterTable = [&roster] { roster.showAndRead(); };
        // The exit button, the close box and the icon's menu quit through the tray's logic, after the
        // question about unapplied edits.
        Win32TrayService tray(model, view);
        tv::tray::TrayBehaviour trayBehaviour(model, tray);
        // The same two filters, in the same order, as in the message loop below.
        platform.setMessageFilter([&view, &roster](MSG& message) {
            return view.preTranslate(message) || roster.preTranslate(message);
        });
        platform.onSaveOpened = [&settings, &roster](const std::string& path) {
            settings.addRecentSave(path);
            roster.saveOpened();
        };
        // The folder of the newest save: "C:\saves\a.sav" gives "C:\saves", and a name without a
        // slash gives an empty folder.
        const std::vector<std::string> recent = settings.recentSaves();
        if (!recent.empty()) {
            const std::size_t slash = recent.front().find_last_of("\\/");
            platform.setStartFolder(slash == std::string::npos ? std::string()
                                                               : recent.front().substr(0, slash));
        }
        // The callbacks are set before the model loads, as loading can already change or unload
        // the window.
        view.onUnloaded = [] { ::PostQuitMessage(0); };
        view.onFileDropped = [&model](const std::string& path) { model.openGivenSave(path); };
        view.onRecentMenu = [&](POINT at) { showRecentMenu(view, model, settings, at); };
        model.load();
        if (model.unloaded()) {
            ::CoUninitialize();
            return 0;
        }
        view.show(showCommand);
        // The save opens after the window is shown. A relative name is resolved against the
        // current folder first.
        if (!arguments.save.empty()) {
            model.openGivenSave(absolutePath(arguments.save));
        }
        MSG message;
        // GetMessage returns 0 for the quit message and -1 for an error; both end the loop.
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            // A key taken here becomes no character message and does not reach the focused
            // control.
            if (view.preTranslate(message) || roster.preTranslate(message)) {
                continue;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        // The quit message carries the code given to PostQuitMessage.
        status = static_cast<int>(message.wParam);
    }
    ::CoUninitialize();
    return status;
}
