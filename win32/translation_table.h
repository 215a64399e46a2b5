// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace tv::ui::win32 {

// One finished translation of translations/*.ts.
struct TranslationEntry {
    const char* context;
    const char* source;
    const char* translation;
};

// A language's translations, sorted by context, then source (as bytes).
struct LanguageTable {
    const char* code;
    const TranslationEntry* entries;
    std::size_t count;
};

// Generated at build time from the translation files.
extern const LanguageTable kLanguageTables[];
extern const std::size_t kLanguageTableCount;

}  // namespace tv::ui::win32
