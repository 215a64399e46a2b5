// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/language.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "form/shown_message.h"
#include "win32/text.h"
#include "win32/translation_table.h"

namespace tv::ui::win32 {

namespace {

// The one language code of the process. It starts as English, so translate works before
// setLanguage has run, and the returned reference is what setLanguage assigns through.
std::string& language() {
    static std::string code = "en";
    return code;
}

// Null means that no table carries the current code; translate then hands the English back.
const LanguageTable* table() {
    for (std::size_t i = 0; i < kLanguageTableCount; ++i) {
        if (language() == kLanguageTables[i].code) {
            return &kLanguageTables[i];
        }
    }
    return nullptr;
}

// The order the tables must be sorted in: by context, then by source, both compared byte by byte.
// An entry out of this order can be missed by the binary search in translate.
bool before(const TranslationEntry& entry, const char* context, const char* source) {
    const int byContext = std::strcmp(entry.context, context);
    return byContext < 0 || (byContext == 0 && std::strcmp(entry.source, source) < 0);
}

}  // namespace

bool isLanguage(const std::string& code) {
    return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
}

// Compares prefixes without regard to case, so region and script parts need no list of their own:
// "JA-jp" gives ja, "zh-Hant-TW" gives zh_TW through "zh-Hant", and "zh-SG" falls through to
// zh_CN.
std::string languageOfLocaleName(std::string_view name) {
    const auto starts = [&](std::string_view prefix) {
        return name.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (starts("en")) {
        return "en";
    }
    if (starts("ja")) {
        return "ja";
    }
    if (starts("zh")) {
        for (const std::string_view traditional : {"zh-TW", "zh-HK", "zh-MO", "zh-Hant"}) {
            if (starts(traditional)) {
                return "zh_TW";
            }
        }
        return "zh_CN";
    }
    return {};
}

std::string chooseLanguage(const std::string& requested, const std::string& setting,
                           const std::vector<std::string>& systemLanguages) {
    // An unknown code in the request or the setting is passed over without an error.
    if (isLanguage(requested)) {
        return requested;
    }
    if (isLanguage(setting)) {
        return setting;
    }
    // With "fr-FR", "ja-JP", "en-US" the first name yields an empty code and the second ends the
    // search with ja.
    for (const std::string& name : systemLanguages) {
        std::string code = languageOfLocaleName(name);
        if (!code.empty()) {
            return code;
        }
    }
    return "en";
}

std::vector<std::string> systemLanguages() {
    std::vector<std::string> result;
    ULONG count = 0;
    ULONG size = 0;
    // The first call, without a buffer, only reports the size in characters; the second fills the
    // buffer.
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring names(size, L'\0');
        if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            // The names lie one after another, each ended by a null, and an empty name ends the
            // list.
            for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
                result.push_back(narrow(name));
            }
        }
    }
    // The regional format's name goes last, so it decides only where none of the interface
    // languages is spoken.
    wchar_t locale[LOCALE_NAME_MAX_LENGTH];
    if (::GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH) > 0) {
        result.push_back(narrow(locale));
    }
    return result;
}

void setLanguage(const std::string& code) {
    language() = isLanguage(code) ? code : "en";
}

const std::string& currentLanguage() {
    return language();
}

std::string translate(const char* context, const char* english) {
    if (const LanguageTable* own = table()) {
        const TranslationEntry* end = own->entries + own->count;
        // The 0 is a dummy search value: the comparison ignores it and uses the captured context
        // and text.
        const TranslationEntry* found = std::lower_bound(
            own->entries, end, 0,
            [&](const TranslationEntry& entry, int) { return before(entry, context, english); });
        // The search stops at the first entry not before the wanted one, which may be a different
        // entry, so both keys are checked.
        if (found != end && std::strcmp(found->context, context) == 0 &&
            std::strcmp(found->source, english) == 0) {
            return found->translation;
        }
    }
    return english;
}

// The forms stand in one string, parted by \x1f. In English, "%n file\x1f%n files" with a count of
// 3 asks for form 1, skips past the separator and gives "3 files".
std::string translatePlural(const char* context, const char* english, std::size_t count) {
    const std::string forms = translate(context, english);
    // English tells one from many; the window's other languages have one form.
    std::size_t form = language() == "en" && count != 1 ? 1 : 0;
    std::size_t begin = 0;
    // A text with fewer forms than asked for stays at the last one it has.
    for (; form > 0 && forms.find('\x1f', begin) != std::string::npos; --form) {
        begin = forms.find('\x1f', begin) + 1;
    }
    // For the last form find returns npos, and substr cuts the huge length at the end of the
    // string.
    std::string text = forms.substr(begin, forms.find('\x1f', begin) - begin);
    const std::string number = std::to_string(count);
    // The search goes on behind the digits just inserted.
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
    return text;
}

std::wstring shown(const Message& message) {
    return widen(renderMessage(message, translate));
}

std::wstring shownText(std::string_view english) {
    return widen(renderText(english, translate));
}

}  // namespace tv::ui::win32
