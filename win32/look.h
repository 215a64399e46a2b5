// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

#include "form/controls.h"

namespace tv::ui::win32 {

// The layout table's twips in pixels at the window's density (1440 twips to the inch).
int twipsToPixels(int twips, int dpi);
RECT toPixels(const Rect& rect, int dpi);
// The original window's border: outer width = client width + 90 twips.
constexpr int kBorderTwips = 90;

// 0x00BBGGRR is a COLORREF already; 0x800000nn is the system's colour nn.
COLORREF toColorRef(Colour colour);

// The face that draws a design's font on this machine: the named one where it is installed, else a
// look-alike, else the system's; the window's language decides the glyph forms of the CJK faces.
std::wstring faceFor(const Font& font, const std::string& language);
// The window's own face for controls that name none (a small sans serif, as the design assumes), in
// a face that draws the language's script.
std::wstring windowFace(const std::string& language);
// The face the system draws dialogs in.
std::wstring systemFace();

}  // namespace tv::ui::win32
