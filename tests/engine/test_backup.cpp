// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
    const fs::path saveFolder = saveBackupFolder(folder.string(), save.path());
    EXPECT_EQ(fs::path(*copy).parent_path(), saveFolder);
    EXPECT_EQ(saveFolder.parent_path(), folder);
    EXPECT_TRUE(saveFolder.filename().string().starts_with("campaign.sav-")) << saveFolder;
    EXPECT_EQ(readAll(*copy), save.read());
    // The name tells the save and the time; only the index is beside it.
    const std::string name = fs::path(*copy).filename().string();
    EXPECT_TRUE(name.starts_with("campaign.2") && name.ends_with("Z.sav")) << name;
    EXPECT_EQ(namesIn(saveFolder), (std::vector<std::string>{"backups.json", name}));
    EXPECT_TRUE(keeper.backedUp(save.path()));

    // Later writes in the same run keep that first copy, even after the save changed.
    save.write({'n', 'e', 'w'});
    EXPECT_FALSE(keeper.backUp(SaveFile(save.path())));
    EXPECT_EQ(namesIn(saveFolder).size(), 2U);

    // A new run copies again, beside the first copy (same second or not).
    BackupKeeper nextRun(folder.string());
    const auto second = nextRun.backUp(SaveFile(save.path()), BackupReason::Restore);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *copy);
    EXPECT_EQ(readAll(*second), save.read());
    EXPECT_EQ(readAll(*copy), Bytes({'o', 'l', 'd', 0, 1, 2}));
    const std::vector<SaveBackup> listed = listSaveBackups(folder.string(), save.path());
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].path, *second);
    EXPECT_EQ(listed[0].reason, BackupReason::Restore);
    EXPECT_FALSE(listed[0].kept);
    EXPECT_EQ(listed[1].path, *copy);
    EXPECT_EQ(listed[1].reason, BackupReason::Original);
    EXPECT_TRUE(listed[1].kept);
}

// One copy of slot a, then 25 changes to a (or to slot b, a save of the same name in another
// folder), each run backing up before its write: a's original stays, and no save lists, prunes or
// counts another's copies, nor the older copies of earlier versions in the flat folder.
struct SlotCase {
    const char* label;
    bool secondSlot;   // the 25 changes go to b
    bool olderCopies;  // earlier versions' copies named "save1.<time>.sav" lie in the backups folder
};

TEST(BackupsPerSave, KeepEachSavesOriginalAndNeverMixSavesOfOneName) {
    const SlotCase cases[] = {
        {"one save", false, false},
        {"two saves of one name", true, false},
        {"older flat copies present", false, true},
        {"two saves and older flat copies", true, true},
    };
    const BackupReason reasons[] = {BackupReason::Apply, BackupReason::Restore, BackupReason::Undo,
                                    BackupReason::Redo};
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.label);
        TempFile a("save1.sav");
        TempFile b("save1.sav");
        TempFile data("data");
        const fs::path folder = fs::path(data.path()).parent_path() / "backups";
        const Bytes originalA{'a', 0, 1};
        const Bytes originalB{'b', 0, 2};
        a.write(originalA);
        b.write(originalB);
        std::vector<std::string> older;
        if (c.olderCopies) {
            fs::create_directories(folder);
            for (const char* time : {"20010101T120000Z", "20010102T120000Z", "20010103T120000Z"}) {
                older.push_back((folder / backupFileName("save1.sav", time, 1)).string());
                touch(older.back());
            }
        }

        ASSERT_TRUE(BackupKeeper(folder.string()).backUp(SaveFile(a.path())));
        const TempFile& changed = c.secondSlot ? b : a;
        std::vector<BackupReason> made;
        if (c.secondSlot) {
            ASSERT_TRUE(BackupKeeper(folder.string()).backUp(SaveFile(b.path())));
        }
        for (std::uint8_t change = 1; change <= 25; ++change) {
            changed.write({'x', change});
            made.push_back(reasons[change % 4]);
            ASSERT_TRUE(BackupKeeper(folder.string()).backUp(SaveFile(changed.path()), made.back()));
        }

        const std::vector<SaveBackup> ofA = listSaveBackups(folder.string(), a.path());
        const std::vector<SaveBackup> ofB = listSaveBackups(folder.string(), b.path());
        const std::vector<SaveBackup>& ofChanged = c.secondSlot ? ofB : ofA;
        // The original kept beside the newest twenty others, newest first, each with its reason.
        ASSERT_EQ(ofChanged.size(), std::size_t{kKeptBackups + 1});
        EXPECT_EQ(ofChanged.back().reason, BackupReason::Original);
        EXPECT_TRUE(ofChanged.back().kept);
        EXPECT_EQ(readAll(ofChanged.back().path), c.secondSlot ? originalB : originalA);
        for (int i = 0; i < kKeptBackups; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ofChanged[i].reason, made[made.size() - 1 - i]);
            EXPECT_FALSE(ofChanged[i].kept);
            // Each copy holds the save as its run found it.
            EXPECT_EQ(readAll(ofChanged[i].path), Bytes({'x', static_cast<std::uint8_t>(25 - i)}));
        }
        if (c.secondSlot) {
            ASSERT_EQ(ofA.size(), 1U) << "b's copies pruned or listed a's";
            EXPECT_EQ(readAll(ofA[0].path), originalA);
            EXPECT_TRUE(ofA[0].kept);
            EXPECT_NE(fs::path(ofA[0].path).parent_path(), fs::path(ofB[0].path).parent_path());
        }
        // Earlier versions' copies stay where they were, found by the save's file name only.
        std::vector<std::string> found;
        for (const BackupCopy& copy : listBackups(folder.string(), "save1.sav")) {
            found.push_back(copy.path);
        }
        EXPECT_EQ(found, std::vector<std::string>(older.rbegin(), older.rend()));
    }
}

