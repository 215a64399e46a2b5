// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/save_builder.h"

namespace tv::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Wildcard for one byte. Needles hold ints because the byte values 0 to 255 leave no room for such
// a mark.
constexpr int kAny = -1;
using Needle = std::vector<int>;

Needle text(std::string_view s) {
    return Needle(s.begin(), s.end());
}

// Only the three bytes that open a record. `signatureOf` adds the zeros and the general's number
// to tell one record from another.
const Needle kHeader{0x1F, 0x80, 0x0A};
const Needle kLeaderHeader{0x6F, 0x6E, 0x0A};
// The wildcard covers the general's `alive` byte: the mark starts at troops base + 21, which puts
// its fifth byte at + 25, where that field is stored.
const Needle kTroopsMark{0x01, 0x00, 0x00, 0x00, kAny, 0x01};
// Its eight bytes end right before the ability base, so a match at p means a base of p + 8.
const Needle kAbilityMark{0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
// Its seven bytes end right before the stage record, so the stage position is the match + 7.
const Needle kLeadIn{kAny, 0x00, 0x00, kAny, kAny, 0x00, 0x00};
const Needle kOwnerTag{0x4B, 0x55, 0x00};
const Needle kAnchor = [] {
    Needle n = text("Asai?Castle");
    n[4] = kAny;
    return n;
}();

// Positions count from 1 here, as in the layout. A position of 0, which stands for "not found",
// and a needle that would run past the end both give false. Eight bytes fit a ten-byte file up to
// position 3: 2 + 8 = 10.
bool matchesAt(const Bytes& bytes, FilePos pos, const Needle& needle) {
    if (pos < 1 || pos - 1 + static_cast<FilePos>(needle.size()) > static_cast<FilePos>(bytes.size())) {
        return false;
    }
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (needle[i] != kAny && bytes[static_cast<std::size_t>(pos - 1) + i] != needle[i]) {
            return false;
        }
    }
    return true;
}

// Every 1-based start of the needle in [from, to).
std::vector<FilePos> findAll(const Bytes& bytes, const Needle& needle, FilePos from = 1, FilePos to = 0) {
    // `to` is exclusive, so with positions counted from 1 the default has to be size + 1. It
    // limits where a match may start; the match itself may reach beyond it.
    if (to == 0) {
        to = static_cast<FilePos>(bytes.size()) + 1;
    }
    std::vector<FilePos> found;
    // Moving on by one byte even after a match finds overlapping occurrences too, so the counts in
    // the tests miss none.
    for (FilePos p = from; p < to; ++p) {
        if (matchesAt(bytes, p, needle)) {
            found.push_back(p);
        }
    }
    return found;
}

// Gives 0 when there is no match, the same value the layout uses for an absent landmark, so the
// two can be compared directly.
FilePos findFirst(const Bytes& bytes, const Needle& needle, FilePos from, FilePos to = 0) {
    const auto all = findAll(bytes, needle, from, to);
    return all.empty() ? 0 : all.front();
}

int byteAt(const Bytes& bytes, FilePos pos) {
    // `at` checks the range: position 0 wraps to a huge index and throws, so an absent landmark
    // fails the test instead of reading a stray byte.
    return bytes.at(static_cast<std::size_t>(pos - 1));
}
int wordAt(const Bytes& bytes, FilePos pos) {
    // Low byte first. The cast to 16 bits brings back the sign: FF FF is 65535 as an int and
    // becomes -1.
    return static_cast<std::int16_t>(byteAt(bytes, pos) | (byteAt(bytes, pos + 1) << 8));
}

Needle signatureOf(const RosterRow& row) {
    return {row.lead[0], row.lead[1], 0x0A, 0x00, 0x00, 0x00, row.number, 0x00};
}

// Where a sub-record scan from `start` finds its mark, stopping at the next record header.
FilePos scanFor(const Bytes& bytes, const Needle& mark, FilePos start) {
    // The last position tried is the one where the mark still ends on the file's final byte.
    for (FilePos p = start; p + static_cast<FilePos>(mark.size()) <= static_cast<FilePos>(bytes.size()) + 1;
         ++p) {
        // Checked before the mark, so a record without the block gives 0 and not the block of the
        // general after it. `start` must therefore lie past the record's own header.
        if (matchesAt(bytes, p, kHeader)) {
            return 0;
        }
        if (matchesAt(bytes, p, mark)) {
            return p;
        }
    }
    return 0;
}

