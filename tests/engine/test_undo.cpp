// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the journal, and several generals applied as one change.
#include "engine/undo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/general_writer.h"
#include "engine/journal.h"
#include "engine/roster_edit.h"
#include "engine/roster_reader.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
// A second general beside kSweepGeneral, so that changes to two separate records can be mixed.
// layout_.generals.at() throws if the built save lacks him.
constexpr std::uint8_t kOtherGeneral = 127;  // Tavrin Kagetomo

// Fixture for the undo tests that need a real file: each test starts from the built bytes in
// original_, changes the save through the journaled writers and compares whole files. Positions in
// layout_ count from 1, so the byte at position p is element p - 1 of a Bytes.
class UndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveBuilder builder = sweepBuilder();
        original_ = builder.build(&layout_);
        save_.write(original_);
    }

    // Morale is the same 66 in every request. A first change to a general therefore reports men
    // and morale, while a later one to the same general reports men alone, and the expected
    // descriptions below count on that.
    ApplyRequest request(std::uint8_t general, int men) const {
        const GeneralLayout& g = layout_.generals.at(general);
        ApplyRequest r = applyRequestFor(save_.path(), g);
        r.values[FieldId::Men] = men;
        r.values[FieldId::Morale] = 66;
        r.generalName = general == kSweepGeneral ? "Tavrin Sadaharu" : "Tavrin Kagetomo";
        return r;
    }

    void apply(const ApplyRequest& r) {
        SilentObserver quiet;
        applyGeneralRecord(r, quiet);
    }
    // The third argument is the dry run flag, false here, so these two helpers write to the save.
    RevertResult undo(int steps = 1) { return undoChanges(save_.path(), steps, false, {}, journal_); }
    RevertResult redo() { return redoChange(save_.path(), false, {}, journal_); }

    TempFile save_{"game.sav"};
    Bytes original_;
    SaveLayout layout_;
    // The apply calls take no journal, yet their entries show up through this default-constructed
    // one. Both must keep using the same store, or undo would find nothing to take back.
    Journal journal_;
};

TEST_F(UndoTest, UndoAndRedoWalkTheChangesBackAndForth) {
    apply(request(kSweepGeneral, 2000));
    const Bytes afterFirst = save_.read();
    ApplyRequest second = request(kSweepGeneral, 2100);
    // One request that touches a general, a castle and the stage, so that a single undo has to
    // restore bytes in separate parts of the file.
    second.castleOwner = 3;
    second.castleOwnerPos = layout_.castleOwnerPos.at(kSweepCastle);
    second.castleName = kSweepCastle;
    second.gameTime = 40;
    second.stageNumber = 6;
    apply(second);
    const Bytes afterSecond = save_.read();

    // The dry run reports both steps it would revert, and the save must stay as the second apply
    // left it.
    const RevertResult dry = undoChanges(save_.path(), 2, true, {}, journal_);
    EXPECT_EQ(save_.read(), afterSecond) << "a dry run wrote";
    EXPECT_EQ(dry.reverted.size(), std::size_t{2});

    // The newest change goes first. Its description has no morale, because the first apply had
    // already set 66.
    EXPECT_EQ(undo().reverted.front().description, "Tavrin Sadaharu: men; castle Odawara; stage");
    EXPECT_EQ(save_.read(), afterFirst);
    undo();
    EXPECT_EQ(save_.read(), original_);
    // A throw alone is not enough: the comparison after it shows that the refused undo left the
    // save as it was.
    EXPECT_THROW(undo(), EngineError) << "nothing is left to undo";
    EXPECT_EQ(save_.read(), original_);

    redo();
    EXPECT_EQ(save_.read(), afterFirst);
    redo();
    EXPECT_EQ(save_.read(), afterSecond);
    EXPECT_THROW(redo(), EngineError);

    // After two redos the undoable entries are the redos themselves, so this also checks that a
    // redo can be undone, and that two steps in one call end where two single calls did.
    undo(2);
    EXPECT_EQ(save_.read(), original_) << "two steps at once";
    // A new change ends what could be redone.
    apply(request(kOtherGeneral, 10));
    // The two undone changes were still redoable before the apply of men 10. Redoing them now
    // would write over a newer state.
    EXPECT_THROW(redo(), EngineError);
    undo();
    EXPECT_EQ(save_.read(), original_);
    // Each step is a change of its own, journaled like an apply.
    for (const JournalEntry& e : journal_.entriesFor(save_.path())) {
        EXPECT_EQ(e.state, JournalState::Complete);
    }
}

