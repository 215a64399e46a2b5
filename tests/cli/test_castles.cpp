// SPDX-License-Identifier: GPL-3.0-or-later
// Every castle at a glance (castle --all) and the castles table out and back in as one change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/castle.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/environment.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// Binary mode keeps the "\r\n" of an edited table as it is on every platform. The temporary stream
// closes at the end of the statement, so the whole text is on disk before a command reads it.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A save whose castles hold an owner of none (0) and one outside the clans (200), and no Gifu: its
// record holds another name.
struct CastleFixture {
    // The castles are changed before `writeTo`, so `layout` and `original` both describe the file
    // with the three odd castles in it. "Gifx" is as long as "Gifu", so the rename shifts no byte
    // after it.
    CastleFixture() {
        builder.castle("Sunpu").owner = 0;
        builder.castle("Kyoto").owner = 200;
        builder.castle("Gifu").name = "Gifx";
        layout = builder.writeTo(save.path());
        original = save.read();
    }
    // Counts the backups of this one save. Each fixture has a fresh save path, so the count starts
    // at 0. `value()` throws when the data folder variable is not set, so the test environment
    // must set it first.
    std::size_t backups() const {
        const fs::path folder =
            fs::path(environmentVariable(kDataFolderVariable).value()) / "tavrin-velmor" / "backups";
        return listSaveBackups(folder.string(), save.path()).size();
    }
    // Kept after the save is written: the tests build their expected files from changed copies of
    // it.
    SaveBuilder builder;
    TempFile save{"castles.sav"};
    // One neutral file name serves CSV and JSON alike, and `import` gets no format option, so it
    // has to tell the two apart by the content.
    TempFile table{"castles.table"};
    SaveLayout layout;
    Bytes original;
};

