// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/look.h"

#include <initializer_list>
#include <map>
#include <set>

#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

// Returning 1 keeps the enumeration going. GDI may report a family several times, once per
// character set; the set keeps one.
int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM into) {
    reinterpret_cast<std::set<std::wstring>*>(into)->insert(font->lfFaceName);
    return 1;
}

// The installed families, asked of GDI once.
const std::set<std::wstring>& installedFamilies() {
    // Filled at the first call and kept, so a font installed while the program runs is not seen.
    static const std::set<std::wstring> families = [] {
        std::set<std::wstring> found;
        HDC dc = ::GetDC(nullptr);
        LOGFONTW any{};
        // With this character set and an empty face name GDI lists the families of all character
        // sets.
        any.lfCharSet = DEFAULT_CHARSET;
        ::EnumFontFamiliesExW(dc, &any, collectFamily, reinterpret_cast<LPARAM>(&found), 0);
        ::ReleaseDC(nullptr, dc);
        return found;
    }();
    return families;
}

// The order of the faces is the order of preference, and the name must match exactly, letter case
// included.
std::wstring firstInstalled(std::initializer_list<const wchar_t*> faces, const std::wstring& fallback) {
    for (const wchar_t* face : faces) {
        if (installedFamilies().contains(face)) {
            return face;
        }
    }
    return fallback;
}

// Windows' own CJK faces first; Wine takes the host's Noto faces through its font configuration.
std::wstring cjkFace(bool serif, const std::string& language) {
    // Japanese and Traditional Chinese have lists of their own; any other language, English
    // included, takes the Simplified Chinese faces at the end.
    if (language == "ja") {
        return serif ? firstInstalled({L"MS Mincho", L"Yu Mincho", L"Noto Serif CJK JP", L"MS Gothic"},
                                      systemFace())
                     : firstInstalled({L"Meiryo UI", L"MS UI Gothic", L"Yu Gothic UI", L"Noto Sans CJK JP"},
                                      systemFace());
    }
    if (language == "zh_TW") {
        return serif ? firstInstalled({L"PMingLiU", L"MingLiU", L"Noto Serif CJK TC", L"Microsoft JhengHei"},
                                      systemFace())
                     : firstInstalled({L"Microsoft JhengHei UI", L"Microsoft JhengHei", L"PMingLiU",
                                       L"Noto Sans CJK TC"},
                                      systemFace());
    }
    return serif ? firstInstalled({L"SimSun", L"NSimSun", L"Noto Serif CJK SC", L"Microsoft YaHei"},
                                  systemFace())
                 : firstInstalled({L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun", L"Noto Sans CJK SC"},
                                  systemFace());
}

bool writtenInHan(const std::string& language) {
    return language == "ja" || language == "zh_CN" || language == "zh_TW";
}

}  // namespace

// MulDiv rounds to the nearest pixel: at 96 dpi, 300 twips are 20 pixels and 100 twips (6.67) are
// 7.
int twipsToPixels(int twips, int dpi) {
    return ::MulDiv(twips, dpi, 1440);
}

// Width and height are scaled apart from the position, so equal controls stay equally large
// wherever they stand. At 96 dpi, left 100 and width 100 give 7 and 14, although 200 twips alone
// would be 13.
RECT toPixels(const Rect& rect, int dpi) {
    const int left = twipsToPixels(rect.left, dpi);
    const int top = twipsToPixels(rect.top, dpi);
    return {left, top, left + twipsToPixels(rect.width, dpi), top + twipsToPixels(rect.height, dpi)};
}

COLORREF toColorRef(Colour colour) {
    // The top bit marks a system colour: 0x8000000F asks Windows for colour 15. Otherwise the low
    // 24 bits are the colour itself.
    if ((colour & 0x80000000u) != 0) {
        return ::GetSysColor(static_cast<int>(colour & 0xFFu));
    }
    return colour & 0x00FFFFFFu;
}

// The message box font's face, read once and kept; a failed query gives the dialog alias face.
std::wstring systemFace() {
    static const std::wstring face = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
            return std::wstring(metrics.lfMessageFont.lfFaceName);
        }
        return std::wstring(L"MS Shell Dlg 2");
    }();
    return face;
}

std::wstring faceFor(const Font& font, const std::string& language) {
    if (font.face.empty()) {
        return windowFace(language);
    }
    if (font.face == "宋体") {
        return cjkFace(true, language);
    }
    // The design's Latin serif: the inner call below is the fallback, Times New Roman or else the
    // system's face, when none of the look-alikes is installed.
    if (font.face == "Bookman Old Style") {
        // A Latin face draws no Han characters: those languages take the CJK serif instead.
        if (writtenInHan(language)) {
            return cjkFace(true, language);
        }
        return firstInstalled({L"Bookman Old Style", L"URW Bookman", L"TeX Gyre Bonum", L"Georgia"},
                              firstInstalled({L"Times New Roman"}, systemFace()));
    }
    // The widened name is a temporary that lives to the end of this statement; firstInstalled
    // returns a string of its own, so no pointer to it is left over.
    return firstInstalled({widen(font.face).c_str()}, windowFace(language));
}

std::wstring windowFace(const std::string& language) {
    if (writtenInHan(language)) {
        return cjkFace(false, language);
    }
    return firstInstalled({L"MS Sans Serif", L"Microsoft Sans Serif", L"DejaVu Sans Condensed", L"Tahoma"},
                          systemFace());
}

}  // namespace tv::ui::win32
