// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's model: the rows of a save's changes and copies, a restore after its review, and
// snapshots of the game's saves while the save is open.
#include "session/history_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/journal.h"
#include "engine/save_compare.h"
#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Kind = ui::HistoryRow::Kind;
using Clock = SnapshotWatch::Clock;

// The journal and the backups name times by the second: a step in a new second keeps the order plain.
void nextSecond() {
    // Longer than a full second, so the clock's second has changed whatever fraction of it had
    // passed at the start.
    std::this_thread::sleep_for(1100ms);
}

// Drives the window's model without a view: edits go through its boxes and button, the game's
// saves are played by writing the file directly, and the history is read back as rows. The layout
// from the builder tells the tests which bytes to change or expect.
class HistoryModelTest : public ::testing::Test {
protected:
    // The dialog's answer is queued before the click, because the click is what asks for a path.
    // Watching starts once the save is open, so later writes count as changes to it.
    void SetUp() override {
        save_.write(builder_.build(&layout_));
        w_.load();
        platform_.dialogAnswers.emplace_back(save_.path());
        w_.openButton.click();
        w_.history.watchSave(save_.path());
    }

    void applyMen(const std::string& men) {
        w_.generalList.pick(1);  // Tavrin Sadaharu
        w_.menBox.setText(men);
        w_.applyButton.click();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(platform_.lastMessage().text, "success");
    }
    // The game saves over the file: the same save with another game time.
    Bytes gameSaves(int time) {
        // Starts from the bytes now on disk, so values applied earlier stay and only the game time
        // differs.
        Bytes bytes = save_.read();
        // Layout positions count from 1 and the vector from 0. The time is two bytes, low byte
        // first: 300 is 0x012C and is stored as 2C 01.
        const auto at = static_cast<std::size_t>(layout_.stagePos - 1);
        bytes[at] = static_cast<std::uint8_t>(time & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((time >> 8) & 0xFF);
        save_.write(bytes);
        return bytes;
    }
    // Looks as the save watcher does until the change settles.
    std::optional<SnapshotWatch::Settled> settle() {
        // The first look notices the change and starts the wait; the second is given a time just
        // past the settling period. Time is passed in as an argument, so nothing sleeps here.
        const Clock::time_point now = Clock::now();
        EXPECT_FALSE(w_.history.lookForSnapshot(now));
        return w_.history.lookForSnapshot(now + kSnapshotSettle + 100ms);
    }
    // Rows run newest first, so the row returned is the latest of its kind. The search covers all
    // rows, whatever filter is set.
    const ui::HistoryRow& rowOf(Kind kind) {
        w_.history.refresh();
        for (const ui::HistoryRow& row : w_.history.allRows()) {
            if (row.kind == kind) {
                return row;
            }
        }
        throw std::logic_error("no such row");
    }
    // Gives the rows that pass the current filter, without refreshing; call refresh() first to see
    // new entries.
    std::vector<std::string> shownRows() const {
        std::vector<std::string> rows;
        for (const ui::HistoryRow* row : w_.history.rows()) {
            rows.push_back(english(row->kindText()) + ": " + english(row->detail));
        }
        return rows;
    }

    SaveBuilder builder_;
    SaveLayout layout_;
    TempFile save_{"campaign.sav"};
    FakePlatform platform_;
    ui::MainWindow w_{platform_};
};

TEST_F(HistoryModelTest, ListsChangesBackupsAndSnapshotsNewestFirstWithFilters) {
    applyMen("2500");
    applyMen("2600");
    // Takes back 2600 and leaves 2500. The second change thus loses its "can be undone" mark,
    // while the first keeps it.
    w_.undoLastChange();
    nextSecond();
    gameSaves(9);
    const auto kept = settle();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->outcome, SnapshotWatch::Settled::Outcome::Kept);
    EXPECT_EQ(english(w_.noticeLabel.message()),
              "The game saved campaign.sav; a snapshot of it was kept. Choose the general again to read it.");
    nextSecond();
    w_.generalList.pick(1);  // the save as the game left it
    ui::RestoreReview review = w_.history.reviewRestore(rowOf(Kind::Backup));
    w_.history.restore(review);

    w_.history.refresh();
    EXPECT_EQ(shownRows(),
              (std::vector<std::string>{
                  "change: restore from " +
                      std::filesystem::path(rowOf(Kind::Backup).path).filename().string() + "; can be undone",
                  "snapshot: a game save",
                  "undo: Tavrin Sadaharu: men",
                  "change: Tavrin Sadaharu: men",
                  "change: Tavrin Sadaharu: men; can be undone",
                  "backup: before the editor's first write, kept",
              }));
    // The undo row and the restore count as changes: two applies, one undo and one restore make 4,
    // and with one backup and one snapshot the total is 6.
    const struct {
        ui::HistoryFilter filter;
        std::size_t rows;
    } filters[] = {{ui::HistoryFilter::Changes, 4},
                   {ui::HistoryFilter::Backups, 1},
                   {ui::HistoryFilter::Snapshots, 1},
                   {ui::HistoryFilter::All, 6}};
    for (const auto& f : filters) {
        w_.history.setFilter(f.filter);
        EXPECT_EQ(w_.history.rows().size(), f.rows) << static_cast<int>(f.filter);
    }
    // Two copies compared with each other: the newer on the left.
    const ui::HistoryComparison copies = w_.history.compareCopies(rowOf(Kind::Backup), rowOf(Kind::Snapshot));
    ASSERT_EQ(copies.lines.size(), 2u);
    EXPECT_EQ(english(copies.lines[0].now), "2500");  // the snapshot's soldiers
    EXPECT_EQ(english(copies.lines[1].now), "9");     // and its game time
    // Every row reads as one sentence.
    EXPECT_NE(english(w_.history.allRows()[1].text()).find(", snapshot: a game save"), std::string::npos);
}

