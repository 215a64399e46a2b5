// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pattern.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/types.h"

namespace tv {
namespace {

using namespace std::string_literals;

// Checks the byte-pattern matcher and the letter pairing it can use to ignore case. Tables of Row
// values go through one parameterised test, in groups for literals, wildcards and lists, and each
// row is matched against a whole window. Separate tests cover malformed patterns, the cost of many
// stars, what a pattern reports about its opening bytes and length, and matching in either case.
struct Row {
    std::string pattern;
    std::string window;
    bool expected;
};

// googletest finds this through Row's namespace, so the two must stay together; a failing row then
// shows its pattern and window instead of raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << "pattern \"" << row.pattern << "\" window \"" << row.window << "\"";
}

class PatternTable : public ::testing::TestWithParam<Row> {};

TEST_P(PatternTable, MatchesWholeWindows) {
    // Malformed patterns throw from the constructor, so these tables hold only well-formed ones.
    const Row& row = GetParam();
    EXPECT_EQ(Pattern(row.pattern).matches(row.window), row.expected);
}

// The s suffix matters where a NUL is inside: without it the string would end there, and "a\0b"
// would be just "a". Outside a list, ']' and '!' stand for themselves.
INSTANTIATE_TEST_SUITE_P(
    Literals, PatternTable,
    ::testing::Values(Row{"abc", "abc", true}, Row{"abc", "abC", false},   // case-sensitive
                      Row{"abc", "ab", false}, Row{"abc", "abcd", false},  // whole window
                      Row{"", "", true}, Row{"", "a", false}, Row{"\x1F\x80\x0A"s, "\x1F\x80\x0A"s, true},
                      Row{"a\0b"s, "a\0b"s, true},  // NUL is an ordinary byte
                      Row{"a\0b"s, "a\0c"s, false}, Row{"a]!", "a]!", true}, Row{"\xE9"s, "\xC9"s, false}));

// '?' takes exactly one byte, NUL included, '#' one digit, and '*' any run, even an empty one. In
// "a*bc" against "abcbc" the first "bc" leaves bytes over, so the star has to take "bc" for the
// end to fit.
INSTANTIATE_TEST_SUITE_P(
    Wildcards, PatternTable,
    ::testing::Values(Row{"a?c", "abc", true}, Row{"a?c", "a\0c"s, true}, Row{"a?c", "ac", false},
                      Row{"#", "7", true}, Row{"#", "a", false},
                      Row{"##", "0/", false},  // '/' sits before '0'
                      Row{"*", "", true}, Row{"*", "\xFF\0"s, true}, Row{"a*", "a", true},
                      Row{"a*", "ba", false}, Row{"*a", "bba", true}, Row{"*a", "ab", false},
                      Row{"a*b*c", "aXbYc", true}, Row{"a*b*c", "acb", false}, Row{"a**b", "ab", true},
                      Row{"*ab", "aab", true},  // the star must give back bytes it took
                      Row{"a*bc", "abcbc", true}, Row{"a*bc", "abcb", false},
                      Row{"CCastle*", "CCastle1", true}, Row{"Asai?Castle", "Asai Castle", true},
                      Row{"Asai?Castle", "AsaiCastle", false}));

// A '-' at either end of a list, or right after a range, is a plain member: "[a-c-e]" holds a to
// c, '-' and e, but not d. A ']' that comes first, or first after '!', is a member too, and
// wildcards lose their meaning inside.
INSTANTIATE_TEST_SUITE_P(
    Lists, PatternTable,
    ::testing::Values(Row{"[a-c]", "b", true}, Row{"[a-c]", "d", false}, Row{"[!a-c]", "d", true},
                      Row{"[!a-c]", "a", false}, Row{"[abc]", "c", true}, Row{"[a-]", "-", true},
                      Row{"[-a]", "-", true}, Row{"[a-c-e]", "-", true}, Row{"[a-c-e]", "d", false},
                      Row{"[]]", "]", true}, Row{"[]a]", "a", true}, Row{"[!]]", "]", false},
                      Row{"[!]]", "x", true}, Row{"[?*#[]", "*", true}, Row{"[?*#[]", "x", false},
                      Row{"[a-a]", "a", true}, Row{"[!a]", "\0"s, true}, Row{"[\x01-\x03]", "\x02", true},
                      Row{"[\x80-\xFF]", "\x90", true}, Row{"[\x80-\xFF]", "\x7F", false},
                      Row{"x[ab]*[cd]", "xbqqd", true}, Row{"x[ab]*[cd]", "xbqqe", false}));

TEST(Pattern, RejectsMalformedPatternsWithADescription) {
    struct Bad {
        std::string pattern;
        // A part of the message, so the wording around it may change.
        const char* says;
    };
    // "[]" is unclosed because its ']' counts as the first member. "[\xFF-\x01]" is backwards only
    // when bytes compare as unsigned, 255 against 1; as signed values it would run from -1 to 1.
    const Bad cases[] = {
        {"[", "no closing"},           {"[]", "no closing"},   {"ab[cd", "no closing"},
        {"[!", "no closing"},          {"[z-a]", "backwards"}, {"x[!9-0]y", "backwards"},
        {"[\xFF-\x01]"s, "backwards"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.pattern);
        try {
            Pattern p(c.pattern);
            // Not fatal, so the remaining patterns are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Pattern, ManyStarsDoNotBacktrackExponentially) {
    // With naive recursion this takes longer than any test run; the last-star walk is quadratic at worst.
    const Pattern p("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b");
    // The final b is missing, so a matcher that tried each way of sharing out the letters among
    // the stars would have to exhaust them before giving up.
    EXPECT_FALSE(p.matches(std::string(2000, 'a')));
    EXPECT_TRUE(p.matches(std::string(2000, 'a') + "b"));
}

TEST(Pattern, DescribesWhatCanOpenAWindow) {
    const Pattern literal("\x1F\x80\x0A*");
    // The pattern can open only with 1F. Its closing star lets the length vary, but three fixed
    // bytes come first.
    EXPECT_EQ(literal.firstBytes().count(), 1u);
    EXPECT_TRUE(literal.firstBytes().test(0x1F));
    EXPECT_FALSE(literal.fixedLength());
    EXPECT_EQ(literal.minLength(), 3);
    EXPECT_EQ(literal.fixedPrefixLength(), 3);

    const Pattern star("*ab");
    // A leading star may stand for nothing or for any byte, so no byte value can be ruled out as
    // the first and there is no fixed prefix.
    EXPECT_EQ(star.firstBytes().count(), 256u);
    EXPECT_EQ(star.fixedPrefixLength(), 0);

    const Pattern mixed("?[0-4]#");
    EXPECT_TRUE(mixed.fixedLength());
    EXPECT_EQ(mixed.minLength(), 3);
    // Places count from 0: place 1 is the list 0 to 4 with five bytes, place 2 the '#' with ten
    // digits.
    EXPECT_EQ(mixed.byteSet(1).count(), 5u);
    EXPECT_EQ(mixed.byteSet(2).count(), 10u);
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// Every byte's other case in Windows-1252, as the save stores names: pairs go both ways, and
// digits, pattern characters, signs and the letters without a partner stay as they are.
TEST(OtherLetterCase, PairsTheLettersOfTheCodePageAndLeavesEverythingElse) {
    // The distance between partners is not constant: 0x20 for A and a, 0x10 for 0x8A and 0x9A,
    // 0x60 for 0x9F and 0xFF. Flipping one bit would not do.
    const std::vector<std::pair<unsigned, unsigned>> pairs{
        {'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xC9, 0xE9}, {0xD6, 0xF6}, {0xD8, 0xF8},
        {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (const auto& [capital, small] : pairs) {
        EXPECT_EQ(otherLetterCase(static_cast<std::uint8_t>(capital)), small) << capital;
        EXPECT_EQ(otherLetterCase(static_cast<std::uint8_t>(small)), capital) << small;
    }
    // Several of these lie 0x20 from another byte as letters do, such as '@' and '`', '[' and '{',
    // or 0xD7 and 0xF7, but are not letters and must not be paired.
    for (const unsigned same : {0x00u, unsigned{'0'}, unsigned{'9'}, unsigned{'?'}, unsigned{'*'},
                                unsigned{'#'}, unsigned{'['}, unsigned{'@'}, unsigned{'['}, unsigned{'`'},
                                unsigned{'{'}, 0xD7u, 0xF7u, 0xDFu, 0x83u, 0xAAu, 0xB5u, 0xBAu, 0x80u}) {
        EXPECT_EQ(otherLetterCase(static_cast<std::uint8_t>(same)), same) << same;
    }
    // Symmetric over the whole byte range.
    for (unsigned b = 0; b < 256; ++b) {
        // Catches a pairing that goes one way only. The counter is wider than a byte, so it can
        // reach 256 and end the loop.
        EXPECT_EQ(otherLetterCase(otherLetterCase(static_cast<std::uint8_t>(b))), b) << b;
    }
}

TEST(PatternLetterCase, IgnoreFoldsLettersOnlyAndNegatesAfterFolding) {
    struct Case {
        std::string pattern;
        std::string window;
        bool ignoring;  // with LetterCase::Ignore; Exact must refuse whenever the cases differ
    };
    // In "[!a-c]x" the list first grows to both cases of a to c and is then negated, so B is
    // refused. Negating first would leave B in the set and accept it.
    const Case cases[] = {
        {"Kenshin", "KENSHIN", true},
        {"ken?hin", "KENsHIN", true},
        {"[a-c]x", "Bx", true},
        {"[!a-c]x", "Bx", false},
        {"[!a-c]x", "dX", true},
        {"#", "0", true},
        {"\xE9"s, "\xC9"s, true},
        {"\xDF"s, "S"s, false},
        {"@", "`", false},
        {"[", "[", false},  // still an unclosed list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern + " / " + c.window);
        // This row expects an exception instead of an answer, so its last value is not used.
        if (c.pattern == "[") {
            EXPECT_THROW(Pattern(c.pattern, LetterCase::Ignore), EngineError);
            continue;
        }
        EXPECT_EQ(Pattern(c.pattern, LetterCase::Ignore).matches(c.window), c.ignoring);
    }
    // With no second argument the match is exact.
    EXPECT_FALSE(Pattern("Kenshin").matches("KENSHIN"));
    EXPECT_TRUE(Pattern("Kenshin", LetterCase::Exact).matches("Kenshin"));
}

}  // namespace
}  // namespace tv
