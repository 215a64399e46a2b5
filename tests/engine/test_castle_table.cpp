// SPDX-License-Identifier: GPL-3.0-or-later
// Every castle at a glance, and several castles handed over as one change.
#include "engine/castle_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/apply_plan.h"
#include "engine/journal.h"
#include "engine/undo.h"
#include "testing/save_builder.h"

namespace tv::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the one-pass table against two independent sources: the position the builder recorded for
// each castle, and a separate lookup by name. The rows must keep the order of castleNames(), since
// callers can index them by place. The owners 0 and 200 lie outside the 1 to 8 a handover accepts,
// so reading must report a byte as it is, without a range check.
TEST(CastleTable, ListsEveryCastleAsItsOwnLookupFindsIt) {
    SaveBuilder builder;
    builder.castle("Gifu").owner = 0;
    builder.castle("Kyoto").owner = 200;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    SilentObserver quiet;
    const CastleTable table = readCastleTable(file.path(), quiet);
    EXPECT_EQ(table.castleBase, layout.castleBase);
    // Fatal on a mismatch, because the loop and the two fixed indexes below rely on this size.
    ASSERT_EQ(table.castles.size(), castleNames().size());
    for (std::size_t i = 0; i < table.castles.size(); ++i) {
        const CastleRow& row = table.castles[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.name, castleNames()[i]);
        // Declared inside the loop so that no position found for the previous castle is carried
        // into this lookup.
        CastlePositions alone;
        EXPECT_EQ(row.owner, lookUpCastle(file.path(), row.name, alone, quiet));
        EXPECT_EQ(row.ownerPos, layout.castleOwnerPos.at(row.name));
        EXPECT_EQ(row.missing, CastleMissing::None);
    }
    // Indexes 13 and 16 are the places of Gifu and Kyoto in castleNames(). The owner is optional,
    // and an empty one does not equal 0, so this also proves that owner 0 counts as found.
    EXPECT_EQ(table.castles[13].owner, 0);
    EXPECT_EQ(table.castles[16].owner, 200);
}

// Spoils a fresh save in one way per case and checks all the rows, so a castle that cannot be
// found must not disturb the rows of the others.
TEST(CastleTable, SaysWhyACastleWasNotFound) {
    struct Case {
        const char* label;
        std::function<void(SaveBuilder&)> spoil;
        std::map<std::string, CastleMissing> missing;  // the castles not found; every other one is
    };
    // Maps all the castle names to the same reason. Without the section marker no name can be
    // searched for, so no row may say NameNotFound.
    std::map<std::string, CastleMissing> none;
    for (const std::string_view name : castleNames()) {
        none[std::string(name)] = CastleMissing::NoCastleSection;
    }
    const Case cases[] = {
        {"a name the save does not hold",
         [](SaveBuilder& b) { b.castle("Gifu").name = "Gifx"; },
         {{"Gifu", CastleMissing::NameNotFound}}},
        {"the file ends between the last name and its tag",
         [](SaveBuilder& b) {
             // The cut depends on where the name lands, so the save is built once for its layout
             // and then shortened in the same builder. "Warrior" has 7 letters, so the cut falls
             // about 100 bytes past its end: the name is still there to be found, but its owner
             // tag is not.
             SaveLayout layout;
             b.build(&layout);
             b.truncateTo = layout.castleNameStart.at("Warrior") + 7 + 100;
         },
         {{"Warrior", CastleMissing::OwnerTagNotFound}}},
        {"no castle section", [](SaveBuilder& b) { b.withCastleMarker = false; }, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveBuilder builder;
        c.spoil(builder);
        TempFile file;
        file.write(builder.build());
        SilentObserver quiet;
        const CastleTable table = readCastleTable(file.path(), quiet);
        ASSERT_EQ(table.castles.size(), castleNames().size());
        for (const CastleRow& row : table.castles) {
            SCOPED_TRACE(row.name);
            // A castle absent from the map is expected to be found, which keeps each case down to
            // its exceptions.
            const auto expected = c.missing.find(row.name);
            const CastleMissing why = expected == c.missing.end() ? CastleMissing::None : expected->second;
            EXPECT_EQ(row.missing, why);
            // The owner, its position and the reason text must agree: a found castle has an owner,
            // a non-zero position and no reason, and a missing one has the reverse. Position 0 is
            // free to mean "not found" because positions count from 1.
            EXPECT_EQ(row.owner.has_value(), why == CastleMissing::None);
            EXPECT_EQ(row.ownerPos != 0, why == CastleMissing::None);
            EXPECT_EQ(castleMissingReason(row.missing).empty(), why == CastleMissing::None);
        }
    }
}

// Holds one save in three forms: the builder that can make variants of it, its bytes in original_,
// and the file the engine changes. Tests compare whole files, so a stray write anywhere in the
// save shows up.
class CastleHandoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = builder_.build(&layout_);
        save_.write(original_);
    }

    // Describes a real write with no hash check; tests then set expectedHash or dryRun on the
    // returned value. The callback holds a pointer to this fixture, so a batch must not outlive
    // the test.
    CastleHandoverBatch batch(std::vector<CastleHandover> castles) const {
        return {.path = save_.path(),
                .castles = std::move(castles),
                .expectedHash = std::nullopt,
                .dryRun = false,
                .beforeFirstWrite = [this](const SaveFile&) { ++backups_; },
                .gameTime = std::nullopt,
                .stageNumber = std::nullopt,
                .stagePos = 0};
    }

    SaveBuilder builder_;
    SaveLayout layout_;
    Bytes original_;
    TempFile save_{"game.sav"};
    // The handover calls are not given this object, yet their entries are read through it, so both
    // must reach the same stored journal.
    Journal journal_;
    // Mutable because batch() is const, so its lambda sees the fixture through a const pointer and
    // could not count otherwise.
    mutable int backups_ = 0;
};

