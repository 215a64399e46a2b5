// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/settings.h"

#include <windows.h>

#include <algorithm>

#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

// Keeps text settings in an ini file under the user's application data folder, through Windows'
// profile functions. The constructor settles the file's path once; reads and writes both go
// through that path, and the class holds no copy of a value. The recent saves are one such value,
// their paths joined by a separator, so adding a path reads the list, reorders it and writes it
// back whole.
constexpr const wchar_t* kSection = L"General";
// Paths hold no line ends, and a '|' is no character of a Windows path.
constexpr char kPathSeparator = '|';

}  // namespace

Settings::Settings() {
    // Called without a buffer, this returns the size with the closing NUL; the second call returns
    // the length without it, so the resize drops the NUL.
    const DWORD size = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size == 0) {
        return;
    }
    std::wstring folder(size, L'\0');
    folder.resize(::GetEnvironmentVariableW(L"APPDATA", folder.data(), size));
    if (folder.empty()) {
        return;
    }
    folder += L"\\tavrin-velmor";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    file_ = folder + L"\\tavrin-velmor.ini";
}

std::string Settings::value(const std::string& key) const {
    if (file_.empty()) {
        return {};
    }
    std::wstring text(32768, L'\0');
    const DWORD length = ::GetPrivateProfileStringW(kSection, widen(key).c_str(), L"", text.data(),
                                                    static_cast<DWORD>(text.size()), file_.c_str());
    text.resize(length);
    return narrow(text);
}

void Settings::setValue(const std::string& key, const std::string& value) {
    if (!file_.empty()) {
        ::WritePrivateProfileStringW(kSection, widen(key).c_str(), widen(value).c_str(), file_.c_str());
    }
}

std::vector<std::string> Settings::recentSaves() const {
    std::vector<std::string> paths;
    const std::string joined = value("recentSaves");
    std::size_t start = 0;
    while (start < joined.size()) {
        // After the last path find gives npos, which min turns into the text's end. "a||b" gives
        // "a" and "b": the empty part between has end equal to start.
        const std::size_t end = std::min(joined.find(kPathSeparator, start), joined.size());
        if (end > start) {
            paths.push_back(joined.substr(start, end - start));
        }
        start = end + 1;
    }
    return paths;
}

void Settings::addRecentSave(const std::string& path) {
    std::vector<std::string> paths = recentSaves();
    // The comparison ignores case, so a save reopened under another spelling moves to the front
    // instead of being listed twice.
    std::erase_if(paths, [&](const std::string& kept) {
        return ::lstrcmpiW(widen(kept).c_str(), widen(path).c_str()) == 0;
    });
    paths.insert(paths.begin(), path);
    if (paths.size() > kRecentCount) {
        paths.resize(kRecentCount);
    }
    std::string joined;
    for (const std::string& kept : paths) {
        if (!joined.empty()) {
            joined += kPathSeparator;
        }
        joined += kept;
    }
    setValue("recentSaves", joined);
}

}  // namespace tv::ui::win32
