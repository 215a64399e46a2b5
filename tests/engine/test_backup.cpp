// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/general_writer.h"
#include "testing/save_builder.h"
#include "tests/support/environment.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::TempFile;
using Bytes = std::vector<std::uint8_t>;

Bytes readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void touch(const fs::path& path, const std::string& text = "old") {
    std::ofstream(path, std::ios::binary) << text;
}

class Backup : public ::testing::Test {
protected:
    void SetUp() override { save.write({'o', 'l', 'd', 0, 1, 2}); }

    TempFile save{"campaign.sav"};
    TempFile home{"data"};
    fs::path folder = fs::path(home.path()).parent_path() / "backups";
};

TEST_F(Backup, CopiesEachSaveOnceARunWithTheBytesItHeld) {
    BackupKeeper keeper(folder.string());
    const SaveFile file(save.path());
    const std::optional<std::string> copy = keeper.backUp(file);
    ASSERT_TRUE(copy);
    EXPECT_EQ(fs::path(*copy).parent_path(), folder);
    EXPECT_EQ(readAll(*copy), save.read());
    // The name tells the save and the time; nothing is left beside it.
    const std::string name = fs::path(*copy).filename().string();
    EXPECT_TRUE(name.starts_with("campaign.2") && name.ends_with("Z.sav")) << name;
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{name});
    EXPECT_TRUE(keeper.backedUp(save.path()));

    // Later writes in the same run keep that first copy, even after the save changed.
    save.write({'n', 'e', 'w'});
    EXPECT_FALSE(keeper.backUp(SaveFile(save.path())));
    EXPECT_EQ(namesIn(folder).size(), 1U);

    // A new run copies again, beside the first copy (same second or not).
    BackupKeeper nextRun(folder.string());
    const auto second = nextRun.backUp(SaveFile(save.path()));
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *copy);
    EXPECT_EQ(readAll(*second), save.read());
    EXPECT_EQ(readAll(*copy), Bytes({'o', 'l', 'd', 0, 1, 2}));
}

TEST_F(Backup, KeepsTheNewestTwentyOfThatSaveNameOnly) {
    fs::create_directories(folder);
    std::vector<std::string> old;
    for (int day = 1; day <= 25; ++day) {
        const std::string time =
            "200101" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T120000Z";
        old.push_back(backupFileName("campaign.sav", time, day == 25 ? 2 : 1));
        touch(folder / old.back());
    }
    // Another save's copies and files that only look alike stay.
    const std::vector<std::string> others{"other.20010101T120000Z.sav", "campaign.20010101T120000Z.txt",
                                          "campaign.sav", "campaign.notes.sav", "campaign.2001.sav"};
    for (const std::string& name : others) {
        touch(folder / name);
    }

    const auto copy = BackupKeeper(folder.string()).backUp(SaveFile(save.path()));
    ASSERT_TRUE(copy);

    std::vector<std::string> expected(old.begin() + 6, old.end());  // the 19 newest old ones
    expected.push_back(fs::path(*copy).filename().string());
    expected.insert(expected.end(), others.begin(), others.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder), expected);
}

TEST_F(Backup, NamesCopiesAfterTheSaveTheTimeAndTheCopy) {
    EXPECT_EQ(backupFileName("demo.sav", "20250612T143005Z", 1), "demo.20250612T143005Z.sav");
    EXPECT_EQ(backupFileName("demo.sav", "20250612T143005Z", 3), "demo.20250612T143005Z-3.sav");
    EXPECT_EQ(backupFileName("demo", "20250612T143005Z", 1), "demo.20250612T143005Z");
    EXPECT_EQ(backupFileName("a.b.SAV", "20250612T143005Z", 1), "a.b.20250612T143005Z.SAV");
}