// Only the bytes the change wrote matter: the game may have saved elsewhere since.
TEST_F(UndoTest, AnUndoIsRefusedWhereTheGameWroteOverTheChangedBytes) {
    apply(request(kSweepGeneral, 2000));
    // Position of the men value, counted from 1; the matching index is men - 1.
    const FilePos men = layout_.generals.at(kSweepGeneral).troopsPos;
    Bytes overwritten = save_.read();
    // Flipping one bit guarantees a value other than the one the apply wrote, and flipping it
    // again below brings back exactly that value.
    overwritten[men - 1] ^= 0x01;
    save_.write(overwritten);
    // The exception is caught by hand because its text matters: it must name the general and the
    // field that were written over.
    try {
        undo();
        FAIL() << "undone over the game's write";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("Tavrin Sadaharu: men"), std::string::npos) << e.what();
    }
    EXPECT_EQ(save_.read(), overwritten);

    Bytes elsewhere = save_.read();
    elsewhere[men - 1] ^= 0x01;  // the apply's bytes again
    elsewhere[0] ^= 0xFF;        // and another program's change that the undo leaves alone
    save_.write(elsewhere);
    // The undo now finds its own bytes as the apply left them and goes through. The flipped first
    // byte has to survive, which shows that the undo writes back only the bytes of the change and
    // not a copy of the whole old file.
    undo();
    Bytes expected = original_;
    expected[0] ^= 0xFF;
    EXPECT_EQ(save_.read(), expected);
}

TEST_F(UndoTest, ABatchIsOneChangeAndIsRefusedWholeForOneBadGeneral) {
    SilentObserver quiet;
    ApplyBatch batch{.path = save_.path(),
                     .generals = {request(kSweepGeneral, 2000), request(kOtherGeneral, 3000)},
                     .expectedHash = {},
                     .dryRun = false,
                     .beforeFirstWrite = {},
                     .description = {}};
    // The first general's values are valid, so this shows that the whole batch is checked before
    // its first byte is written: neither his bytes nor a journal entry may remain.
    batch.generals[1].values[FieldId::Leadership] = 1000;  // beyond a byte
    EXPECT_THROW(applyGeneralRecords(batch, quiet), EngineError);
    EXPECT_EQ(save_.read(), original_);
    EXPECT_TRUE(journal_.entriesFor(save_.path()).empty());

    // The same batch with the bad value corrected; nothing from the refused attempt stands in its
    // way.
    batch.generals[1].values[FieldId::Leadership] = 90;
    const BatchResult result = applyGeneralRecords(batch, quiet);
    ASSERT_EQ(result.generals.size(), std::size_t{2});
    // Writes are also reported per general, in the order of the batch: index 1 starts with the
    // second general's men.
    EXPECT_EQ(result.generals[1].writes.front().pos, layout_.generals.at(kOtherGeneral).troopsPos);
    const std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{1});
    // The single journal entry holds the writes of both generals together. In its description
    // leadership stands between men and morale although it was set last, so the order is not that
    // of the assignments.
    EXPECT_EQ(entries[0].writes.size(), result.writes.size());
    EXPECT_EQ(entries[0].description,
              "Tavrin Sadaharu: men, morale | Tavrin Kagetomo: men, leadership, morale");
    undo();
    EXPECT_EQ(save_.read(), original_) << "one undo takes back every general";
    // An undo writes newest first, a redo in the change's order: each tells the change as it was made.
    EXPECT_EQ(english(describeChange(journal_.entriesFor(save_.path()).back())), entries[0].description);
    redo();
    // The last entry is now the redo's, as it was the undo's in the check before, and both must
    // give the text of the apply.
    EXPECT_EQ(english(describeChange(journal_.entriesFor(save_.path()).back())), entries[0].description);
}

