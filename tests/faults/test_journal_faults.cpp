// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's own faults: a sync, a write or a rename that fails while an entry is made, or while a
// failed write is taken back. Whatever fails, the save is left as it was, and the journal holds nothing
// that a later open would misread: no entry of a change never made, and no entry that takes back a
// change made after it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/journal.h"
#include "engine/savefile.h"
#include "engine/undo.h"
#include "testing/bad_saves.h"
#include "tests/faults/wrapped_calls.h"
#include "tests/support/english_of.h"

namespace tv::test {
namespace {

// What a fault that strikes during an apply must leave.
struct JournalFault {
    const char* name;
    void (*arm)();
    // Refused before the save's first byte; otherwise written, and taken back.
    bool beforeFirstByte;
    // The taking back failed too: the entry stays pending for the next open.
    bool leftPending;
};

const JournalFault kFaults[] = {
    // No backup, and the folders are made: the apply's first sync is its entry's own.
    {"the entry's own sync",
     [] {
         failSyncAt = 1;
         failSyncAtWith = EIO;
     },
     true, false},
    // The entry has its name by then, which must go with the failure.
    {"the journal folder's sync once the entry is named", [] { failFolderSyncWith = EIO; }, true, false},
    // The rollback's note in the entry is its first rename: the entry itself is linked into place.
    {"the save's second write, then the rollback's note in the entry",
     [] {
         failSaveWriteAt = 2;
         failSaveWriteWith = EIO;
         failRenameAt = 1;
         failRenameWith = EIO;
     },
     false, false},
    {"the save's sync, then the rollback's too", [] { failSyncWith = EIO; }, false, true},
    {"the save's second write, then the rollback's sync",
     [] {
         failSaveWriteAt = 2;
         failSaveWriteWith = EIO;
         failSyncWith = EIO;
     },
     false, true},
};

class JournalFaults : public ::testing::Test {
protected:
    void SetUp() override {
        clearFaults();
        path_ = folder_.path() + "/game.sav";
    }
    void TearDown() override { clearFaults(); }

    // Men, and with dead the alive byte after it: two writes.
    ApplyRequest request(int men, bool dead = false) const {
        const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
        ApplyRequest r = applyRequestFor(path_, g);
        r.values[FieldId::Men] = men;
        r.dead = dead;
        return r;
    }

    static ApplyResult apply(const ApplyRequest& r) {
        SilentObserver quiet;
        return applyGeneralRecord(r, quiet);
    }

    // A fresh save with one change made, so that every folder of the data folder is there.
    void startOver() {
        layout_ = sweepBuilder().writeTo(path_);
        original_ = snapshot(path_);
        for (const JournalEntry& e : Journal().entriesFor(path_)) {
            Journal().drop(e);
        }
        apply(request(2000));
    }

    // Other tests' saves may have left theirs.
    static std::set<std::string> temporariesInJournal() {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(defaultJournalFolder())) {
            if (file.path().filename().string().starts_with(".incomplete-entry-")) {
                names.insert(file.path().filename().string());
            }
        }
        return names;
    }

    TempFolder folder_;
    std::string path_;
    SaveLayout layout_;
    std::string original_;
};

// The next open comes right after the failure, or after the player tried again in the same window,
// which does not recover before it writes: either way the save is as the player was told.
TEST_F(JournalFaults, AFailedApplyLeavesNoEntryThatALaterOpenMisreads) {
    const std::string undone = "The last change to game.sav was interrupted; it has been undone.";
    for (const JournalFault& f : kFaults) {
        for (const bool triedAgain : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (triedAgain ? ", tried again" : ", opened again"));
            startOver();
            const std::string before = snapshot(path_);
            const std::set<std::string> temporaries = temporariesInJournal();

            clearFaults();  // the counts start here
            f.arm();
            try {
                apply(request(2999, true));
                ADD_FAILURE() << "the fault went unreported";
            } catch (const ApplyInterrupted& e) {
                const std::string text = e.what();
                EXPECT_FALSE(f.beforeFirstByte) << "reported as interrupted: " << text;
                EXPECT_NE(text.find(f.leftPending ? "it will be undone the next time game.sav is opened"
                                                  : "nothing in game.sav was changed"),
                          std::string::npos)
                    << text;
            } catch (const EngineError& e) {
                const std::string text = e.what();
                EXPECT_TRUE(f.beforeFirstByte) << text;
                EXPECT_NE(text.find(defaultJournalFolder()), std::string::npos) << text;
                EXPECT_NE(text.find("Nothing was written."), std::string::npos) << text;
            }
            clearFaults();
            EXPECT_TRUE(snapshot(path_) == before) << "the save was changed";
            std::vector<JournalEntry> entries = Journal().entriesFor(path_);
            ASSERT_EQ(entries.size(), f.leftPending ? std::size_t{2} : std::size_t{1})
                << "an entry of a change that was never made";
            if (f.leftPending) {
                EXPECT_EQ(entries[1].state, JournalState::Pending);
                EXPECT_TRUE(entries[1].rollingBack);
            }
            EXPECT_EQ(temporariesInJournal(), temporaries);

            std::string expected = before;
            if (triedAgain) {
                apply(request(2999, true));
                expected = snapshot(path_);
                ASSERT_NE(expected, before);
            }
            const std::optional<std::string> opened = englishOf(recoverInterruptedApply(path_));
            EXPECT_EQ(opened, f.leftPending && !triedAgain ? std::optional(undone) : std::nullopt);
            EXPECT_TRUE(snapshot(path_) == expected) << "the next open changed the save";
            entries = Journal().entriesFor(path_);
            for (const JournalEntry& e : entries) {
                EXPECT_EQ(e.state, JournalState::Complete) << "#" << e.number;
            }
            Journal journal;
            const int changes = triedAgain ? 2 : 1;
            ASSERT_EQ(undoStacks(entries).undoable.size(), static_cast<std::size_t>(changes));
            undoChanges(path_, changes, false, {}, journal);
            EXPECT_TRUE(snapshot(path_) == original_) << "not every change was undone";
        }
    }
}

// The backup's index says which copy is the save's original: a copy without it is not written over.
TEST_F(JournalFaults, ABackupWhoseIndexCannotBeWrittenStopsTheApplyBeforeItsFirstByte) {
    startOver();
    const std::string before = snapshot(path_);
    const std::size_t entries = Journal().entriesFor(path_).size();
    BackupKeeper keeper;
    ApplyRequest r = request(2100);
    r.beforeFirstWrite = [&keeper](const SaveFile& save) { keeper.backUp(save, BackupReason::Apply); };
    // The copy is linked into place; the index is the first file renamed into place.
    failRenameAt = 1;
    failRenameWith = EIO;
    try {
        apply(r);
        ADD_FAILURE() << "the apply went on without the backup's index";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("its index of backups could not be written"), std::string::npos)
            << e.what();
    }
    clearFaults();
    EXPECT_TRUE(snapshot(path_) == before) << "the save was written";
    EXPECT_EQ(Journal().entriesFor(path_).size(), entries);
}

}  // namespace
}  // namespace tv::test
