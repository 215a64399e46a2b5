// SPDX-License-Identifier: GPL-3.0-or-later
// diff: two builder saves that differ in known values, compared in each of the three outputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/roster_io.h"
#include "engine/roster.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using json = nlohmann::ordered_json;
using Bytes = std::vector<std::uint8_t>;

// One expected difference: its JSON values and the cells the CSV (and, on one line, the table) shows.
struct Row {
    std::string kind;  // general, castle, stage
    std::string what;
    std::string field;
    json save;
    json other;
    std::string saveCell;
    std::string otherCell;
    json clans = nullptr;  // a castle owner's [saveClan, otherClan]

    bool operator==(const Row&) const = default;
};

Row value(const std::string& kind, const std::string& what, const std::string& field, int a, int b) {
    return {kind, what, field, a, b, std::to_string(a), std::to_string(b), nullptr};
}
Row found(const std::string& kind, const std::string& what, bool a, bool b) {
    return {kind, what, "found", a, b, a ? "yes" : "no", b ? "yes" : "no", nullptr};
}
Row owner(const std::string& castle, int a, const std::string& clanA, const std::string& cellA, int b,
          const std::string& clanB, const std::string& cellB) {
    return {"castle", castle, "owner", a, b, cellA, cellB, json::array({clanA, clanB})};
}

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.kind << " | " << r.what << " | " << r.field << " | " << r.save << " " << r.other << " | "
               << r.saveCell << " | " << r.otherCell << " | " << r.clans;
}

// The JSON document back as rows, list by list.
std::vector<Row> rowsOfJson(const json& document) {
    std::vector<Row> rows;
    for (const auto& [list, kind] :
         {std::pair{"generals", "general"}, std::pair{"castles", "castle"}, std::pair{"stage", "stage"}}) {
        for (const json& e : document.at(list)) {
            std::string what = "stage";
            if (e.contains("name")) {
                what = e["name"];
            } else if (e.contains("castle")) {
                what = e["castle"];
            }
            const json clans = e.contains("saveClan") ? json::array({e["saveClan"], e["otherClan"]}) : json();
            rows.push_back({kind, what, e["field"], e["save"], e["other"], "", "", clans});
        }
    }
    return rows;
}

struct DiffCase {
    const char* label;
    // Changes to the two saves, both built from the same start.
    std::function<void(SaveBuilder& save, SaveBuilder& other)> change;
    std::vector<Row> expected;
};