class DefaultSave : public ::testing::Test {
protected:
    SaveBuilder builder;
    SaveLayout layout;
    // Must stay the last member. Members are initialised in declaration order, and `build` both
    // reads `builder` and fills `layout`; were `layout` declared after this, its own
    // initialisation would come after it had been filled.
    Bytes bytes = builder.build(&layout);
};

TEST_F(DefaultSave, HoldsEverySignatureOnceWhereTheLayoutSays) {
    ASSERT_EQ(layout.generals.size(), 126u);
    FilePos previous = 0;
    for (const auto& row : generalRoster()) {
        SCOPED_TRACE(std::string(row.name));
        const auto& where = layout.generals.at(row.number);
        // Comparing the whole list checks two things at once: the signature is at the stated place
        // and nowhere else.
        EXPECT_EQ(findAll(bytes, signatureOf(row)), std::vector<FilePos>{where.signatureStart});
        EXPECT_EQ(where.recordPos, where.signatureStart + 8);
        EXPECT_GT(where.signatureStart, previous) << "records follow the roster order";
        previous = where.signatureStart;
    }
    // The record headers occur only where records start.
    EXPECT_EQ(findAll(bytes, kHeader).size(), 125u);
    // With the 125 above this makes 126, one header for each general.
    EXPECT_EQ(findAll(bytes, kLeaderHeader).size(), 1u);
}

TEST_F(DefaultSave, PlacesEachFieldAtItsDistanceFromTheBases) {
    for (const auto& row : generalRoster()) {
        SCOPED_TRACE(std::string(row.name));
        const BuiltGeneral& g = builder.general(row.number);
        const auto& w = layout.generals.at(row.number);
        // A record is measured from three bases: r just after the signature, t for the troops
        // block and a for the abilities. The gaps between them vary with the name and biography,
        // so no field has a fixed distance from r alone past the name.
        const FilePos r = w.recordPos;
        const FilePos t = w.troopsPos;
        const FilePos a = w.abilityPos;
        const auto nameLength = static_cast<FilePos>(g.name.size());

        EXPECT_EQ(byteAt(bytes, r + 2), g.joined);
        EXPECT_EQ(byteAt(bytes, r + 3), 0);
        EXPECT_EQ(w.nameStart, r + 19);
        EXPECT_TRUE(matchesAt(bytes, w.nameStart, text(g.name)));
        EXPECT_EQ(byteAt(bytes, w.nameStart + nameLength), 0);
        // The name starts at r + 19 and its 00 stands at r + 19 + length, so two more bytes
        // separate that 00 from the biography.
        EXPECT_EQ(w.biographyStart, r + 22 + nameLength);
        EXPECT_TRUE(matchesAt(bytes, w.biographyStart, text(g.biography)));

        // Both scanners, from the distances the readers use, land on these blocks.
        EXPECT_EQ(scanFor(bytes, kTroopsMark, r + 72), t + 21) << "roster mode";
        // This start equals r + 50 + name length, so it lies before the roster mode's r + 72 for
        // names shorter than 22 letters. Neither start may fall beyond the mark.
        EXPECT_EQ(scanFor(bytes, kTroopsMark, w.nameStart + nameLength + 31), t + 21) << "search mode";
        EXPECT_EQ(scanFor(bytes, kAbilityMark, t + 80), a - 8);
        // Equals t minus the biography's start, so the troops base may not come before the
        // biography.
        EXPECT_GE(t - 22 - r - nameLength, 0) << "biography length";

        EXPECT_EQ(wordAt(bytes, t + 0), g.men);
        EXPECT_EQ(wordAt(bytes, t + 4), g.horses);
        EXPECT_EQ(wordAt(bytes, t + 8), g.muskets);
        EXPECT_EQ(wordAt(bytes, t + 12), g.armyType);
        EXPECT_EQ(byteAt(bytes, t + 16), g.leadership);
        EXPECT_EQ(wordAt(bytes, t + 17), g.birthYear);
        EXPECT_EQ(byteAt(bytes, t + 25), g.alive);
        EXPECT_EQ(wordAt(bytes, t + 27), g.bonusJoined);
        // The one field here that lies before its base.
        EXPECT_EQ(byteAt(bytes, a - 36), g.captainCount);
        EXPECT_EQ(byteAt(bytes, a + 1), g.fb01);
        EXPECT_EQ(byteAt(bytes, a + 2), g.fb02);
        EXPECT_EQ(byteAt(bytes, a + 11), g.morale);
        // The distances have gaps, so they are listed one by one. Each realhold byte follows 26
        // later, the last at 73 + 26 = 99, which is why the record must end beyond a + 99.
        const std::array<int, 8> outlook{53, 54, 56, 68, 69, 70, 72, 73};
        for (std::size_t i = 0; i < outlook.size(); ++i) {
            EXPECT_EQ(byteAt(bytes, a + outlook[i]), g.outlook[i]);
            EXPECT_EQ(byteAt(bytes, a + outlook[i] + 26), g.realhold[i]);
        }
        EXPECT_GT(w.recordEnd, a + 99);
    }
    // No mark outside the records' own blocks.
    EXPECT_EQ(findAll(bytes, kTroopsMark).size(), 126u);
    EXPECT_EQ(findAll(bytes, kAbilityMark).size(), 126u);
}