// Runs the same batch as a rehearsal, then for real, then undoes it. The rehearsal has to come
// first: the checks after it need a file and a journal that nothing has touched yet.
TEST_F(CastleHandoverTest, FiveCastlesAreOneChangeAndOneUndo) {
    // Totsusaka is the Tavrin clan's already: written again, as the apply does, and no change to tell.
    const std::vector<CastleHandover> wanted{
        {"Odawara", 2}, {"Totsusaka", 1}, {"Nagashima", 8}, {"Kyoto", 3}, {"Warrior", 6}};
    // Builds the wanted save from scratch instead of patching bytes, so the later comparison does
    // not depend on the positions the engine reports.
    const Bytes expected = builder_.buildChanged([&](SaveBuilder& b) {
        for (const CastleHandover& h : wanted) {
            b.castle(h.castle).owner = static_cast<std::uint8_t>(h.owner);
        }
    });
    // If the two were equal, a handover that wrote nothing would pass.
    ASSERT_NE(expected, original_);
    SilentObserver quiet;

    CastleHandoverBatch dry = batch(wanted);
    dry.dryRun = true;
    const CastleHandoverResult rehearsal = handOverCastles(dry, quiet);
    EXPECT_EQ(save_.read(), original_) << "a dry run wrote";
    EXPECT_EQ(backups_, 0);
    EXPECT_TRUE(journal_.entriesFor(save_.path()).empty());

    CastleHandoverBatch real = batch(wanted);
    // Ties the write to the content just read; the handover goes ahead because the dry run left
    // that content in place.
    real.expectedHash = readCastleTable(save_.path(), quiet).contentHash;
    const CastleHandoverResult result = handOverCastles(real, quiet);
    EXPECT_EQ(save_.read(), expected);
    // The callback runs once for the batch, not once for each of its five castles.
    EXPECT_EQ(backups_, 1);
    // Five writes, although the journal text below names four castles: Totsusaka's unchanged owner
    // is still written.
    EXPECT_EQ(result.writes.size(), wanted.size());
    // Both calls started from the same bytes and asked for the same owners, so a rehearsal must
    // report the same hash as the real run.
    EXPECT_EQ(rehearsal.contentHash, result.contentHash);
    ASSERT_EQ(result.castles.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(wanted[i].castle);
        const CastleOwnerWrite& write = result.castles[i];
        EXPECT_EQ(write.castle, wanted[i].castle);
        EXPECT_EQ(write.ownerPos, layout_.castleOwnerPos.at(wanted[i].castle));
        // ownerPos counts from 1 and the vector from 0, hence the minus one. The old owner is
        // taken from original_ because the file already holds the new one.
        EXPECT_EQ(write.oldOwner, original_[static_cast<std::size_t>(write.ownerPos - 1)]);
        EXPECT_EQ(write.newOwner, wanted[i].owner);
    }

    const std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
    ASSERT_EQ(entries.size(), std::size_t{1});
    EXPECT_EQ(entries[0].state, JournalState::Complete);
    // The castles whose owner changed, each named.
    EXPECT_EQ(entries[0].description, "castle Odawara; castle Nagashima; castle Kyoto; castle Warrior");
    undoChanges(save_.path(), 1, false, {}, journal_);
    EXPECT_EQ(save_.read(), original_) << "one undo takes back every castle";
}

