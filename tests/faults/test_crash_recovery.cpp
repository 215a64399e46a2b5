// SPDX-License-Identifier: GPL-3.0-or-later
// An apply killed between two of its writes must leave a save that the next open puts back exactly
// as it was. A child process runs the apply and is killed right after one of its writes reaches
// the file (tests/faults/wrapped_calls.h); the window and the companion then open the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/journal.h"
#include "engine/savefile.h"
#include "engine/undo.h"
#include "form/main_window.h"
#include "testing/bad_saves.h"
#include "tests/faults/wrapped_calls.h"
#include "tests/support/cli_run.h"
#include "tests/support/english_of.h"
#include "tests/support/fake_platform.h"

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

    ApplyRequest request(int men = 2999) const {
        const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
        ApplyRequest r = applyRequestFor(path_, g);
        r.values[FieldId::Men] = men;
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

    // As the window applies: the backup first.
    static void applyWithBackup(ApplyRequest r) {
        BackupKeeper backups;
        r.beforeFirstWrite = [&backups](const SaveFile& save) { backups.backUp(save); };
        SilentObserver quiet;
        applyGeneralRecord(r, quiet);
    }

    // Runs work in a child with the faults arm() sets, which must kill it.
    static void killedWhile(const std::function<void()>& arm, const std::function<void()>& work) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            clearFaults();
            arm();
            try {
                work();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);  // the work outlived its kill
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    // Runs the apply in a child that is killed as killAtSaveWrite says.
    void crashApply(int killAt) {
        killedWhile([killAt] { killAtSaveWrite = killAt; }, [this] { applyWithBackup(request()); });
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
    EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), std::nullopt);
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

// A second apply that did not recover first, planned on the save the first one tore, torn too: only
// the newest taken back first gives back what the older one was planned on.
TEST_F(CrashedApply, TwoTornAppliesAreTakenBackNewestFirst) {
    const std::string undone = "The last change to game.sav was interrupted; it has been undone.";
    crashApply(1);
    const std::string tornOnce = snapshot(path_);
    killedWhile([] { killAtSaveWrite = 1; }, [this] { applyWithBackup(request(1500)); });
    ASSERT_TRUE(snapshot(path_) != tornOnce) << "the second apply did not reach the file";
    std::vector<JournalEntry> entries = Journal().entriesFor(path_);
    ASSERT_EQ(entries.size(), std::size_t{2});
    ASSERT_EQ(entries[0].state, JournalState::Pending);
    ASSERT_EQ(entries[1].state, JournalState::Pending);

    EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), undone + "\r\n" + undone);
    EXPECT_TRUE(snapshot(path_) == original_) << "a torn apply was left in the save";
    EXPECT_TRUE(Journal().entriesFor(path_).empty());
    EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), std::nullopt) << "told twice";
}

// A rollback is written into its entry before its first byte: killed after it (an apply taking back a
// failed write, or the recovery of a crash), the next open tells the player the change was undone, once.
TEST_F(CrashedApply, ARollbackKilledBeforeItsEntryIsRemovedIsToldOnce) {
    const std::string undone = "The last change to game.sav was interrupted; it has been undone.";
    for (const bool byRecovery : {false, true}) {
        SCOPED_TRACE(byRecovery ? "the recovery of a crash" : "an apply taking back a failed write");
        if (byRecovery) {
            crashApply(1);
            killedWhile([] { killAtSaveWrite = kApplyWrites; },
                        [this] { englishOf(recoverInterruptedApply(path_)); });
        } else {
            // The second write fails; the rollback's writes come after it.
            killedWhile(
                [] {
                    failSaveWriteAt = 2;
                    failSaveWriteWith = EIO;
                    killAtSaveWrite = 2 + kApplyWrites;
                },
                [this] { applyWithBackup(request()); });
        }
        ASSERT_TRUE(snapshot(path_) == original_) << "the rollback did not reach the file";
        ASSERT_EQ(Journal().entriesFor(path_).size(), std::size_t{1}) << "the entry went before the kill";
        EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), undone);
        EXPECT_TRUE(snapshot(path_) == original_);
        EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), std::nullopt) << "told twice";
    }
}

std::set<std::string> temporariesInJournal() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(defaultJournalFolder())) {
        if (file.path().filename().string().starts_with(".incomplete-entry-")) {
            names.insert(file.path().filename().string());
        }
    }
    return names;
}