TEST_F(DefaultSave, PutsTheLandmarksInOrder) {
    ASSERT_GT(layout.castleMarker, 0);
    // "CCastle" has seven letters, so the base is the first byte after the marker.
    EXPECT_EQ(layout.castleBase, layout.castleMarker + 7);
    EXPECT_EQ(findAll(bytes, text("CCastle")), layout.castleMarkers);
    EXPECT_GE(layout.castleMarker, layout.generalsEnd);
    EXPECT_EQ(layout.castleMarkers.size(), SaveBuilder::castleList().size() + 1)
        << "one per castle and anchor";

    FilePos lastOwner = 0;
    for (const auto& name : SaveBuilder::castleList()) {
        SCOPED_TRACE(name);
        const FilePos nameStart = findFirst(bytes, text(name), layout.castleBase + 1);
        EXPECT_EQ(nameStart, layout.castleNameStart.at(name));
        // The search for the tag starts 161 bytes after the end of the name, so a similar tag
        // closer to the name is passed over. The owner byte lies 21 before the tag.
        const FilePos tag = findFirst(bytes, kOwnerTag, nameStart + static_cast<FilePos>(name.size()) + 161);
        EXPECT_EQ(tag - 21, layout.castleOwnerPos.at(name));
        EXPECT_EQ(byteAt(bytes, tag - 21), builder.castle(name).owner);
        // Keeps the furthest owner position, so that one comparison below shows the anchor to lie
        // behind every castle's owner.
        lastOwner = std::max(lastOwner, tag - 21);
    }
    EXPECT_EQ(findAll(bytes, kOwnerTag).size(), SaveBuilder::castleList().size());

    EXPECT_EQ(findAll(bytes, kAnchor), std::vector<FilePos>{layout.anchorStart});
    EXPECT_GT(layout.anchorStart, lastOwner);
    // Searching from 107 bytes past the anchor has to reach the stage record's own lead-in first;
    // an earlier match would give a wrong stage position.
    EXPECT_EQ(findFirst(bytes, kLeadIn, layout.anchorStart + 107), layout.stagePos - 7);
    EXPECT_EQ(wordAt(bytes, layout.stagePos), builder.gameTime);
    EXPECT_EQ(byteAt(bytes, layout.stagePos + 12), builder.stageNumber);
    EXPECT_EQ(findAll(bytes, text("CBattle")), std::vector<FilePos>{layout.battlePos});
    EXPECT_GT(layout.battlePos, layout.stagePos + 12);
    EXPECT_EQ(layout.length, static_cast<FilePos>(bytes.size()));
}

// Filler is limited to lowercase letters and bytes from A0 up. Each header, mark and landmark the
// tests search for holds a 00, a 0A or a capital, so none fits wholly inside filler.
TEST_F(DefaultSave, FillsGapsOnlyWithBytesThatCannotStartAMark) {
    // The stretch before the first record and the tail after "CBattle" are pure filler.
    const FilePos firstRecord = layout.generals.at(127).signatureStart;
    const FilePos tail = layout.battlePos + 7;
    // Both stretches must have some length, or the loop below would pass with next to nothing
    // checked.
    ASSERT_GT(firstRecord, 16);
    ASSERT_LT(tail + 16, layout.length);
    // Walks up to the byte before the first record, then jumps to the tail, so the records and
    // landmarks between them are skipped.
    for (FilePos p = 1; p <= layout.length; p = (p + 1 == firstRecord) ? tail : p + 1) {
        const int b = byteAt(bytes, p);
        if (!((b >= 'a' && b <= 'z') || b >= 0xA0)) {
            FAIL() << "filler byte " << b << " at " << p;
        }
    }
}