// The index keeps what it says across runs; keeping, unkeeping and removing go through it.
TEST_F(Backup, AKeptCopySurvivesThirtyMoreUntilItIsUnkept) {
    const std::string root = folder.string();
    ASSERT_TRUE(BackupKeeper(root).backUp(SaveFile(save.path())));  // the original
    save.write({'k', 'e', 'e', 'p'});
    const std::optional<std::string> marked = BackupKeeper(root).backUp(SaveFile(save.path()));
    ASSERT_TRUE(marked);
    EXPECT_TRUE(changeSaveBackup(root, save.path(), *marked, BackupChange::Keep));
    for (int run = 0; run < 30; ++run) {
        save.write({'r', static_cast<std::uint8_t>(run)});
        ASSERT_TRUE(BackupKeeper(root).backUp(SaveFile(save.path())));
    }
    std::vector<SaveBackup> listed = listSaveBackups(root, save.path());
    ASSERT_EQ(listed.size(), std::size_t{kKeptBackups + 2});
    EXPECT_EQ(listed[kKeptBackups].path, *marked);
    EXPECT_TRUE(listed[kKeptBackups].kept);
    EXPECT_EQ(listed[kKeptBackups].reason, BackupReason::Apply);
    EXPECT_EQ(readAll(*marked), Bytes({'k', 'e', 'e', 'p'}));

    // Unkept, it is the oldest of the others: the next copy makes room by removing it.
    EXPECT_TRUE(changeSaveBackup(root, save.path(), *marked, BackupChange::Unkeep));
    EXPECT_FALSE(listSaveBackups(root, save.path())[kKeptBackups].kept);
    ASSERT_TRUE(BackupKeeper(root).backUp(SaveFile(save.path())));
    listed = listSaveBackups(root, save.path());
    ASSERT_EQ(listed.size(), std::size_t{kKeptBackups + 1});
    EXPECT_FALSE(fs::exists(*marked));
    EXPECT_EQ(listed.back().reason, BackupReason::Original);

    // The original removed on purpose: no later copy takes its name.
    const std::string original = listed.back().path;
    EXPECT_TRUE(changeSaveBackup(root, save.path(), original, BackupChange::Remove));
    EXPECT_FALSE(fs::exists(original));
    ASSERT_TRUE(BackupKeeper(root).backUp(SaveFile(save.path())));
    listed = listSaveBackups(root, save.path());
    for (const SaveBackup& backup : listed) {
        EXPECT_NE(backup.reason, BackupReason::Original) << backup.path;
        EXPECT_FALSE(backup.kept) << backup.path;
    }
}

