// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/castle.h"
#include "engine/general_writer.h"
#include "engine/roster_edit.h"
#include "engine/roster_reader.h"
#include "testing/save_builder.h"
#include "tests/support/refused_apply.h"

namespace tv {
namespace {

using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

// Copies the whole string, embedded zeros included, because the lengths come from the std::string
// and not from a terminator. kLeadIn depends on this: it holds zero bytes that must reach the
// file.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}
std::string filler(int count) {
    return std::string(static_cast<std::size_t>(count), 'z');
}
// Positions in these tests count from 1, so a text's length is also the position of its last
// character, and endOf(text) + 1 is where the next appended piece starts.
FilePos endOf(const std::string& text) {
    return static_cast<FilePos>(text.size());
}

// The explicit length of 7 is needed because the literal contains zero bytes. Built from the
// pointer alone, the string would end right after the "a" and match far too much.
const std::string kLeadIn("a\0\0bc\0\0", 7);
const std::string kAnchor = "Asai-Castle";

// The start of the last "CCastle" after `after` and before `before`, or 0.
FilePos lastMarkerBetween(const SaveLayout& layout, FilePos after, FilePos before) {
    // 0 can mean "none" because positions start at 1. Both bounds are exclusive. The loop keeps
    // overwriting its result, so it returns the last match in list order, which is the highest
    // position as long as castleMarkers is ascending.
    FilePos last = 0;
    for (const FilePos marker : layout.castleMarkers) {
        if (marker > after && marker < before) {
            last = marker;
        }
    }
    return last;
}

TEST(StageRecord, FindsTheFirstLeadInOrStopsAtTheBattleMarker) {
    struct Case {
        const char* label;
        std::string text;
        FilePos start;
        FilePos expected;
    };
    // The first lead-in covers positions 6 to 12 and the second 16 to 22. The search returns the
    // position just after a lead-in, hence 13 from a start at 1. A start at 7 is already inside
    // the first lead-in, so only the second one matches and the result is 23.
    const std::string twoLeadIns = filler(5) + kLeadIn + filler(3) + kLeadIn + filler(20);
    const Case cases[] = {
        {"lead-in after filler", twoLeadIns, 1, 13},
        {"a lead-in before the start is not seen", twoLeadIns, 7, 23},
        {"battle marker first", filler(3) + "CBattle" + kLeadIn + filler(20), 1, 0},
        {"battle marker right at the start", "CBattle" + kLeadIn + filler(20), 1, 0},
    };
    // In both battle marker cases a complete lead-in follows the marker, so a result of 0 shows
    // that the search stopped at the marker and did not merely run out of lead-ins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFile file;
        file.write(bytesOf(c.text));
        SaveFile save(file.path());
        SilentObserver silent;
        EXPECT_EQ(findStageRecord(save, c.start, silent), c.expected);
    }
}

TEST(StageRecord, RunsIntoTheEndOfFileWithoutLeadInOrBattle) {
    TempFile file;
    // The text ends in six of the marker's seven letters. A partial marker at the very end must
    // not count as the battle marker, so the search throws and does not return 0.
    file.write(bytesOf(filler(40) + "CBattl"));
    SaveFile save(file.path());
    SilentObserver silent;
    EXPECT_THROW(findStageRecord(save, 1, silent), EndOfFileError);
}

TEST(StageRecord, ReadsTheStoredTimeAndNumber) {
    SaveBuilder builder;
    // A negative time checks that the stored word is read as signed: the same 16 bits, 0xFED4,
    // would be 65236 if they were read as unsigned.
    builder.gameTime = -300;
    builder.stageNumber = 7;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    SaveFile save(file.path());

    const StageValues values = readStage(save, layout.stagePos);
    EXPECT_EQ(values.time, -300);
    EXPECT_EQ(values.number, 7);
}

TEST(StageWrite, WritesOnlyTheFieldsThatAreSet) {
    struct Case {
        const char* label;
        std::optional<std::int16_t> time;
        std::optional<std::uint8_t> number;
    };
    // The -2 case is stored as FE FF and 0x1234 as 34 12, so a swapped byte order or a lost sign
    // shows up. The "neither" case must leave the file exactly as it was.
    const Case cases[] = {
        {"time only", std::int16_t{-2}, std::nullopt},
        {"number only", std::nullopt, std::uint8_t{6}},
        {"both", std::int16_t{0x1234}, std::uint8_t{8}},
        {"neither", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveBuilder builder;
        builder.gameTime = 3;
        builder.stageNumber = 1;
        TempFile file;
        const SaveLayout layout = builder.writeTo(file.path());
        // The expectation starts from the file as the builder wrote it. Only the bytes of the
        // fields that are set get patched below, so a write anywhere else in the save fails the
        // comparison too.
        std::vector<std::uint8_t> expected = file.read();
        {
            // The inner scope ends the SaveFile's life before the file is read back through the
            // TempFile.
            SaveFile save(file.path());
            writeStage(save, layout.stagePos, c.time, c.number);
            save.close();
        }
        // stagePos counts from 1 and is the position of the time word's first byte, while the
        // vector counts from 0.
        const auto index = static_cast<std::size_t>(layout.stagePos - 1);
        if (c.time) {
            // The time is stored low byte first, directly at stagePos. The stage number is a
            // single byte kStageNumberOffset further on.
            expected[index] = static_cast<std::uint8_t>(*c.time & 0xFF);
            expected[index + 1] = static_cast<std::uint8_t>((*c.time >> 8) & 0xFF);
        }
        if (c.number) {
            expected[index + kStageNumberOffset] = *c.number;
        }
        EXPECT_EQ(file.read(), expected);
    }
}

// A save cut right before the campaign byte: the time word still fits, the stage does not.
TEST(StageWrite, ACutRecordGetsNeitherFieldWhenTheStageDoesNotFit) {
    // An uncut save is written first just to learn where the record starts. The cut comes after
    // that position, so stagePos stays valid for the shortened files.
    SaveBuilder builder;
    TempFile full;
    const FilePos stagePos = builder.writeTo(full.path()).stagePos;
    // The last byte kept is the one right before the stage byte. The size check further down,
    // stagePos + 11, puts the stage byte at stagePos + 12, so twelve bytes of the record remain.
    builder.truncateTo = stagePos + kStageNumberOffset - 1;
    struct Case {
        const char* label;
        std::optional<std::uint8_t> number;
        bool written;
    };
    // Both rows ask for the same time. Adding a stage number that does not fit must hold back the
    // time as well, so the whole record has to be checked before the time word is written.
    const Case cases[] = {
        {"time and stage", std::uint8_t{5}, false},
        {"time alone", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFile file;
        builder.writeTo(file.path());
        std::vector<std::uint8_t> expected = file.read();
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(stagePos + 11));
        {
            SaveFile save(file.path());
            if (c.written) {
                writeStage(save, stagePos, std::int16_t{0x0102}, c.number);
                expected[static_cast<std::size_t>(stagePos - 1)] = 0x02;
                expected[static_cast<std::size_t>(stagePos)] = 0x01;
            } else {
                // Nothing in expected is patched on this path, so the comparisons below prove that
                // the refused call left the time word alone.
                EXPECT_THROW(writeStage(save, stagePos, std::int16_t{0x0102}, c.number), EngineError);
            }
            save.close();
        }
        const std::vector<std::uint8_t> after = file.read();
        // The record from its time word to the cut first, for a readable failure; then every byte.
        const auto record = static_cast<std::ptrdiff_t>(kStageNumberOffset);
        // The parentheses matter: they select the constructor that copies an iterator range. With
        // braces the vector would hold the two iterators themselves.
        EXPECT_EQ(std::vector(after.end() - record, after.end()),
                  std::vector(expected.end() - record, expected.end()));
        EXPECT_TRUE(after == expected);
    }
}

// The save cut at every offset of the stage record, from right after its lead-in to its whole length:
// the generals before it stay readable, the open finds the record but shows no values while the stage
// byte is cut off, and no apply writes either stage field into it.
TEST(StageWrite, ARecordCutAtAnyOffsetIsNeverWrittenAndTheGeneralsStayReadable) {
    constexpr std::uint8_t kGeneral = 125;
    SaveBuilder builder;
    SaveLayout full;
    // Builds the uncut save in memory for its layout alone. The positions of the general and of
    // the record hold for every shortened save below, because the cut only removes bytes from the
    // record on.
    builder.build(&full);
    const FilePos stagePos = full.stagePos;
    const FilePos troops = full.generals.at(kGeneral).troopsPos;
    // The stage byte is the last one the record needs, so its length is the stage byte's offset
    // plus one, 13 bytes.
    constexpr int kRecordLength = kStageNumberOffset + 1;
    // With 0 bytes kept the file ends right after the lead-in, and with kRecordLength kept nothing
    // the record needs is lost. Both ends are included, which makes 14 cuts.
    for (int kept = 0; kept <= kRecordLength; ++kept) {
        SCOPED_TRACE("the record's first " + std::to_string(kept) + " bytes kept");
        const bool whole = kept == kRecordLength;
        builder.truncateTo = stagePos - 1 + kept;
        TempFile file;
        builder.writeTo(file.path());
        const std::vector<std::uint8_t> cut = file.read();
        // Confirms that the builder cut where intended. Otherwise the cases below would test some
        // other offset than the one named in the trace.
        ASSERT_EQ(cut.size(), static_cast<std::size_t>(stagePos - 1 + kept));
        SilentObserver silent;

        const RosterReading roster = readWholeRoster(file.path(), silent);
        for (const RosterRecord& record : roster.generals) {
            EXPECT_TRUE(rosterOutcome(record).found) << record.row->name;
        }
        // The position comes from the lead-in in front of the record, so it is found even when no
        // byte of the record itself is left. The values need the whole record, and are absent even
        // when the time word alone could be read.
        const StageAtOpen atOpen = findStageAtOpen(file.path(), silent);
        EXPECT_EQ(atOpen.stagePos, stagePos);
        EXPECT_EQ(atOpen.values.has_value(), whole);

        // Straight to the record: both fields only when the stage byte is there, the time alone
        // when its word is.
        for (const bool withNumber : {true, false}) {
            SCOPED_TRACE(withNumber ? "time and stage" : "time alone");
            // The time word takes the record's first two bytes, so the time alone fits from kept
            // == 2 on. With the stage number all 13 bytes are needed: at kept == 12 the pair is
            // still refused although the time would fit.
            const bool fits = withNumber ? whole : kept >= 2;
            {
                SaveFile save(file.path());
                if (fits) {
                    writeStage(save, stagePos, std::int16_t{0x0102},
                               withNumber ? std::optional<std::uint8_t>(5) : std::nullopt);
                } else {
                    EXPECT_THROW(writeStage(save, stagePos, std::int16_t{0x0102},
                                            withNumber ? std::optional<std::uint8_t>(5) : std::nullopt),
                                 EngineError);
                }
                save.close();
            }
            if (!fits) {
                EXPECT_TRUE(file.read() == cut) << "a stage field was written";
            }
            // Puts the cut save back, since a write that fitted has changed it and the next round
            // needs the same starting point.
            file.write(cut);
        }

        // An apply with the position the open found refuses before any byte; one that searches for
        // the record keeps the general's writes and leaves the stage alone.
        for (const bool known : {true, false}) {
            SCOPED_TRACE(known ? "position known" : "position searched");
            ApplyRequest r;
            r.path = file.path();
            r.troopsPos = troops;
            r.abilityPos = full.generals.at(kGeneral).abilityPos;
            r.values[FieldId::Men] = 0x0403;
            // 0 stands for "position not known" and makes the apply look for the record itself,
            // after it has written the general's fields.
            r.stagePos = known ? atOpen.stagePos : 0;
            r.gameTime = 0x0102;
            r.stageNumber = 5;
            std::vector<std::uint8_t> expected = cut;
            // A whole record gets the general's men and both stage fields. A cut record whose
            // position is known gets nothing, and one that must be searched for gets the men only.
            // Men 0x0403 is stored as 03 04.
            if (whole || !known) {
                expected[static_cast<std::size_t>(troops - 1)] = 0x03;
                expected[static_cast<std::size_t>(troops)] = 0x04;
            }
            if (whole) {
                expected[static_cast<std::size_t>(stagePos - 1)] = 0x02;
                expected[static_cast<std::size_t>(stagePos)] = 0x01;
                expected[static_cast<std::size_t>(stagePos - 1) + std::size_t{kStageNumberOffset}] = 5;
                EXPECT_EQ(applyGeneralRecord(r, silent).outcome, ApplyOutcome::WrittenWithStage);
            } else if (known) {
                test::expectRefusedBeforeItsFirstByte(r, silent);
            } else {
                try {
                    applyGeneralRecord(r, silent);
                    // ADD_FAILURE records the failure without leaving the test, so the remaining
                    // cuts are still tried.
                    ADD_FAILURE() << "applied into a cut stage record";
                } catch (const ApplyInterrupted& e) {
                    EXPECT_NE(std::string(e.what()).find("runs past the end"), std::string::npos) << e.what();
                }
            }
            EXPECT_TRUE(file.read() == expected);
            file.write(cut);
        }
    }
}

// The apply command leaves the file just after its last write and scans on from the base.
TEST(StageLocate, ContinuesFromTheCastleOwnerOrTheTroopsBlock) {
    SaveBuilder builder;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    {
        SCOPED_TRACE("from the castle owner byte");
        const FilePos ownerPos = layout.castleOwnerPos.at("Gifu");
        SaveFile save(file.path());
        // The real write matters here, because it leaves the file position just after the owner
        // byte, which is where the search takes its first look.
        writeCastleOwner(save, ownerPos, 3);
        FilePos castleBase = layout.castleBase;
        SilentObserver silent;
        EXPECT_EQ(locateStageRecord(save, ownerPos, castleBase, silent), layout.stagePos);
        // castleBase is both input and output: each castle marker passed moves it to the byte
        // after the marker's seven letters. The last marker before the anchor therefore decides
        // its final value.
        const FilePos marker = lastMarkerBetween(layout, ownerPos, layout.anchorStart);
        ASSERT_NE(marker, 0);  // the anchor's record opens with its own marker
        EXPECT_EQ(castleBase, marker + 7);
    }
    {
        SCOPED_TRACE("from the troops block, passing the castle markers");
        const FilePos troops = layout.generals.begin()->second.troopsPos;
        SaveFile save(file.path());
        // Stands in for the last write of an apply to the general's troops block. It sets the file
        // position, which the search reads from before it goes on from troops.
        save.writeByte(troops + 25, 1);
        FilePos castleBase = 0;
        SilentObserver silent;
        EXPECT_EQ(locateStageRecord(save, troops, castleBase, silent), layout.stagePos);
        EXPECT_EQ(castleBase, lastMarkerBetween(layout, troops, layout.anchorStart) + 7);
        // Starting from the troops block, the search passes the castle section's markers, so the
        // base may end up beyond the builder's own castleBase but never before it.
        EXPECT_GE(castleBase, layout.castleBase);
    }
}

TEST(StageLocate, FindsTheRecordOrGivesZeroOnBuilderSaves) {
    struct Case {
        const char* label;
        std::optional<int> decoyAt;
        bool battleBeforeStage;
        bool withAnchor;
        bool found;
    };
    // The anchor text is 11 characters long, so a decoy at 11 touches its end. One at 99 covers
    // offsets 99 to 105 and stays short of 107, where the lead-in search begins. Neither may be
    // taken for the record.
    const Case cases[] = {
        {"lead-in decoy right after the anchor", 11, false, true, true},
        {"lead-in decoy just before anchor + 107", 99, false, true, true},
        {"battle marker between anchor and record", std::nullopt, true, true, false},
        {"battle marker before any anchor", std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveBuilder builder;
        builder.leadInDecoyAt = c.decoyAt;
        builder.battleBeforeStage = c.battleBeforeStage;
        builder.withAnchor = c.withAnchor;
        TempFile file;
        const SaveLayout layout = builder.writeTo(file.path());
        const FilePos base = layout.castleOwnerPos.at("Warrior");
        SaveFile save(file.path());
        // Puts the file where a one-byte owner write at base would have left it, without writing
        // anything.
        save.seekTo(base + 1);
        FilePos castleBase = layout.castleBase;
        SilentObserver silent;
        EXPECT_EQ(locateStageRecord(save, base, castleBase, silent), c.found ? layout.stagePos : 0);
    }
}

// Hand-made stretch: "CCastle" at 1, filler, the anchor at 31, a lead-in decoy, the record, "CBattle".
struct StageStretch {
    std::string text;
    FilePos anchor = 0;
    FilePos record = 0;
};
StageStretch stageStretch() {
    // The pieces are appended in file order and positions are taken from the length so far.
    // "CCastle" covers 1 to 7 and the filler 8 to 30, so the anchor starts at 31.
    StageStretch s;
    s.text = "CCastle" + filler(23);
    s.anchor = endOf(s.text) + 1;
    // Eleven anchor letters and 111 filler bytes put the real lead-in at 153 to 159, well past
    // anchor + 107.
    s.text += kAnchor + filler(96 + 15) + kLeadIn;
    // A lead-in one byte short of anchor + 107 must not be seen.
    s.text.replace(static_cast<std::size_t>(s.anchor - 1 + kAnchorToLeadIn - 1), kLeadIn.size(), kLeadIn);
    // The decoy replaced as many bytes as it has itself, so later positions did not shift and the
    // record starts at 160. The 13 filler bytes after it place "CBattle" at record + 13, or 173.
    s.record = endOf(s.text) + 1;
    s.text += filler(13) + "CBattle" + filler(10);
    return s;
}

TEST(StageLocate, ReadsTheFirstWindowAtTheCurrentPosition) {
    const StageStretch s = stageStretch();
    struct Case {
        const char* label;
        FilePos current;
        FilePos base;
        FilePos record;
        FilePos castleBase;
    };
    // Base 10 lies past the only castle marker, at 1, so the base moves only when the first window
    // reads that marker: 1 + 7 gives 8. In the second case the base lies past the anchor, which
    // only the first window can still catch. In the last one the battle marker ends the search,
    // although a scan from 10 would have met the anchor.
    const Case cases[] = {
        {"scan from base", 2, 10, s.record, 0},
        {"first window is the anchor, base beyond it", s.anchor, s.anchor + 50, s.record, 0},
        {"first window is a castle marker", 1, 10, s.record, 8},
        {"first window is the battle marker", s.record + 13, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFile file;
        file.write(bytesOf(s.text));
        SaveFile save(file.path());
        save.seekTo(c.current);
        FilePos castleBase = 0;
        SilentObserver silent;
        EXPECT_EQ(locateStageRecord(save, c.base, castleBase, silent), c.record);
        EXPECT_EQ(castleBase, c.castleBase);
    }
}

TEST(StageLocate, CastleMarkersPassedMoveTheBaseEvenWhenTheBattleMarkerComesFirst) {
    // The castle markers start at 6 and 18, the battle marker at 30 and the anchor at 42. An
    // anchor behind the battle marker must not be used, so the result is 0.
    const std::string text = filler(5) + "CCastle" + filler(5) + "CCastle" + filler(5) + "CBattle" +
                             filler(5) + kAnchor + filler(150);
    TempFile file;
    file.write(bytesOf(text));
    SaveFile save(file.path());
    save.seekTo(2);
    // Starts from a value that no marker here could produce, so the check below proves that the
    // base was really set, to 25.
    FilePos castleBase = 99;
    SilentObserver silent;
    EXPECT_EQ(locateStageRecord(save, 1, castleBase, silent), 0);
    EXPECT_EQ(castleBase, 18 + 7);
}

TEST(StageLocate, RunsIntoTheEndOfFileWithoutAnchorOrBattle) {
    TempFile file;
    // Nothing but filler: with no battle marker to end the search it throws, so callers can tell a
    // file that ran out from a search that was stopped.
    file.write(bytesOf(filler(60)));
    SaveFile save(file.path());
    FilePos castleBase = 0;
    SilentObserver silent;
    EXPECT_THROW(locateStageRecord(save, 1, castleBase, silent), EndOfFileError);
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// At open the window shows the stage record an apply would write: on each layout the search from the
// first byte lands exactly where the apply's own search (from a general's troops block) does. A file
// with neither the stage record nor a castle marker does not look like a save.
TEST(StageAtOpen, FindsThePositionAnApplyFinds) {
    // Each case starts from the same builder, and arrange changes only what the label names.
    // looksLikeSave defaults to true, so only the cases lacking every sign of a save spell it out.
    struct Case {
        const char* label;
        std::function<void(SaveBuilder&)> arrange;
        bool found;
        bool looksLikeSave = true;
    };
    const std::vector<Case> cases{
        {"the default save", [](SaveBuilder&) {}, true},
        {"one marker for the whole castle section", [](SaveBuilder& b) { b.castleMarkerPerRecord = false; },
         true},
        // The game saved more in front: the castle section and the stage record move back.
        {"castle section moved back", [](SaveBuilder& b) { b.beforeCastles = std::string(5000, 'q'); }, true},
        {"lead-in decoy before anchor + 107", [](SaveBuilder& b) { b.leadInDecoyAt = 60; }, true},
        {"battle marker before the record", [](SaveBuilder& b) { b.battleBeforeStage = true; }, false},
        {"no anchor", [](SaveBuilder& b) { b.withAnchor = false; }, false},
        {"no anchor and no battle marker",
         [](SaveBuilder& b) {
             // Without a battle marker nothing stops the search before the end of the file. The
             // open has to report that as "not found", while the apply's own search may throw,
             // which is why the call below is wrapped in a try.
             b.withAnchor = false;
             b.withBattle = false;
         },
         false},
        {"no castle marker", [](SaveBuilder& b) { b.withCastleMarker = false; }, true},
        // The anchor search stops before the castles; they are looked for once more.
        {"battle marker before the castles", [](SaveBuilder& b) { b.beforeCastles = "CBattle"; }, false},
        {"neither castle marker nor anchor",
         [](SaveBuilder& b) {
             b.withCastleMarker = false;
             b.withAnchor = false;
         },
         false, false},
        {"neither, and the battle marker first",
         [](SaveBuilder& b) {
             b.withCastleMarker = false;
             b.battleBeforeStage = true;
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveBuilder builder;
        builder.gameTime = 1570;
        builder.stageNumber = 6;
        c.arrange(builder);
        TempFile file;
        const SaveLayout layout = builder.writeTo(file.path());
        SilentObserver silent;
        const StageAtOpen atOpen = findStageAtOpen(file.path(), silent);
        // The hash must describe the file as it was opened, so it is compared here, before the
        // write below changes the content.
        EXPECT_EQ(atOpen.contentHash, SaveFile(file.path()).contentHash());

        // The apply's search after a general's writes, as the apply command runs it.
        SaveFile save(file.path());
        const FilePos troops = layout.generals.begin()->second.troopsPos;
        save.writeByte(troops + 25, 1);
        FilePos castleBase = 0;
        FilePos byApply = 0;
        try {
            byApply = locateStageRecord(save, troops, castleBase, silent);
        } catch (const EndOfFileError&) {
            // Running into the end of the file counts as not found, so both searches can be
            // compared through one value.
            byApply = 0;
        }
        // The first check holds the two searches to each other, the second holds them to the
        // builder's layout. Without the second, both could agree on the same wrong place.
        EXPECT_EQ(atOpen.stagePos, byApply);
        EXPECT_EQ(atOpen.stagePos, c.found ? layout.stagePos : 0);
        EXPECT_EQ(atOpen.looksLikeSave, c.looksLikeSave);
        if (c.found) {
            ASSERT_TRUE(atOpen.values.has_value());
            EXPECT_EQ(atOpen.values->time, 1570);
            EXPECT_EQ(atOpen.values->number, 6);
        } else {
            EXPECT_FALSE(atOpen.values.has_value());
        }
    }
}

TEST(StageAtOpen, AFileThatCannotBeOpenedIsAnErrorNotAMiss) {
    SilentObserver silent;
    // A missing file must not come back as a result with stagePos 0, which would look like a
    // readable file that has no stage record.
    EXPECT_THROW(findStageAtOpen("/nonexistent/x.sav", silent), EngineError);
}

}  // namespace
}  // namespace tv
