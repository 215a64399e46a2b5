// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tv::ui::win32 {

// The window's settings in %APPDATA%\tavrin-velmor\tavrin-velmor.ini, section [General], as the
// Linux window keeps them in its own settings file (language=, recentSaves=).
class Settings {
public:
    Settings();
    std::string value(const std::string& key) const;
    void setValue(const std::string& key, const std::string& value);
    // The saves opened last, newest first, at most kRecentCount.
    std::vector<std::string> recentSaves() const;
    void addRecentSave(const std::string& path);
    static constexpr std::size_t kRecentCount = 8;

private:
    std::wstring file_;  // empty where %APPDATA% names no folder: nothing is kept
};

}  // namespace tv::ui::win32
