// SPDX-License-Identifier: GPL-3.0-or-later
// The apply button copies the save before its first write of the run, and writes nothing without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every test starts with a save open, a general read and an edit of the men still waiting, so a
// single click on apply is the first write of its run.
class ApplyBackup : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        test::SaveBuilder().writeTo(save.path());
        // Taken before the window opens the save, so it is the reference for both a faithful copy
        // and an untouched file.
        original = save.read();
        w.openSave(save.path());
        w.otherClansCheck.setValue(0);
        w.generalList.setListIndex(1);  // reads the general
        ASSERT_TRUE(w.applyButton.enabled());
        // Drops whatever the setup reported, so the failure test can count exactly one message for
        // its click.
        platform.messages.clear();
        w.menBox.setText("2500");
    }

    test::FakePlatform platform;
    MainWindow w{platform};
    test::TempFile save{"campaign.sav"};
    test::TempFile data{"data"};
    // Members are initialised in declaration order, so data must stay declared above this line,
    // which derives its path from it.
    fs::path folder = fs::path(data.path()).parent_path() / "backups";
    Bytes original;
};

TEST_F(ApplyBackup, CopiesTheSaveBeforeTheFirstApplyOfTheRun) {
    w.backups = BackupKeeper(folder.string());
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    // The save has changed while the copy below still equals the original bytes, which together
    // prove the copy came before the write.
    EXPECT_NE(save.read(), original);
    const std::vector<SaveBackup> copies = listSaveBackups(folder.string(), save.path());
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(readAll(copies[0].path), original);
    EXPECT_EQ(copies[0].reason, BackupReason::Original);

    // The next apply of the run finds its copy made.
    w.menBox.setText("2600");
    // The save already differs from the original here, so a keeper that copied again would raise
    // the count to two.
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "success");
    EXPECT_EQ(listSaveBackups(folder.string(), save.path()).size(), 1U);
}

TEST_F(ApplyBackup, WritesNothingWhenTheCopyCannotBeMade) {
    // The temporary stream leaves a regular file at this path and closes it at the end of the
    // statement. No directory can be made beneath a regular file, so the keeper's "backups"
    // subfolder fails.
    std::ofstream(folder) << "a file where the folder should be";
    w.backups = BackupKeeper((folder / "backups").string());
    w.applyButton.click();

    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].icon, Platform::MessageIcon::Exclamation);
    EXPECT_NE(platform.messages[0].text.find("No backup of the save file"), std::string::npos);
    EXPECT_NE(platform.messages[0].text.find("Nothing was written"), std::string::npos);
    EXPECT_EQ(save.read(), original);
    // Once the folder is usable the same apply goes through.
    EXPECT_TRUE(w.applyButton.enabled());
    // The box still holds 2500 from the setup, so only the keeper changes between the refused
    // click and this one.
    w.backups = BackupKeeper(fs::path(data.path()).parent_path().string() + "/usable");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "success");
}

}  // namespace
}  // namespace tv::ui