// A kill between writing an entry's temporary file and linking it into place leaves the temporary. The
// save's next write removes it, and leaves another save's, which a write of that save running now may
// still need.
TEST_F(CrashedApply, TemporariesLeftByAKillAreRemovedByTheSavesNextWrite) {
    ApplyRequest elsewhere = request();
    elsewhere.path = folder_.path() + "/other.sav";
    sweepBuilder().writeTo(elsewhere.path);
    applyWithBackup(request(1000));  // makes the journal's folder
    const std::string applied = snapshot(path_);
    const std::set<std::string> left = temporariesInJournal();
    // The backup's copy is linked into place first, the pending entry second.
    killedWhile([] { killAtLink = 2; }, [&] { applyWithBackup(elsewhere); });
    const std::set<std::string> othersSave = temporariesInJournal();
    ASSERT_EQ(othersSave.size(), left.size() + 1) << "no temporary left by the kill";
    killedWhile([] { killAtLink = 2; }, [this] { applyWithBackup(request()); });
    ASSERT_EQ(temporariesInJournal().size(), othersSave.size() + 1);
    // Named as before temporaries carried their save: gone once older than any write lasts.
    const std::string folder = defaultJournalFolder();
    std::ofstream(folder + "/.incomplete-entry-Old123") << "{";
    std::filesystem::last_write_time(folder + "/.incomplete-entry-Old123",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::ofstream(folder + "/.incomplete-entry-New123") << "{";

    EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), std::nullopt)
        << "the kill came before the entry was made";
    EXPECT_TRUE(snapshot(path_) == applied) << "written without an entry";
    applyWithBackup(request(1234));
    std::set<std::string> expected = othersSave;
    expected.insert(".incomplete-entry-New123");
    EXPECT_EQ(temporariesInJournal(), expected);
}

// What may lie in the journal's folder beside the save's entries. The first entry is made before it.
struct JunkCase {
    const char* id;
    // Puts it there, given the folder and the save's entry prefix; "" or why it cannot be made here.
    std::string (*make)(const std::string& folder, const std::string& prefix);
    void (*takeAway)(const std::string& folder);
    bool refusesWrites;  // while it is there
    bool damaged;        // set aside at the next open, which says so
    // The number of the entry made beside it: after the first entry, on to the first free name.
    std::int64_t next = 0;
};

std::string junkText(const std::string& path) {
    std::ofstream(path) << "not an entry\n";
    return {};
}

std::string unlessRoot() {
    return ::geteuid() == 0 ? "root may list any folder" : "";
}

void keepAll(const std::string&) {}

// Also from a destructor: no exception.
void readableAgain(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
}

