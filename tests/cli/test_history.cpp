// SPDX-License-Identifier: GPL-3.0-or-later
// history, undo, redo and restore: the journal's changes from the command line, the window's included.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"
#include "ui/main_window.h"

namespace tv::test {
namespace {

using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

json historyOf(const std::string& save) {
    const CliRun run = runCli({"history", save, "--json"});
    EXPECT_EQ(run.code, 0) << run.err;
    return json::parse(run.out)["history"];
}

// Only the journal's changes, newest first.
std::vector<std::string> changeKinds(const json& history) {
    std::vector<std::string> kinds;
    for (const json& row : history) {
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
    EXPECT_EQ(history[0]["writes"].size(), std::size_t{12});
    EXPECT_EQ(history[1]["kind"], "backup") << "the import's backup, older than the import";

    const CliRun undo = runCli({"undo", save.path(), "--no-backup"});
    EXPECT_EQ(undo.code, 0) << undo.err;
    EXPECT_EQ(save.read(), original);
    const CliRun redo = runCli({"redo", save.path(), "--no-backup"});
    EXPECT_EQ(redo.code, 0) << redo.err;
    EXPECT_EQ(save.read(), afterImport);
    EXPECT_EQ(changeKinds(historyOf(save.path())), (std::vector<std::string>{"redo", "undo", "apply"}));

    // Two steps back where one is left: refused whole.
    const CliRun tooMany = runCli({"undo", save.path(), "--steps", "2"});
    EXPECT_EQ(tooMany.code, 3);
    EXPECT_NE(tooMany.err.find("Only 1 change"), std::string::npos) << tooMany.err;
    EXPECT_EQ(save.read(), afterImport);
}

TEST(CliUndo, TakesBackTheWindowsApplyAndIsRefusedOverTheGamesWrite) {
    TempFile save("campaign.sav");
    SaveLayout layout;
    save.write(SaveBuilder().build(&layout));
    const Bytes original = save.read();
    {
        FakePlatform platform;
        ui::MainWindow w{platform};
        w.load();
        platform.dialogAnswers.emplace_back(save.path());
        w.openButton.click();
        w.generalList.pick(1);
        w.menBox.setText("2500");
        w.applyButton.click();
        ASSERT_EQ(platform.lastMessage().text, "success");
    }
    const Bytes applied = save.read();
    const CliRun dry = runCli({"undo", save.path(), "--dry-run"});
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(dry.out.substr(0, dry.out.find('\n')), "would be undone: Tavrin Sadaharu: men");
    EXPECT_EQ(save.read(), applied);

    Bytes resaved = applied;
    resaved[layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos] ^= 0x01;  // the count's high byte
    save.write(resaved);
    const CliRun refused = runCli({"undo", save.path()});
    EXPECT_EQ(refused.code, 3);
    EXPECT_NE(refused.err.find("Tavrin Sadaharu: men"), std::string::npos) << refused.err;
    EXPECT_EQ(save.read(), resaved);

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
    SaveBuilder expected = base;
    expected.general(numberOf(Clan::Oda, 3)).biography = "He took a new castle.";
    TempFile expectedFile("expected.sav");
    expected.writeTo(expectedFile.path());
    EXPECT_EQ(save.read(), expectedFile.read());
    EXPECT_EQ(runCli({"diff", save.path(), backup.path()}).code, 0);

    const json history = historyOf(save.path());
    EXPECT_EQ(history[0]["description"], "restore from backup.sav");
    EXPECT_EQ(history[0]["writes"].size(), std::size_t{2});
    EXPECT_EQ(runCli({"undo", save.path(), "--no-backup"}).code, 0);
    EXPECT_EQ(save.read(), before);
}

}  // namespace
}  // namespace tv::test
