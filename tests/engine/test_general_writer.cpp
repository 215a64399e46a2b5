// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/general_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/apply_plan.h"
#include "engine/general_reader.h"
#include "testing/save_builder.h"
#include "tests/support/refused_apply.h"

namespace tv {
namespace {

using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

using Bytes = std::vector<std::uint8_t>;

// Positions are 1-based throughout these tests: position 1 is bytes[0], so one is taken off here.
// at() throws for position 0 and for one past the end, so a wrong offset in an expectation fails
// the test instead of touching other memory.
void putByte(Bytes& bytes, FilePos pos, std::uint8_t value) {
    bytes.at(static_cast<std::size_t>(pos - 1)) = value;
}
// Words are stored low byte first. Going through uint16_t gives the two's complement bits, so the
// shift brings in no sign: -1 becomes FF FF, 32767 becomes FF 7F and -32768 becomes 00 80.
void putWord(Bytes& bytes, FilePos pos, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    putByte(bytes, pos, static_cast<std::uint8_t>(u & 0xFF));
    putByte(bytes, pos + 1, static_cast<std::uint8_t>(u >> 8));
}

// Counts every observer call: a scan may batch its yields and progress, but a scan makes some.
struct CallCounter final : ScanObserver {
    // Adds up all four callbacks, so zero means the apply never reported to its observer, which is
    // how a test tells that no scan ran.
    long long calls = 0;
    void setProgressRange(double, double) override { ++calls; }
    void setProgress(double) override { ++calls; }
    void setProgressRun(double, double) override { ++calls; }
    void yieldToEvents() override { ++calls; }
};

// Each test starts from a freshly built save on disk, the builder's own positions in it and its
// bytes before any apply. A test shapes baseRequest(), runs applyGeneralRecord and compares the
// whole file with `original`, or the listed writes with positions worked out from `at` and
// `layout`. Those positions come from the builder and not from the reader, so a writer and a
// reader that agreed on a wrong place would still fail.
class GeneralWriter : public ::testing::Test {
protected:
    // Key of this general in both the builder and the layout's map of generals.
    static constexpr std::uint8_t kUesugi = 25;

    // The general is stored dead because a plain request writes alive as 1: the apply then changes
    // a byte for certain, and a test that expects an untouched file would notice it. The snapshot
    // has to be taken after writeTo, which fills the file.
    void SetUp() override {
        builder.general(kUesugi).alive = 0;
        layout = builder.writeTo(file.path());
        original = file.read();
        at = layout.generals.at(kUesugi);
    }

    // The request a read of the Uesugi general in roster mode leaves behind, with no box filled.
    ApplyRequest baseRequest() const { return applyRequestFor(file.path(), at); }

