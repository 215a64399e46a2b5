// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/text.h"

#include <windows.h>

namespace tv::ui::win32 {

// Converts text between the model's UTF-8 and Windows' UTF-16, and gives text bound for edit boxes
// the line ends they need; each conversion asks for the size first, then fills a string of exactly
// that size.
std::wstring widen(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), result.data(), size);
    return result;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    // The length is passed explicitly, so the size counts no closing NUL and the result carries
    // none.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr,
                                           0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), result.data(), size,
                          nullptr, nullptr);
    return result;
}

std::wstring toControlText(std::string_view modelText) {
    std::wstring text = widen(modelText);
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only an LF without a CR before it gains one: "a\nb\r\nc" becomes "a\r\nb\r\nc", so text
        // already converted passes unchanged.
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) {
            result += L'\r';
        }
        result += text[i];
    }
    return result;
}

}  // namespace tv::ui::win32