TEST_F(Backup, ChangesOnlyTheSavesOwnCopies) {
    const std::string root = folder.string();
    TempFile other("campaign.sav");
    other.write({'o'});
    const auto own = BackupKeeper(root).backUp(SaveFile(save.path()));
    const auto others = BackupKeeper(root).backUp(SaveFile(other.path()));
    ASSERT_TRUE(own && others);
    const std::string flat = (folder / backupFileName("campaign.sav", "20010101T120000Z", 1)).string();
    touch(flat);
    for (const BackupChange change : {BackupChange::Keep, BackupChange::Unkeep, BackupChange::Remove}) {
        SCOPED_TRACE(static_cast<int>(change));
        for (const std::string& path : {*others, flat, save.path(), (folder / "missing.sav").string()}) {
            EXPECT_FALSE(changeSaveBackup(root, save.path(), path, change)) << path;
            EXPECT_TRUE(fs::exists(path) || path.ends_with("missing.sav")) << path;
        }
    }
    EXPECT_TRUE(listSaveBackups(root, other.path())[0].kept);
    // Named through another spelling of the same path, the save's own copy is found.
    const std::string spelled = (fs::path(*own).parent_path() / "." / fs::path(*own).filename()).string();
    EXPECT_TRUE(changeSaveBackup(root, save.path(), spelled, BackupChange::Unkeep));
    EXPECT_FALSE(listSaveBackups(root, save.path())[0].kept);
}

// A crash can leave a hidden temporary (a whole copy of the save), or a copy its index does not list.
TEST_F(Backup, ACrashLeavesNoTemporaryForGoodNorTheOriginalUnknown) {
    const std::string root = folder.string();
    const fs::path saveFolder = saveBackupFolder(root, save.path());
    fs::create_directories(saveFolder);
    // The first copy made, then the process killed before the index was written.
    const fs::path first = saveFolder / backupFileName("campaign.sav", "20250101T000000Z", 1);
    touch(first, "first");
    touch(saveFolder / ".incomplete-backup-a1b2c3", "a whole save");
    touch(saveFolder / ".incomplete-index-d4e5f6");
    std::vector<SaveBackup> listed = listSaveBackups(root, save.path());
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].reason, BackupReason::Original);
    EXPECT_TRUE(listed[0].kept);

    const auto next = BackupKeeper(root).backUp(SaveFile(save.path()), BackupReason::Undo);
    ASSERT_TRUE(next);
    EXPECT_EQ(namesIn(saveFolder), (std::vector<std::string>{"backups.json", first.filename().string(),
                                                             fs::path(*next).filename().string()}));
    listed = listSaveBackups(root, save.path());
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].reason, BackupReason::Undo);
    EXPECT_EQ(listed[1].reason, BackupReason::Original);
    EXPECT_TRUE(listed[1].kept);

    // A copy made after the index, whose entry never got written, is one of the others.
    const fs::path unlisted = saveFolder / backupFileName("campaign.sav", "20250102T000000Z", 1);
    touch(unlisted);
    listed = listSaveBackups(root, save.path());
    ASSERT_EQ(listed.size(), 3U);
    EXPECT_EQ(listed[1].path, unlisted.string());
    EXPECT_EQ(listed[1].reason, BackupReason::Unknown);
    EXPECT_FALSE(listed[1].kept);
}

// An index that cannot be read could hide which copy is the original: nothing is copied or removed.
TEST_F(Backup, AnUnreadableIndexStopsTheWriteAndNamesTheFile) {
    const std::string root = folder.string();
    ASSERT_TRUE(BackupKeeper(root).backUp(SaveFile(save.path())));
    const fs::path saveFolder = saveBackupFolder(root, save.path());
    const fs::path index = saveFolder / "backups.json";
    for (const std::string& text : {std::string("{not json"), std::string(R"({"format": "other"})"),
                                    std::string(R"({"format": "tavrin-velmor backups", "version": 99})")}) {
        SCOPED_TRACE(text);
        touch(index, text);
        const std::vector<std::string> before = namesIn(saveFolder);
        for (const auto& act : std::vector<std::function<void()>>{
                 [&] { BackupKeeper(root).backUp(SaveFile(save.path())); },
                 [&] { listSaveBackups(root, save.path()); },
                 [&] { changeSaveBackup(root, save.path(), index.string(), BackupChange::Keep); }}) {
            try {
                act();
                ADD_FAILURE() << "an unreadable index went unnoticed";
            } catch (const EngineError& e) {
                EXPECT_NE(std::string(e.what()).find("\"" + index.string() + "\""), std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(namesIn(saveFolder), before);
    }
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
    refused.beforeFirstWrite = [](const SaveFile&) { throw EngineError(verbatim("no backup")); };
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