TEST_F(DefaultSave, IsTheSameOnEveryBuild) {
    // Compares a fresh builder with the fixture's, so the filler may not depend on time, on
    // unseeded random numbers or on earlier builds.
    EXPECT_EQ(SaveBuilder().build(), bytes);
}

TEST(SaveBuilder, SaveSwitchesChangeOnlyWhatTheySay) {
    // Plain function pointers are enough because the lambdas capture nothing. `setUp` changes the
    // builder before the build, and `check` sees only the finished bytes and layout.
    struct Case {
        const char* what;
        void (*setUp)(SaveBuilder&);
        void (*check)(const Bytes&, const SaveLayout&);
    };
    const std::vector<Case> cases{
        {"no castle marker", [](SaveBuilder& b) { b.withCastleMarker = false; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_TRUE(findAll(bytes, text("CCastle")).empty());
             EXPECT_EQ(l.castleMarker, 0);
             // Castle names are still written and recorded without the marker, so only the
             // landmark is gone.
             EXPECT_GT(l.castleNameStart.at("Kyoto"), 0);
         }},
        {"one marker for the section", [](SaveBuilder& b) { b.castleMarkerPerRecord = false; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_EQ(findAll(bytes, text("CCastle")), std::vector<FilePos>{l.castleMarker});
             EXPECT_LT(l.castleMarker, l.castleNameStart.at("Totsusaka"));
         }},
        {"no anchor", [](SaveBuilder& b) { b.withAnchor = false; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_TRUE(findAll(bytes, kAnchor).empty());
             EXPECT_EQ(l.anchorStart, 0);
             EXPECT_GT(l.stagePos, 0);
         }},
        {"no stage record", [](SaveBuilder& b) { b.withStageRecord = false; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_EQ(l.stagePos, 0);
             EXPECT_EQ(findFirst(bytes, kLeadIn, l.anchorStart + 107), 0);
             EXPECT_GT(l.battlePos, 0);
         }},
        {"no battle", [](SaveBuilder& b) { b.withBattle = false; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_TRUE(findAll(bytes, text("CBattle")).empty());
             EXPECT_EQ(l.battlePos, 0);
         }},
        {"decoy lead-in", [](SaveBuilder& b) { b.leadInDecoyAt = 60; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_EQ(l.leadInDecoy, l.anchorStart + 60);
             // The anchor's text is 11 bytes long, so a search from right behind it meets the
             // decoy at + 60, while the search from + 107 below passes it and finds the real
             // lead-in.
             EXPECT_EQ(findFirst(bytes, kLeadIn, l.anchorStart + 11), l.leadInDecoy);
             EXPECT_EQ(findFirst(bytes, kLeadIn, l.anchorStart + 107), l.stagePos - 7);
         }},
        {"battle before the stage", [](SaveBuilder& b) { b.battleBeforeStage = true; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_EQ(findAll(bytes, text("CBattle")), std::vector<FilePos>{l.battlePos});
             // The battle has to lie inside the stretch searched for the lead-in, between its
             // start at + 107 and the lead-in itself.
             EXPECT_GE(l.battlePos, l.anchorStart + 107);
             EXPECT_LT(l.battlePos, l.stagePos - 7);
         }},
        {"bytes before the castles", [](SaveBuilder& b) { b.beforeCastles = "CCastle"; },
         [](const Bytes& bytes, const SaveLayout& l) {
             // The inserted text stands where the records end, ahead of the section's own marker,
             // and so becomes the first match in the file.
             EXPECT_EQ(findFirst(bytes, text("CCastle"), 1), l.generalsEnd);
         }},
        {"truncated", [](SaveBuilder& b) { b.truncateTo = 1000; },
         [](const Bytes& bytes, const SaveLayout& l) {
             EXPECT_EQ(bytes.size(), 1000u);
             EXPECT_EQ(l.length, 1000);
         }},
        {"decoy owner tag", [](SaveBuilder& b) { b.castle("Osaka").afterName = std::string("xxKU\0yy", 7); },
         [](const Bytes& bytes, const SaveLayout& l) {
             const FilePos name = l.castleNameStart.at("Osaka");
             // "Osaka" is 5 bytes and "xx" 2, so the decoy stands 7 after the name's start. The
             // next search begins 161 past the name's end and reaches the real tag, 21 bytes after
             // the owner.
             EXPECT_EQ(findFirst(bytes, kOwnerTag, name), name + 5 + 2);
             EXPECT_EQ(findFirst(bytes, kOwnerTag, name + 5 + 161), l.castleOwnerPos.at("Osaka") + 21);
         }},
        {"order and omission",
         [](SaveBuilder& b) {
             b.order = {25, 127, 1};
         },
         [](const Bytes& bytes, const SaveLayout& l) {
             ASSERT_EQ(l.generals.size(), 3u);
             EXPECT_LT(l.generals.at(25).signatureStart, l.generals.at(127).signatureStart);
             EXPECT_LT(l.generals.at(127).signatureStart, l.generals.at(1).signatureStart);
             // Three records but only two common headers: the third belongs to the leader, whose
             // record opens with 6F 6E.
             EXPECT_EQ(findAll(bytes, kHeader).size(), 2u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new builder, so no switch carries over to the next one.
        SaveBuilder builder;
        c.setUp(builder);
        SaveLayout layout;
        const Bytes bytes = builder.build(&layout);
        c.check(bytes, layout);
    }
}

TEST(SaveBuilder, LeavesOutTheBlocksAGeneralIsBuiltWithout) {
    SaveBuilder builder;
    builder.general(25).withTroopsBlock = false;
    builder.general(20).withAbilityBlock = false;
    SaveLayout layout;
    const Bytes bytes = builder.build(&layout);

    const auto& noTroops = layout.generals.at(25);
    EXPECT_EQ(noTroops.troopsPos, 0);
    // The scan has to stop at the next record's header. Had the record been too short, a start at
    // + 72 would already lie past that header and find the next general's mark.
    EXPECT_EQ(scanFor(bytes, kTroopsMark, noTroops.recordPos + 72), 0);

    const auto& noAbilities = layout.generals.at(20);
    EXPECT_GT(noAbilities.troopsPos, 0);
    EXPECT_EQ(noAbilities.abilityPos, 0);
    EXPECT_EQ(scanFor(bytes, kAbilityMark, noAbilities.troopsPos + 80), 0);
    // One less than the full 126 for each kind of mark: leaving out a block affects only the
    // general it was set for.
    EXPECT_EQ(findAll(bytes, kTroopsMark).size(), 125u);
    EXPECT_EQ(findAll(bytes, kAbilityMark).size(), 125u);
}

TEST(SaveBuilder, StoresExtremeFieldValuesWithoutFormingMarks) {
    SaveBuilder builder;
    BuiltGeneral& g = builder.general(127);
    g.men = -1;
    g.horses = 1;
    g.muskets = 0;
    // With leadership and birthYear also 1, the block holds 01 00 at base + 12 and 01 01 at + 16.
    // If the two bytes between were both 00, that would be a complete troops mark, nine bytes
    // ahead of the real one at + 21.
    g.armyType = 1;
    g.leadership = 1;
    g.birthYear = 1;
    g.alive = 0;
    g.joined = 1;
    g.captainCount = 1;
    // These six values differ from the troops mark only in the last, which would have to be 01.
    g.captainKeys = {1, 0, 0, 0, 0, 0};
    g.outlook = {0, 0, 0, 0, 0, 0, 0, 0};
    g.realhold = {1, 0, 0, 0, 0, 0, 0, 0};
    SaveLayout layout;
    const Bytes bytes = builder.build(&layout);
    const auto& w = layout.generals.at(127);
    EXPECT_EQ(scanFor(bytes, kTroopsMark, w.recordPos + 72), w.troopsPos + 21);
    EXPECT_EQ(scanFor(bytes, kAbilityMark, w.troopsPos + 80), w.abilityPos - 8);
    EXPECT_EQ(wordAt(bytes, w.troopsPos), -1);
    // Counts over the whole file, so a false mark formed anywhere by these values shows up as a
    // 127th.
    EXPECT_EQ(findAll(bytes, kTroopsMark).size(), 126u);
    EXPECT_EQ(findAll(bytes, kAbilityMark).size(), 126u);
}

TEST(TempFile, WritesTheSaveAndRemovesItsFolder) {
    // Kept outside the inner scope because the path is needed after the TempFile is gone.
    std::filesystem::path folder;
    {
        TempFile file;
        folder = std::filesystem::path(file.path()).parent_path();
        SaveBuilder builder;
        const SaveLayout layout = builder.writeTo(file.path());
        EXPECT_EQ(file.read(), builder.build());
        EXPECT_EQ(static_cast<FilePos>(file.read().size()), layout.length);
        // Made while the first is still alive, so two files in use at once must not share a path.
        TempFile other;
        EXPECT_NE(other.path(), file.path());
    }
    // Checked after the scope has ended: the destructor has to remove the folder itself and not
    // just the save in it.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace tv::test
