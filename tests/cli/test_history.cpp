// SPDX-License-Identifier: GPL-3.0-or-later
// history, undo, redo, restore and backups: the journal's changes and the backups from the command line,
// the window's included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/file_access.h"
#include "engine/journal.h"
#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/environment.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Tavrin Sadaharu's record applied in the window with the edits given; what the window said.
std::string appliedInTheWindow(const std::string& path, const std::function<void(ui::MainWindow&)>& edit) {
    // The window lives only as long as this call, so callers run the companion after it is gone.
    FakePlatform platform;
    ui::MainWindow w{platform};
    w.load();
    platform.dialogAnswers.emplace_back(path);
    w.openButton.click();
    w.generalList.pick(1);
    // Comes after the pick, which reads the general into the boxes, and before Apply, which takes
    // the values from them.
    edit(w);
    w.applyButton.click();
    return platform.lastMessage().text;
}

json historyOf(const std::string& save) {
    // Run without --no-recover, so listing a save whose last change was interrupted also settles
    // that change and may write the save.
    const CliRun run = runCli({"history", save, "--json"});
    EXPECT_EQ(run.code, 0) << run.err;
    return json::parse(run.out)["history"];
}

// Only the journal's changes, newest first.
std::vector<std::string> changeKinds(const json& history) {
    std::vector<std::string> kinds;
    for (const json& row : history) {
        // history mixes backups in among the changes, and whether there are any depends on
        // --no-backup, so tests that count changes leave them out.
        if (row["kind"] != "backup") {
            kinds.push_back(row["kind"]);
        }
    }
    return kinds;
}

TEST(CliUndo, AnImportOfManyGeneralsIsOneChangeUndoneInOneStep) {
    TempFile save("campaign.sav");
    TempFile edited("edited.json");
    SaveBuilder().writeTo(save.path());
    const Bytes original = save.read();
    const CliRun exported = runCli({"export", save.path()});
    ASSERT_EQ(exported.code, 0) << exported.err;
    json document = json::parse(exported.out);
    int changed = 0;
    for (json& general : document["generals"]) {
        // Generals the export did not find have no values to edit, so they are passed over and do
        // not count towards the twelve.
        if (general["found"] == true && changed < 12) {
            general["morale"] = 100;
            ++changed;
        }
    }
    const std::string text = document.dump();
    edited.write(Bytes(text.begin(), text.end()));
    const CliRun imported = runCli({"import", save.path(), edited.path()});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const Bytes afterImport = save.read();

    json history = historyOf(save.path());
    ASSERT_EQ(changeKinds(history), std::vector<std::string>{"apply"});
    EXPECT_EQ(history[0]["canUndo"], true);
    // One write for each general's morale, all within a single journal entry. That is why a single
    // undo below takes back all twelve.
    EXPECT_EQ(history[0]["writes"].size(), std::size_t{12});
    EXPECT_TRUE(history[0]["general"].is_null()) << "twelve generals: each write says whose it is";
    EXPECT_NE(history[0]["writes"][0]["general"], history[0]["writes"][11]["general"]);
    // The import ran without --no-backup, so its copy of the save was made first and is listed
    // below it.
    EXPECT_EQ(history[1]["kind"], "backup") << "the import's backup, older than the import";

    // With --no-backup here and in the redo, no further copies are made. Both steps are recorded
    // as entries of their own, which gives redo, undo, apply from newest to oldest.
    const CliRun undo = runCli({"undo", save.path(), "--no-backup"});
    EXPECT_EQ(undo.code, 0) << undo.err;
    EXPECT_EQ(save.read(), original);
    const CliRun redo = runCli({"redo", save.path(), "--no-backup"});
    EXPECT_EQ(redo.code, 0) << redo.err;
    EXPECT_EQ(save.read(), afterImport);
    EXPECT_EQ(changeKinds(historyOf(save.path())), (std::vector<std::string>{"redo", "undo", "apply"}));

    // Two steps back where one is left: refused whole.
    const CliRun tooMany = runCli({"undo", save.path(), "--steps", "2"});
    // The journal has three entries by now, but the undo and the redo cancel out and leave one
    // change to take back. The status is 3, and not even the one possible step is taken.
    EXPECT_EQ(tooMany.code, 3);
    EXPECT_NE(tooMany.err.find("Only 1 change"), std::string::npos) << tooMany.err;
    EXPECT_EQ(save.read(), afterImport);
}

