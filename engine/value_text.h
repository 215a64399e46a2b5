// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record_layout.h"
#include "types.h"

namespace tv {

// Typed text <-> stored values, shared by the window and the companion so both accept and refuse
// exactly the same input.

// The text with leading and trailing spaces removed (tabs and other blanks are kept, as the
// search text keeps them).
std::string_view trimSpaces(std::string_view text);

// A whole number in minimum..maximum from a typed text: blanks (spaces, tabs) around it allowed, an
// optional sign, digits with an optional fraction ("12", "-3", "+4", "2.5", ".5", "7."). A fraction
// is rounded to the nearest whole number, halves to the even neighbour ("2.5" -> 2, "3.5" -> 4,
// "-0.5" -> 0). nullopt for anything else (empty, blanks only, letters, exponents) or a rounded
// value outside the range.
std::optional<int> parseWholeNumber(std::string_view text, int minimum, int maximum);
std::optional<int> parseWholeNumber(std::string_view text, Width width);

// "leadership must be a whole number from 0 to 255."
Message wholeNumberMessage(MessageArg what, int minimum, int maximum);
Message wholeNumberMessage(MessageArg what, Width width);
// "soldiers must be a whole number from 0 to 32767.": the field by its caption, with its range.
Message fieldValueMessage(const FieldEntry& field);

// Biography bytes as the game's code page (Windows-1252) to UTF-8. The five codes that page leaves
// undefined (81, 8D, 8F, 90, 9D) become the control characters of the same number, as Latin-1 has.
std::string decodeWindows1252(std::string_view bytes);

// UTF-8 text as that code page, so a typed name matches the bytes the save stores. Throws
// EngineError naming the first character the code page has no byte for (or malformed UTF-8).
std::string encodeWindows1252(std::string_view text);

}  // namespace tv