std::vector<DiffCase> diffCases() {
    const std::string sadaharu = nameOf(Clan::Tavrin, 2);
    const std::string kenshin = nameOf(Clan::Uesugi, 1);
    const std::string diverted = nameOf(Clan::Tokugawa, 13);
    const std::string oda3 = nameOf(Clan::Oda, 3);
    const std::string noMatch = "nomatch!\nplease assure for opening correct file.";
    const std::string blockMissing = "nomatch for this one,try another";
    auto general = [](SaveBuilder& b, Clan clan, int position) -> GeneralSpec& {
        return b.general(numberOf(clan, position));
    };
    auto drop = [](SaveBuilder& b, Clan clan, int position) {
        std::erase(b.order, numberOf(clan, position));
    };
    return {
        {"Troops",
         [=](SaveBuilder&, SaveBuilder& o) {
             general(o, Clan::Tavrin, 2).men = 2500;
             general(o, Clan::Tavrin, 2).birthYear = -5;
         },
         {value("general", sadaharu, "men", 1200, 2500), value("general", sadaharu, "birthYear", 1530, -5)}},
        {"AbilitiesAndAlive",
         [=](SaveBuilder&, SaveBuilder& o) {
             general(o, Clan::Uesugi, 1).alive = 0;
             general(o, Clan::Uesugi, 1).fb02 = 9;
             general(o, Clan::Uesugi, 1).outlook[3] = 100;
             general(o, Clan::Uesugi, 1).realhold[7] = 0;
             general(o, Clan::Uesugi, 1).captainCount = 2;
         },
         {value("general", kenshin, "alive", 1, 0), value("general", kenshin, "fb02", 45, 9),
          value("general", kenshin, "outlook3", 53, 100), value("general", kenshin, "realhold7", 67, 0),
          value("general", kenshin, "captainCount", 0, 2)}},
        {"Joined",
         [=](SaveBuilder&, SaveBuilder& o) { general(o, Clan::Uesugi, 1).joined = 1; },
         {value("general", kenshin, "joined", 0, 1)}},
        // Once, not a line for each of his values.
        {"DivertedGeneralMissingInOther",
         [=](SaveBuilder&, SaveBuilder& o) { drop(o, Clan::Tokugawa, 13); },
         {found("general", diverted, true, false)}},
        {"GeneralMissingInSave",
         [=](SaveBuilder& s, SaveBuilder& o) {
             drop(s, Clan::Oda, 3);
             general(o, Clan::Oda, 3).men = 1;  // not listed: he has nothing to compare with
         },
         {found("general", oda3, false, true)}},
        {"MissingInBothForOtherReasons",
         [=](SaveBuilder& s, SaveBuilder& o) {
             general(s, Clan::Oda, 3).withTroopsBlock = false;
             drop(o, Clan::Oda, 3);
         },
         {{"general", oda3, "error", blockMissing, noMatch, blockMissing, noMatch, nullptr}}},
        {"MissingInBothAlike",
         [=](SaveBuilder& s, SaveBuilder& o) {
             drop(s, Clan::Oda, 3);
             drop(o, Clan::Oda, 3);
         },
         {}},
        {"CastleOwners",
         [](SaveBuilder& s, SaveBuilder& o) {
             s.castle("Odawara").owner = 4;
             o.castle("Odawara").owner = 1;
             s.castle("Gifu").owner = 0;
             o.castle("Gifu").owner = 9;
         },
         {owner("Odawara", 4, "4 Hojo", "4 Hojo", 1, "1 Tavrin", "1 Tavrin"),
          owner("Gifu", 0, "", "0", 9, "other", "9 other")}},
        {"CastleMissingInOther",
         [](SaveBuilder&, SaveBuilder& o) { o.castle("Sunpu").name = "Sxnpu"; },
         {found("castle", "Sunpu", true, false)}},
        {"StageAndTime",
         [](SaveBuilder& s, SaveBuilder& o) {
             s.gameTime = 3;
             o.gameTime = 15;
             s.stageNumber = 1;
             o.stageNumber = 4;
         },
         {value("stage", "stage", "time", 3, 15), value("stage", "stage", "stage", 1, 4)}},
        {"StageMissingInOther",
         [](SaveBuilder&, SaveBuilder& o) { o.withStageRecord = false; },
         {found("stage", "stage", true, false)}},
        // Generals first in roster order, then castles in list order, then the stage.
        {"AllAtOnceInOrder",
         [=](SaveBuilder& s, SaveBuilder& o) {
             o.stageNumber = 2;
             o.castle("Odawara").owner = 2;
             s.castle("Odawara").owner = 4;
             general(o, Clan::Uesugi, 1).morale = 1;
             general(o, Clan::Tavrin, 2).horses = 7;
         },
         {value("general", sadaharu, "horses", 300, 7), value("general", kenshin, "morale", 80, 1),
          owner("Odawara", 4, "4 Hojo", "4 Hojo", 2, "2 Uesugi", "2 Uesugi"),
          value("stage", "stage", "stage", 1, 2)}},
    };
}

void PrintTo(const DiffCase& c, std::ostream* out) {
    *out << c.label;
}

class CliDiff : public ::testing::TestWithParam<DiffCase> {};

