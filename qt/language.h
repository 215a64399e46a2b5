// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <string>

namespace tv::ui::qt {

// The languages the window speaks. English is the source of every translation.
inline constexpr std::array<const char*, 4> kLanguages{"en", "zh_CN", "zh_TW", "ja"};

bool isLanguage(const std::string& code);

// The language the window speaks now (its default locale's): "en", "zh_CN", "zh_TW" or "ja".
std::string currentLanguage();

// The language of this run: the command line's, else the setting's, else the system's; English where
// none of them names a language the window speaks.
std::string chooseLanguage(const std::string& requested, const std::string& setting, const QLocale& system);

// While it lives, the window speaks the language: the program's translations and Qt's own (dialogs,
// standard buttons) are installed, and the default locale is the language's, so that the faces
// chosen for the captions draw its script in its own glyph forms.
class WindowLanguage {
public:
    explicit WindowLanguage(const std::string& code);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    const std::string& code() const { return code_; }
    // Both the program's translations and Qt's were found (for English, its plural forms).
    bool complete() const { return complete_; }

private:
    std::string code_;
    bool complete_ = true;
    QTranslator own_;
    QTranslator qt_;
    QLocale previousLocale_;
    QFont previousFont_;
};

}  // namespace tv::ui::qt