// The number, kind and state of each of the save's journal entries: what an undo that wrote nothing leaves.
std::vector<std::tuple<std::int64_t, JournalKind, JournalState>> journalRows(Journal& journal,
                                                                             const std::string& save) {
    std::vector<std::tuple<std::int64_t, JournalKind, JournalState>> rows;
    for (const JournalEntry& e : journal.entriesFor(save)) {
        // Tuples compare by value, so two row lists are equal only if the same entries stand in
        // the same order and state.
        rows.emplace_back(e.number, e.kind, e.state);
    }
    return rows;
}

// Every step is checked before the first byte: a step the game wrote over, however far back, refuses
// them all, the newer ones included, and names the change that cannot be undone.
TEST_F(UndoTest, ASeveralStepUndoIsRefusedWholeWhenAnOlderStepCannotBeUndone) {
    // Leaves morale out of the request altogether, so that this step writes men only and a morale
    // byte changed by the game is not its concern.
    ApplyRequest menOnly = request(kSweepGeneral, 2100);
    menOnly.values[FieldId::Morale].reset();
    const FilePos sweepMen = layout_.generals.at(kSweepGeneral).troopsPos;
    // The morale byte lies 11 bytes after the start of the abilities.
    const FilePos sweepMorale = layout_.generals.at(kSweepGeneral).abilityPos + 11;
    const FilePos otherMen = layout_.generals.at(kOtherGeneral).troopsPos;
    struct Case {
        const char* name;
        std::vector<ApplyRequest> applies;  // oldest first
        // Zero-based index into applies, so 0 is the oldest step.
        std::size_t broken;                 // the apply the game wrote over
        FilePos overwritten;
        std::string refusal;  // the start of the message
    };
    // In the second case men goes to 2000, then to 2100. The oldest step finds 2100 in the file,
    // not its own 2000, and that is no conflict, since undoing the newest step brings 2000 back
    // first. A step must be checked against the bytes the newer undos would leave, not against the
    // file as it stands; only the morale byte is a true conflict.
    const std::vector<Case> cases{
        {"the older of two, another general",
         {request(kSweepGeneral, 2000), request(kOtherGeneral, 3000)},
         0,
         sweepMen,
         "The change \"Tavrin Sadaharu: men, morale\" cannot be undone: Tavrin Sadaharu: men in game.sav"},
        // The newest step rewrites the oldest one's men, which is as it left them once the newest is
        // undone; the game changed the oldest one's morale.
        {"the oldest of three, its other field rewritten since",
         {request(kSweepGeneral, 2000), request(kOtherGeneral, 3000), menOnly},
         0,
         sweepMorale,
         "The change \"Tavrin Sadaharu: men, morale\" cannot be undone: Tavrin Sadaharu: morale in game.sav"},
        {"the middle of three",
         {request(kSweepGeneral, 2000), request(kOtherGeneral, 3000), menOnly},
         1,
         otherMen,
         "The change \"Tavrin Kagetomo: men, morale\" cannot be undone: Tavrin Kagetomo: men in game.sav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so the save and its journal are both reset. Entries left by an
        // earlier case would otherwise count as steps to undo.
        save_.write(original_);
        for (const JournalEntry& e : journal_.entriesFor(save_.path())) {
            journal_.drop(e);
        }
        // states[i] is the save after i applies, with states[0] the original.
        std::vector<Bytes> states{original_};
        for (const ApplyRequest& r : c.applies) {
            apply(r);
            states.push_back(save_.read());
        }
        Bytes resaved = save_.read();
        resaved[static_cast<std::size_t>(c.overwritten - 1)] ^= 0x01;
        save_.write(resaved);
        // Taken after the applies, so that a refused undo which left even an unfinished entry
        // would show up as a difference.
        const auto journalBefore = journalRows(journal_, save_.path());
        const int steps = static_cast<int>(c.applies.size());

        // The dry run must refuse with the same message as the real undo. Neither may write, so
        // the second pass starts from the same save and journal as the first.
        for (const bool dryRun : {true, false}) {
            SCOPED_TRACE(dryRun ? "dry run" : "undo");
            try {
                undoChanges(save_.path(), steps, dryRun, {}, journal_);
                ADD_FAILURE() << "undone over the game's write";
            } catch (const EngineError& e) {
                const std::string what = e.what();
                // Only the start is compared, because more text follows the refusal, including the
                // sentence checked next.
                EXPECT_EQ(what.substr(0, c.refusal.size()), c.refusal);
                EXPECT_NE(what.find("Nothing was written."), std::string::npos) << what;
            }
            EXPECT_EQ(save_.read(), resaved) << "a step was undone";
            EXPECT_EQ(journalRows(journal_, save_.path()), journalBefore);
        }

        // The steps newer than the broken one are undone alone; the game's byte stays.
        const auto newer = static_cast<int>(c.applies.size() - 1 - c.broken);
        if (newer > 0) {
            undo(newer);
            Bytes expected = states[c.broken + 1];
            // The states were recorded before the game's write, so its flipped bit is put into the
            // expected bytes.
            expected[static_cast<std::size_t>(c.overwritten - 1)] ^= 0x01;
            EXPECT_EQ(save_.read(), expected);
        }
    }
}

// Where the builder keeps each value a player sets.
void setBuiltValue(BuiltGeneral& g, FieldId id, int value) {
    // The value is narrowed to both widths here and each case takes the one its field has. Men of
    // 2500 must go in as a word: as a byte it would become 196.
    const auto word = static_cast<std::int16_t>(value);
    const auto byte = static_cast<std::uint8_t>(value);
    const int index = static_cast<int>(id);
    switch (id) {
        case FieldId::Men:
            g.men = word;
            return;
        case FieldId::Horses:
            g.horses = word;
            return;
        case FieldId::Muskets:
            g.muskets = word;
            return;
        case FieldId::ArmyType:
            g.armyType = byte;
            return;
        case FieldId::Leadership:
            g.leadership = byte;
            return;
        case FieldId::BirthYear:
            g.birthYear = word;
            return;
        case FieldId::Alive:
            g.alive = byte;
            return;
        case FieldId::Fb01:
            g.fb01 = byte;
            return;
        case FieldId::Fb02:
            g.fb02 = byte;
            return;
        case FieldId::Morale:
            g.morale = byte;
            return;
        default:
            break;
    }
    // The order of these two tests matters: the Realhold ids must lie above the Outlook ids in the
    // enum, or an outlook value would land in the first branch. The distance from the first id is
    // the array index, so Outlook0 + 3 sets outlook[3], and at() throws past the end of the array.
    if (index >= static_cast<int>(FieldId::Realhold0)) {
        g.realhold.at(static_cast<std::size_t>(index - static_cast<int>(FieldId::Realhold0))) = byte;
    } else if (index >= static_cast<int>(FieldId::Outlook0)) {
        g.outlook.at(static_cast<std::size_t>(index - static_cast<int>(FieldId::Outlook0))) = byte;
    } else {
        // A field with no place here stops the test, where silently skipping it would leave the
        // expected save wrong.
        throw std::logic_error("not a value a player sets");
    }
}

// A batch planned from the roster read, as the import and the roster table plan it: each general's
// writes are exactly his fields as the builder places them, and no other byte of the save changes.
TEST_F(UndoTest, ABatchWritesEveryFieldOfEveryGeneralAndNothingElse) {
    struct Wanted {
        std::uint8_t general;
        std::vector<std::pair<FieldId, int>> values;
        // When true, the general's joined and bonus-joined words are expected to become 1 as well.
        bool joins = false;
    };
    std::vector<std::pair<FieldId, int>> everything{
        {FieldId::Men, 2500},   {FieldId::Horses, 400},    {FieldId::Muskets, 0},
        {FieldId::ArmyType, 4}, {FieldId::Leadership, 99}, {FieldId::BirthYear, 1541},
        {FieldId::Fb01, 1},     {FieldId::Fb02, 2},        {FieldId::Morale, 3}};
    // Adds eight outlook values, 10 to 17, and eight realhold values, 20 to 27. Since they all
    // differ, a value written to a neighbour's place is noticed. The casts need the ids of each
    // group to be consecutive.
    for (int i = 0; i < 8; ++i) {
        everything.emplace_back(static_cast<FieldId>(static_cast<int>(FieldId::Outlook0) + i), 10 + i);
        everything.emplace_back(static_cast<FieldId>(static_cast<int>(FieldId::Realhold0) + i), 20 + i);
    }
    const std::uint8_t oda = numberOf(Clan::Oda, 2);
    const std::vector<Wanted> wanted{
        {kSweepGeneral, everything},
        {kOtherGeneral, {{FieldId::Alive, 0}, {FieldId::Leadership, 12}}},
        {oda, {{FieldId::Morale, 100}, {FieldId::Realhold7, 255}}, true},  // the joined and bonus words
    };

    SilentObserver quiet;
    // The edits are planned from this reading, and its content hash goes into the batch to tie the
    // plan to the bytes it was made from.
    const RosterReading reading = readWholeRoster(save_.path(), quiet);
    ApplyBatch batch{.path = save_.path(),
                     .generals = {},
                     .expectedHash = reading.contentHash,
                     .dryRun = false,
                     .beforeFirstWrite = {},
                     .description = {}};
    // A second builder produces the expected save without using the writer under test, so a wrong
    // position in the writer cannot hide in the expectation.
    SaveBuilder expected = sweepBuilder();
    for (const Wanted& w : wanted) {
        const auto record = std::find_if(reading.generals.begin(), reading.generals.end(),
                                         [&](const RosterRecord& r) { return r.row->number == w.general; });
        ASSERT_NE(record, reading.generals.end());
        GeneralRecord values;
        for (const auto& [id, value] : w.values) {
            // The same value goes into the edit and into the expected save, which keeps the two in
            // step.
            values[id] = value;
            setBuiltValue(expected.general(w.general), id, value);
        }
        if (w.joins) {
            expected.general(w.general).joined = 1;
            expected.general(w.general).bonusJoined = 1;
        }
        // Without a join, nullopt is passed for the joined value, and the expected save keeps
        // those words as built. The plan comes back as an optional, so it is checked before it is
        // dereferenced.
        const std::optional<ApplyRequest> planned =
            planRosterEdit(*record, values, w.joins ? std::optional<int>(1) : std::nullopt, "");
        ASSERT_TRUE(planned.has_value());
        batch.generals.push_back(*planned);
    }
    // Built only after every wanted value is in place.
    const Bytes wantedBytes = expected.build();

    const BatchResult result = applyGeneralRecords(batch, quiet);
    ASSERT_EQ(result.outcome, ApplyOutcome::Written);
    EXPECT_TRUE(save_.read() == wantedBytes)
        << "a byte besides the values written changed, or one is missing";
    ASSERT_EQ(result.generals.size(), wanted.size());
    // The results are matched to the wanted generals by index, which holds because the batch was
    // filled in the same order.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(wanted[i].general));
        // His writes alone, on the original: his record as the builder makes it, every other byte kept.
        const GeneralLayout& g = layout_.generals.at(wanted[i].general);
        // The original with just this general's record taken from the expected save. The range
        // runs from signatureStart up to but not including recordEnd, and the same offsets fit
        // both files because only values differ, not the layout.
        Bytes his = original_;
        std::copy(wantedBytes.begin() + (g.signatureStart - 1), wantedBytes.begin() + (g.recordEnd - 1),
                  his.begin() + (g.signatureStart - 1));
        // Replays only the writes reported for this general. The whole-file comparison above would
        // still pass if a write were credited to the wrong general; this one would not.
        Bytes written = original_;
        for (const SaveFile::WriteEntry& w : result.generals[i].writes) {
            std::copy(w.after.begin(), w.after.end(), written.begin() + (w.pos - 1));
        }
        EXPECT_TRUE(written == his) << "his writes are not those of his fields";
    }
    undo();
    EXPECT_EQ(save_.read(), original_) << "one undo takes back every general";
}

