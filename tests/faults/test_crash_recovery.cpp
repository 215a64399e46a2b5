// SPDX-License-Identifier: GPL-3.0-or-later
// An apply killed between two of its writes must leave a save that the next open puts back exactly
// as it was. A child process runs the apply and is killed right after one of its writes reaches
// the file (tests/faults/wrapped_calls.h); the window and the companion then open the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/journal.h"
#include "engine/savefile.h"
#include "testing/bad_saves.h"
#include "tests/faults/wrapped_calls.h"
#include "tests/support/cli_run.h"
#include "tests/support/fake_platform.h"
#include "ui/main_window.h"

namespace tv::test {
namespace {

constexpr int kApplyWrites = 6;  // men, alive, an ability, the castle owner, the time, the stage

class CrashedApply : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = folder_.path() + "/game.sav";
        layout_ = sweepBuilder().writeTo(path_);
        original_ = snapshot(path_);
    }
    void TearDown() override { clearFaults(); }

    ApplyRequest request() const {
        const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
        ApplyRequest r;
        r.path = path_;
        r.troopsPos = g.troopsPos;
        r.abilityPos = g.abilityPos;
        r.joinedPos = g.recordPos + 2;
        r.values[FieldId::Men] = 2999;
        r.values[FieldId::Morale] = 77;
        r.dead = true;
        r.castleOwner = 5;
        r.castleOwnerPos = layout_.castleOwnerPos.at(kSweepCastle);
        r.castleBase = layout_.castleBase;
        r.stagePos = layout_.stagePos;
        r.gameTime = 31;
        r.stageNumber = 7;
        return r;
    }

    // Runs the apply in a child that is killed as killAtSaveWrite says.
    void crashApply(int killAt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            clearFaults();
            killAtSaveWrite = killAt;
            try {
                BackupKeeper backups;
                ApplyRequest r = request();
                r.beforeFirstWrite = [&backups](const SaveFile& save) { backups.backUp(save); };
                SilentObserver quiet;
                applyGeneralRecord(r, quiet);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);  // the apply outlived its kill
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    TempFolder folder_;
    std::string path_;
    SaveLayout layout_;
    std::string original_;
};

// Killed after its last write, the change is whole: it may already have been reported as done, so
// the next open keeps it.
TEST_F(CrashedApply, EveryWriteIsUndoneAtTheNextOpenOfTheWindowAndOfTheCompanion) {
    SilentObserver quiet;
    ApplyRequest dry = request();
    dry.dryRun = true;
    ASSERT_EQ(applyGeneralRecord(dry, quiet).writes.size(), std::size_t{kApplyWrites});
    const std::string undone = "The last change to game.sav was interrupted; it has been undone.";
    const std::string kept =
        "The last change to game.sav was written in full but not recorded as done; it was kept.";

    for (int killAt = 1; killAt <= kApplyWrites; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        const bool whole = killAt == kApplyWrites;
        const std::string said = whole ? kept : undone;

        crashApply(killAt);
        const std::string torn = snapshot(path_);
        ASSERT_NE(torn, original_) << "the write reached the file";
        ASSERT_TRUE(hasInterruptedApply(path_));
        FakePlatform platform;
        ui::MainWindow w{platform};
        w.load();
        platform.dialogAnswers.emplace_back(path_);
        w.openButton.click();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.front().text, said);
        EXPECT_EQ(snapshot(path_), whole ? torn : original_);
        EXPECT_FALSE(hasInterruptedApply(path_));
        const std::size_t shown = platform.messages.size();
        platform.dialogAnswers.emplace_back(path_);
        w.openButton.click();
        EXPECT_EQ(platform.messages.size(), shown) << "a second open said something";
        if (whole) {
            // Kept as a change of its own, which the player can still take back.
            ASSERT_EQ(runCli({"undo", path_, "--no-backup"}).code, 0);
            ASSERT_EQ(snapshot(path_), original_);
        }

        crashApply(killAt);
        ASSERT_NE(snapshot(path_), original_);
        const CliRun refused = runCli({"stage", path_, "--no-recover"});
        EXPECT_EQ(refused.code, 3);
        EXPECT_NE(refused.err.find("--no-recover"), std::string::npos) << refused.err;
        EXPECT_NE(snapshot(path_), original_) << "--no-recover undid the change";
        const CliRun recovered = runCli({"stage", path_});
        EXPECT_EQ(recovered.code, 0) << recovered.err;
        EXPECT_EQ(recovered.err, "tavrin-velmor-cli: " + said + "\n");
        EXPECT_EQ(snapshot(path_), whole ? torn : original_);
        EXPECT_EQ(runCli({"stage", path_}).err, "") << "a second command said something";
        if (whole) {
            ASSERT_EQ(runCli({"undo", path_, "--no-backup"}).code, 0);
            ASSERT_EQ(snapshot(path_), original_);
        }
    }
}

TEST_F(CrashedApply, AKillBeforeTheFirstWriteLeavesTheSaveAndDropsTheEntry) {
    crashApply(0);
    EXPECT_EQ(snapshot(path_), original_);
    Journal journal;
    ASSERT_EQ(journal.entriesFor(path_).size(), std::size_t{1}) << "the entry was stored before the write";
    EXPECT_EQ(recoverInterruptedApply(path_), std::nullopt);
    EXPECT_TRUE(journal.entriesFor(path_).empty());
    EXPECT_EQ(snapshot(path_), original_);
}

// The journal is the promise that a torn apply can be undone: without it on the disk, no byte of
// the save may change.
TEST_F(CrashedApply, AJournalThatCannotBeSyncedStopsTheApplyBeforeItsFirstByte) {
    failJournalSyncWith = EIO;
    SilentObserver quiet;
    try {
        applyGeneralRecord(request(), quiet);
        FAIL() << "the apply went on without its journal entry";
    } catch (const ApplyInterrupted& e) {
        FAIL() << "reported as interrupted: " << e.what();
    } catch (const EngineError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(defaultJournalFolder()), std::string::npos) << text;
        EXPECT_NE(text.find("Nothing was written."), std::string::npos) << text;
    }
    EXPECT_EQ(snapshot(path_), original_);
    failJournalSyncWith = 0;
    EXPECT_FALSE(hasInterruptedApply(path_));
    EXPECT_TRUE(Journal().entriesFor(path_).empty()) << "an entry not known to be stored was kept";
}

}  // namespace
}  // namespace tv::test
