// SPDX-License-Identifier: GPL-3.0-or-later
// One program writes a save at a time, and what it reports is what the save holds: a write that still
// runs is waited for (never recovered), a save changed under the plan is not written, a write that
// fails part-way is taken back at once, and a change that was written stays written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/general_writer.h"
#include "engine/journal.h"
#include "engine/roster.h"
#include "engine/savefile.h"
#include "engine/undo.h"
#include "testing/bad_saves.h"
#include "tests/faults/wrapped_calls.h"
#include "tests/support/cli_run.h"
#include "tests/support/english_of.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

std::string nameOfNumber(std::uint8_t number) {
    for (const RosterRow& row : generalRoster()) {
        if (row.number == number) {
            return std::string(row.name);
        }
    }
    return {};
}

// The exit status of a child: 128 + N after signal N.
int exitOf(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs work in a child process, which exits with what it returns (3 after an exception).
template <class Work>
pid_t inChild(Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 3;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    return child;
}

bool appearsWithin(const std::string& path, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class OneWriter : public ::testing::Test {
protected:
    void SetUp() override {
        clearFaults();
        path_ = folder_.path() + "/game.sav";
        layout_ = sweepBuilder().writeTo(path_);
        original_ = snapshot(path_);
    }
    void TearDown() override { clearFaults(); }

    // Men (and, with dead, the alive byte) of a general of the Tavrin clan.
    ApplyRequest request(int men, bool dead = false, std::uint8_t number = kSweepGeneral) const {
        const GeneralLayout& g = layout_.generals.at(number);
        ApplyRequest r = applyRequestFor(path_, g);
        r.values[FieldId::Men] = men;
        r.dead = dead;
        r.generalName = nameOfNumber(number);
        return r;
    }

    static ApplyResult apply(const ApplyRequest& r) {
        SilentObserver quiet;
        return applyGeneralRecord(r, quiet);
    }

    // An apply in a child that stops before its first save write until `released` or pauseMs pass.
    pid_t pausedApply(const ApplyRequest& r, int pauseMs) {
        const std::string pause = folder_.path() + "/pause";
        const pid_t child = inChild([&] {
            clearFaults();
            pauseFile = pause;
            pauseAtSaveWrite = 1;
            pauseMilliseconds = pauseMs;
            apply(r);
            return 0;
        });
        EXPECT_TRUE(appearsWithin(pause + ".paused", std::chrono::seconds(10)));
        return child;
    }

    std::string menShown(std::uint8_t number = kSweepGeneral) const {
        const CliRun shown = runCli({"show", path_, "--general", nameOfNumber(number), "--json"});
        const std::size_t at = shown.out.find("\"men\": ");
        return at == std::string::npos ? shown.err
                                       : shown.out.substr(at + 7, shown.out.find(',', at) - at - 7);
    }

    TempFolder folder_;
    std::string path_;
    SaveLayout layout_;
    std::string original_;
};

// Before, `show` took the running write for a crashed one and undid it under the writer's feet.
TEST_F(OneWriter, AReadWaitsForAWriteThatRunsAndNeverUndoesIt) {
    const pid_t writer = pausedApply(request(2999), 900);
    const CliRun shown = runCli({"show", path_, "--general", nameOfNumber(kSweepGeneral), "--json"});
    EXPECT_EQ(exitOf(writer), 0) << "the writer's apply failed";
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("\"men\": 2999"), std::string::npos) << "read mid-write: " << shown.out;
    EXPECT_EQ(shown.err.find("interrupted"), std::string::npos) << shown.err;
    EXPECT_NE(shown.err.find("waiting for another program to finish writing game.sav"), std::string::npos)
        << shown.err;
    const std::vector<JournalEntry> entries = Journal().entriesFor(path_);
    ASSERT_EQ(entries.size(), std::size_t{1});
    EXPECT_EQ(entries[0].state, JournalState::Complete);
}

TEST_F(OneWriter, TwoWritersBothLandAndBothCanBeUndone) {
    const std::uint8_t other = numberOf(Clan::Tavrin, 3);
    ASSERT_NE(other, kSweepGeneral);
    const pid_t writer = pausedApply(request(2999), 700);
    const CliRun set = runCli({"set", path_, "--general", nameOfNumber(other), "men=1234", "--no-backup"});
    EXPECT_EQ(exitOf(writer), 0);
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(menShown(), "2999");
    EXPECT_EQ(menShown(other), "1234");

    const std::vector<JournalEntry> entries = Journal().entriesFor(path_);
    ASSERT_EQ(entries.size(), std::size_t{2});
    EXPECT_NE(entries[0].number, entries[1].number);
    for (const JournalEntry& e : entries) {
        EXPECT_EQ(e.state, JournalState::Complete) << e.description;
    }
    const CliRun undone = runCli({"undo", path_, "--steps", "2", "--no-backup"});
    EXPECT_EQ(undone.code, 0) << undone.err;
    EXPECT_EQ(snapshot(path_), original_);
}

// The plan is checked once more right before its first byte, after the backup and the journal.
TEST_F(OneWriter, ASaveReplacedOrCutShortBeforeTheFirstByteIsNotWritten) {
    struct Case {
        const char* name;
        void (*act)(const std::string& path);
    };
    const Case cases[] = {
        {"replaced by a rename",
         [](const std::string& path) {
             std::ofstream(path + ".new", std::ios::binary) << "the game saved another file";
             fs::rename(path + ".new", path);
         }},
        {"cut short", [](const std::string& path) { fs::resize_file(path, 100); }},
        {"changed in place",
         [](const std::string& path) {
             std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).put('\x55');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sweepBuilder().writeTo(path_);
        std::string left;
        ApplyRequest r = request(2999, true);
        r.beforeFirstWrite = [&](const SaveFile& save) {
            c.act(save.path());
            left = snapshot(save.path());
        };
        try {
            apply(r);
            ADD_FAILURE() << "written into a changed save";
        } catch (const ApplyInterrupted& e) {
            ADD_FAILURE() << "reported as interrupted: " << e.what();
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find("changed while the change was being written"),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("Nothing was written"), std::string::npos) << e.what();
        }
        EXPECT_EQ(snapshot(path_), left);
        EXPECT_TRUE(Journal().entriesFor(path_).empty()) << "an entry of a change never made";
    }
}

// A write refused part-way is taken back at once, and the changes before it stay undoable.
TEST_F(OneWriter, AWriteErrorPartWayLeavesTheSaveAsItWasAndTheHistoryWhole) {
    for (const bool inUndo : {false, true}) {
        SCOPED_TRACE(inUndo ? "in an undo" : "in an apply");
        sweepBuilder().writeTo(path_);
        for (const JournalEntry& e : Journal().entriesFor(path_)) {
            Journal().drop(e);
        }
        apply(request(2000));
        apply(request(2500, true));  // two writes: men, alive
        const std::string before = snapshot(path_);

        clearFaults();
        failSaveWriteAt = 2;
        failSaveWriteWith = EIO;
        try {
            if (inUndo) {
                Journal journal;
                undoChanges(path_, 1, false, {}, journal);
            } else {
                apply(request(2999));  // men, then alive: the second write fails
            }
            ADD_FAILURE() << "no failure reported";
        } catch (const ApplyInterrupted& e) {
            EXPECT_NE(std::string(e.what()).find("nothing in game.sav was changed"), std::string::npos)
                << e.what();
        }
        clearFaults();
        EXPECT_EQ(snapshot(path_), before);
        Journal journal;
        const UndoStacks stacks = undoStacks(journal.entriesFor(path_));
        ASSERT_EQ(stacks.undoable.size(), std::size_t{2}) << "the history ended";
        undoChanges(path_, 2, false, {}, journal);
        EXPECT_EQ(snapshot(path_), original_);
    }
}

// A crash through a linked folder is the same save's crash through its real path, and back.
TEST_F(OneWriter, ACrashThroughALinkedFolderIsRecoveredThroughTheOtherPath) {
    const std::string real = folder_.path() + "/real";
    const std::string linked = folder_.path() + "/linked";
    fs::create_directory(real);
    fs::create_directory_symlink(real, linked);
    fs::rename(path_, real + "/game.sav");
    for (const bool throughLink : {true, false}) {
        SCOPED_TRACE(throughLink ? "written through the link" : "written through the real folder");
        const std::string writtenAs = (throughLink ? linked : real) + "/game.sav";
        const std::string openedAs = (throughLink ? real : linked) + "/game.sav";
        ApplyRequest r = request(2999, true);
        r.path = writtenAs;
        const pid_t child = inChild([&] {
            clearFaults();
            killAtSaveWrite = 1;
            apply(r);
            return 0;
        });
        ASSERT_EQ(exitOf(child), 128 + SIGKILL);
        ASSERT_NE(snapshot(openedAs), original_);
        EXPECT_EQ(englishOf(recoverInterruptedApply(openedAs)),
                  "The last change to game.sav was interrupted; it has been undone.");
        EXPECT_EQ(snapshot(openedAs), original_);
    }
}

// The last step of a change, marking its entry complete, can fail after the save was written: the
// change stands, is said to be unrecorded, and no later command takes it back.
TEST_F(OneWriter, AChangeWhoseEntryCannotBeCompletedStands) {
    const std::string kept =
        "The last change to game.sav was written in full but not recorded as done; it was kept.";
    failJournalWriteWith = EIO;  // the state written over in place
    const ApplyResult result = apply(request(2999, true));
    clearFaults();
    ASSERT_TRUE(result.unrecorded.has_value());
    EXPECT_NE(english(*result.unrecorded).find("could not be recorded for undo"), std::string::npos)
        << english(*result.unrecorded);
    const std::string written = snapshot(path_);
    EXPECT_NE(written, original_);
    const CliRun next = runCli({"stage", path_});
    EXPECT_EQ(next.err, "tavrin-velmor-cli: " + kept + "\n");
    EXPECT_EQ(snapshot(path_), written) << "a later command took the change back";

    // The same for an undo: it stays undone, and can be redone.
    Journal journal;
    failJournalWriteWith = EIO;
    const RevertResult undone = undoChanges(path_, 1, false, {}, journal);
    clearFaults();
    EXPECT_TRUE(undone.unrecorded.has_value());
    EXPECT_EQ(snapshot(path_), original_);
    EXPECT_EQ(englishOf(recoverInterruptedApply(path_)), kept);
    EXPECT_EQ(snapshot(path_), original_);
    redoChange(path_, false, {}, journal);
    EXPECT_EQ(snapshot(path_), written);
}

TEST_F(OneWriter, AReadOnlyFileSystemIsNamed) {
    failSaveOpenForWritingWith = EROFS;
    try {
        apply(request(2999));
        ADD_FAILURE() << "written";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("read-only file system"), std::string::npos) << e.what();
    }
}