// However many undos and redos lie between them, the newest applies stay undoable in turn.
TEST_F(UndoTest, TheNewestTwentyAppliesStayUndoableAcrossUndosAndRedos) {
    // states[i] is the save after i applies. Men is 1000 + i, so each apply makes a state of its
    // own to compare with.
    std::vector<Bytes> states{save_.read()};
    for (int i = 1; i <= kKeptJournalEntries; ++i) {
        apply(request(kSweepGeneral, 1000 + i));
        states.push_back(save_.read());
    }
    const int half = kKeptJournalEntries / 2;
    // Each undo adds a journal entry too. With a limit of 20, the journal has seen 20 applies and
    // 10 undos once this loop ends, so pruning by plain count would already have dropped the
    // applies that the next loop needs.
    for (int i = kKeptJournalEntries; i > half; --i) {
        undo();
        ASSERT_EQ(save_.read(), states[i - 1]) << "undo back to apply " << i - 1;
    }
    // Carries on from the midpoint down to the first apply, ending at states[0], the untouched
    // save.
    for (int i = half; i > 0; --i) {
        undo();
        ASSERT_EQ(save_.read(), states[i - 1]) << "undo back to apply " << i - 1;
    }
    EXPECT_THROW(undo(), EngineError);
    // The redos run from the oldest apply to the newest, the reverse of the undos.
    for (int i = 1; i <= kKeptJournalEntries; ++i) {
        redo();
        ASSERT_EQ(save_.read(), states[i]) << "redo of apply " << i;
    }
    // By now the undoable entries are redos, and a single call must take back as many steps as the
    // limit allows.
    undo(kKeptJournalEntries);
    EXPECT_EQ(save_.read(), original_);
}

