// SPDX-License-Identifier: GPL-3.0-or-later
// The search by name: letters in either case, the next match, a plain "not there", and whose record
// a match (or a read by key) lies in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/general_reader.h"
#include "engine/roster.h"
#include "testing/save_builder.h"

namespace tv {
namespace {

using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

constexpr std::uint8_t kKenshin = 25;    // Uesugi Kenshin, Uesugi position 1
constexpr std::uint8_t kKagekatsu = 44;  // Uesugi Kagekatsu, Uesugi position 5
constexpr std::uint8_t kTadamune = 123;  // Kuroiwa Tadamune, Tavrin position 4

const RosterRow& rowOf(std::uint8_t number) {
    for (const RosterRow& row : generalRoster()) {
        if (row.number == number) {
            return row;
        }
    }
    throw std::logic_error("no roster row");
}

class NameSearch : public ::testing::Test {
protected:
    SaveLayout write() { return builder.writeTo(file.path()); }

    SearchResult search(const std::string& text, bool exactCase = false, FilePos startAfter = 0) {
        SearchRequest request;
        request.path = file.path();
        request.text = text;
        request.exactCase = exactCase;
        request.startAfter = startAfter;
        return searchGeneral(request, sink, observer);
    }

    SaveBuilder builder;
    TempFile file;
    RecordSink sink;
    SilentObserver observer;
};

TEST_F(NameSearch, LettersMatchInEitherCaseUnlessExactCaseIsAsked) {
    builder.general(kTadamune).name = "Kuroiwa Tad\xE9mune";  // é in the game's code page
    builder.general(kTadamune).men = 4321;
    const SaveLayout layout = write();
    const FilePos nameStart = layout.generals.at(kTadamune).nameStart;
    struct Case {
        const char* text;
        bool exactCase;
        bool found;
    };
    const Case cases[] = {
        {"Kuroiwa Tad\xE9mune", true, true},
        {"kuroiwa tad\xE9mune", true, false},
        {"kuroiwa tad\xE9mune", false, true},
        {"KUROIWA TAD\xC9MUNE", false, true},  // É is é's capital
        {"KUROIWA TAD\xC9MUNE", true, false},
        {"KUROIWA TADEMUNE", false, false},  // a plain E is another letter
        {"kUROIWA t?D*", false, true},
        // The window is as long as the text, so a list needs a '*' to take the bytes it saves.
        {"[j-l]uroiwa Tad\xE9mune*", false, true},  // a range folds too
        {"[!k]uroiwa Tad\xE9mune*", false, false},  // negated after folding: neither k nor K
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.exactCase ? " exact" : ""));
        const SearchResult r = search(c.text, c.exactCase);
        if (!c.found) {
            EXPECT_EQ(r.outcome, SearchOutcome::NameNotFound);
            continue;
        }
        ASSERT_EQ(r.outcome, SearchOutcome::Read);
        EXPECT_EQ(r.read.outcome, ReadOutcome::Found);
        EXPECT_EQ(r.read.matchStart, nameStart);
        EXPECT_EQ(r.read.record[FieldId::Men], 4321);
        EXPECT_EQ(r.read.storedName, "Kuroiwa Tad\xE9mune");  // the record's own letters, up to its 00
    }
}

TEST_F(NameSearch, ASecondSearchFromTheMatchFindsTheNextGeneralThenNoMore) {
    const SaveLayout layout = write();
    const SearchResult first = search("uesugi k*");
    ASSERT_EQ(first.outcome, SearchOutcome::Read);
    EXPECT_EQ(first.read.matchStart, layout.generals.at(kKenshin).nameStart);
    EXPECT_EQ(first.read.storedName, "Uesugi Kenshin");
    EXPECT_EQ(first.read.rosterRow, &rowOf(kKenshin));

    const SearchResult second = search("uesugi k*", false, first.read.matchStart);
    ASSERT_EQ(second.outcome, SearchOutcome::Read);
    EXPECT_EQ(second.read.matchStart, layout.generals.at(kKagekatsu).nameStart);
    EXPECT_EQ(second.read.storedName, "Uesugi Kagekatsu");
    EXPECT_EQ(second.read.rosterRow, &rowOf(kKagekatsu));
    EXPECT_EQ(second.read.outcome, ReadOutcome::Found);

    const SearchResult third = search("uesugi k*", false, second.read.matchStart);
    EXPECT_EQ(third.outcome, SearchOutcome::NoFurtherMatch);
    EXPECT_EQ(third.read.matchStart, 0);
    // Past the end of the file there is nothing further either.
    EXPECT_EQ(search("uesugi k*", false, layout.length + 5).outcome, SearchOutcome::NoFurtherMatch);
}

