// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/win32_platform.h"

#include <commctrl.h>
#include <commdlg.h>

#include "form/window_model.h"
#include "win32/language.h"
#include "win32/pictures.h"
#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

// How often the pump runs during a scan: often enough for paint and the progress bar to move.
constexpr int kCallsPerClockCheck = 256;
// Milliseconds, compared with GetTickCount64, whose own steps are commonly 10 to 16 ms.
constexpr ULONGLONG kPumpIntervalMs = 30;

// The question's buttons: the Qt window's box takes them from Qt's own translations, this one from ours.
constexpr const char* kApplyButton = TV_TEXT("Window", "&Apply");
constexpr const char* kDiscardButton = TV_TEXT("Window", "&Discard");

// The task dialog takes its icons as resource names and the message box as flags, hence two
// mappings; null here means a dialog without an icon.
PCWSTR iconOf(Platform::MessageIcon icon) {
    switch (icon) {
        case Platform::MessageIcon::Information:
            return TD_INFORMATION_ICON;
        case Platform::MessageIcon::Exclamation:
            return TD_WARNING_ICON;
        case Platform::MessageIcon::None:
            break;
    }
    return nullptr;
}

UINT messageBoxIcon(Platform::MessageIcon icon) {
    switch (icon) {
        case Platform::MessageIcon::Information:
            return MB_ICONINFORMATION;
        case Platform::MessageIcon::Exclamation:
            return MB_ICONEXCLAMATION;
        case Platform::MessageIcon::None:
            break;
    }
    return 0;
}

const std::wstring& title() {
    static const std::wstring text = widen(WindowModel::kTitle);
    return text;
}

}  // namespace

// "Saves|*.sav" becomes "Saves", NUL, "*.sav", NUL, NUL. The string holds NULs inside, so its
// length must come from size(), not from a search for the first NUL.
std::wstring toDialogFilter(const std::wstring& filter) {
    std::wstring result;
    for (const wchar_t c : filter) {
        result += c == L'|' ? L'\0' : c;
    }
    result += L'\0';
    result += L'\0';
    return result;
}

void Win32Platform::showMessage(const Message& message, MessageIcon icon) {
    showMessageWithDetails(message, icon, {});
}

void Win32Platform::showMessageWithDetails(const Message& message, MessageIcon icon,
                                           const std::vector<Message>& details) {
    const std::wstring text = shown(message);
    // Without details there is nothing to fold away, so a plain message box does; showMessage
    // always comes this way.
    if (details.empty()) {
        ::MessageBoxW(owner(), text.c_str(), title().c_str(), MB_OK | messageBoxIcon(icon));
        return;
    }
    std::wstring lines;
    for (const Message& line : details) {
        if (!lines.empty()) {
            lines += L"\n";
        }
        lines += shown(line);
    }
    // The details fold away under the message, as the desktop's own boxes keep them.
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner();
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_SIZE_TO_CONTENT;
    config.dwCommonButtons = TDCBF_OK_BUTTON;
    config.pszWindowTitle = title().c_str();
    config.pszMainIcon = iconOf(icon);
    config.pszContent = text.c_str();
    config.pszExpandedInformation = lines.c_str();
    // If the task dialog cannot be shown, the details follow the message in an ordinary box, so
    // that they are not lost.
    if (FAILED(::TaskDialogIndirect(&config, nullptr, nullptr, nullptr))) {
        const std::wstring all = text + L"\n\n" + lines;
        ::MessageBoxW(owner(), all.c_str(), title().c_str(), MB_OK | messageBoxIcon(icon));
    }
}

Platform::EditsChoice Win32Platform::askAboutUnappliedEdits() {
    const std::wstring question =
        widen(translate("Window", "The values you changed have not been written to the save."));
    const std::wstring hint = widen(translate("Window", "Apply them now, discard them, or go back to them?"));
    const std::wstring apply = widen(translate("Window", kApplyButton));
    const std::wstring discard = widen(translate("Window", kDiscardButton));
    // The buttons reuse the ids IDYES and IDNO, so the task dialog and the message box below it
    // yield the same values for the one switch at the end.
    const TASKDIALOG_BUTTON buttons[] = {{IDYES, apply.c_str()}, {IDNO, discard.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner();
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = title().c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszMainInstruction = question.c_str();
    config.pszContent = hint.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = IDYES;
    int pressed = IDCANCEL;
    if (FAILED(::TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) {
        // Yes applies, No discards: the box says so in its words.
        const std::wstring text = question + L"\n\n" + hint;
        pressed = ::MessageBoxW(owner(), text.c_str(), title().c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    }
    switch (pressed) {
        case IDYES:
            return EditsChoice::Apply;
        case IDNO:
            return EditsChoice::Discard;
        // Cancel, Escape and a box that could not be shown all end here, so edits are neither
        // written nor discarded without a clear answer.
        default:
            return EditsChoice::Cancel;
    }
}

std::string Win32Platform::showOpenDialog(const std::string& filter) {
    const std::wstring filters = toDialogFilter(shownText(filter));
    std::wstring folder;
    // The dialog opens beside the last save: "C:\a\b.sav" gives "C:\a". The start folder counts
    // only while no file name is known.
    if (!fileName_.empty()) {
        std::wstring name = widen(fileName_);
        const std::size_t slash = name.find_last_of(L"\\/");
        folder = slash == std::wstring::npos ? std::wstring() : name.substr(0, slash);
    } else {
        folder = widen(startFolder_);
    }
    // The buffer starts with a NUL, so the dialog proposes no file name; it must stay alive while
    // the dialog writes the chosen path into it.
    std::wstring chosen(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen.data();
    dialog.nMaxFile = static_cast<DWORD>(chosen.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // A cancelled dialog keeps the file name chosen before.
    if (::GetOpenFileNameW(&dialog)) {
        // Reading through c_str() stops at the first NUL, leaving out the unused rest of the
        // buffer.
        fileName_ = narrow(chosen.c_str());
    }
    return fileName_;
}

void Win32Platform::saveOpened(const std::string& path) {
    // The name is stored before the callback runs, so the next file dialog starts in this save's
    // folder even when the save was not opened through the dialog.
    fileName_ = path;
    if (onSaveOpened) {
        onSaveOpened(path);
    }
}

void Win32Platform::checkPicture(const std::string& path) {
    loadPictureFile(path);
}

std::string Win32Platform::programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A result as large as the buffer means the path was cut, so the buffer doubles, from 260 to
    // 520 and so on, until the path fits. A failure returns 0, which ends the loop and gives an
    // empty folder.
    while ((length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) >=
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    const std::size_t slash = path.find_last_of(L"\\/");
    return narrow(slash == std::wstring::npos ? path : path.substr(0, slash));
}

void Win32Platform::yieldToEvents() {
    // A scan calls this very often, so most calls only count down. The counter starts at 0, so the
    // first call looks at the clock; after that 255 calls return here and the 256th looks again.
    if (--callsUntilClockCheck_ > 0) {
        return;
    }
    callsUntilClockCheck_ = kCallsPerClockCheck;
    const ULONGLONG now = ::GetTickCount64();
    if (now - lastPump_ < kPumpIntervalMs) {
        return;
    }
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // This loop has taken the quit message out of the queue, so it is posted again for the
        // program's main loop to see and end on.
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // A message the filter has taken must not be dispatched as well, or one key press would
        // act twice.
        if (filter_ && filter_(message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // The time is taken anew after the loop, so slow message handling does not count towards the
    // interval and the scan gets its full 30 ms before the next pump.
    lastPump_ = ::GetTickCount64();
}

}  // namespace tv::ui::win32
