// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tv::ui::win32 {

// The model holds UTF-8; Windows' wide functions take UTF-16.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// Multi-line boxes hold CR LF line ends in the model, as the edit control does; a lone LF becomes
// CR LF on the way in.
std::wstring toControlText(std::string_view modelText);

}  // namespace tv::ui::win32