TEST_P(CliDiff, ListsExactlyTheChangedValuesInEveryOutput) {
    const DiffCase& c = GetParam();
    SaveBuilder saveBuilder;
    SaveBuilder otherBuilder;
    c.change(saveBuilder, otherBuilder);
    TempFile save("save.sav");
    TempFile other("other.sav");
    saveBuilder.writeTo(save.path());
    otherBuilder.writeTo(other.path());
    const Bytes saveBytes = save.read();
    const Bytes otherBytes = other.read();
    const int differs = c.expected.empty() ? 0 : 1;

    // JSON: the values with their types, each in its list.
    const CliRun asJson = runCli({"diff", save.path(), other.path(), "--json"});
    EXPECT_EQ(asJson.code, differs) << asJson.err;
    EXPECT_EQ(asJson.err, "");
    const json document = json::parse(asJson.out);
    EXPECT_EQ(document["save"], save.path());
    EXPECT_EQ(document["other"], other.path());
    std::vector<Row> expectedJson = c.expected;
    for (Row& r : expectedJson) {
        r.saveCell = r.otherCell = "";
    }
    EXPECT_EQ(rowsOfJson(document), expectedJson);

    // CSV: the cells as a spreadsheet reads them back.
    const CliRun asCsv = runCli({"diff", save.path(), other.path(), "--csv"});
    EXPECT_EQ(asCsv.code, differs) << asCsv.err;
    std::vector<std::vector<std::string>> expectedCsv{{"kind", "name", "field", "save", "other"}};
    for (const Row& r : c.expected) {
        expectedCsv.push_back({r.kind, r.what, r.field, r.saveCell, r.otherCell});
    }
    EXPECT_EQ(cli::parseCsv(asCsv.out), expectedCsv);

    // The table: nothing at all without differences, else a header and one aligned line each.
    const CliRun asText = runCli({"diff", save.path(), other.path()});
    EXPECT_EQ(asText.code, differs) << asText.err;
    EXPECT_EQ(asText.err, "");
    if (c.expected.empty()) {
        EXPECT_EQ(asText.out, "");
    } else {
        std::vector<std::array<std::string, 4>> lines{{"what", "field", "save", "other"}};
        for (const Row& r : c.expected) {
            lines.push_back({r.what, r.field, r.saveCell, r.otherCell});
            for (std::string* cell : {&lines.back()[2], &lines.back()[3]}) {
                std::replace(cell->begin(), cell->end(), '\n', ' ');
            }
        }
        std::array<std::size_t, 3> widths{};
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                widths[i] = std::max(widths[i], line[i].size());
            }
        }
        std::string table;
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                table += line[i] + std::string(widths[i] - line[i].size() + 2, ' ');
            }
            table += line[3] + "\n";
        }
        EXPECT_EQ(asText.out, table);
    }

    // Only read, never written.
    EXPECT_EQ(save.read(), saveBytes);
    EXPECT_EQ(other.read(), otherBytes);

    // restore puts OTHER's values into SAVE; what the editor never writes is left and still listed.
    const CliRun restore = runCli({"restore", save.path(), other.path(), "--no-backup"});
    EXPECT_EQ(restore.code, 0) << restore.err;
    std::vector<Row> left;
    for (const Row& r : expectedJson) {
        if (r.field == "found" || r.field == "error" || r.field == "captainCount") {
            left.push_back(r);
        }
    }
    const CliRun after = runCli({"diff", save.path(), other.path(), "--json"});
    EXPECT_EQ(after.code, left.empty() ? 0 : 1) << after.err;
    EXPECT_EQ(rowsOfJson(json::parse(after.out)), left);
    if (left.empty()) {
        EXPECT_EQ(save.read(), otherBytes) << "the builder saves differ in those values only";
    }
    EXPECT_EQ(other.read(), otherBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliDiff, ::testing::ValuesIn(diffCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CliDiffSame, ASaveAgainstItselfListsNothing) {
    TempFile save("save.sav");
    SaveBuilder().writeTo(save.path());
    const CliRun text = runCli({"diff", save.path(), save.path()});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "");
    const CliRun asJson = runCli({"diff", save.path(), save.path(), "--json"});
    EXPECT_EQ(asJson.code, 0);
    const json document = json::parse(asJson.out);
    EXPECT_EQ(document["generals"], json::array());
    EXPECT_EQ(document["castles"], json::array());
    EXPECT_EQ(document["stage"], json::array());
    const CliRun asCsv = runCli({"diff", save.path(), save.path(), "--csv"});
    EXPECT_EQ(asCsv.code, 0);
    EXPECT_EQ(asCsv.out, "kind,name,field,save,other\n");
}

