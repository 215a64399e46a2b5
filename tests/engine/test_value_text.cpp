// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/value_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tv {
namespace {

// Checks how text typed for a number is parsed, limited and reported, and how raw strings are
// trimmed and decoded. Table rows pair a text and its range with the expected result, and one loop
// runs them all; the other tests compare single calls directly. No state is shared, so the tests
// can run in any order.
struct NumberCase {
    const char* text;
    // Both limits are inclusive: with 0 to 255, "255" is accepted and "256" refused.
    int minimum;
    int maximum;
    // Empty means the text must be refused, which keeps a refusal distinct from a valid 0.
    std::optional<int> expected;
};

// The range applies to the rounded value: "-0.4" becomes 0 and fits 0 to 255, while "-0.6" becomes
// -1 and is refused. Only an exact half goes to the even neighbour, so "2.5" gives 2 but "2.50001"
// gives 3.
TEST(ValueText, ParsesWholeNumbersAndRoundsHalvesToEven) {
    const NumberCase cases[] = {
        // plain, signed, blanks around
        {"0", 0, 255, 0},
        {"255", 0, 255, 255},
        {"  42\t", 0, 255, 42},
        {"+7", 0, 255, 7},
        {"-32768", -32768, 32767, -32768},
        {"32767", -32768, 32767, 32767},
        {"007", 0, 255, 7},
        // fractions: nearest, halves to even
        {"2.5", 0, 255, 2},
        {"3.5", 0, 255, 4},
        {"-0.5", -32768, 32767, 0},
        {"-1.5", -32768, 32767, -2},
        {"2.51", 0, 255, 3},
        {"2.4999", 0, 255, 2},
        {"2.50001", 0, 255, 3},
        {".5", 0, 255, 0},
        {"7.", 0, 255, 7},
        {"254.5", 0, 255, 254},
        // rounding decides the range
        {"255.5", 0, 255, std::nullopt},
        {"-0.4", 0, 255, 0},
        {"-0.6", 0, 255, std::nullopt},
        // outside the range, including magnitudes far beyond int
        {"256", 0, 255, std::nullopt},
        {"-1", 0, 255, std::nullopt},
        {"32768", -32768, 32767, std::nullopt},
        {"-32769", -32768, 32767, std::nullopt},
        {"99999999999999999999", -32768, 32767, std::nullopt},
        // not numbers
        {"", 0, 255, std::nullopt},
        {"   ", 0, 255, std::nullopt},
        {"abc", 0, 255, std::nullopt},
        {"12a", 0, 255, std::nullopt},
        {"1 2", 0, 255, std::nullopt},
        {"1e3", 0, 255, std::nullopt},
        {"--1", -32768, 32767, std::nullopt},
        {"+", 0, 255, std::nullopt},
        {".", 0, 255, std::nullopt},
        {"1,5", 0, 255, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        // EXPECT_EQ carries on after a failure and every row fails at the same line, so the trace
        // tells which row it was.
        SCOPED_TRACE(std::string("\"") + c.text + "\" in " + std::to_string(c.minimum) + ".." +
                     std::to_string(c.maximum));
        EXPECT_EQ(parseWholeNumber(c.text, c.minimum, c.maximum), c.expected);
    }
}

// Byte is unsigned and Word signed, so "-1" fits only Word. The messages must quote the same
// limits the parser enforces.
TEST(ValueText, WidthsGiveByteAndWordRanges) {
    EXPECT_EQ(parseWholeNumber("255", Width::Byte), 255);
    EXPECT_EQ(parseWholeNumber("256", Width::Byte), std::nullopt);
    EXPECT_EQ(parseWholeNumber("-1", Width::Word), -1);
    EXPECT_EQ(parseWholeNumber("32768", Width::Word), std::nullopt);
    EXPECT_EQ(english(wholeNumberMessage("leadership", Width::Byte)),
              "leadership must be a whole number from 0 to 255.");
    EXPECT_EQ(english(wholeNumberMessage("game time", Width::Word)),
              "game time must be a whole number from -32768 to 32767.");
}

TEST(ValueText, TrimsOnlySpaces) {
    EXPECT_EQ(trimSpaces("  Take da  "), "Take da");
    EXPECT_EQ(trimSpaces("    "), "");
    // A leading tab stays and blocks nothing after it, though parseWholeNumber skips a trailing
    // one.
    EXPECT_EQ(trimSpaces("\tx "), "\tx");
}

TEST(ValueText, DecodesWindows1252ToUtf8) {
    EXPECT_EQ(decodeWindows1252("plain"), "plain");
    // Codes 0x80 to 0x9F are where Windows-1252 departs from Latin-1: 0x80 becomes U+20AC, three
    // bytes in UTF-8.
    EXPECT_EQ(decodeWindows1252(std::string("\x80\x93\x94\x9F", 4)), "\u20AC\u201C\u201D\u0178");
    // From 0xA0 up the code is the Unicode number itself, so 0xE9 becomes U+00E9.
    EXPECT_EQ(decodeWindows1252(std::string("\xE9\xFF\xA0", 3)), "\u00E9\u00FF\u00A0");
    // Undefined codes keep their number; a NUL survives.
    EXPECT_EQ(decodeWindows1252(std::string("\x81\x00", 2)), std::string("\xC2\x81\x00", 3));
}

}  // namespace
}  // namespace tv
