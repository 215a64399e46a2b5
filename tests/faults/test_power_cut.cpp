// SPDX-License-Identifier: GPL-3.0-or-later
// A power cut anywhere in an apply, an undo, a redo or a restore, or in the backup before them, must
// leave a save that the next open finds as it was before the change or as it is after it, keep every
// change reported as done, and leave a journal and backups that say so. The power-cut model
// (power_cut.h) replays the calls of one run of them into every disk a cut can leave; the recovery runs
// on each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/diff.h"
#include "engine/backup.h"
#include "engine/general_writer.h"
#include "engine/journal.h"
#include "engine/savefile.h"
#include "engine/undo.h"
#include "testing/bad_saves.h"
#include "tests/faults/power_cut.h"
#include "tests/faults/wrapped_calls.h"
#include "tests/support/english_of.h"
#include "tests/support/environment.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

// What the journal offers to undo and to redo, by entry number.
struct Stacks {
    std::vector<std::int64_t> undoable;
    std::vector<std::int64_t> redoable;
    bool operator==(const Stacks&) const = default;
};

Stacks stacksOf(const std::vector<JournalEntry>& entries) {
    const UndoStacks stacks = undoStacks(entries);
    Stacks numbers;
    for (const JournalEntry& e : stacks.undoable) {
        numbers.undoable.push_back(e.number);
    }
    for (const JournalEntry& e : stacks.redoable) {
        numbers.redoable.push_back(e.number);
    }
    return numbers;
}

std::string shown(const Stacks& stacks) {
    std::string text = "undo [";
    for (const std::int64_t n : stacks.undoable) {
        text += " " + std::to_string(n);
    }
    text += " ] redo [";
    for (const std::int64_t n : stacks.redoable) {
        text += " " + std::to_string(n);
    }
    return text + " ]";
}

// One operation of the run, as it went without a cut; the first is the save as it was.
struct Step {
    std::string name;
    std::size_t began = 0;  // the calls made before it
    std::size_t done = 0;   // the calls made once it was reported done
    std::string save;       // the save's bytes after it
    Stacks stacks;
};

struct Recorded {
    std::vector<Step> steps;
    std::vector<DiskCall> calls;
};

// What the cases of a run came to.
struct Verdict {
    std::size_t cases = 0;
    std::size_t disks = 0;  // distinct disks, each recovered and checked once
    std::size_t failed = 0;
    std::string first;  // the first failure, told in full
};

// The model builds and throws away disks by the hundred: in memory, where the system has a folder there.
std::string scratchFolder() {
    std::error_code ignored;
    std::string pattern = (fs::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0
                               ? fs::path("/dev/shm")
                               : fs::temp_directory_path()) /
                          "tv-power-cut-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder from " + pattern);
    }
    return fs::canonical(pattern).string();
}