TEST_F(Backup, RefusesWhenNoCompleteCopyCanBeMade) {
    // Root may write anywhere, so the folder is made unreachable: its parent is a regular file.
    touch(folder);
    BackupKeeper keeper((folder / "backups").string());
    try {
        keeper.backUp(SaveFile(save.path()));
        FAIL() << "a backup into a folder below a file was made";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find((folder / "backups").string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nothing was written"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(keeper.backedUp(save.path()));

    // Nor into the save's own folder.
    const fs::path saveFolder = fs::path(save.path()).parent_path();
    EXPECT_THROW(BackupKeeper(saveFolder.string()).backUp(SaveFile(save.path())), EngineError);
    EXPECT_EQ(namesIn(saveFolder), std::vector<std::string>{"campaign.sav"});
}

TEST(BackupFolder, FollowsTheDataFolderRules) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* home;
        std::optional<std::string> expected;  // nullopt: refused
    };
#ifdef _WIN32
    // %LOCALAPPDATA% alone names it; "home" is unused.
    const char* const dataVariable = "LOCALAPPDATA";
    const char* const homeVariable = "USERPROFILE";
    const Case cases[] = {
        {"C:\\Users\\u\\AppData\\Local", "C:\\Users\\u",
         "C:\\Users\\u\\AppData\\Local\\tavrin-velmor\\backups"},
        {"D:\\data\\J\xC3\xBCrgen", nullptr, "D:\\data\\J\xC3\xBCrgen\\tavrin-velmor\\backups"},
        {nullptr, "C:\\Users\\u", std::nullopt},
        {"relative\\data", "C:\\Users\\u", std::nullopt},
        {"", "C:\\Users\\u", std::nullopt},
    };
#else
    const char* const dataVariable = "XDG_DATA_HOME";
    const char* const homeVariable = "HOME";
    const Case cases[] = {
        {"/data", "/home/u", "/data/tavrin-velmor/backups"},
        {nullptr, "/home/u", "/home/u/.local/share/tavrin-velmor/backups"},
        {"relative/data", "/home/u", "/home/u/.local/share/tavrin-velmor/backups"},
        {"", "/home/u", "/home/u/.local/share/tavrin-velmor/backups"},
        {nullptr, nullptr, std::nullopt},
        {"relative", "", std::nullopt},
    };
#endif
    auto text = [](const char* value) {
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    };
    const auto dataHome = test::environmentVariable(dataVariable);
    const auto home = test::environmentVariable(homeVariable);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dataHome ? c.dataHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        test::setEnvironmentVariable(dataVariable, text(c.dataHome));
        test::setEnvironmentVariable(homeVariable, text(c.home));
        if (c.expected) {
            EXPECT_EQ(defaultBackupFolder(), *c.expected);
        } else {
            EXPECT_THROW(defaultBackupFolder(), EngineError);
        }
    }
    test::setEnvironmentVariable(dataVariable, dataHome);
    test::setEnvironmentVariable(homeVariable, home);
}

// The engine calls the hook once, right before its first write, with the file as it still is.
TEST_F(Backup, ApplyCallsTheHookOnlyBeforeARealWrite) {
    test::SaveBuilder builder;
    const std::uint8_t number = 25;
    const test::SaveLayout layout = builder.writeTo(save.path());
    const Bytes original = save.read();
    const test::GeneralLayout& at = layout.generals.at(number);
    SilentObserver observer;

    auto request = [&](std::vector<Bytes>& seen) {
        ApplyRequest r;
        r.path = save.path();
        r.troopsPos = at.troopsPos;
        r.abilityPos = at.abilityPos;
        r.aliveFromValue = true;
        r.beforeFirstWrite = [&seen](const SaveFile& file) {
            seen.emplace_back(file.bytes().begin(), file.bytes().end());
        };
        return r;
    };

    std::vector<Bytes> seen;
    ApplyRequest nothing = request(seen);
    applyGeneralRecord(nothing, observer);
    ApplyRequest dry = request(seen);
    dry.values[FieldId::Men] = 5;
    dry.dryRun = true;
    applyGeneralRecord(dry, observer);
    EXPECT_TRUE(seen.empty());

    ApplyRequest several = request(seen);
    several.values[FieldId::Men] = 5;
    several.values[FieldId::Morale] = 6;
    several.castleOwner = 3;
    several.castleOwnerPos = layout.castleOwnerPos.at("Odawara");
    applyGeneralRecord(several, observer);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0], original);
    EXPECT_NE(save.read(), original);

    // A hook that fails stops the apply before the first byte, as a plain failure.
    save.write(original);
    ApplyRequest refused = request(seen);
    refused.values[FieldId::Men] = 5;
    refused.beforeFirstWrite = [](const SaveFile&) { throw EngineError("no backup"); };
    try {
        applyGeneralRecord(refused, observer);
        FAIL() << "the apply went on without its backup";
    } catch (const ApplyInterrupted&) {
        FAIL() << "reported as a half-done write";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "no backup");
    }
    EXPECT_EQ(save.read(), original);
}

}  // namespace
}  // namespace tv
