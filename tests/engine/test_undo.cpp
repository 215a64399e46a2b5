// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the journal, and several generals applied as one change.
#include "engine/undo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/general_writer.h"
#include "engine/journal.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"

namespace tv::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t kOtherGeneral = 127;  // Tavrin Kagetomo

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveBuilder builder = sweepBuilder();
        original_ = builder.build(&layout_);
        save_.write(original_);
    }

    ApplyRequest request(std::uint8_t general, int men) const {
        const GeneralLayout& g = layout_.generals.at(general);
        ApplyRequest r;
        r.path = save_.path();
        r.troopsPos = g.troopsPos;
        r.abilityPos = g.abilityPos;
        r.joinedPos = g.recordPos + 2;
        r.values[FieldId::Men] = men;
        r.values[FieldId::Morale] = 66;
        r.generalName = general == kSweepGeneral ? "Tavrin Sadaharu" : "Tavrin Kagetomo";
        return r;
    }

    void apply(const ApplyRequest& r) {
        SilentObserver quiet;
        applyGeneralRecord(r, quiet);
    }
    RevertResult undo(int steps = 1) { return undoChanges(save_.path(), steps, false, {}, journal_); }
    RevertResult redo() { return redoChange(save_.path(), false, {}, journal_); }

    TempFile save_{"game.sav"};
    Bytes original_;
    SaveLayout layout_;
    Journal journal_;
};

TEST_F(UndoTest, UndoAndRedoWalkTheChangesBackAndForth) {
    apply(request(kSweepGeneral, 2000));
    const Bytes afterFirst = save_.read();
    ApplyRequest second = request(kSweepGeneral, 2100);
    second.castleOwner = 3;
    second.castleOwnerPos = layout_.castleOwnerPos.at(kSweepCastle);
    second.castleName = kSweepCastle;
    second.gameTime = 40;
    second.stageNumber = 6;
    apply(second);
    const Bytes afterSecond = save_.read();

    const RevertResult dry = undoChanges(save_.path(), 2, true, {}, journal_);
    EXPECT_EQ(save_.read(), afterSecond) << "a dry run wrote";
    EXPECT_EQ(dry.reverted.size(), std::size_t{2});

    EXPECT_EQ(undo().reverted.front().description, "Tavrin Sadaharu: men; castle Odawara; stage");
    EXPECT_EQ(save_.read(), afterFirst);
    undo();
    EXPECT_EQ(save_.read(), original_);
    EXPECT_THROW(undo(), EngineError) << "nothing is left to undo";
    EXPECT_EQ(save_.read(), original_);

    redo();
    EXPECT_EQ(save_.read(), afterFirst);
    redo();
    EXPECT_EQ(save_.read(), afterSecond);
    EXPECT_THROW(redo(), EngineError);

    undo(2);
    EXPECT_EQ(save_.read(), original_) << "two steps at once";
    // A new change ends what could be redone.
    apply(request(kOtherGeneral, 10));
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
    const FilePos men = layout_.generals.at(kSweepGeneral).troopsPos;
    Bytes overwritten = save_.read();
    overwritten[men - 1] ^= 0x01;
    save_.write(overwritten);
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
    batch.generals[1].values[FieldId::Leadership] = 1000;  // beyond a byte
    EXPECT_THROW(applyGeneralRecords(batch, quiet), EngineError);
    EXPECT_EQ(save_.read(), original_);
    EXPECT_TRUE(journal_.entriesFor(save_.path()).empty());

    batch.generals[1].values[FieldId::Leadership] = 90;
    const BatchResult result = applyGeneralRecords(batch, quiet);
    ASSERT_EQ(result.generals.size(), std::size_t{2});
    EXPECT_EQ(result.generals[1].writes.front().pos, layout_.generals.at(kOtherGeneral).troopsPos);
    const std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{1});
    EXPECT_EQ(entries[0].writes.size(), result.writes.size());
    EXPECT_EQ(entries[0].description,
              "Tavrin Sadaharu: men, morale | Tavrin Kagetomo: men, leadership, morale");
    undo();
    EXPECT_EQ(save_.read(), original_) << "one undo takes back every general";
}

// However many undos and redos lie between them, the newest applies stay undoable in turn.
TEST_F(UndoTest, TheNewestTwentyAppliesStayUndoableAcrossUndosAndRedos) {
    std::vector<Bytes> states{save_.read()};
    for (int i = 1; i <= kKeptJournalEntries; ++i) {
        apply(request(kSweepGeneral, 1000 + i));
        states.push_back(save_.read());
    }
    const int half = kKeptJournalEntries / 2;
    for (int i = kKeptJournalEntries; i > half; --i) {
        undo();
        ASSERT_EQ(save_.read(), states[i - 1]) << "undo back to apply " << i - 1;
    }
    for (int i = half; i > 0; --i) {
        undo();
        ASSERT_EQ(save_.read(), states[i - 1]) << "undo back to apply " << i - 1;
    }
    EXPECT_THROW(undo(), EngineError);
    for (int i = 1; i <= kKeptJournalEntries; ++i) {
        redo();
        ASSERT_EQ(save_.read(), states[i]) << "redo of apply " << i;
    }
    undo(kKeptJournalEntries);
    EXPECT_EQ(save_.read(), original_);
}

// Kind, state and the entry reverted of each entry, numbered from 1 in order.
using EntryRows = std::vector<std::tuple<JournalKind, JournalState, long>>;

std::vector<JournalEntry> journalOf(const EntryRows& rows) {
    std::vector<JournalEntry> entries;
    for (const auto& [kind, state, reverts] : rows) {
        JournalEntry& e = entries.emplace_back();
        e.kind = kind;
        e.state = state;
        e.reverts = reverts;
        e.number = static_cast<long>(entries.size());
    }
    return entries;
}

struct StackCase {
    const char* name;
    EntryRows entries;
    std::vector<long> undoable;
    std::vector<long> redoable;
};

TEST(UndoStacks, FollowTheJournalLikeAnEditorsUndoStack) {
    using enum JournalKind;
    constexpr JournalState done = JournalState::Complete;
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
    std::size_t depth;
    std::size_t firstKept;
};

// Pruning keeps the newest complete entries, and whatever the newest undoable changes and the redoable
// ones rest on.
TEST(UndoStacks, PruningKeepsWhatTheNewestChangesRestOn) {
    using enum JournalKind;
    constexpr JournalState done = JournalState::Complete;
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