class PowerCut : public ::testing::Test {
protected:
    void SetUp() override {
        clearFaults();
        root_ = scratchFolder();
        dataHome_ = environmentVariable(kDataFolderVariable);
        fs::create_directory(root_ + "/data");
        setEnvironmentVariable(kDataFolderVariable, root_ + "/data");
        path_ = root_ + "/game.sav";
        layout_ = sweepBuilder().writeTo(path_);
    }
    void TearDown() override {
        clearFaults();
        recordDiskCalls({});
        setEnvironmentVariable(kDataFolderVariable, dataHome_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    ApplyRequest request(int men) const {
        const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
        ApplyRequest r = applyRequestFor(path_, g);
        r.values[FieldId::Men] = men;
        return r;
    }

    // Every kind of write, as players make them: the window's apply of a general, the castle and the
    // stage (the run's backup first), an apply of the men alone, an undo and a redo of it, and the
    // companion's restore of the save's first copy (with a backup of its own run).
    Recorded record(PowerCutModel& model) {
        Recorded run;
        run.steps.push_back({"the save as it was", 0, 0, snapshot(path_), {}});
        BackupKeeper window;
        const auto backUp = [&window](BackupReason reason) {
            return [&window, reason](const SaveFile& save) { window.backUp(save, reason); };
        };
        const auto step = [&](std::string name, const std::function<void()>& work) {
            Step made{std::move(name), model.now(), 0, {}, {}};
            work();
            made.done = model.now();
            made.save = snapshot(path_);
            made.stacks = stacksOf(Journal().entriesFor(path_));
            run.steps.push_back(std::move(made));
        };
        SilentObserver quiet;
        step("an apply with the backup", [&] {
            ApplyRequest r = request(2999);
            r.values[FieldId::Morale] = 77;
            r.dead = true;
            r.castleOwner = 5;
            r.castleOwnerPos = layout_.castleOwnerPos.at(kSweepCastle);
            r.castleBase = layout_.castleBase;
            r.stagePos = layout_.stagePos;
            r.gameTime = 31;
            r.stageNumber = 7;
            r.beforeFirstWrite = backUp(BackupReason::Apply);
            applyGeneralRecord(r, quiet);
        });
        step("an apply", [&] {
            ApplyRequest r = request(1500);
            r.beforeFirstWrite = backUp(BackupReason::Apply);
            applyGeneralRecord(r, quiet);
        });
        step("an undo", [&] {
            Journal journal;
            undoChanges(path_, 1, false, backUp(BackupReason::Undo), journal);
        });
        step("a redo", [&] {
            Journal journal;
            redoChange(path_, false, backUp(BackupReason::Redo), journal);
        });
        const std::string original = listSaveBackups(defaultBackupFolder(), path_).back().path;
        step("a restore", [&] {
            BackupKeeper companion;
            std::ostringstream said;
            cli::restoreSave(said, {path_, original, false}, [&companion](const SaveFile& save) {
                companion.backUp(save, BackupReason::Restore);
            });
        });
        run.calls = model.stop();
        return run;
    }

    // What is wrong with the disk under the folder once recovered, when the first `done` steps were
    // reported done and the one after them had begun (or not): "" when nothing is.
    std::string wrongAfterRecovery(const std::vector<Step>& steps, std::size_t done, bool began) const {
        Journal journal;
        if (const JournalContents seen = journal.contentsOf(path_); !seen.damaged.empty()) {
            return "the journal file " + seen.damaged.front().file +
                   " is torn: " + english(seen.damaged.front().why);
        }
        try {
            englishOf(recoverInterruptedApply(path_, journal));
        } catch (const EngineError& e) {
            return std::string("the recovery failed: ") + e.what();
        }
        const std::string save = snapshot(path_);
        std::optional<std::size_t> is;
        if (save == steps[done].save) {
            is = done;
        } else if (began && save == steps[done + 1].save) {
            is = done + 1;
        } else if (began) {
            return "the save is neither as before nor as after " + steps[done + 1].name;
        } else {
            return "the save is not as after " + steps[done].name + ", which was reported done";
        }
        const std::vector<JournalEntry> entries = journal.entriesFor(path_);
        if (std::any_of(entries.begin(), entries.end(),
                        [](const JournalEntry& e) { return e.state != JournalState::Complete; })) {
            return "an entry is left pending or abandoned";
        }
        if (const Stacks stacks = stacksOf(entries); !(stacks == steps[*is].stacks)) {
            return "the save is as after " + steps[*is].name + ", but the journal offers " + shown(stacks) +
                   " instead of " + shown(steps[*is].stacks);
        }
        std::vector<SaveBackup> backups;
        try {
            backups = listSaveBackups(defaultBackupFolder(), path_);
        } catch (const EngineError& e) {
            return std::string("the backups cannot be listed: ") + e.what();
        }
        for (const SaveBackup& copy : backups) {
            const std::string bytes = snapshot(copy.path);
            if (std::none_of(steps.begin(), steps.end(), [&](const Step& s) { return s.save == bytes; })) {
                return "the backup " + copy.path + " holds no save the run made";
            }
        }
        const bool original = std::any_of(backups.begin(), backups.end(), [&](const SaveBackup& copy) {
            return copy.reason == BackupReason::Original && snapshot(copy.path) == steps[0].save;
        });
        if (*is > 0 && !original) {
            return "the save was written, but its copy as it was is gone";
        }
        return {};
    }

    // Recovers every disk the model builds for the calls and checks it, from the cut after `from` calls
    // on; stops at the first failure when told to.
    Verdict check(const PowerCutModel& model, const Recorded& run, std::size_t from = 0,
                  bool stopAtFailure = false) const {
        Verdict verdict;
        std::set<std::tuple<std::uint64_t, std::size_t, bool>> seen;
        // What the recoveries write is thrown away with their disks: no sync of theirs needs to wait.
        skipSyncs = true;
        for (const Cut& cut : PowerCutModel::cuts(run.calls)) {
            if (cut.cut < from) {
                continue;
            }
            ++verdict.cases;
            std::size_t done = 0;
            while (done + 1 < run.steps.size() && run.steps[done + 1].done <= cut.cut) {
                ++done;
            }
            const bool began = done + 1 < run.steps.size() && run.steps[done + 1].began < cut.cut;
            const DiskImage disk = model.disk(run.calls, cut);
            if (!seen.emplace(disk.fingerprint(), done, began).second) {
                continue;
            }
            ++verdict.disks;
            disk.writeUnder(root_);
            const std::string wrong = wrongAfterRecovery(run.steps, done, began);
            if (wrong.empty()) {
                continue;
            }
            if (++verdict.failed == 1) {
                std::string where =
                    cut.cut == 0 ? "before any call" : "after " + model.describe(run.calls, cut.cut - 1);
                std::string lost;
                for (const std::size_t call : cut.lost) {
                    lost += "\n    lost: " + model.describe(run.calls, call);
                }
                verdict.first = "A power cut " + where + " (" + cut.choice + "): " + wrong + lost;
            }
            if (stopAtFailure) {
                break;
            }
        }
        skipSyncs = false;
        return verdict;
    }

    std::string root_;
    std::optional<std::string> dataHome_;
    std::string path_;
    SaveLayout layout_;
};

bool isSync(const DiskCall& call) {
    return call.kind == DiskCall::Kind::SyncFile || call.kind == DiskCall::Kind::SyncFolder;
}

TEST_F(PowerCut, EveryCutLeavesTheSaveAsBeforeOrAsAfterWithAJournalThatAgrees) {
    PowerCutModel model(root_);
    const Recorded made = record(model);
    ASSERT_EQ(made.steps.size(), std::size_t{6});
    for (std::size_t i = 1; i < made.steps.size(); ++i) {
        ASSERT_NE(made.steps[i].save, made.steps[i - 1].save) << made.steps[i].name << " changed nothing";
    }
    const Verdict verdict = check(model, made);
    EXPECT_EQ(verdict.failed, std::size_t{0}) << verdict.first;
    std::cout << "[ power cut ] " << made.calls.size() << " calls, " << verdict.cases << " cases, "
              << verdict.disks << " distinct disks recovered, " << verdict.failed << " wrong\n";
}

// The model shows each sync an apply makes to be needed: without any one of them some cut loses the
// change or tears the save. A save written before needs three: the entry's, its folder's, the save's.
TEST_F(PowerCut, EverySyncOfAnApplyIsNeeded) {
    PowerCutModel model(root_);
    const Recorded made = record(model);
    const Step& apply = made.steps[2];
    std::vector<std::size_t> syncs;
    for (std::size_t i = apply.began; i < apply.done; ++i) {
        if (isSync(made.calls[i])) {
            syncs.push_back(i);
        }
    }
    EXPECT_EQ(syncs.size(), std::size_t{3});
    for (const std::size_t sync : syncs) {
        SCOPED_TRACE("without " + model.describe(made.calls, sync));
        Recorded without = made;
        without.calls.erase(without.calls.begin() + static_cast<std::ptrdiff_t>(sync));
        for (Step& step : without.steps) {
            step.began -= step.began > sync ? 1 : 0;
            step.done -= step.done > sync ? 1 : 0;
        }
        // The cuts before it are those of the run as it was.
        const Verdict verdict = check(model, without, sync + 1, true);
        EXPECT_EQ(verdict.failed, std::size_t{1}) << "no cut needs it";
        std::cout << "[ power cut ] without " << model.describe(made.calls, sync) << ":\n  " << verdict.first
                  << "\n";
    }
}

}  // namespace
}  // namespace tv::test
