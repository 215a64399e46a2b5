// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/roster.h"

namespace tv {
namespace {

// Pins the roster of 126 generals to a hand-kept table and then checks the name lookup built on
// it. The roster tests compare order, numbers, lead bytes and names; the lookup tests take names
// from that roster by clan and position and feed them back in. A lookup ends in one of three ways:
// a signature, a changed bonus key, or no match. The flag passed with the name picks the group
// searched, Tavrin when false and the seven other clans when true.
struct ClanNumbers {
    Clan clan;
    const char* name;
    std::vector<int> numbers;
};

// The general numbers of each clan in list order.
const std::vector<ClanNumbers>& expectedNumbers() {
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const std::vector<ClanNumbers> table{
        {Clan::Tavrin, "Tavrin", {127, 125, 124, 123, 122, 121, 120, 119, 118, 117, 113, 112, 111, 110, 109,
                                  108, 14,  13,  12,  11,  10,  9,   8,   7,   6,   5,   4,   3,   2,   1}},
        {Clan::Uesugi, "Uesugi", {25, 20, 27, 22, 44, 26, 24, 23, 21, 19, 18, 17, 16, 15}},
        {Clan::Imagawa, "Imagawa", {70, 80, 72, 71, 76, 63, 49, 90, 69, 62, 61, 91, 57}},
        {Clan::Hojo, "Hojo", {64, 60, 47, 107, 106, 81, 104, 78, 56, 46, 45, 79, 77}},
        {Clan::Oda, "Oda", {116, 115, 114, 98, 97, 54, 53, 52, 99, 50, 48, 43, 51, 34, 55, 41, 28}},
        {Clan::Tokugawa, "Tokugawa", {32, 31, 30, 29, 105, 101, 95, 94, 33, 36, 35, 37, 42}},
        {Clan::Mouri, "Mouri", {84, 68, 88, 75, 73, 67, 65, 40, 39, 38, 74, 66, 58}},
        {Clan::Murakami, "Murakami", {83, 103, 102, 100, 89, 96, 93, 92, 87, 86, 85, 82, 59}},
    };
    return table;
}

// Positions count from 1, so position 1 reads row 0. The position must lie within the clan's rows,
// since the index is not checked here.
std::string_view nameAt(Clan clan, int position) {
    return clanRoster(clan)[position - 1].name;
}

TEST(GeneralRoster, HoldsEachClansNumbersInListOrder) {
    std::size_t offset = 0;
    const auto all = generalRoster();
    for (const auto& expected : expectedNumbers()) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(clanName(expected.clan), expected.name);
        const auto rows = clanRoster(expected.clan);
        // The loop indexes both lists with the same i, so a differing length must stop the test
        // before it reads past the shorter one.
        ASSERT_EQ(rows.size(), expected.numbers.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].clan, expected.clan);
            EXPECT_EQ(rows[i].position, static_cast<int>(i) + 1);
            EXPECT_EQ(rows[i].number, expected.numbers[i]) << "position " << i + 1;
            // The clan's rows are the same rows, in the same place, as in the whole roster.
            EXPECT_EQ(&rows[i], &all[offset + i]);
        }
        // Clans follow one another without gaps in the whole roster: Tavrin fills rows 0 to 29, so
        // Uesugi starts at 30. After the last clan the offset has to equal the full size.
        offset += rows.size();
    }
    EXPECT_EQ(all.size(), 126u);
    EXPECT_EQ(offset, all.size());
}

TEST(GeneralRoster, OnlyTheTavrinLeaderHasOtherLeadBytes) {
    for (const auto& row : generalRoster()) {
        SCOPED_TRACE(std::string(row.name));
        // This row is general 127; the other 125 share the second pair of lead bytes.
        const bool leader = row.clan == Clan::Tavrin && row.position == 1;
        const std::array<std::uint8_t, 2> expected =
            leader ? std::array<std::uint8_t, 2>{0x6F, 0x6E} : std::array<std::uint8_t, 2>{0x1F, 0x80};
        EXPECT_EQ(row.lead, expected);
    }
}

TEST(GeneralRoster, UsesEveryNumberOnceExcept126) {
    std::set<int> numbers;
    for (const auto& row : generalRoster()) {
        EXPECT_TRUE(numbers.insert(row.number).second) << "number " << int{row.number} << " used twice";
    }
    std::set<int> expected;
    for (int n = 1; n <= 127; ++n) {
        // Leaving out 126 makes 126 distinct numbers from 1 to 127, one for each roster row.
        if (n != 126) {
            expected.insert(n);
        }
    }
    EXPECT_EQ(numbers, expected);
}

TEST(GeneralRoster, NamesAreUniqueAndFitTheLists) {
    std::set<std::string_view> names;
    for (const auto& row : generalRoster()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate name";
        // front() and back() are undefined on an empty string, so this check has to end the test
        // rather than just record a failure.
        ASSERT_FALSE(row.name.empty());
        EXPECT_LE(row.name.size(), 20u);
        EXPECT_NE(row.name.front(), ' ');
        EXPECT_NE(row.name.back(), ' ');
        for (const char c : row.name) {
            // Where char is signed, a byte above 0x7F would be negative; the cast gives the range
            // check and the message its true value.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << "not plain ASCII: " << int{byte};
            // Pattern characters would turn a typed search for the name into a wildcard.
            EXPECT_EQ(std::string_view("?*#[").find(c), std::string_view::npos) << "pattern character " << c;
        }
    }
}

