// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/message.h"

namespace tv::ui::win32 {

// The languages the window speaks, as the Qt window speaks them. English is the source.
inline constexpr std::array<const char*, 4> kLanguages{"en", "zh_CN", "zh_TW", "ja"};

bool isLanguage(const std::string& code);

// The language of a Windows language name ("zh-TW", "ja-JP"); empty where the window speaks none.
// Taiwan, Hong Kong and Macau read the Traditional script.
std::string languageOfLocaleName(std::string_view name);

// The command line's language, else the setting's, else the first of the system's languages (in the
// order the user prefers them) that the window speaks; else English.
std::string chooseLanguage(const std::string& requested, const std::string& setting,
                           const std::vector<std::string>& systemLanguages);
// The user's interface languages, as Windows lists them.
std::vector<std::string> systemLanguages();

// The window's language from now on; an unknown code is English.
void setLanguage(const std::string& code);
const std::string& currentLanguage();

// The translation of english in the context in the window's language; english itself where there is
// none.
std::string translate(const char* context, const char* english);
// A text with plural forms ("%n value(s) edited"), the form the count asks for, with the count in it.
std::string translatePlural(const char* context, const char* english, std::size_t count);
// A message, and a text of the window, as the Qt window shows them (through the shared renderer).
std::wstring shown(const Message& message);
std::wstring shownText(std::string_view english);

}  // namespace tv::ui::win32