    SaveBuilder builder;
    TempFile file;
    SaveLayout layout;
    test::GeneralLayout at;
    // The file as built; expected contents start as a copy of it, so a byte written by mistake
    // shows up as a difference.
    Bytes original;
    SilentObserver observer;
};

// Fills every box at once, predicts the whole file byte by byte from the original and compares all
// of it. The same table of values then serves to check what the reader gives back.
TEST_F(GeneralWriter, WritesEveryFieldAndNothingElse) {
    ApplyRequest r = baseRequest();
    r.joinPlayer = true;
    r.otherClan = true;
    // Words get -1 and both ends of their range, and leadership gets the largest byte. The outlook
    // and realhold values, 1 to 15 and a closing 0, all differ, so two of these fields swapped by
    // the writer cannot go unseen.
    const std::pair<FieldId, int> values[] = {
        {FieldId::Men, -1},       {FieldId::Horses, 32767},   {FieldId::Muskets, -32768},
        {FieldId::ArmyType, 3},   {FieldId::Leadership, 255}, {FieldId::BirthYear, 1521},
        {FieldId::Fb01, 101},     {FieldId::Fb02, 102},       {FieldId::Morale, 111},
        {FieldId::Outlook0, 1},   {FieldId::Outlook1, 2},     {FieldId::Outlook2, 3},
        {FieldId::Outlook3, 4},   {FieldId::Outlook4, 5},     {FieldId::Outlook5, 6},
        {FieldId::Outlook6, 7},   {FieldId::Outlook7, 8},     {FieldId::Realhold0, 9},
        {FieldId::Realhold1, 10}, {FieldId::Realhold2, 11},   {FieldId::Realhold3, 12},
        {FieldId::Realhold4, 13}, {FieldId::Realhold5, 14},   {FieldId::Realhold6, 15},
        {FieldId::Realhold7, 0},
    };
    for (const auto& [id, value] : values) {
        r.values[id] = value;
    }
    // The owner byte needs both the clan number and its position; the number alone writes nothing,
    // as the table of cases in the next test shows.
    r.castleOwner = 5;
    r.castleOwnerPos = layout.castleOwnerPos.at("Gifu");
    r.gameTime = -2;
    r.stageNumber = 7;

    const ApplyResult result = applyGeneralRecord(r, observer);
    ASSERT_EQ(result.outcome, ApplyOutcome::WrittenWithStage);
    // The request brought no stage position, so this one was found by the search and must match
    // where the builder put the record.
    EXPECT_EQ(result.stagePos, layout.stagePos);

    const FilePos T = at.troopsPos;
    const FilePos A = at.abilityPos;
    Bytes expected = original;
    // Join the player sets the word two bytes into the record to 1.
    putWord(expected, at.recordPos + 2, 1);
    // The first four troop words lie four bytes apart and fill only two of them: T + 2 and T + 3,
    // for instance, must keep their old bytes.
    putWord(expected, T + 0, -1);
    putWord(expected, T + 4, 32767);
    putWord(expected, T + 8, -32768);
    putWord(expected, T + 12, 3);
    // Leadership is a single byte, so the birth year word follows at the odd distance 17 and
    // covers T + 17 and T + 18.
    putByte(expected, T + 16, 255);
    putWord(expected, T + 17, 1521);
    // Alive was not among the values: without a given value the request's Live choice writes 1
    // over the stored 0.
    putByte(expected, T + 25, 1);
    // The bonus word is expected only because join and other clan are both set.
    putWord(expected, T + 27, 1);
    putByte(expected, A + 1, 101);
    putByte(expected, A + 2, 102);
    putByte(expected, A + 11, 111);
    // The outlook bytes are not contiguous, hence a table of distances. Each realhold byte lies 26
    // after its outlook byte: for i = 0 they are A + 53 with 1 and A + 79 with 9, for i = 7 they
    // are A + 73 with 8 and A + 99 with 0.
    const int outlook[] = {53, 54, 56, 68, 69, 70, 72, 73};
    for (int i = 0; i < 8; ++i) {
        putByte(expected, A + outlook[i], static_cast<std::uint8_t>(i + 1));
        putByte(expected, A + outlook[i] + 26, static_cast<std::uint8_t>(i == 7 ? 0 : i + 9));
    }
    putByte(expected, layout.castleOwnerPos.at("Gifu"), 5);
    // The stage record holds the time as a signed word at its start and the campaign number as one
    // byte twelve further on.
    putWord(expected, layout.stagePos, -2);
    putByte(expected, layout.stagePos + 12, 7);
    EXPECT_EQ(file.read(), expected);
    // The returned hash must be that of the file as it now stands on disk, which is why the file
    // is opened anew to compute it.
    EXPECT_EQ(result.contentHash, SaveFile(file.path()).contentHash());

    // Read back through the reader: the values it shows are the ones written.
    ReadRequest read;
    read.path = file.path();
    // The explicit length 8 is needed because the pattern holds zero bytes: built from the literal
    // alone, the string would end after its first three bytes.
    read.pattern = std::string("\x1F\x80\x0A\x00\x00\x00\x19\x00", 8);
    read.otherClan = true;
    read.generalName = "Uesugi Kenshin";
    // Hands the position the apply reported to the reader, so the time and number below are read
    // from the place the writer claims to have used.
    read.stagePos = result.stagePos;
    RecordSink ignore;
    const ReadResult back = readGeneralRecord(read, ignore, observer);
    ASSERT_EQ(back.outcome, ReadOutcome::Found);
    for (const auto& [id, value] : values) {
        SCOPED_TRACE(fieldEntry(id).name);
        EXPECT_EQ(back.record[id], value);
    }
    EXPECT_EQ(back.joined, 1);
    ASSERT_TRUE(back.stage.has_value());
    EXPECT_EQ(back.stage->time, -2);
    EXPECT_EQ(back.stage->number, 7);
}

// Runs small requests as dry runs and compares the list of writes exactly, so both a missing write
// and an extra one fail. Alive is written in each case except when it is to come from a value and
// none was given; that request lists no write and still ends as Written.
TEST_F(GeneralWriter, WithEveryBoxEmptyWritesOnlyAliveAndTheCheckedJoinWords) {
    struct Write {
        // A 1-based position and the bytes expected there, so a word appears as two bytes, low one
        // first.
        FilePos pos;
        Bytes after;
    };
    const FilePos T = at.troopsPos;
    const FilePos R = at.recordPos;
    struct Case {
        const char* name;
        std::function<void(ApplyRequest&)> arrange;
        std::vector<Write> writes;
    };
    const std::vector<Case> cases{
        {"nothing checked: alive from Live", [](ApplyRequest&) {}, {{T + 25, {1}}}},
        {"Dead selected", [](ApplyRequest& r) { r.dead = true; }, {{T + 25, {0}}}},
        {"join in roster mode",
         [](ApplyRequest& r) { r.joinPlayer = true; },
         {{R + 2, {1, 0}}, {T + 25, {1}}}},
        {"join after a search: before the name",
         [&](ApplyRequest& r) {
             // A joined position in the request takes the place of the usual recordPos + 2: the
             // word is expected here and no longer in the record.
             r.joinedPos = at.nameStart - 17;
             r.joinPlayer = true;
         },
         {{at.nameStart - 17, {1, 0}}, {T + 25, {1}}}},
        {"other alone writes no bonus word", [](ApplyRequest& r) { r.otherClan = true; }, {{T + 25, {1}}}},
        {"join and other",
         [](ApplyRequest& r) {
             // Both flags are needed for the bonus word at T + 27; the case before this one sets
             // only the second and expects just the alive byte.
             r.joinPlayer = true;
             r.otherClan = true;
         },
         {{R + 2, {1, 0}}, {T + 25, {1}}, {T + 27, {1, 0}}}},
        {"alive from a given value",
         [](ApplyRequest& r) {
             // The value 7 shows that the given number is stored as it is and not reduced to 0 or
             // 1.
             r.aliveFromValue = true;
             r.values[FieldId::Alive] = 7;
         },
         {{T + 25, {7}}}},
        {"alive from value, none given", [](ApplyRequest& r) { r.aliveFromValue = true; }, {}},
        {"castle chosen but no owner position", [](ApplyRequest& r) { r.castleOwner = 3; }, {{T + 25, {1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyRequest r = baseRequest();
        // Dry runs let all cases share the one file, since none of them changes what the next one
        // starts from.
        r.dryRun = true;
        c.arrange(r);
        const ApplyResult result = applyGeneralRecord(r, observer);
        EXPECT_EQ(result.outcome, ApplyOutcome::Written);
        // Stops here on a different count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(result.writes.size(), c.writes.size());
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            EXPECT_EQ(result.writes[i].pos, c.writes[i].pos);
            EXPECT_EQ(result.writes[i].after, c.writes[i].after);
        }
        EXPECT_EQ(file.read(), original);  // a dry run leaves the file alone
    }
}

// An apply writes in the record's order: the troops block, its alive byte, then the abilities; a dry
// run lists the writes the same way, whichever way alive is given.
TEST_F(GeneralWriter, WritesTheTroopsThenAliveThenTheAbilities) {
    const FilePos T = at.troopsPos;
    const FilePos A = at.abilityPos;
    const std::pair<const char*, std::function<void(ApplyRequest&)>> cases[] = {
        {"alive from Live", [](ApplyRequest&) {}},
        {"alive from a given value",
         [](ApplyRequest& r) {
             r.aliveFromValue = true;
             r.values[FieldId::Alive] = 1;
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        ApplyRequest r = baseRequest();
        r.dryRun = true;
        // 1500 is 0x05DC, so the bytes listed for men are DC 05.
        r.values[FieldId::Men] = 1500;
        r.values[FieldId::Fb01] = 90;
        arrange(r);
        const ApplyResult result = applyGeneralRecord(r, observer);
        ASSERT_EQ(result.outcome, ApplyOutcome::Written);
        // One value on each side of the alive byte pins its place: men before it, Fb01 from the
        // abilities after it. A writer that put a given alive value elsewhere in the order would
        // fail the second case.
        const std::vector<std::pair<FilePos, Bytes>> expected{
            {T + 0, {0xDC, 0x05}}, {T + 25, {1}}, {A + 1, {90}}};
        ASSERT_EQ(result.writes.size(), expected.size());
        // Changes run parallel to writes: entry i of one describes entry i of the other, and the
        // loop checks that by position.
        ASSERT_EQ(result.changes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(result.writes[i].pos, expected[i].first) << "write " << i;
            EXPECT_EQ(result.writes[i].after, expected[i].second) << "write " << i;
            EXPECT_EQ(result.changes[i].pos, expected[i].first) << "change " << i;
        }
        EXPECT_EQ(file.read(), original);
    }
}

// Applies twice with one request: the first has to search for the stage, the second is given the
// position found and must not scan at all. Both starting points of the search have to lead to the
// same record.
TEST_F(GeneralWriter, LocatesTheStageOncePerFileFromTheOwnerOrTheTroops) {
    for (const bool fromOwner : {false, true}) {
        SCOPED_TRACE(fromOwner ? "from the castle owner byte" : "from the troops block");
        // Puts the built bytes back, as the previous round really wrote to the file.
        file.write(original);
        ApplyRequest r = baseRequest();
        r.stageNumber = 3;
        if (fromOwner) {
            // Only the owner's position is set, not an owner, so no owner byte is written: the
            // position serves just as the place to search from.
            r.castleOwnerPos = layout.castleOwnerPos.at("Warrior");
        }
        CallCounter first;
        const ApplyResult located = applyGeneralRecord(r, first);
        ASSERT_EQ(located.outcome, ApplyOutcome::WrittenWithStage);
        EXPECT_EQ(located.stagePos, layout.stagePos);
        EXPECT_GT(first.calls, 0);
        // The alive byte comes first in the list and the stage write last. One of the two stage
        // values was asked for, so exactly two writes are expected.
        ASSERT_EQ(located.writes.size(), 2u);
        EXPECT_EQ(located.writes[1].pos, layout.stagePos + 12);  // only the campaign byte

        r.stagePos = located.stagePos;
        // Clearing the number before asking for the time shows that each stage value is written on
        // its own, without the other.
        r.stageNumber.reset();
        r.gameTime = 9;
        CallCounter second;
        const ApplyResult known = applyGeneralRecord(r, second);
        EXPECT_EQ(known.outcome, ApplyOutcome::WrittenWithStage);
        EXPECT_EQ(second.calls, 0);
        ASSERT_EQ(known.writes.size(), 2u);
        EXPECT_EQ(known.writes[1].pos, layout.stagePos);  // only the time word
    }
}

// The record is written before the stage is searched for, so a search that fails leaves the alive
// byte changed. The caller learns this from the outcome and from a stage position of 0.
TEST_F(GeneralWriter, StageNotFoundKeepsTheEarlierWrites) {
    const std::pair<const char*, std::function<void(SaveBuilder&)>> cases[] = {
        {"no anchor before CBattle", [](SaveBuilder& b) { b.withAnchor = false; }},
        {"CBattle before the stage record", [](SaveBuilder& b) { b.battleBeforeStage = true; }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        // These saves are arranged differently from the fixture's, so the troop and ability
        // positions must come from their own layout; the ones in `at` belong to another file.
        SaveBuilder b;
        b.general(kUesugi).alive = 0;
        arrange(b);
        const SaveLayout l = b.writeTo(file.path());
        ApplyRequest r = baseRequest();
        r.troopsPos = l.generals.at(kUesugi).troopsPos;
        r.abilityPos = l.generals.at(kUesugi).abilityPos;
        r.gameTime = 5;
        const ApplyResult result = applyGeneralRecord(r, observer);
        EXPECT_EQ(result.outcome, ApplyOutcome::StageNotFound);
        EXPECT_EQ(result.stagePos, 0);
        // The general was stored dead, so a 1 at this byte proves that the earlier write reached
        // the disk. The final - 1 turns the 1-based position into an index.
        EXPECT_EQ(file.read().at(static_cast<std::size_t>(r.troopsPos + 25 - 1)), 1);
    }
}

// Checks that a refusal comes before the first byte. A changed file is an ordinary outcome, while
// a request that cannot be carried out throws EngineError; both must leave the file as it was.
TEST_F(GeneralWriter, WritesNothingWhenTheRequestOrTheFileIsWrong) {
    struct Case {
        const char* name;
        std::function<void(ApplyRequest&)> arrange;
        bool throws;
    };
    const std::vector<Case> cases{
        {"file changed since the read",
         [&](ApplyRequest& r) { r.expectedHash = SaveFile(file.path()).contentHash() + 1; }, false},
        {"byte out of range",
         [](ApplyRequest& r) {
             // Men is valid and comes earlier in the record than leadership, where 256 is one more
             // than a byte holds. Checking each value only when its turn came would already have
             // written men.
             r.values[FieldId::Men] = 5;
             r.values[FieldId::Leadership] = 256;
         },
         true},
        {"word out of range", [](ApplyRequest& r) { r.values[FieldId::BirthYear] = 40000; }, true},
        {"no general read", [](ApplyRequest& r) { r.troopsPos = 0; }, true},
        {"abilities unknown",
         [](ApplyRequest& r) {
             // Position 0 stands for not known. An ability value then has no place to go, even
             // though the troops block is known.
             r.abilityPos = 0;
             r.values[FieldId::Morale] = 1;
         },
         true},
        {"position past the end",
         [&](ApplyRequest& r) {
             // Fb01 lies one byte after abilityPos, so its position is length + 1, the first one
             // outside the file.
             r.abilityPos = layout.length;
             r.values[FieldId::Fb01] = 1;
         },
         true},
        {"stage position past the end",
         [&](ApplyRequest& r) {
             // The time word itself would still fit, at length - 5 and length - 4, yet the
             // position is refused.
             r.stagePos = layout.length - 5;
             r.gameTime = 1;
         },
         true},
        {"file gone", [&](ApplyRequest& r) { r.path = file.path() + ".gone"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyRequest r = baseRequest();  // would turn the stored Dead into Live
        c.arrange(r);
        if (c.throws) {
            EXPECT_THROW(applyGeneralRecord(r, observer), EngineError);
        } else {
            EXPECT_EQ(applyGeneralRecord(r, observer).outcome, ApplyOutcome::FileChanged);
        }
        EXPECT_EQ(file.read(), original);
    }
}

// The game saved a shorter file after the read: with no content hash to compare, the positions alone
// must stop the apply, before its first byte, where the end now cuts the field it writes last. The
// joined word goes first, to be written if the check came too late.
TEST_F(GeneralWriter, ASaveCutInsideAFieldAfterTheReadIsRefusedWithNothingWritten) {
    const FilePos T = at.troopsPos;
    struct Cut {
        const char* name;
        FilePos length;  // the field's first byte is the file's last
        // Empty for the joined word, which is written through joinPlayer and not through the table
        // of values.
        std::optional<FieldId> field;
    };
    // With 1-based positions a file of length L ends at position L. Cut to T + 4, it still holds
    // the first byte of horses and has lost the second, at T + 5.
    const Cut cuts[] = {
        {"joined word", at.recordPos + 2, std::nullopt},
        {"men", T, FieldId::Men},
        {"horses", T + 4, FieldId::Horses},
        {"muskets", T + 8, FieldId::Muskets},
        {"army type", T + 12, FieldId::ArmyType},
        {"birth year", T + 17, FieldId::BirthYear},
        {"bonus joined word", T + 27, FieldId::BonusJoined},
        // A byte cannot be cut inside: the last field of the record just past the end.
        {"realhold7", at.abilityPos + 98, FieldId::Realhold7},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        const Bytes cut(original.begin(), original.begin() + c.length);
        file.write(cut);
        ApplyRequest r = baseRequest();
        r.joinPlayer = true;
        r.aliveFromValue = true;  // no alive write after the field
        // The bonus word is not asked for as a value: it follows from other clan together with the
        // join set above. An empty field compares unequal here and is passed over by the branch
        // below too.
        if (c.field == FieldId::BonusJoined) {
            r.otherClan = true;
        } else if (c.field) {
            r.values[*c.field] = 1;
        }
        test::expectRefusedBeforeItsFirstByte(r, observer);
        EXPECT_TRUE(file.read() == cut) << "a byte was written";
    }
}

// The seam every apply goes through: the target a read returns and the player's edits make the request.
TEST_F(GeneralWriter, ThePlanWritesTheEditsWhereTheReadFoundTheRecordAndOnlyInThatContent) {
    ReadRequest read;
    read.path = file.path();
    read.pattern = std::string("\x1F\x80\x0A\x00\x00\x00\x19\x00", 8);
    read.otherClan = true;
    RecordSink ignore;
    std::optional<RecordTarget> target = recordTarget(readGeneralRecord(read, ignore, observer), true);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->troopsPos, at.troopsPos);
    EXPECT_EQ(target->joinedPos, at.recordPos + 2);
    // Marks the general as another clan's, which together with the join adds the bonus word
    // expected further down.
    target->otherClan = true;
    ApplyEdits edits;
    edits.values[FieldId::Men] = 900;
    edits.values[FieldId::Morale] = 12;
    edits.joinPlayer = true;
    edits.castleOwner = 3;  // no castle placed: no owner written

    ASSERT_EQ(applyGeneralRecord(planApply(file.path(), target, edits, {}), observer).outcome,
              ApplyOutcome::Written);
    Bytes expected = original;
    putWord(expected, at.troopsPos, 900);
    putWord(expected, at.recordPos + 2, 1);
    putWord(expected, at.troopsPos + 27, 1);  // his bonus word: he is another clan's
    putByte(expected, at.abilityPos + 11, 12);
    EXPECT_EQ(file.read(), expected) << "the life byte is written only when asked";

    // The target names the content it was read in: once written, the same plan writes nothing.
    edits.values[FieldId::Men] = 901;
    // The first apply changed the content, so the target no longer matches it. The new men value,
    // 901, would show in the file if the check were passed.
    EXPECT_EQ(applyGeneralRecord(planApply(file.path(), target, edits, {}), observer).outcome,
              ApplyOutcome::FileChanged);
    EXPECT_EQ(file.read(), expected);

    // Without a target a general's values, or an owner with no castle placed, are refused with
    // nothing written.
    const ApplyEdits valuesOnly{
        .values = edits.values, .joinPlayer = true, .castleOwner = 3, .gameTime = {}, .stageNumber = {}};
    // Caught by hand because the message id matters and not just the type: the refusal must say
    // that no general was read. ADD_FAILURE lets the test go on to compare the file.
    try {
        applyGeneralRecord(planApply(file.path(), std::nullopt, valuesOnly, {}), observer);
        ADD_FAILURE() << "applied";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message().id, MessageId::NoGeneralRead);
    }
    EXPECT_EQ(file.read(), expected);
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// The apply lists every value it wrote as players read it, old and new, in the order of the writes;
// a dry run lists the same and writes nothing.
TEST(ApplyChanges, ListEachValueWrittenWithCaptionOldAndNew) {
    constexpr std::uint8_t kUesugi = 25;
    SaveBuilder builder;
    builder.general(kUesugi).leadership = 68;
    builder.general(kUesugi).armyType = 2;
    builder.general(kUesugi).men = 1200;
    builder.general(kUesugi).joined = 0;
    builder.gameTime = 3;
    builder.stageNumber = 1;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const test::GeneralLayout& at = layout.generals.at(kUesugi);
    // The builder was not told an owner for this castle, so the old value is taken from the file
    // before anything is applied.
    const std::uint8_t ownerBefore =
        file.read().at(static_cast<std::size_t>(layout.castleOwnerPos.at("Sunpu") - 1));

    ApplyRequest r = applyRequestFor(file.path(), at);
    r.joinPlayer = true;
    r.otherClan = true;
    // The values are set in a different order from the one expected below, so the list must follow
    // the record and not the order of the edits.
    r.values[FieldId::Leadership] = 77;
    r.values[FieldId::ArmyType] = 4;
    r.values[FieldId::Men] = 1500;
    r.castleOwner = 6;
    r.castleOwnerPos = layout.castleOwnerPos.at("Sunpu");
    r.gameTime = 12;
    r.stageNumber = 8;

    struct Expected {
        std::string caption;
        std::optional<FieldId> field;
        FilePos pos;
        int oldValue;
        int newValue;
    };
    // Alive appears as 1 to 1: a value that is written is listed even when it stays the same.
    // Other programs of checks may rely on position i here matching position i in the result.
    const std::vector<Expected> expected{
        {"joined", std::nullopt, at.recordPos + 2, 0, 1},
        {"soldiers", FieldId::Men, at.troopsPos, 1200, 1500},
        {"default army type", FieldId::ArmyType, at.troopsPos + 12, 2, 4},
        {"leadership", FieldId::Leadership, at.troopsPos + 16, 68, 77},
        {"alive", FieldId::Alive, at.troopsPos + 25, 1, 1},
        {"bonus joined", FieldId::BonusJoined, at.troopsPos + 27, 0, 1},
        {"castle owner", std::nullopt, r.castleOwnerPos, ownerBefore, 6},
        {"game time", std::nullopt, layout.stagePos, 3, 12},
        {"campaign stage", std::nullopt, layout.stagePos + 12, 1, 8},
    };
    SilentObserver observer;
    // The dry run has to come first. After the real apply the file holds the new values, and a
    // rehearsal would list those as the old ones.
    for (const bool dryRun : {true, false}) {
        SCOPED_TRACE(dryRun ? "dry run" : "apply");
        r.dryRun = dryRun;
        const std::vector<std::uint8_t> before = file.read();
        const ApplyResult result = applyGeneralRecord(r, observer);
        ASSERT_EQ(result.outcome, ApplyOutcome::WrittenWithStage);
        ASSERT_EQ(result.changes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].caption);
            EXPECT_EQ(result.changes[i].caption, expected[i].caption);
            EXPECT_EQ(result.changes[i].field, expected[i].field);
            EXPECT_EQ(result.changes[i].pos, expected[i].pos);
            EXPECT_EQ(result.changes[i].oldValue, expected[i].oldValue);
            EXPECT_EQ(result.changes[i].newValue, expected[i].newValue);
        }
        // One comparison covers both rounds: the file must be unchanged after the dry run and must
        // differ after the apply.
        EXPECT_EQ(file.read() == before, dryRun);
    }
}

}  // namespace
}  // namespace tv