TEST_F(HistoryModelTest, RestoreWritesWhatTheReviewListedAsOneUndoStep) {
    const Bytes original = save_.read();
    applyMen("2500");
    gameSaves(7);  // the game's time too, and the record still where it was
    // And a value no apply writes: his captain count.
    const GeneralLayout& sadaharu = layout_.generals.at(numberOf(Clan::Tavrin, 2));
    // The position counts from 1, so one is taken off to index the bytes.
    const auto captains = static_cast<std::size_t>(
        fieldPosition(fieldEntry(FieldId::CaptainCount), sadaharu.troopsPos, sadaharu.abilityPos) - 1);
    Bytes withCaptains = save_.read();
    // Flipping the lowest bit makes the value differ from the backup's, whatever it was.
    withCaptains[captains] ^= 0x01;
    save_.write(withCaptains);
    w_.generalList.pick(1);
    // The state an undo must bring back: 2500 men, game time 7 and the changed captain count.
    const Bytes before = save_.read();
    const ui::HistoryRow backup = rowOf(Kind::Backup);

    const ui::HistoryComparison compared = w_.history.compareWithSave(backup);
    // Soldiers and captain count are the two in generals, the game time the one in the stage. The
    // comparison counts all three, though the restore can write only two.
    EXPECT_EQ(english(compared.summary()), "3 difference(s): 2 in generals, 0 in castles, 1 in the stage");
    ui::RestoreReview review = w_.history.reviewRestore(backup);
    ASSERT_FALSE(review.refused);
    std::vector<std::string> lines;
    for (const Message& line : review.lines()) {
        lines.push_back(english(line));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Tavrin Sadaharu, men: 2500 → 1200", "campaign stage, game time: 7 → 3",
                         "Not restored: Tavrin Sadaharu, captainCount (the editor never writes it)"}));
    EXPECT_EQ(save_.read(), before) << "a review writes nothing";

    w_.history.restore(review);
    // A separate Journal object reads the entries, so the check covers what was recorded for the
    // save and not the window's own state.
    Journal journal;
    const std::vector<JournalEntry> entries = journal.entriesFor(save_.path());
    ASSERT_FALSE(entries.empty());
    // All the writes must sit in one entry, since an undo takes back one entry at a time.
    EXPECT_EQ(entries.back().writes.size(), review.change.writes.size());
    for (std::size_t i = 0; i < review.change.writes.size(); ++i) {
        EXPECT_EQ(entries.back().writes[i].pos, review.change.writes[i].pos);
        EXPECT_EQ(entries.back().writes[i].after, review.change.writes[i].after);
    }
    Bytes expected = original;
    // The captain count keeps its changed value, while soldiers and game time go back to 1200 and
    // 3.
    expected[captains] = withCaptains[captains];
    EXPECT_EQ(save_.read(), expected) << "every value put back but the one no apply writes";
    w_.undoLastChange();
    EXPECT_EQ(save_.read(), before) << "one undo takes the whole restore back";

    // A review made on other content writes nothing.
    ui::RestoreReview stale = w_.history.reviewRestore(backup);
    // The file changes between review and restore, so the restore must throw and leave the game's
    // bytes as they are.
    const Bytes resaved = gameSaves(8);
    EXPECT_THROW(w_.history.restore(stale), EngineError);
    EXPECT_EQ(save_.read(), resaved);
}

TEST_F(HistoryModelTest, SnapshotsComeOnlyFromOtherProgramsWrites) {
    applyMen("2500");  // the editor's own write
    const auto own = settle();
    ASSERT_TRUE(own);
    // The editor's write also settles and gives a result, but it is told apart as its own and adds
    // no snapshot row.
    EXPECT_EQ(own->outcome, SnapshotWatch::Settled::Outcome::OwnWrite);
    for (const ui::HistoryRow& row : w_.history.allRows()) {
        EXPECT_NE(row.kind, Kind::Snapshot);
    }
    gameSaves(5);
    const Clock::time_point now = Clock::now();
    EXPECT_FALSE(w_.history.lookForSnapshot(now));
    gameSaves(6);  // still being written
    // This look finds new content, so the wait starts again from 1500 ms. At 3000 ms only 1500 ms
    // have passed since then, which is too short; at 3600 ms it is 2100 ms, and the copy is kept.
    // Counted from the first look, it would have settled by 3000 ms.
    EXPECT_FALSE(w_.history.lookForSnapshot(now + 1500ms));
    EXPECT_FALSE(w_.history.lookForSnapshot(now + 3000ms));
    const auto kept = w_.history.lookForSnapshot(now + 3600ms);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->outcome, SnapshotWatch::Settled::Outcome::Kept);
    EXPECT_EQ(rowOf(Kind::Snapshot).path, kept->path);
}

}  // namespace
}  // namespace tv::test