// Kind, state and the entry reverted of each entry, numbered from 1 in order.
using EntryRows = std::vector<std::tuple<JournalKind, JournalState, long>>;

// Builds a journal in memory, without a save or any writes, for the tests of the stack and pruning
// rules.
std::vector<JournalEntry> journalOf(const EntryRows& rows) {
    std::vector<JournalEntry> entries;
    for (const auto& [kind, state, reverts] : rows) {
        JournalEntry& e = entries.emplace_back();
        e.kind = kind;
        e.state = state;
        e.reverts = reverts;
        // The size is read after the entry was added, so the first one gets number 1. That lets a
        // row name the entry it reverts by its place in the list.
        e.number = static_cast<long>(entries.size());
    }
    return entries;
}

struct StackCase {
    const char* name;
    EntryRows entries;
    // Entry numbers from oldest to newest; the last is the next to be undone.
    std::vector<long> undoable;
    std::vector<long> redoable;
};

TEST(UndoStacks, FollowTheJournalLikeAnEditorsUndoStack) {
    using enum JournalKind;
    constexpr JournalState done = JournalState::Complete;
    // Undoing or redoing puts the new entry on a stack, not the old one. In the undo of a redo, 2
    // undoes 1, 3 redoes 2 and 4 undoes 3: nothing is left to undo, and 4 is what a redo would
    // revert. In the last case the undo names entry 7, which is not in the journal, so neither it
    // nor the apply before it is offered.
    const StackCase cases[] = {
        {"applies", {{Apply, done, 0}, {Apply, done, 0}}, {1, 2}, {}},
        {"an undo", {{Apply, done, 0}, {Apply, done, 0}, {Undo, done, 2}}, {1}, {3}},
        {"a redo", {{Apply, done, 0}, {Undo, done, 1}, {Redo, done, 2}}, {3}, {}},
        {"undo of a redo", {{Apply, done, 0}, {Undo, done, 1}, {Redo, done, 2}, {Undo, done, 3}}, {}, {4}},
        {"a new apply ends the redos", {{Apply, done, 0}, {Undo, done, 1}, {Apply, done, 0}}, {3}, {}},
        {"an abandoned change hides the older ones",
         {{Apply, done, 0}, {Apply, JournalState::Abandoned, 0}, {Apply, done, 0}},
         {3},
         {}},
        {"a pending change is left to the recovery",
         {{Apply, done, 0}, {Apply, JournalState::Pending, 0}},
         {1},
         {}},
        {"the reverted entry was removed as old", {{Apply, done, 0}, {Undo, done, 7}}, {}, {}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<JournalEntry> entries = journalOf(c.entries);
        const UndoStacks stacks = undoStacks(entries);
        // Reduces a stack to its entry numbers, which is enough to tell the entries apart.
        auto numbers = [](const std::vector<JournalEntry>& stack) {
            std::vector<long> n;
            n.reserve(stack.size());
            for (const JournalEntry& e : stack) {
                n.push_back(e.number);
            }
            return n;
        };
        EXPECT_EQ(numbers(stacks.undoable), c.undoable);
        EXPECT_EQ(numbers(stacks.redoable), c.redoable);
    }
}

struct KeptCase {
    const char* name;
    EntryRows entries;
    // The number of newest changes that pruning has to preserve.
    std::size_t depth;
    // A zero-based index into entries, not an entry number: 2 means that entry 3 is the oldest one
    // kept.
    std::size_t firstKept;
};

// Pruning keeps the newest complete entries, and whatever the newest undoable changes and the redoable
// ones rest on.
TEST(UndoStacks, PruningKeepsWhatTheNewestChangesRestOn) {
    using enum JournalKind;
    constexpr JournalState done = JournalState::Complete;
    // In the redo case with depth 1, entry 5 redoes 4, which undid 1, so the chain reaches back to
    // index 0 although only one change is asked for. In the abandoned case with depth 2, only
    // entry 4 can be undone, but the two newest complete entries are 4 and 2, so the result is
    // index 1.
    const KeptCase cases[] = {
        {"applies only", {{Apply, done, 0}, {Apply, done, 0}, {Apply, done, 0}, {Apply, done, 0}}, 2, 2},
        {"what was undone stays for its redo",
         {{Apply, done, 0}, {Apply, done, 0}, {Apply, done, 0}, {Undo, done, 3}, {Undo, done, 2}},
         2,
         0},
        {"a redo rests on its undo and on what that undid",
         {{Apply, done, 0}, {Apply, done, 0}, {Undo, done, 2}, {Undo, done, 1}, {Redo, done, 4}},
         1,
         0},
        {"a new apply ends what could be redone",
         {{Apply, done, 0}, {Apply, done, 0}, {Undo, done, 2}, {Apply, done, 0}, {Apply, done, 0}},
         1,
         4},
        {"an abandoned change hides what lies before it",
         {{Apply, done, 0}, {Apply, done, 0}, {Apply, JournalState::Abandoned, 0}, {Apply, done, 0}},
         2,
         1},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<JournalEntry> entries = journalOf(c.entries);
        EXPECT_EQ(firstKeptEntry(entries, c.depth), c.firstKept);
    }
}

}  // namespace
}  // namespace tv::test