const JunkCase kJunk[] = {
    // Once numbered 999999999, the next entry took ten digits and was never listed.
    {"NotJsonNumberedNineNines",
     [](const std::string& folder, const std::string& prefix) {
         return junkText(folder + "/" + prefix + "999999999.json");
     },
     keepAll, false, true, 2},
    {"NotJsonWithTheNextEntrysName",
     [](const std::string& folder, const std::string& prefix) {
         return junkText(folder + "/" + prefix + "000002.json");
     },
     keepAll, false, true, 3},
    // The first entry again, with spaces after it past the bound: read, it would be an entry.
    {"AnEntryPaddedPastTheSizeBound",
     [](const std::string& folder, const std::string& prefix) {
         std::string text = snapshot(folder + "/" + prefix + "000001.json");
         text.resize(static_cast<std::size_t>(kMaxJournalEntryBytes) + 1, ' ');
         std::ofstream(folder + "/" + prefix + "000002.json", std::ios::binary) << text;
         return std::string();
     },
     keepAll, false, true, 3},
    // One number has one name: the first entry again under a name with one zero more is no entry.
    {"TheFirstEntryUnderAnotherSpellingOfItsNumber",
     [](const std::string& folder, const std::string& prefix) {
         std::filesystem::copy_file(folder + "/" + prefix + "000001.json",
                                    folder + "/" + prefix + "0000001.json");
         return std::string();
     },
     keepAll, false, false, 2},
    {"AFolderThatCannotBeListed",
     [](const std::string&, const std::string&) {
         failJournalListWith = EACCES;
         return std::string();
     },
     [](const std::string&) { failJournalListWith = 0; }, true, false, 0},
    {"AFolderWithoutPermissions",
     [](const std::string& folder, const std::string&) {
         if (std::string why = unlessRoot(); !why.empty()) {
             return why;
         }
         std::filesystem::permissions(folder, std::filesystem::perms::none);
         return std::string();
     },
     readableAgain, true, false, 0},
    // Once the listing failed, the new entry took the first one's name.
    {"AFolderThatCanBeWrittenButNotListed",
     [](const std::string& folder, const std::string&) {
         if (std::string why = unlessRoot(); !why.empty()) {
             return why;
         }
         std::filesystem::permissions(
             folder, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
         return std::string();
     },
     readableAgain, true, false, 0},
};

class JunkInTheJournal : public CrashedApply, public ::testing::WithParamInterface<JunkCase> {
protected:
    // Men only, so that the crashed apply's first write leaves a save half old, half new.
    ApplyRequest menOnly(int men) const {
        ApplyRequest r = request(men);
        r.values = {};
        r.values[FieldId::Men] = men;
        r.dead = false;
        r.castleOwner.reset();
        r.gameTime.reset();
        r.stageNumber.reset();
        return r;
    }
};

// Whatever lies there, no entry is lost: the journal goes on, or writes are refused while it cannot
// be read, and a later crash is still undone.
TEST_P(JunkInTheJournal, LosesNoEntryAndALaterCrashIsStillUndone) {
    const JunkCase& c = GetParam();
    const std::string undone = "The last change to game.sav was interrupted; it has been undone.";
    SilentObserver quiet;
    applyGeneralRecord(menOnly(1111), quiet);
    const std::vector<JournalEntry> first = Journal().entriesFor(path_);
    ASSERT_EQ(first.size(), std::size_t{1});
    const std::string firstText = snapshot(first[0].file);
    const std::string folder = std::filesystem::path(first[0].file).parent_path().string();
    const std::string name = std::filesystem::path(first[0].file).filename().string();
    const std::string prefix = name.substr(0, name.size() - std::string("000001.json").size());
    struct TakenAway {
        const JunkCase& c;
        const std::string& folder;
        ~TakenAway() { c.takeAway(folder); }
    } takenAway{c, folder};
    if (const std::string why = c.make(folder, prefix); !why.empty()) {
        GTEST_SKIP() << why;
    }

    const std::string applied = snapshot(path_);
    try {
        applyGeneralRecord(menOnly(2222), quiet);
        EXPECT_FALSE(c.refusesWrites) << "written beside a journal that cannot be read";
    } catch (const EngineError& e) {
        EXPECT_TRUE(c.refusesWrites) << e.what();
        EXPECT_NE(std::string(e.what()).find("The journal cannot be read; nothing was written."),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(folder), std::string::npos) << e.what();
        EXPECT_TRUE(snapshot(path_) == applied) << "written";
        const std::optional<std::string> opened = englishOf(recoverInterruptedApply(path_));
        ASSERT_TRUE(opened.has_value()) << "an open skipped the journal in silence";
        EXPECT_TRUE(opened->starts_with("The journal cannot be read")) << *opened;
        c.takeAway(folder);
    }
    EXPECT_TRUE(snapshot(first[0].file) == firstText) << "the first entry was replaced or lost";
    const std::vector<JournalEntry> entries = Journal().entriesFor(path_);
    ASSERT_EQ(entries.size(), c.refusesWrites ? std::size_t{1} : std::size_t{2}) << "an entry is not listed";
    if (!c.refusesWrites) {
        EXPECT_EQ(entries[1].number, c.next);
    }

    const std::string beforeCrash = snapshot(path_);
    crashApply(1);
    const std::optional<std::string> report = englishOf(recoverInterruptedApply(path_));
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->starts_with(undone)) << *report;
    EXPECT_EQ(report->find("is damaged and was set aside as") != std::string::npos, c.damaged) << *report;
    EXPECT_TRUE(snapshot(path_) == beforeCrash) << "the crash was not undone";
    EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), std::nullopt) << "told twice";

    Journal journal;
    undoChanges(path_, c.refusesWrites ? 1 : 2, false, {}, journal);
    EXPECT_TRUE(snapshot(path_) == original_) << "not every change was undone";
}

INSTANTIATE_TEST_SUITE_P(Junk, JunkInTheJournal, ::testing::ValuesIn(kJunk),
                         [](const ::testing::TestParamInfo<JunkCase>& info) {
                             return std::string(info.param.id);
                         });

}  // namespace
}  // namespace tv::test