TEST(SignatureLookup, BuildsTheRecordSignatureOfTheChosenGeneral) {
    struct Case {
        bool other;
        Clan clan;
        int position;
        GeneralSignature signature;
    };
    // The eight bytes are the two lead bytes, 0x0A, three zeros, the general's number and a zero.
    // Tavrin's second general has number 125, hence 0x7D in the seventh byte, and Murakami's
    // thirteenth has 59, hence 0x3B.
    const std::vector<Case> cases{
        {false, Clan::Tavrin, 1, {0x6F, 0x6E, 0x0A, 0x00, 0x00, 0x00, 0x7F, 0x00}},
        {false, Clan::Tavrin, 2, {0x1F, 0x80, 0x0A, 0x00, 0x00, 0x00, 0x7D, 0x00}},
        {false, Clan::Tavrin, 30, {0x1F, 0x80, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x00}},
        {true, Clan::Uesugi, 1, {0x1F, 0x80, 0x0A, 0x00, 0x00, 0x00, 0x19, 0x00}},
        {true, Clan::Murakami, 13, {0x1F, 0x80, 0x0A, 0x00, 0x00, 0x00, 0x3B, 0x00}},
    };
    for (const auto& c : cases) {
        const std::string name(nameAt(c.clan, c.position));
        SCOPED_TRACE(name);
        // The key starts with two nonzero values so that a write of zeros would show up as well.
        BonusKey key{0x11, 0x22};
        const auto result = lookUpGeneralSignature(c.other, name, key);
        EXPECT_EQ(result.kind, SignatureLookup::Signature);
        EXPECT_EQ(result.signature, c.signature);
        EXPECT_EQ(key, (BonusKey{0x11, 0x22})) << "bonusKey must stay untouched";
    }
}

TEST(SignatureLookup, DivertedGeneralsSetTheBonusKeyInstead) {
    struct Case {
        Clan clan;
        int position;
        std::uint8_t number;
    };
    // Position and number are given separately and must agree with the roster: Tokugawa's
    // thirteenth general is number 42, so his name has to leave the key at {42, 0}.
    const std::vector<Case> cases{
        {Clan::Imagawa, 6, 63}, {Clan::Imagawa, 12, 91}, {Clan::Tokugawa, 11, 35}, {Clan::Tokugawa, 13, 42}};
    for (const auto& c : cases) {
        const std::string name(nameAt(c.clan, c.position));
        SCOPED_TRACE(name);
        EXPECT_TRUE(isDivertedNumber(c.number));
        BonusKey key{0, 0};
        // A caller's earlier signature lives in its own variable; the lookup must not produce one.
        const auto result = lookUpGeneralSignature(true, name, key);
        EXPECT_EQ(result.kind, SignatureLookup::KeySet);
        EXPECT_EQ(result.signature, GeneralSignature{});
        EXPECT_EQ(key, (BonusKey{c.number, 0x00}));
    }
    // Counting over the whole roster shows that no number besides the four cases above is
    // diverted.
    int diverted = 0;
    for (const auto& row : generalRoster()) {
        diverted += isDivertedNumber(row.number) ? 1 : 0;
    }
    EXPECT_EQ(diverted, 4);
}

TEST(SignatureLookup, FindsNothingOutsideTheSearchedGroupOrForInexactText) {
    const std::string uesugi(nameAt(Clan::Uesugi, 1));
    const std::string tavrin(nameAt(Clan::Tavrin, 2));
    // A diverted general is still bound to his group: with the flag clear his name finds nothing,
    // and the key keeps its old value.
    const std::string diverted(nameAt(Clan::Tokugawa, 13));
    std::string upper = tavrin;
    for (char& c : upper) {
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    struct Case {
        const char* what;
        bool other;
        std::string text;
    };
    const std::vector<Case> cases{
        {"other clan's general with other clear", false, uesugi},
        {"Tavrin general with other checked", true, tavrin},
        {"diverted general with other clear", false, diverted},
        {"empty entry", false, ""},
        {"empty entry, other checked", true, ""},
        {"letter case", false, upper},
        {"trailing blank", false, tavrin + " "},
        {"leading blank", true, " " + uesugi},
        {"prefix only", true, uesugi.substr(0, uesugi.size() - 1)},
    };
    // The text must equal the stored name exactly; nothing is trimmed, folded or completed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BonusKey key{0x11, 0x22};
        const auto result = lookUpGeneralSignature(c.other, c.text, key);
        EXPECT_EQ(result.kind, SignatureLookup::NoMatch);
        EXPECT_EQ(key, (BonusKey{0x11, 0x22}));
    }
}

}  // namespace
}  // namespace tv