TEST(CliUndo, TakesBackTheWindowsApplyAndIsRefusedOverTheGamesWrite) {
    TempFile save("campaign.sav");
    SaveLayout layout;
    // Building with a layout gives the positions of the written records, needed below to change a
    // byte of exactly the value that was applied.
    save.write(SaveBuilder().build(&layout));
    const Bytes original = save.read();
    ASSERT_EQ(appliedInTheWindow(save.path(), [](ui::MainWindow& w) { w.menBox.setText("2500"); }),
              "success");
    const Bytes applied = save.read();
    const CliRun dry = runCli({"undo", save.path(), "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    // Only the first line is compared, which names the change. The rest of the dry run's output is
    // left unchecked.
    EXPECT_EQ(dry.out.substr(0, dry.out.find('\n')), "would be undone: Tavrin Sadaharu: men");
    EXPECT_EQ(save.read(), applied);

    Bytes resaved = applied;
    // Positions count from 1, so this index is the second byte of the count. With 2500 men
    // (0x09C4) the high byte 0x09 becomes 0x08, which reads as 2244, a number the journal did not
    // write.
    resaved[layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos] ^= 0x01;  // the count's high byte
    save.write(resaved);
    const CliRun refused = runCli({"undo", save.path()});
    EXPECT_EQ(refused.code, 3);
    EXPECT_NE(refused.err.find("Tavrin Sadaharu: men"), std::string::npos) << refused.err;
    EXPECT_EQ(save.read(), resaved);

    // Puts back the bytes the apply left. The undo now succeeds, which shows that the refusal did
    // not use up the change.
    save.write(applied);
    const CliRun undo = runCli({"undo", save.path(), "--no-backup"});
    EXPECT_EQ(undo.code, 0) << undo.err;
    EXPECT_EQ(save.read(), original);
}

// The game's progress since the backup stays; only the values that differ go back, as one change.
TEST(CliRestore, PutsBackTheDifferingValuesOnlyAndIsUndoneLikeAnApply) {
    SaveBuilder base;
    TempFile backup("backup.sav");
    base.writeTo(backup.path());
    // A copy of the builder, so base keeps the starting values and can serve again for the
    // expected file.
    SaveBuilder later = base;
    later.general(numberOf(Clan::Tavrin, 2)).men = 2500;
    later.castle("Odawara").owner = 1;
    later.general(numberOf(Clan::Oda, 3)).biography = "He took a new castle.";  // not a value
    TempFile save("campaign.sav");
    later.writeTo(save.path());
    const Bytes before = save.read();

    const CliRun dry = runCli({"restore", save.path(), backup.path(), "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(save.read(), before);

    const CliRun restore = runCli({"restore", save.path(), backup.path(), "--no-backup"});
    ASSERT_EQ(restore.code, 0) << restore.err;
    // The starting values together with the later biography. Comparing whole files checks both
    // halves at once: men and owner are back, and the text that is not a value was not touched.
    SaveBuilder expected = base;
    expected.general(numberOf(Clan::Oda, 3)).biography = "He took a new castle.";
    TempFile expectedFile("expected.sav");
    expected.writeTo(expectedFile.path());
    EXPECT_EQ(save.read(), expectedFile.read());
    EXPECT_EQ(runCli({"diff", save.path(), backup.path()}).code, 0);

    const json history = historyOf(save.path());
    // The description holds the backup's file name without its folder.
    EXPECT_EQ(history[0]["description"], "restore from backup.sav");
    // The men and Odawara's owner. The biography differs as well but is not compared, so it gives
    // no write.
    EXPECT_EQ(history[0]["writes"].size(), std::size_t{2});
    EXPECT_EQ(runCli({"undo", save.path(), "--no-backup"}).code, 0);
    // Undoing the restore brings the later save back, its 2500 men and changed owner included.
    EXPECT_EQ(save.read(), before);
}

// ---------------------------------------------------------------------------------------------------
// backups

json backupsOf(const std::string& save) {
    // Returns the whole document, because callers need two lists from it: "backups" with the
    // save's own copies and "olderBackups" with those known by file name only.
    const CliRun run = runCli({"backups", save, "--json"});
    EXPECT_EQ(run.code, 0) << run.err;
    return json::parse(run.out);
}

std::filesystem::path backupsFolder() {
    // The test environment must have set the data folder variable: value() throws on an unset one,
    // so nothing falls back to a real user's folder.
    return files::nativePath(environmentVariable(kDataFolderVariable).value()) / "tavrin-velmor" / "backups";
}

std::vector<std::string> pathsOf(const json& list) {
    std::vector<std::string> paths;
    for (const json& row : list) {
        paths.push_back(row["path"].get<std::string>());
    }
    return paths;
}

// An older version's copy in the flat folder, named after the save's file name only.
struct OlderCopy {
    // Cuts the name at its first dot and adds a fixed time: "slot1.sav" gives
    // "slot1.20010101T120000Z.sav". The time in the name is the one history prints as
    // 2001-01-01T12:00:00Z.
    explicit OlderCopy(const std::string& saveName)
        : path(backupsFolder() /
               files::nativePath(saveName.substr(0, saveName.find('.')) + ".20010101T120000Z.sav")) {
        // The backups folder may not exist yet when this runs before the first backup is made.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement.
        std::ofstream(path, std::ios::binary) << "an older save";
    }
    ~OlderCopy() {
        // The error is dropped so that the destructor cannot throw. Removing the copy matters
        // because it would be listed for any later save of the same name.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::filesystem::path path;
};

// 25 changes to one slot and one to another slot of the same name: each keeps its original, lists
// only its own copies, and the original puts the save back byte for byte.
TEST(CliBackups, TwentyFiveSetsKeepTheOriginalWhichRestoresTheSaveByteForByte) {
    // Two files of the same name at different paths. Backups must be told apart by the path, as
    // the name alone would mix the two saves.
    TempFile save("slot1.sav");
    TempFile other("slot1.sav");
    SaveBuilder().writeTo(save.path());
    SaveBuilder().writeTo(other.path());
    const Bytes original = save.read();
    const OlderCopy older("slot1.sav");
    const std::string general = nameOf(Clan::Tavrin, 2);
    // Writes 1001 to 1025 men, a different number each time, so each run is a real change and
    // makes a backup first.
    for (int change = 1; change <= 25; ++change) {
        const CliRun set =
            runCli({"set", save.path(), "--general", general, "men=" + std::to_string(1000 + change)});
        ASSERT_EQ(set.code, 0) << set.err;
    }
    ASSERT_EQ(runCli({"set", other.path(), "--general", general, "men=7"}).code, 0);

    const json listed = backupsOf(save.path());
    // 25 runs make 25 copies: the original and 24 others. The original is kept, 20 of the others
    // remain, and 4 have been dropped, which leaves 21.
    ASSERT_EQ(listed["backups"].size(), 21U);
    const json& first = listed["backups"].back();
    EXPECT_EQ(first["reason"], "original");
    EXPECT_EQ(first["kept"], true);
    // Leaves out the last row, the original. Written as i + 1 < size because size() - 1 would wrap
    // around on an empty list.
    for (std::size_t i = 0; i + 1 < listed["backups"].size(); ++i) {
        EXPECT_EQ(listed["backups"][i]["reason"], "apply");
        EXPECT_EQ(listed["backups"][i]["kept"], false);
    }
    const json ofOther = backupsOf(other.path());
    ASSERT_EQ(ofOther["backups"].size(), 1U);
    EXPECT_EQ(ofOther["backups"][0]["reason"], "original");
    const std::vector<std::string> own = pathsOf(listed["backups"]);
    // None of this save's copies may be the other save's, even though both saves have the same
    // name.
    EXPECT_EQ(std::count(own.begin(), own.end(), ofOther["backups"][0]["path"].get<std::string>()), 0);
    // The older copy carries no path of its save, so it is listed for both of them, apart from
    // their own.
    for (const json* document : {&listed, &ofOther}) {
        EXPECT_EQ(pathsOf((*document)["olderBackups"]),
                  std::vector<std::string>{files::utf8Path(older.path)});
    }

    // history lists the save's own copies among its changes, and the older ones apart.
    const CliRun history = runCli({"history", save.path(), "--json"});
    ASSERT_EQ(history.code, 0) << history.err;
    const json document = json::parse(history.out);
    std::vector<std::string> inHistory;
    for (const json& row : document["history"]) {
        if (row["kind"] == "backup") {
            inHistory.push_back(row["path"].get<std::string>());
        }
    }
    // The same copies in the same order as backups lists them, newest first.
    EXPECT_EQ(inHistory, own);
    EXPECT_EQ(pathsOf(document["olderBackups"]), std::vector<std::string>{files::utf8Path(older.path)});
    const CliRun text = runCli({"history", save.path()});
    EXPECT_NE(text.out.find("  backup  original, kept  " + own.back() + "\n"), std::string::npos) << text.out;
    EXPECT_NE(
        text.out.find("older backups (may belong to another save of this name):\n2001-01-01T12:00:00Z  " +
                      files::utf8Path(older.path) + "\n"),
        std::string::npos)
        << text.out;

    // The save holds 1025 men by now and the first copy the starting number. All else is equal, so
    // writing back this one value gives the original bytes.
    const CliRun restore = runCli({"restore", save.path(), first["path"].get<std::string>(), "--no-backup"});
    ASSERT_EQ(restore.code, 0) << restore.err;
    EXPECT_EQ(save.read(), original);
}

struct BackupStep {
    const char* label;
    std::vector<std::string> args;  // after "backups SAVE"; NEWEST, OTHER, OLDER stand for paths
    int code;
    std::string said;  // a part of standard output (exit 0) or standard error
    // This and the next field describe the newest backup after the step, not before it. Steps
    // build on each other, so a refused step repeats the state of the one before.
    bool newestKept;   // afterwards
    bool newestThere;
};

TEST(CliBackups, KeepUnkeepAndRemoveTakeOnlyTheSavesOwnBackups) {
    TempFile save("campaign.sav");
    TempFile other("campaign.sav");
    SaveBuilder().writeTo(save.path());
    SaveBuilder().writeTo(other.path());
    const OlderCopy older("campaign.sav");
    const std::string general = nameOf(Clan::Tavrin, 2);
    // The first run makes the original and the second an ordinary copy, so own[0] is the newest
    // and own[1] the original.
    for (const char* men : {"men=1", "men=2"}) {
        ASSERT_EQ(runCli({"set", save.path(), "--general", general, men}).code, 0);
    }
    ASSERT_EQ(runCli({"set", other.path(), "--general", general, "men=3"}).code, 0);
    const std::vector<std::string> own = pathsOf(backupsOf(save.path())["backups"]);
    ASSERT_EQ(own.size(), 2U);
    const std::map<std::string, std::string> paths{{"NEWEST", own[0]},
                                                   {"OTHER", pathsOf(backupsOf(other.path())["backups"])[0]},
                                                   {"OLDER", files::utf8Path(older.path)}};
    const std::string notOne = "is not one of the backups of \"" + save.path() + "\"";
    // Run in this order on the same files. Keeping twice is no error, but once the newest is
    // removed it is no longer one of the save's backups, and the last step is refused like a
    // foreign path.
    const BackupStep steps[] = {
        {"keep", {"--keep", "NEWEST"}, 0, "kept \"" + own[0] + "\"\n", true, true},
        {"keep again", {"--keep", "NEWEST"}, 0, "kept", true, true},
        {"unkeep", {"--unkeep", "NEWEST"}, 0, "no longer kept \"" + own[0] + "\"\n", false, true},
        {"another save's", {"--keep", "OTHER"}, 2, notOne, false, true},
        {"an older one",
         {"--remove", "OLDER"},
         2,
         "it is an older backup, which may belong to another save of this name",
         false,
         true},
        {"the save itself", {"--remove", save.path()}, 2, notOne, false, true},
        {"keep and remove", {"--keep", "NEWEST", "--remove", "NEWEST"}, 2, "excludes", false, true},
        {"remove", {"--remove", "NEWEST"}, 0, "removed \"" + own[0] + "\"\n", false, false},
        {"removed already", {"--unkeep", "NEWEST"}, 2, notOne, false, false},
    };
    for (const BackupStep& step : steps) {
        SCOPED_TRACE(step.label);
        std::vector<std::string> args{"backups", save.path()};
        for (const std::string& arg : step.args) {
            // Replaces the placeholders by their paths. Options and the save's own path are not in
            // the map and go through as they are.
            args.push_back(paths.count(arg) != 0 ? paths.at(arg) : arg);
        }
        const CliRun run = runCli(args);
        EXPECT_EQ(run.code, step.code) << run.out << run.err;
        // Successful steps report on standard output and refused ones on standard error, so the
        // expected text is looked for in the stream that fits the status.
        EXPECT_NE((step.code == 0 ? run.out : run.err).find(step.said), std::string::npos)
            << run.out << run.err;
        const json listed = backupsOf(save.path())["backups"];
        ASSERT_EQ(listed.size(), step.newestThere ? 2U : 1U);
        EXPECT_EQ(std::filesystem::exists(files::nativePath(own[0])), step.newestThere);
        if (step.newestThere) {
            // The first row is the newest backup only while that still exists. After its removal
            // the original moves up to this place, hence the condition.
            EXPECT_EQ(listed[0]["kept"], step.newestKept);
        }
        // Checked after each step: the original stays listed and kept, and neither the other
        // save's backup nor the older copy is touched, whatever the step did.
        EXPECT_EQ(listed.back()["path"], own[1]);
        EXPECT_EQ(listed.back()["kept"], true);
        EXPECT_TRUE(std::filesystem::exists(files::nativePath(paths.at("OTHER"))));
        EXPECT_TRUE(std::filesystem::exists(older.path));
    }
}

// ---------------------------------------------------------------------------------------------------
// undo --steps and history --no-recover

TEST(CliUndo, StepsBeyondWhatTheJournalKeepsAreAUsageError) {
    TempFile save("campaign.sav");
    SaveBuilder().writeTo(save.path());
    ASSERT_EQ(runCli({"set", save.path(), "--general", nameOf(Clan::Tavrin, 2), "men=1", "--no-backup"}).code,
              0);
    const Bytes applied = save.read();
    // One below the range, one above it and one with text after the number. The 21 is out of range
    // only while kKeptJournalEntries is at most 20, so raising that limit needs a larger number
    // here.
    for (const char* steps : {"0", "21", "2x"}) {
        SCOPED_TRACE(steps);
        const CliRun run = runCli({"undo", save.path(), "--steps", steps});
        // Status 2, since the number itself is invalid. A valid number larger than what can be
        // undone gives 3 instead.
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err, "tavrin-velmor-cli: --steps must be a whole number from 1 to " +
                               std::to_string(kKeptJournalEntries) + ". Got \"" + steps + "\".\n");
        EXPECT_EQ(save.read(), applied);
    }
    EXPECT_EQ(runCli({"undo", save.path(), "--steps", "1", "--no-backup"}).code, 0);
}

// Two steps where the older one's bytes were saved over by the game: neither is undone, the message
// names the older change, and the history stays as it was; the newer step alone can still be undone.
TEST(CliUndo, StepsRefusedWholeWhenAnOlderOneCannotBeUndone) {
    TempFile save("campaign.sav");
    SaveLayout layout;
    save.write(SaveBuilder().build(&layout));
    const std::string older = nameOf(Clan::Tavrin, 2);
    // The index of the first byte of the general's men: the position counts from 1, the bytes from
    // 0.
    const std::size_t olderMen =
        static_cast<std::size_t>(layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos - 1);
    ASSERT_EQ(runCli({"set", save.path(), "--general", older, "men=2000", "--no-backup"}).code, 0);
    // The state between the two changes, taken now because the test ends by comparing the save
    // with it.
    Bytes afterOlder = save.read();
    ASSERT_EQ(
        runCli({"set", save.path(), "--general", nameOf(Clan::Tavrin, 1), "men=3000", "--no-backup"}).code,
        0);
    Bytes resaved = save.read();
    // Touches a byte the older change wrote and none of the newer one's, so the newer change could
    // be undone while the older one could not.
    resaved[olderMen] ^= 0x01;
    save.write(resaved);
    const CliRun historyBefore = runCli({"history", save.path(), "--json"});
    ASSERT_EQ(historyBefore.code, 0) << historyBefore.err;

    // The dry run has to refuse just as the real run does, or it would promise an undo that then
    // fails.
    for (const char* dryRun : {"--dry-run", "--no-backup"}) {
        SCOPED_TRACE(dryRun);
        const CliRun refused = runCli({"undo", save.path(), "--steps", "2", dryRun});
        EXPECT_EQ(refused.code, 3);
        EXPECT_NE(refused.err.find("The change \"" + older + ": men\" cannot be undone: " + older +
                                   ": men in campaign.sav"),
                  std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("Nothing was written."), std::string::npos) << refused.err;
        EXPECT_EQ(save.read(), resaved);
        // The raw output is compared, so a state, a number or an added entry that changed would
        // show.
        EXPECT_EQ(runCli({"history", save.path(), "--json"}).out, historyBefore.out);
    }

    ASSERT_EQ(runCli({"undo", save.path(), "--no-backup"}).code, 0);
    // Undoing the newer change leaves the older one in place together with the flipped byte, so
    // the same flip is applied to the expected bytes.
    afterOlder[olderMen] ^= 0x01;
    EXPECT_EQ(save.read(), afterOlder) << "the game's byte stays";
}

// A change "torn" of two writes, flipping the save's first two bytes, begun in the journal (pending)
// on the save as it is now: the caller leaves the save as the crash would have.
void beginTornChange(const std::string& path, const Bytes& original) {
    JournalEntry entry;
    entry.savePath = path;
    entry.saveSize = static_cast<std::int64_t>(original.size());
    // Hashes the file as it stands on disk. Callers must therefore call this while the save still
    // holds the original bytes and write the torn ones afterwards.
    entry.hashBefore = SaveFile(path).contentHash();
    // Each write is a position counted from 1, the bytes before and the bytes after. Position 1 is
    // original[0], and XOR with 0xFF guarantees that the new byte differs from the old.
    entry.writes = {{1, {original[0]}, {static_cast<std::uint8_t>(original[0] ^ 0xFF)}},
                    {2, {original[1]}, {static_cast<std::uint8_t>(original[1] ^ 0xFF)}}};
    entry.description = "torn";
    // Nothing marks the entry as finished afterwards, which is what makes it look interrupted to
    // the next command.
    Journal().begin(entry);
}

// A change cut short after its first of two writes: --no-recover shows it as it is, pending, and
// leaves the save torn; a plain history undoes it first.
TEST(CliHistory, NoRecoverListsAnInterruptedChangeAsItIs) {
    TempFile save("campaign.sav");
    SaveBuilder().writeTo(save.path());
    const Bytes original = save.read();
    Bytes torn = original;
    // The first write has landed and the second has not: byte 0 holds its new value and byte 1
    // still the old one.
    torn[0] ^= 0xFF;
    beginTornChange(save.path(), original);
    save.write(torn);

    const CliRun listed = runCli({"history", save.path(), "--no-recover", "--json"});
    ASSERT_EQ(listed.code, 0) << listed.err;
    const json rows = json::parse(listed.out)["history"];
    ASSERT_EQ(changeKinds(rows), std::vector<std::string>{"apply"});
    EXPECT_EQ(rows[0]["state"], "interrupted");
    const CliRun text = runCli({"history", save.path(), "--no-recover"});
    EXPECT_NE(text.out.find("  apply  #1  interrupted  torn (2 writes)\n"), std::string::npos) << text.out;
    // Checked after two listings, as JSON and as text: with --no-recover neither may repair the
    // save.
    EXPECT_EQ(save.read(), torn);

    // Recovery is reported on standard error and the command still succeeds, so a script reading
    // the list is not disturbed by it.
    const CliRun recovered = runCli({"history", save.path()});
    EXPECT_EQ(recovered.code, 0);
    EXPECT_NE(recovered.err.find("interrupted; it has been undone"), std::string::npos) << recovered.err;
    EXPECT_EQ(save.read(), original);
}

// An interrupted change that another program wrote over is given up, and ends what can be undone
// before it; of the two changes after it, the one undone can be redone and the other undone.
TEST(CliHistory, ShowsEachChangesStateAndWhatCanBeUndoneOrRedone) {
    TempFile save("campaign.sav");
    SaveBuilder().writeTo(save.path());
    const Bytes original = save.read();
    Bytes overwritten = original;
    overwritten[0] ^= 0xFF;  // the change's first write
    // Lies outside the two bytes the change covers, so the file matches no state the change could
    // have left by itself. Recovery then leaves the save alone and marks the change as abandoned.
    overwritten[2] ^= 0xFF;  // another program's
    beginTornChange(save.path(), original);
    save.write(overwritten);
    // This first listing settles the interrupted change before any other command runs. Its message
    // is checked so that a later failure is not blamed on the steps below.
    const CliRun opened = runCli({"history", save.path()});
    ASSERT_EQ(opened.code, 0) << opened.err;
    ASSERT_NE(opened.err.find("so it was left as it is"), std::string::npos) << opened.err;
    const std::string general = nameOf(Clan::Tavrin, 2);
    for (const char* men : {"men=1", "men=2"}) {
        ASSERT_EQ(runCli({"set", save.path(), "--general", general, men, "--no-backup"}).code, 0);
    }
    ASSERT_EQ(runCli({"undo", save.path(), "--no-backup"}).code, 0);

    // Number 4 took back number 3, so it can be redone and 3 has nothing left to undo. That makes
    // 2 the next to undo, and the abandoned 1 ends the chain.
    const struct {
        const char* kind;
        int number;
        const char* state;
        bool canUndo;
        bool canRedo;
        std::string line;  // a part of its row in the text
    } expected[] = {
        {"undo", 4, "complete", false, true,
         "  undo  #4  complete, can redo  " + general + ": men (1 write)\n"},
        {"apply", 3, "complete", false, false, "  apply  #3  complete  " + general + ": men (1 write)\n"},
        {"apply", 2, "complete", true, false,
         "  apply  #2  complete, can undo  " + general + ": men (1 write)\n"},
        {"apply", 1, "abandoned", false, false, "  apply  #1  abandoned  torn (2 writes)\n"},
    };
    const json rows = historyOf(save.path());
    // All changes ran with --no-backup, so the rows are the journal's four and match by index. The
    // sizes must agree before the loop uses one index for both.
    ASSERT_EQ(rows.size(), std::size(expected));
    const std::string text = runCli({"history", save.path()}).out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("#" + std::to_string(expected[i].number));
        EXPECT_EQ(rows[i]["kind"], expected[i].kind);
        EXPECT_EQ(rows[i]["number"], expected[i].number);
        EXPECT_EQ(rows[i]["state"], expected[i].state);
        EXPECT_EQ(rows[i]["canUndo"], expected[i].canUndo);
        EXPECT_EQ(rows[i]["canRedo"], expected[i].canRedo);
        EXPECT_NE(text.find(expected[i].line), std::string::npos) << text;
    }
}

// Each change names the general whose record it wrote and the fields it changed, by the companion's
// names, whoever made it; its writes say whose each is.
TEST(CliHistory, NamesTheGeneralAndTheFieldsOfEachChange) {
    TempFile save("campaign.sav");
    SaveBuilder().writeTo(save.path());
    const std::string sadaharu = nameOf(Clan::Tavrin, 2);
    const std::string kagetomo = nameOf(Clan::Tavrin, 1);
    ASSERT_EQ(appliedInTheWindow(save.path(),
                                 [](ui::MainWindow& w) {
                                     w.menBox.setText("2500");
                                     w.horsesBox.setText("301");
                                 }),
              "success");
    ASSERT_EQ(runCli({"set", save.path(), "--general", kagetomo, "leadership=3", "--no-backup"}).code, 0);

    const json rows = historyOf(save.path());
    ASSERT_EQ(changeKinds(rows).size(), std::size_t{2}) << rows.dump(1);
    // A braced list of pairs that each begin with a string becomes a JSON object here, not an
    // array.
    const json window = {{"number", numberOf(Clan::Tavrin, 2)}, {"name", sadaharu}};
    // The companion's set names the general as the window does, by his number too.
    const json companion = {{"number", numberOf(Clan::Tavrin, 1)}, {"name", kagetomo}};
    EXPECT_EQ(rows[0]["general"], companion);
    EXPECT_EQ(rows[0]["fields"], json::array({"leadership"}));
    EXPECT_EQ(rows[0]["description"], kagetomo + ": leadership");
    // The window's apply may have made a backup, listed next to it. If a backup is in the second
    // row, the apply is taken from the third.
    const json& applied = rows[1]["kind"] == "backup" ? rows[2] : rows[1];
    EXPECT_EQ(applied["general"], window);
    // Both edited fields belong to one change and appear under the companion's names, not the
    // captions of the window's boxes.
    EXPECT_EQ(applied["fields"], json::array({"men", "horses"}));
    EXPECT_EQ(applied["description"], sadaharu + ": men, horses");
    EXPECT_EQ(applied["writes"][0]["general"], window);
    EXPECT_EQ(applied["writes"][0]["field"], sadaharu + ": men");
    const std::string text = runCli({"history", save.path()}).out;
    EXPECT_NE(text.find("complete, can undo  " + kagetomo + ": leadership (1 write)\n"), std::string::npos)
        << text;

    // A search names the general it found, as the window does.
    const std::string yoshitaka = nameOf(Clan::Tavrin, 3);
    // Searches by the first nine characters and a star. The history must then show the full name
    // of the general found, not the pattern typed.
    ASSERT_EQ(
        runCli({"set", save.path(), "--search", yoshitaka.substr(0, 9) + "*", "morale=5", "--no-backup"})
            .code,
        0);
    const json found = historyOf(save.path())[0];
    EXPECT_EQ(found["general"], json({{"number", numberOf(Clan::Tavrin, 3)}, {"name", yoshitaka}}))
        << found.dump(1);
    EXPECT_EQ(found["description"], yoshitaka + ": morale");
}

}  // namespace
}  // namespace tv::test