// A POSIX folder name is bytes: the journal keeps them as they are, so such a save can be changed
// and undone like any other.
TEST_F(OneWriter, ASaveInAFolderNotNamedInUtf8IsWrittenAndUndone) {
    const std::string odd = folder_.path() + "/\xff\xfe saves";
    fs::create_directory(odd);
    path_ = odd + "/game.sav";
    sweepBuilder().writeTo(path_);
    apply(request(2999, true));
    EXPECT_NE(snapshot(path_), original_);
    Journal journal;
    const std::vector<JournalEntry> entries = journal.entriesFor(path_);
    ASSERT_EQ(entries.size(), std::size_t{1});
    EXPECT_EQ(entries[0].savePath, fs::canonical(path_).string());
    undoChanges(path_, 1, false, {}, journal);
    EXPECT_EQ(snapshot(path_), original_);
}

// The change is made: a report that cannot be printed is said on standard error and is no failure,
// or a script that retried would make it twice.
TEST_F(OneWriter, AChangeWhoseReportCannotBePrintedIsStillASuccess) {
    const std::string err = folder_.path() + "/err";
    const std::string command = std::string("'") + TV_CLI_PATH + "' set '" + path_ + "' --general '" +
                                nameOfNumber(kSweepGeneral) + "' men=2999 --no-backup >/dev/full 2>'" + err +
                                "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(menShown(), "2999");
    EXPECT_NE(snapshot(err).find("standard output could not be written"), std::string::npos) << snapshot(err);

    const std::string read =
        std::string("'") + TV_CLI_PATH + "' stage '" + path_ + "' >/dev/full 2>/dev/null";
    const int readStatus = std::system(read.c_str());
    ASSERT_TRUE(WIFEXITED(readStatus));
    EXPECT_EQ(WEXITSTATUS(readStatus), 3) << "a read that printed nothing succeeded";
}

}  // namespace
}  // namespace tv::test
