// SPDX-License-Identifier: GPL-3.0-or-later
// Snapshots of a save another program wrote: when one is kept, and when none is.
#include "engine/snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/scan.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = SnapshotWatch::Clock;
using Outcome = SnapshotWatch::Settled::Outcome;
using namespace std::chrono_literals;

Bytes readAll(const std::string& path) {
    std::ifstream in(fs::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Snapshots : public ::testing::Test {
protected:
    void SetUp() override {
        builder_ = sweepBuilder();
        save_.write(builder_.build(&layout_));
    }

    // The game's save with another game time: a whole save of the game.
    Bytes gameSave(int time) const {
        return builder_.buildChanged(
            [time](SaveBuilder& b) { b.gameTime = static_cast<std::int16_t>(time); });
    }
    // The game writes a new file beside the save and renames it over the save.
    void replaceByRename(const Bytes& bytes) const {
        const std::string temporary = save_.path() + ".tmp";
        std::ofstream(fs::path(temporary), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        fs::rename(temporary, save_.path());
    }
    std::vector<SaveBackup> listed() const { return listSaveBackups(backups_, save_.path()); }

    SaveBuilder builder_;
    SaveLayout layout_;
    TempFile save_{"game.sav"};
    TempFile home_{"backups"};
    std::string backups_ = (fs::path(home_.path()).parent_path() / "backups").string();
    Clock::time_point t0_ = Clock::now();
};

TEST_F(Snapshots, KeepsTheGamesSaveOnceItStaysUnchangedForTwoSeconds) {
    struct Case {
        const char* name;
        bool byRename;
    };
    for (const Case c : {Case{"rewritten in place", false}, Case{"replaced by rename", true}}) {
        SCOPED_TRACE(c.name);
        save_.write(builder_.build());
        SnapshotWatch watch(save_.path(), t0_, backups_);
        const std::size_t before = listed().size();
        const Bytes written = gameSave(c.byRename ? 7 : 9);
        c.byRename ? replaceByRename(written) : save_.write(written);
        EXPECT_FALSE(watch.look(t0_ + 1s));  // the change is seen
        EXPECT_FALSE(watch.look(t0_ + 2s));  // unchanged for one second only
        const auto settled = watch.look(t0_ + 3100ms);
        ASSERT_TRUE(settled);
        EXPECT_EQ(settled->outcome, Outcome::Kept);
        const auto all = listed();
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(all[0].path, settled->path);
        EXPECT_EQ(all[0].reason, BackupReason::Snapshot);
        EXPECT_FALSE(all[0].kept);
        EXPECT_EQ(readAll(settled->path), written);
        // Once kept, the same content gives no second one.
        EXPECT_FALSE(watch.look(t0_ + 9s));
    }
}

TEST_F(Snapshots, NoneWhileTheFileIsStillChangingNorForAPartWrite) {
    SnapshotWatch watch(save_.path(), t0_, backups_);
    save_.write(gameSave(4));
    EXPECT_FALSE(watch.look(t0_ + 1s));
    save_.write(gameSave(5));
    EXPECT_FALSE(watch.look(t0_ + 2500ms));  // changed again
    EXPECT_FALSE(watch.look(t0_ + 4s));      // 1.5 s since then
    // Cut short before the castle section: neither the castle marker nor the stage record.
    Bytes part = gameSave(6);
    part.resize(static_cast<std::size_t>(layout_.castleMarker - 10));
    save_.write(part);
    EXPECT_FALSE(watch.look(t0_ + 5s));
    const auto partial = watch.look(t0_ + 7500ms);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->outcome, Outcome::NotASave);
    EXPECT_TRUE(listed().empty());
    // The game finishes its write: that one is kept.
    save_.write(gameSave(6));
    EXPECT_FALSE(watch.look(t0_ + 8s));
    const auto whole = watch.look(t0_ + 10500ms);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->outcome, Outcome::Kept);
    EXPECT_EQ(readAll(whole->path), gameSave(6));
}

TEST_F(Snapshots, NoneForTheEditorsOrTheCompanionsOwnWrites) {
    SnapshotWatch watch(save_.path(), t0_, backups_);
    // The window and the companion write through the journal alike.
    ApplyRequest request = applyRequestFor(save_.path(), layout_.generals.at(kSweepGeneral));
    request.values[FieldId::Men] = 321;
    SilentObserver quiet;
    applyGeneralRecord(request, quiet);
    EXPECT_FALSE(watch.look(t0_ + 1s));
    const auto own = watch.look(t0_ + 3500ms);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->outcome, Outcome::OwnWrite);
    EXPECT_TRUE(listed().empty());
    // The game's next save is the game's again.
    save_.write(gameSave(11));
    EXPECT_FALSE(watch.look(t0_ + 4s));
    const auto game = watch.look(t0_ + 6500ms);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->outcome, Outcome::Kept);
}

TEST_F(Snapshots, AreBoundedApartFromTheBackupsAndNeverTheOriginal) {
    // A snapshot first: the editor's first backup after it is still the original.
    keepSnapshot(backups_, save_.path(), save_.read());
    BackupKeeper keeper(backups_);
    keeper.backUp(SaveFile(save_.path()));
    for (int i = 0; i < kKeptSnapshots + 3; ++i) {
        keepSnapshot(backups_, save_.path(), gameSave(i));
    }
    const auto all = listed();
    int snapshots = 0;
    for (const SaveBackup& b : all) {
        snapshots += b.reason == BackupReason::Snapshot ? 1 : 0;
    }
    EXPECT_EQ(snapshots, kKeptSnapshots);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kKeptSnapshots + 1));
    EXPECT_EQ(all.back().reason, BackupReason::Original);
    EXPECT_TRUE(all.back().kept);
    // The newest snapshot holds the newest content.
    EXPECT_EQ(readAll(all.front().path), gameSave(kKeptSnapshots + 2));
}

}  // namespace
}  // namespace tv::test