TEST_F(NameSearch, ANameInNoRecordIsNotFoundAtTheCastlesOrAtTheEndOfTheFile) {
    builder.withCastleMarker = false;  // a long text runs to the end of the file as well
    write();
    // The builder's filler is lowercase letters, so a text to miss holds a digit.
    for (const std::string text : {"Q9", "Nobody Of That Name 9", "CCastle9"}) {
        SCOPED_TRACE(text);
        const SearchResult r = search(text);
        EXPECT_EQ(r.outcome, SearchOutcome::NameNotFound);
        EXPECT_EQ(r.read.recordPos, 0);
        EXPECT_FALSE(r.read.storedName.has_value());
    }
    // The reader of the window's search keeps the end-of-file failure it always had.
    ReadRequest old;
    old.path = file.path();
    old.rosterMode = false;
    old.pattern = "Q9";
    EXPECT_THROW(readGeneralRecord(old, sink, observer), EndOfFileError);
}

TEST_F(NameSearch, AMatchStoppedByTheCastleSectionIsNotFoundToo) {
    write();
    EXPECT_EQ(search("Nobody Of That Name").outcome, SearchOutcome::NameNotFound);
}

// The name a search found is the record's own, up to its 00; a match outside a record's name place
// belongs to no roster general.
TEST_F(NameSearch, TellsWhoseRecordTheMatchLiesIn) {
    builder.general(kKenshin).biography = " Called Kenshin the dragon.";
    builder.general(kTadamune).lead = {0x1F, 0x80};
    const SaveLayout layout = write();

    const SearchResult inBiography = search("Kenshin the*");
    ASSERT_EQ(inBiography.outcome, SearchOutcome::Read);
    EXPECT_EQ(inBiography.read.rosterRow, nullptr);
    EXPECT_EQ(inBiography.read.storedName->rfind("Kenshin the dragon.", 0), 0u);

    // The Tavrin leader's record opens with 6F 6E instead of 1F 80 and is still known.
    const RosterRow& leader = clanRoster(Clan::Tavrin)[0];
    const SearchResult lead = search(std::string(leader.name));
    ASSERT_EQ(lead.outcome, SearchOutcome::Read);
    EXPECT_EQ(lead.read.rosterRow, &leader);
    EXPECT_EQ(lead.read.matchStart, layout.generals.at(leader.number).nameStart);
}

TEST_F(NameSearch, ACaptainReadByKeyIsNamedByRosterOrByHisRecord) {
    constexpr std::uint8_t kNotInRoster = 126;  // the one number no roster row uses
    builder.general(kTadamune).captainKeys = {kKagekatsu, 0, 35, 0, kNotInRoster, 0};
    builder.general(kNotInRoster).name = "Wandering R\xF4nin";
    builder.order.push_back(kNotInRoster);
    write();

    struct Case {
        std::array<std::uint8_t, 2> key;
        const RosterRow* row;
        std::string storedName;
    };
    const Case cases[] = {
        {{kKagekatsu, 0}, &rowOf(kKagekatsu), "Uesugi Kagekatsu"},
        {{35, 0}, &rowOf(35), std::string(rowOf(35).name)},  // a number that is a pattern character
        {{kNotInRoster, 0}, nullptr, "Wandering R\xF4nin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedName);
        KeyReadRequest request;
        request.path = file.path();
        request.key = c.key;
        const ReadResult r = readGeneralByKey(request, sink, observer);
        ASSERT_EQ(r.outcome, ReadOutcome::Found);
        EXPECT_EQ(r.rosterRow, c.row);
        EXPECT_EQ(r.storedName, c.storedName);
        EXPECT_EQ(r.matchStart, r.recordPos - 8);
    }
}

TEST(RosterRowOfHeader, KnowsEveryRowByItsSignatureAndNothingElse) {
    for (const RosterRow& row : generalRoster()) {
        const std::array<std::uint8_t, 8> header{row.lead[0], row.lead[1], 0x0A, 0, 0, 0, row.number, 0};
        EXPECT_EQ(rosterRowOfHeader(header), &row) << row.name;
    }
    const std::vector<std::vector<std::uint8_t>> strangers{
        {0x1F, 0x80, 0x0A, 0, 0, 0, 126, 0},  // no row has 126
        {0x6F, 0x6E, 0x0A, 0, 0, 0, 25, 0},   // Kenshin's number under the leader's lead bytes
        {0x1F, 0x80, 0x0A, 0, 0, 0, 25, 1},   // a key whose second byte is not 00
        {0x1F, 0x80, 0x0B, 0, 0, 0, 25, 0},  {0x1F, 0x80, 0x0A, 0, 0, 0, 25},  // too short
    };
    for (const auto& header : strangers) {
        EXPECT_EQ(rosterRowOfHeader(header), nullptr);
    }
}

}  // namespace
}  // namespace tv