// A refusal must come before the first write, the backup callback and the journal entry. Most
// cases put a valid Odawara handover first, so an engine that wrote castles as it checked them
// would be caught.
TEST_F(CastleHandoverTest, RefusesTheWholeChangeWithNothingWritten) {
    using Reason = CastleHandoverRefused::Reason;
    struct Case {
        const char* label;
        std::vector<CastleHandover> castles;
        Reason reason;
        std::string castle;
        // Left empty when the wording is not compared for that case.
        std::string message;
    };
    // Gifu's record holds another name, so the save has no castle Gifu.
    builder_.castle("Gifu").name = "Gifx";
    // SetUp has already written the unspoiled save, so the file must be replaced; original_ no
    // longer matches it, and the checks use before instead.
    save_.write(builder_.build());
    const Bytes before = save_.read();
    // Owners 9 and 0 sit just outside both ends of the range 1 to 8. In the last case Odawara gets
    // 2 and later 4, with Kyoto between them, so a duplicate must be noticed even when the two
    // entries are not neighbours.
    const Case cases[] = {
        {"a castle missing from the save",
         {{"Odawara", 2}, {"Gifu", 3}},
         Reason::NotFound,
         "Gifu",
         "The castle Gifu was not found in the save: its name is not in the castle section. Nothing was "
         "written."},
        {"an owner outside the clans",
         {{"Odawara", 2}, {"Kyoto", 9}},
         Reason::OwnerOutOfRange,
         "Kyoto",
         "castle Kyoto: owner must be a whole number from 1 to 8. Nothing was written."},
        {"no owner", {{"Kyoto", 0}}, Reason::OwnerOutOfRange, "Kyoto", ""},
        {"a castle named twice",
         {{"Odawara", 2}, {"Kyoto", 3}, {"Odawara", 4}},
         Reason::Twice,
         "Odawara",
         "The castle Odawara is given an owner twice. Nothing was written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SilentObserver quiet;
        // A rehearsal has to refuse what the real run refuses, or its result could not be relied
        // on.
        for (const bool dryRun : {true, false}) {
            CastleHandoverBatch refused = batch(c.castles);
            refused.dryRun = dryRun;
            try {
                handOverCastles(refused, quiet);
                ADD_FAILURE() << "handed over";
            } catch (const CastleHandoverRefused& e) {
                EXPECT_EQ(e.reason(), c.reason);
                EXPECT_EQ(e.castle(), c.castle);
                if (!c.message.empty()) {
                    EXPECT_EQ(std::string(e.what()), c.message);
                }
            }
        }
        EXPECT_EQ(save_.read(), before);
        EXPECT_EQ(backups_, 0);
        EXPECT_TRUE(journal_.entriesFor(save_.path()).empty());
    }
}

// A stale hash is reported through the result, not thrown as a refusal. The hash must be taken
// before the file is altered, or it would match.
TEST_F(CastleHandoverTest, ASaveChangedSinceItWasReadIsLeftAlone) {
    SilentObserver quiet;
    CastleHandoverBatch stale = batch({{"Odawara", 2}});
    stale.expectedHash = readCastleTable(save_.path(), quiet).contentHash;
    Bytes changed = original_;
    // Flipping one bit changes the content whatever the byte was, and keeps the length, so size
    // alone cannot reveal the change.
    changed.front() ^= 1;
    save_.write(changed);
    const CastleHandoverResult result = handOverCastles(stale, quiet);
    EXPECT_TRUE(result.fileChanged);
    EXPECT_TRUE(result.writes.empty());
    EXPECT_EQ(save_.read(), changed);
    EXPECT_EQ(backups_, 0);
}

// With no general read, the plan writes just the castle's owner and the time and stage asked for,
// as one journaled change that one undo takes back.
TEST_F(CastleHandoverTest, AnApplyWithoutAGeneralWritesOnlyTheCastleAndTheStage) {
    struct Case {
        const char* label;
        // An empty optional, here and in the next two fields, means that value is left out of the
        // apply.
        std::optional<std::uint8_t> owner;  // for Odawara
        std::optional<std::int16_t> time;
        std::optional<std::uint8_t> stage;
        bool stageKnown;  // the stage record's place is known before the apply
    };
    const Case cases[] = {
        {"the castle alone", 1, {}, {}, false},
        {"the time alone, its record searched for", {}, 250, {}, false},
        {"the stage alone, at its known place", {}, {}, 6, true},
        {"castle, time and stage", 5, 11, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts each case from the same bytes even if an earlier case failed before its undo.
        save_.write(original_);
        const Bytes expected = builder_.buildChanged([&](SaveBuilder& b) {
            if (c.owner) {
                b.castle("Odawara").owner = *c.owner;
            }
            // A value that is not asked for keeps the builder's own, so the expected save also
            // proves that it was left alone.
            b.gameTime = c.time.value_or(b.gameTime);
            b.stageNumber = c.stage.value_or(b.stageNumber);
        });
        // Guards against a case whose new values happen to equal the builder's defaults.
        ASSERT_NE(expected, original_);
        SilentObserver quiet;
        const CastleTable table = readCastleTable(save_.path(), quiet);
        const ApplyEdits edits{.values = {},
                               .joinPlayer = false,
                               .castleOwner = c.owner,
                               .gameTime = c.time,
                               .stageNumber = c.stage};
        // A stagePos of 0 means the place is unknown and the record must be searched for. The hash
        // belongs to the content these places were found in, so the table is read after the file
        // is written.
        ApplyPlaces places{
            .castle = CastleTarget{.name = "Odawara", .ownerPos = layout_.castleOwnerPos.at("Odawara")},
            .castleBase = table.castleBase,
            .stagePos = c.stageKnown ? layout_.stagePos : 0,
            .contentHash = table.contentHash};
        ApplyRequest request = planApply(save_.path(), std::nullopt, edits, places);
        request.beforeFirstWrite = [this](const SaveFile&) { ++backups_; };
        const ApplyResult result = applyGeneralRecord(request, quiet);
        // Tests whether a time or stage was given, not its value. Either one is enough for
        // WrittenWithStage.
        EXPECT_EQ(result.outcome, c.time || c.stage ? ApplyOutcome::WrittenWithStage : ApplyOutcome::Written);
        EXPECT_EQ(save_.read(), expected);
        // The place comes back even when the request had 0, as in the time-only case, where the
        // search has to find it.
        EXPECT_EQ(result.stagePos, c.time || c.stage ? layout_.stagePos : 0);

        const std::vector<JournalEntry> entries = journal_.entriesFor(save_.path());
        // The cases share one path, so earlier ones may have left entries; the last entry is taken
        // as this case's.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().state, JournalState::Complete);
        undoChanges(save_.path(), 1, false, {}, journal_);
        EXPECT_EQ(save_.read(), original_) << "one undo takes the whole apply back";
    }

    // The content the places were found in is the one the file must still have.
    SilentObserver quiet;
    // The final undo has put the original bytes back, so this is their hash, and it goes stale
    // once the first byte is flipped below.
    const std::uint64_t readIn = readCastleTable(save_.path(), quiet).contentHash;
    Bytes changed = original_;
    changed.front() ^= 1;
    save_.write(changed);
    const ApplyPlaces stale{
        .castle = CastleTarget{.name = "Odawara", .ownerPos = layout_.castleOwnerPos.at("Odawara")},
        .castleBase = layout_.castleBase,
        .stagePos = 0,
        .contentHash = readIn};
    const ApplyEdits handover{
        .values = {}, .joinPlayer = false, .castleOwner = 2, .gameTime = {}, .stageNumber = {}};
    EXPECT_EQ(applyGeneralRecord(planApply(save_.path(), std::nullopt, handover, stale), quiet).outcome,
              ApplyOutcome::FileChanged);
    EXPECT_EQ(save_.read(), changed);
}

}  // namespace
}  // namespace tv::test
