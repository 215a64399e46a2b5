// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tv {

namespace {

// Turns typed text into whole numbers or Windows-1252 bytes, and stored bytes back into UTF-8.
// parseWholeNumber scans once from left to right (blanks, sign, digits, fraction, blanks) and
// accepts the text only if that scan reaches its end. decodeWindows1252 and encodeWindows1252 read
// the one kHighControls table in opposite directions, so decoded bytes encode back to the same
// bytes. Nothing here keeps state between calls.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Far beyond any field's range, small enough that the arithmetic below cannot overflow.
constexpr long long kMagnitudeCap = 1'000'000'000LL;

// Writes one to three bytes, enough for code points up to 0xFFFF, and the callers pass only single
// bytes and table values. 0x20AC comes out as E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Code points of 0x80..0x9F in Windows-1252; the undefined ones keep their own number.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // An all-space text has to stop here: substr throws for a start beyond the end, and npos is
    // one.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<int> parseWholeNumber(std::string_view text, int minimum, int maximum) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    int digits = 0;
    while (i < n && isDigit(text[i])) {
        // At most ten significant digits are taken in. Later ones are scanned but dropped, so an
        // overlong number stays at 1,000,000,000 or more instead of overflowing.
        if (magnitude < kMagnitudeCap) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
        ++digits;
        ++i;
    }
    // Fraction: only its first digit and whether anything non-zero follows decide the rounding.
    int firstFraction = 0;
    bool restNonZero = false;
    if (i < n && text[i] == '.') {
        ++i;
        bool first = true;
        while (i < n && isDigit(text[i])) {
            if (first) {
                firstFraction = text[i] - '0';
                first = false;
            } else if (text[i] != '0') {
                restNonZero = true;
            }
            ++digits;
            ++i;
        }
    }
    while (i < n && isBlank(text[i])) {
        ++i;
    }
    // digits counts both sides of the point, so ".5" and "7." pass while "+" and "." fail. If i
    // stops short of n, something unread remains, such as the "e3" of "1e3".
    if (digits == 0 || i != n) {
        return std::nullopt;
    }
    // Rounding works on the magnitude, so the sign plays no part: 2.5 stays at the even 2, 3.5
    // goes to 4, and 2.51 goes to 3 because restNonZero puts it past the half.
    const bool roundUp = firstFraction > 5 || (firstFraction == 5 && (restNonZero || magnitude % 2 == 1));
    if (roundUp) {
        ++magnitude;
    }
    const long long value = negative ? -magnitude : magnitude;
    // The range applies to the rounded value: with a maximum of 255, "255.4" gives 255 but "255.5"
    // becomes 256 and is refused. Both limits are ints, so the cast below loses nothing.
    if (value < minimum || value > maximum) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> parseWholeNumber(std::string_view text, Width width) {
    return parseWholeNumber(text, minValue(width), maxValue(width));
}

Message wholeNumberMessage(MessageArg what, int minimum, int maximum) {
    return {MessageId::WholeNumberRange, {std::move(what), minimum, maximum}};
}

Message fieldValueMessage(const FieldEntry& field) {
    return wholeNumberMessage(fieldCaption(field.name), field.minimum, field.maximum);
}

Message wholeNumberMessage(MessageArg what, Width width) {
    return wholeNumberMessage(std::move(what), minValue(width), maxValue(width));
}

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // char may be signed, and then byte 0x93 would compare as negative and miss the table
        // range.
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte >= 0x80 && byte <= 0x9F) {
            appendUtf8(out, kHighControls[byte - 0x80]);
        } else {
            appendUtf8(out, byte);
        }
    }
    return out;
}

namespace {

// The next code point of UTF-8 text at i (advanced past it); nullopt for a malformed sequence.
std::optional<std::uint32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    // Needs i inside the text. The lead byte is consumed before any check, so every call advances
    // i, which the caller's loop relies on to end.
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    for (; extra > 0; --extra) {
        // A byte that does not continue the sequence is left unread, so i marks how far the
        // malformed part reached.
        if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each step makes room for six more bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        code = (code << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3Fu);
    }
    return code;
}

std::optional<std::uint8_t> windows1252Byte(std::uint32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<std::uint8_t>(code);
    }
    const auto* it = std::find(kHighControls.begin(), kHighControls.end(), code);
    if (it == kHighControls.end()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(0x80 + (it - kHighControls.begin()));
}

}  // namespace

std::string encodeWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Kept so that the error can quote exactly the bytes read for this character, also when
        // they are malformed.
        const std::size_t start = i;
        const std::optional<std::uint32_t> code = nextCodePoint(text, i);
        const std::optional<std::uint8_t> byte = code ? windows1252Byte(*code) : std::nullopt;
        if (!byte) {
            throw EngineError(MessageId::NotInCodePage, {std::string(text.substr(start, i - start))});
        }
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

}  // namespace tv