// Checks the list twice: its JSON rows against one `castle NAME` run per castle, then its text
// rows against the positions the builder recorded.
TEST(CliCastleAll, ListsEveryCastleAsCastleNameShowsIt) {
    CastleFixture f;
    const CliRun run = runCli({"castle", f.save.path(), "--all", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const json listed = json::parse(run.out);
    EXPECT_EQ(listed["castleBase"], f.layout.castleBase);
    // Has to stop the test on a mismatch, because the loop below indexes the listed rows by the
    // position in `castleNames()`.
    ASSERT_EQ(listed["castles"].size(), castleNames().size());
    for (std::size_t i = 0; i < castleNames().size(); ++i) {
        const std::string name(castleNames()[i]);
        SCOPED_TRACE(name);
        json row = listed["castles"][i];
        const CliRun alone = runCli({"castle", f.save.path(), name, "--json"});
        // Asked for alone, a missing castle is a failure with exit 1. In the list it is a row of
        // nulls with the reason, and the whole command still exits 0.
        if (name == "Gifu") {
            EXPECT_EQ(alone.code, 1);
            EXPECT_EQ(row, json({{"castle", "Gifu"},
                                 {"owner", nullptr},
                                 {"clan", nullptr},
                                 {"ownerPos", nullptr},
                                 {"error", "its name is not in the castle section"}}));
            continue;
        }
        ASSERT_EQ(alone.code, 0) << alone.err;
        json expected = json::parse(alone.out);
        // The single answer carries `castleBase` with the castle, while the list has it once at
        // the top, so it is dropped before comparing. The null `error` is then added last, where
        // the row has it: `ordered_json` objects are equal only when their keys come in the same
        // order.
        expected.erase("castleBase");
        expected["error"] = nullptr;
        EXPECT_EQ(row, expected);
    }

    const CliRun text = runCli({"castle", f.save.path(), "--all"});
    ASSERT_EQ(text.code, 0) << text.err;
    // The positions come from the builder's layout and not from the JSON above, so a wrong
    // position shared by both outputs would still show up here.
    const auto pos = [&](const char* castle) { return std::to_string(f.layout.castleOwnerPos.at(castle)); };
    EXPECT_THAT(text.out, ::testing::StartsWith("castle        owner  clan        ownerPos\n"
                                                "Totsusaka         1  1 Tavrin       " +
                                                pos("Totsusaka") + "\n"));
    // The clan column has three forms: number and name for 1 to 8, blank for 0, and "other" for a
    // value outside the clans such as 200.
    EXPECT_THAT(text.out, HasSubstr("\nSunpu             0                 " + pos("Sunpu") + "\n"));
    EXPECT_THAT(text.out, HasSubstr("\nKyoto           200  other          " + pos("Kyoto") + "\n"));
    EXPECT_THAT(text.out,
                HasSubstr("\nGifu              -  not found: its name is not in the castle section\n"));

    // A name and --all are two different questions.
    EXPECT_EQ(runCli({"castle", f.save.path(), "Odawara", "--all"}).code, 2);
    // Exit 2 stands for a command that was asked wrongly, unlike the exit 1 above for a castle the
    // save does not hold.
    const CliRun neither = runCli({"castle", f.save.path()});
    EXPECT_EQ(neither.code, 2);
    EXPECT_THAT(neither.err, HasSubstr("NAME is required"));
}

// The save as the builder makes it with these owners: what a castles import must leave, byte for byte.
Bytes withOwners(const CastleFixture& f, const std::map<std::string, int>& owners) {
    // `buildChanged` works on a copy, so the fixture's builder still describes the file first
    // written. Castles not named in `owners` keep their owner, Kyoto's 200 included. The cast
    // expects values from 0 to 255.
    return f.builder.buildChanged([&](SaveBuilder& b) {
        for (const auto& [castle, owner] : owners) {
            b.castle(castle).owner = static_cast<std::uint8_t>(owner);
        }
    });
}

class CliCastlesRoundTrip : public ::testing::TestWithParam<bool> {};  // CSV or JSON

// The steps build on each other: export, edit, dry run, import, the same import again, undo. Each
// one checks the file left by the step before, so their order matters.
TEST_P(CliCastlesRoundTrip, HandsOverExactlyTheEditedCastlesAsOneUndoStep) {
    const bool csv = GetParam();
    CastleFixture f;
    const CliRun exported =
        runCli(csv ? std::vector<std::string>{"export", f.save.path(), "--castles", "--csv"}
                   : std::vector<std::string>{"export", f.save.path(), "--castles"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // Sunpu's 0 and Kyoto's 200 come back unchanged, and Gifu's empty owner keeps it out of the change.
    const std::map<std::string, int> edits{
        {"Totsusaka", 5}, {"Odawara", 2}, {"Sunpu", 3}, {"Nagashima", 1}, {"Warrior", 8}};
    std::string edited;
    if (csv) {
        EXPECT_THAT(exported.out, ::testing::StartsWith("castle,owner\nTotsusaka,1\n"));
        EXPECT_THAT(exported.out, HasSubstr("\nGifu,\n"));
        EXPECT_THAT(exported.out, HasSubstr("\nKyoto,200\n"));
        std::istringstream lines(exported.out);
        for (std::string line; std::getline(lines, line);) {
            // The text before the first comma is the castle. A castle in `edits` gets a new line,
            // so "Odawara,4" becomes "Odawara,2"; the header and all other rows pass through as
            // exported.
            const std::string castle = line.substr(0, line.find(','));
            // CR LF, as a spreadsheet saves it.
            edited +=
                (edits.contains(castle) ? castle + "," + std::to_string(edits.at(castle)) : line) + "\r\n";
        }
    } else {
        json document = json::parse(exported.out);
        // Gifu is the fourteenth castle of the list, hence index 13. Its missing owner is null
        // here where the CSV has an empty cell.
        EXPECT_EQ(document["castles"][13], json({{"castle", "Gifu"}, {"owner", nullptr}}));
        for (json& row : document["castles"]) {
            if (edits.contains(row["castle"])) {
                row["owner"] = edits.at(row["castle"]);
            }
        }
        edited = document.dump(1);
    }
    writeText(f.table.path(), edited);

    const CliRun dry = runCli({"import", f.save.path(), f.table.path(), "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    // A dry run may leave neither a changed byte nor a backup behind.
    EXPECT_EQ(f.save.read(), f.original);
    EXPECT_EQ(f.backups(), 0U);
    // The line gives the position of the owner byte, then the old and new byte: Odawara goes from
    // 4 to 2.
    EXPECT_THAT(dry.out, HasSubstr("Odawara: write " + std::to_string(f.layout.castleOwnerPos.at("Odawara")) +
                                   ": 04 -> 02\n"));

    const CliRun run = runCli({"import", f.save.path(), f.table.path()});
    ASSERT_EQ(run.code, 0) << run.err;
    // The real import prints exactly the dry run's lines and then "success", so the preview can be
    // relied on to show what will be written.
    EXPECT_EQ(run.out, dry.out + "success\n");
    EXPECT_EQ(f.save.read(), withOwners(f, edits));
    // Five castles changed, yet a single backup: the table is written as one change, not castle by
    // castle.
    EXPECT_EQ(f.backups(), 1U);

    // Kyoto's row still says 200 here. That is no clan, but it equals the stored byte, so it
    // counts as nothing to write and not as an error.
    const CliRun again = runCli({"import", f.save.path(), f.table.path()});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, "nothing to write: the save holds every value already\n");

    // This undo reaches the first import, which also shows that the repeated one, having written
    // nothing, left no undo step of its own.
    const CliRun undo = runCli({"undo", f.save.path()});
    ASSERT_EQ(undo.code, 0) << undo.err;
    // The castles are named in castle list order, not in the alphabetical order of the `edits`
    // map, which would start with Nagashima.
    EXPECT_THAT(undo.out,
                HasSubstr("castle Totsusaka; castle Odawara; castle Sunpu; castle Nagashima; castle "
                          "Warrior"));
    EXPECT_EQ(f.save.read(), f.original) << "one undo takes back every castle";
}

INSTANTIATE_TEST_SUITE_P(Formats, CliCastlesRoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Csv" : "Json"); });

// One bad row anywhere: one message naming it, and no byte written.
struct BadCastles {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits or underscores.
    const char* label;
    std::string table;
    // 2 when the table itself cannot be accepted, 1 when the table is fine but the save lacks the
    // castle.
    int code;
    std::string message;
};

// GoogleTest finds this overload by the argument's namespace and prints the label in its messages;
// without it a failure would show the struct as raw bytes.
void PrintTo(const BadCastles& c, std::ostream* os) {
    *os << c.label;
}

class CliCastlesImportRefused : public ::testing::TestWithParam<BadCastles> {};

// Several tables put a good Odawara row ahead of the bad one. The unchanged file and the missing
// backup prove that the good row was held back too.
TEST_P(CliCastlesImportRefused, WritesNothing) {
    CastleFixture f;
    writeText(f.table.path(), GetParam().table);
    const CliRun run = runCli({"import", f.save.path(), f.table.path()});
    EXPECT_EQ(run.code, GetParam().code) << run.err;
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
    EXPECT_THAT(run.err, HasSubstr("Nothing was written."));
    // No preview line may appear either: the refusal comes before anything is reported as written.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(f.save.read(), f.original);
    EXPECT_EQ(f.backups(), 0U);
}

// Table rows count the header as row 1, so the second castle is row 3; JSON entries have no header
// and start at 1. The two ranges differ on purpose: any byte from 0 to 255 is readable as an
// owner, since a stored one may come back unchanged, but a new owner must be from 1 to 8.
INSTANTIATE_TEST_SUITE_P(
    Tables, CliCastlesImportRefused,
    ::testing::Values(
        BadCastles{"NewOwnerOutsideTheClans", "castle,owner\nOdawara,2\nKyoto,9\n", 2,
                   "row 3 (Kyoto): castle Kyoto: owner must be a whole number from 1 to 8."},
        BadCastles{"NoOwnerIsNoClan", "castle,owner\nOdawara,0\n", 2,
                   "row 2 (Odawara): castle Odawara: owner must be a whole number from 1 to 8."},
        BadCastles{"OwnerNotANumber", "castle,owner\nOdawara,2\nKyoto,Oda\n", 2,
                   "row 3 (Kyoto), owner: owner must be a whole number from 0 to 255. Got \"Oda\"."},
        BadCastles{"CastleMissingFromTheSave", "castle,owner\nOdawara,2\nGifu,3\n", 1,
                   "row 3 (Gifu): The castle Gifu was not found in the save: its name is not in the castle "
                   "section."},
        BadCastles{"CastleMissingFromTheSaveInJson",
                   R"({"castles": [{"castle": "Odawara", "owner": 2}, {"castle": "Gifu", "owner": 3}]})", 1,
                   "entry 2 (Gifu): The castle Gifu was not found"},
        BadCastles{"UnknownCastle", "castle,owner\nOdawara,2\nNowhere,3\n", 2,
                   "row 3, castle: unknown castle \"Nowhere\"; the castles are Totsusaka,"},
        BadCastles{"CastleTwice", "castle,owner\nOdawara,2\nKyoto,3\nOdawara,4\n", 2,
                   "row 4 (Odawara), castle: the castle is in row 2 too."},
        BadCastles{"UnknownColumn", "castle,owner,garrison\nOdawara,2,100\n", 2,
                   "row 1 (the header), column \"garrison\": unknown column; a castles table has the columns "
                   "castle, owner."},
        BadCastles{"UnknownKeyInJson", R"([{"castle": "Odawara", "owner": 2, "clan": "2 Uesugi"}])", 2,
                   "entry 1, column \"clan\": unknown column"}),
    [](const auto& info) { return std::string(info.param.label); });

// `set` with no general: a castle handed over, the time and the stage, each alone or together, as one
// undo step; what a general's values need, or nothing at all to do, is refused with nothing written.
struct SetWithoutGeneral {
    const char* label;
    std::vector<std::string> args;  // after "set SAVE"
    int code;
    std::string said;                                    // on standard output (0) or standard error
    // Every case with code 0 must set this, because the test calls it to build the expected file
    // and an empty `std::function` throws. Refused cases leave it null, as the test returns before
    // using it.
    std::function<void(SaveBuilder&)> change = nullptr;  // the save the builder makes with it
};

void PrintTo(const SetWithoutGeneral& c, std::ostream* os) {
    *os << c.label;
}

class CliSetWithoutGeneral : public ::testing::TestWithParam<SetWithoutGeneral> {};

TEST_P(CliSetWithoutGeneral, WritesOnlyWhatItIsGiven) {
    const SetWithoutGeneral& c = GetParam();
    CastleFixture f;
    std::vector<std::string> args{"set", f.save.path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, c.code) << run.err;
    // `said` is looked for on one stream only, chosen by the expected code: standard output for a
    // success, standard error for a refusal.
    EXPECT_THAT(c.code == 0 ? run.out : run.err, HasSubstr(c.said));
    if (c.code != 0) {
        EXPECT_EQ(f.save.read(), f.original);
        EXPECT_EQ(f.backups(), 0U);
        return;
    }
    // Comparing the whole file shows that the given values were written and also that nothing else
    // was touched.
    EXPECT_EQ(f.save.read(), f.builder.buildChanged(c.change));
    EXPECT_EQ(f.backups(), 1U);
    const CliRun undo = runCli({"undo", f.save.path()});
    ASSERT_EQ(undo.code, 0) << undo.err;
    EXPECT_EQ(f.save.read(), f.original) << "one undo takes the whole set back";
}

// The closing words depend on what was set: "success" for a castle alone, "total success!" once
// the time or the stage is included. Some refused cases add a valid `--stage 2` or `--time 2`,
// which must not be written on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSetWithoutGeneral,
    ::testing::Values(
        SetWithoutGeneral{"CastleAlone",
                          {"--castle", "Odawara", "--clan", "1"},
                          0,
                          "success\n",
                          [](SaveBuilder& b) { b.castle("Odawara").owner = 1; }},
        SetWithoutGeneral{
            "TimeAlone", {"--time", "40"}, 0, "total success!", [](SaveBuilder& b) { b.gameTime = 40; }},
        SetWithoutGeneral{
            "StageAlone", {"--stage", "5"}, 0, "total success!", [](SaveBuilder& b) { b.stageNumber = 5; }},
        SetWithoutGeneral{"CastleTimeAndStage",
                          {"--castle", "Kyoto", "--clan", "3", "--time", "9", "--stage", "8"},
                          0,
                          "total success!",
                          [](SaveBuilder& b) {
                              // Kyoto holds 200 in this save; an owner outside the clans can still
                              // be replaced by a clan.
                              b.castle("Kyoto").owner = 3;
                              b.gameTime = 9;
                              b.stageNumber = 8;
                          }},
        SetWithoutGeneral{"NothingToDo", {}, 2, "nothing to set: name a general"},
        SetWithoutGeneral{
            "CastleWithoutClan", {"--castle", "Odawara"}, 2, "--castle without a general needs --clan"},
        SetWithoutGeneral{"ValuesNeedAGeneral", {"men=5", "--stage", "2"}, 2, "need --general or --search"},
        SetWithoutGeneral{"JoinNeedsAGeneral", {"--join", "--time", "2"}, 2, "need --general or --search"},
        SetWithoutGeneral{"ClanNeedsACastle", {"--clan", "2"}, 2, "--castle"},
        SetWithoutGeneral{"StageOutOfRange", {"--stage", "9"}, 2, "--stage"},
        SetWithoutGeneral{"CastleMissingFromTheSave", {"--castle", "Gifu", "--clan", "2"}, 1, "nomatch!"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tv::test