// A copy changed by the companion's own `set` differs from the original in exactly what was set.
TEST(CliDiffSame, ListsExactlyWhatSetChanged) {
    SaveBuilder builder;
    builder.castle("Odawara").owner = 4;
    TempFile save("save.sav");
    TempFile copy("copy.sav");
    builder.writeTo(save.path());
    builder.writeTo(copy.path());
    const std::string sadaharu = nameOf(Clan::Tavrin, 2);
    const std::string kenshin = nameOf(Clan::Uesugi, 1);
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"set", copy.path(), "--general", sadaharu, "men=2500", "armyType=4",
                                      "realhold2=9", "alive=0", "--castle", "Odawara", "--clan", "1",
                                      "--time", "15", "--stage", "4", "--no-backup"},
             std::vector<std::string>{"set", copy.path(), "--general", kenshin, "--join", "--no-backup"},
         }) {
        const CliRun set = runCli(args);
        ASSERT_EQ(set.code, 0) << set.err;
    }

    const CliRun diff = runCli({"diff", save.path(), copy.path(), "--csv"});
    EXPECT_EQ(diff.code, 1) << diff.err;
    EXPECT_EQ(cli::parseCsv(diff.out), (std::vector<std::vector<std::string>>{
                                           {"kind", "name", "field", "save", "other"},
                                           {"general", sadaharu, "men", "1200", "2500"},
                                           {"general", sadaharu, "armyType", "0", "4"},
                                           {"general", sadaharu, "alive", "1", "0"},
                                           {"general", sadaharu, "realhold2", "62", "9"},
                                           {"general", kenshin, "joined", "0", "1"},
                                           {"castle", "Odawara", "owner", "4 Hojo", "1 Tavrin"},
                                           {"stage", "stage", "time", "3", "15"},
                                           {"stage", "stage", "stage", "1", "4"},
                                       }));
}

// The other save is only read: one the companion may not write (a backup kept read-only, a save on a
// read-only disk) is compared and restored from all the same.
TEST(CliDiffSame, ReadsAnOtherSaveItMayNotWrite) {
    SaveBuilder builder;
    TempFile save("save.sav");
    TempFile backup("backup.sav");
    builder.writeTo(save.path());
    builder.general(125).men = 2500;
    builder.writeTo(backup.path());
    std::string why;
    const std::unique_ptr<Unwritable> readOnly = Unwritable::make(backup.path(), why);
    if (!readOnly) {
        GTEST_SKIP() << why;
    }

    const CliRun diff = runCli({"diff", save.path(), backup.path(), "--csv"});
    EXPECT_EQ(diff.code, 1) << diff.err;
    EXPECT_EQ(cli::parseCsv(diff.out), (std::vector<std::vector<std::string>>{
                                           {"kind", "name", "field", "save", "other"},
                                           {"general", nameOf(Clan::Tavrin, 2), "men", "1200", "2500"},
                                       }));
    const CliRun restore = runCli({"restore", save.path(), backup.path(), "--no-backup"});
    EXPECT_EQ(restore.code, 0) << restore.err;
    EXPECT_TRUE(snapshot(save.path()) == snapshot(backup.path()))
        << "the save does not hold the backup's bytes";
}

struct BadDiff {
    const char* label;
    std::vector<std::string> args;  // SAVE and OTHER stand for two good saves
    int code;
};

void PrintTo(const BadDiff& c, std::ostream* out) {
    *out << c.label;
}

class CliDiffBadInput : public ::testing::TestWithParam<BadDiff> {};

TEST_P(CliDiffBadInput, PrintsNothingAndExitsWithTheStatus) {
    TempFile save("save.sav");
    TempFile other("other.sav");
    SaveBuilder().writeTo(save.path());
    SaveBuilder changed;
    changed.gameTime = 20;
    changed.writeTo(other.path());
    std::vector<std::string> args{"diff"};
    for (const std::string& arg : GetParam().args) {
        args.push_back(arg == "SAVE" ? save.path() : arg == "OTHER" ? other.path() : arg);
    }
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, GetParam().code);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CliDiffBadInput,
                         ::testing::Values(BadDiff{"OtherMissing", {"SAVE"}, 2},
                                           BadDiff{"JsonAndCsv", {"SAVE", "OTHER", "--json", "--csv"}, 2},
                                           BadDiff{"ThirdSave", {"SAVE", "OTHER", "OTHER"}, 2},
                                           BadDiff{
                                               "OtherDoesNotExist", {"SAVE", "no-such.sav", "--json"}, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tv::test
