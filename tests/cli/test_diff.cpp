// SPDX-License-Identifier: GPL-3.0-or-later
// diff: two builder saves that differ in known values, compared in each of the three outputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/diff.h"
#include "cli/roster_io.h"
#include "cli/values.h"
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

    // Compares all members, clans included, so a row with the right numbers but a wrong clan name
    // fails. EXPECT_EQ on a vector of rows depends on it.
    bool operator==(const Row&) const = default;
};

// Takes each number once and derives both forms from it: 1200 becomes the JSON number 1200 and the
// cell "1200". A value the JSON output wrote as a string would therefore not match.
Row value(const std::string& kind, const std::string& what, const std::string& field, int a, int b) {
    return {kind, what, field, a, b, std::to_string(a), std::to_string(b), nullptr};
}
// The one field whose two forms differ in kind: a boolean in JSON, "yes" or "no" in a cell. It
// stands for a whole record present in one save and missing in the other.
Row found(const std::string& kind, const std::string& what, bool a, bool b) {
    return {kind, what, "found", a, b, a ? "yes" : "no", b ? "yes" : "no", nullptr};
}
// JSON keeps the owner's number and the clan's name apart, while a cell joins them, as in 4 with
// "Hojo" against "4 Hojo". The cells are passed in rather than joined here because owner 0 has an
// empty clan name and the plain cell "0".
Row owner(const std::string& castle, int a, const std::string& clanA, const std::string& cellA, int b,
          const std::string& clanB, const std::string& cellB) {
    return {"castle", castle, "owner", a, b, cellA, cellB, json::array({clanA, clanB})};
}

// Googletest picks this up when an EXPECT_EQ on rows fails and prints readable rows instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << r.kind << " | " << r.what << " | " << r.field << " | " << r.save << " " << r.other << " | "
               << r.saveCell << " | " << r.otherCell << " | " << r.clans;
}

// The JSON document back as rows, list by list.
std::vector<Row> rowsOfJson(const json& document) {
    std::vector<Row> rows;
    // The order of these pairs fixes the order of the returned rows, so the comparison checks the
    // order within each list. A missing list makes at() throw, which fails the test: an output
    // without differences must still carry all three lists.
    for (const auto& [list, kind] :
         {std::pair{"generals", "general"}, std::pair{"castles", "castle"}, std::pair{"stage", "stage"}}) {
        for (const json& e : document.at(list)) {
            // Entries of the stage list carry neither "name" nor "castle", so they keep this
            // default, the same word the CSV and the table show for them.
            std::string what = "stage";
            if (e.contains("name")) {
                what = e["name"];
            } else if (e.contains("castle")) {
                what = e["castle"];
            }
            // An entry without owners gets a null here, equal to the nullptr that Row::clans
            // starts with. When saveClan is there, otherClan must be too: operator[] on a const
            // json requires the key to exist.
            const json clans = e.contains("saveClan") ? json::array({e["saveClan"], e["otherClan"]}) : json();
            // JSON has no cells, so both stay empty. The test blanks the cells of its expected
            // rows before it compares them with these.
            rows.push_back({kind, what, e["field"], e["save"], e["other"], "", "", clans});
        }
    }
    return rows;
}

struct DiffCase {
    // Doubles as the test's name, so it must be unique among the cases and hold letters and digits
    // only, as googletest asks of parameter names.
    const char* label;
    // Changes to the two saves, both built from the same start.
    std::function<void(SaveBuilder& save, SaveBuilder& other)> change;
    // In the order diff prints them. An empty list also means exit status 0, an empty table and a
    // CSV of the header alone.
    std::vector<Row> expected;
    // OTHER holds a value no apply writes: restore refuses it and leaves SAVE as it was.
    bool restoreRefused = false;
};

std::vector<DiffCase> diffCases() {
    const std::string sadaharu = nameOf(Clan::Tavrin, 2);
    const std::string kenshin = nameOf(Clan::Uesugi, 1);
    const std::string diverted = nameOf(Clan::Tokugawa, 13);
    const std::string oda3 = nameOf(Clan::Oda, 3);
    // The error texts a general's lookup gives, compared verbatim. This one holds a line break and
    // the next a comma, so both need quoting in the CSV, and the break becomes a space in the
    // table.
    const std::string noMatch = "nomatch!\nplease assure for opening correct file.";
    const std::string blockMissing = "nomatch for this one,try another";
    // The reference in the return type matters: with a deduced type the lambda would return a copy
    // and the cases would change nothing in the builder.
    auto general = [](SaveBuilder& b, Clan clan, int position) -> BuiltGeneral& {
        return b.general(numberOf(clan, position));
    };
    // Takes the general's number out of the builder's order, and the save written from it no
    // longer has him. His entry in the builder can still be set afterwards, without effect on the
    // rows expected.
    auto drop = [](SaveBuilder& b, Clan clan, int position) {
        std::erase(b.order, numberOf(clan, position));
    };
    // The cases outlive this function, so their lambdas capture the two helpers by value. A
    // capture by reference would dangle by the time the test calls change.
    return {
        {"Troops",
         [=](SaveBuilder&, SaveBuilder& o) {
             general(o, Clan::Tavrin, 2).men = 2500;
             // Year 1 can still be restored. Year 0 is refused, as the BirthYear case of
             // CliRestoreStoredValue shows.
             general(o, Clan::Tavrin, 2).birthYear = 1;
         },
         {value("general", sadaharu, "men", 1200, 2500), value("general", sadaharu, "birthYear", 1530, 1)}},
        {"AbilitiesAndAlive",
         [=](SaveBuilder&, SaveBuilder& o) {
             general(o, Clan::Uesugi, 1).alive = 0;
             general(o, Clan::Uesugi, 1).fb02 = 9;
             // Array values are named by their index from 0, so outlook[3] is expected as
             // "outlook3" and realhold[7] below as "realhold7".
             general(o, Clan::Uesugi, 1).outlook[3] = 100;
             general(o, Clan::Uesugi, 1).realhold[7] = 0;
             // diff lists this value but restore does not write it. Of the five rows here it is
             // the one still listed after the restore, and the second diff exits with 1 again.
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
             // Each save fails to give the general, but for a different reason: here his troops
             // block is missing, in the other he is missing altogether. The row's field is then
             // "error" and its values are the two messages, the same text in JSON and in the
             // cells.
             general(s, Clan::Oda, 3).withTroopsBlock = false;
             drop(o, Clan::Oda, 3);
         },
         {{"general", oda3, "error", blockMissing, noMatch, blockMissing, noMatch, nullptr}}},
        {"MissingInBothAlike",
         [=](SaveBuilder& s, SaveBuilder& o) {
             // Both lookups fail with the same message, so there is nothing to tell apart and diff
             // exits with 0.
             drop(s, Clan::Oda, 3);
             drop(o, Clan::Oda, 3);
         },
         {}},
        {"CastleOwners",
         [](SaveBuilder& s, SaveBuilder& o) {
             // Odawara goes from one clan to another, while Gifu covers the two numbers without a
             // clan of their own: 0 has an empty name and the cell "0", 9 is shown as "other" and
             // "9 other". The 9 makes restore refuse everything, Odawara's valid 1 included.
             s.castle("Odawara").owner = 4;
             o.castle("Odawara").owner = 1;
             s.castle("Gifu").owner = 0;
             o.castle("Gifu").owner = 9;
         },
         {owner("Odawara", 4, "4 Hojo", "4 Hojo", 1, "1 Tavrin", "1 Tavrin"),
          owner("Gifu", 0, "", "0", 9, "other", "9 other")},
         true},
        {"CastleMissingInOther",
         [](SaveBuilder&, SaveBuilder& o) { o.castle("Sunpu").name = "Sxnpu"; },
         {found("castle", "Sunpu", true, false)}},
        {"StageAndTime",
         [](SaveBuilder& s, SaveBuilder& o) {
             // Within the stage the time is listed before the stage number. The times 3 and 15 and
             // the stages 1 and 4 are also the values ListsExactlyWhatSetChanged expects.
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
             // The assignments run in the reverse of the expected rows, from the stage back to
             // Tavrin's general. The order of the output comes from the roster and the castle
             // list, not from the order of changes.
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

// Without this overload googletest would describe a parameter by its bytes, since the struct holds
// a std::function it cannot print.
void PrintTo(const DiffCase& c, std::ostream* out) {
    *out << c.label;
}

class CliDiff : public ::testing::TestWithParam<DiffCase> {};

// One list of expected rows is checked against all three outputs, then reused to predict what
// restore leaves behind. The order of the parts matters: restore changes the save, so the outputs
// and the unchanged bytes have to be checked before it runs.
TEST_P(CliDiff, ListsExactlyTheChangedValuesInEveryOutput) {
    const DiffCase& c = GetParam();
    SaveBuilder saveBuilder;
    SaveBuilder otherBuilder;
    c.change(saveBuilder, otherBuilder);
    TempFile save("save.sav");
    TempFile other("other.sav");
    saveBuilder.writeTo(save.path());
    otherBuilder.writeTo(other.path());
    // Taken before the first run of the program, as the reference for both "diff wrote nothing"
    // and "a refused restore wrote nothing".
    const Bytes saveBytes = save.read();
    const Bytes otherBytes = other.read();
    // diff answers through its exit status: 0 for no differences, 1 for some. Usage errors and
    // unreadable files have 2 and 3, checked in CliDiffBadInput, so a failure cannot pass for a
    // difference.
    const int differs = c.expected.empty() ? 0 : 1;

    // JSON: the values with their types, each in its list.
    const CliRun asJson = runCli({"diff", save.path(), other.path(), "--json"});
    EXPECT_EQ(asJson.code, differs) << asJson.err;
    EXPECT_EQ(asJson.err, "");
    const json document = json::parse(asJson.out);
    EXPECT_EQ(document["save"], save.path());
    EXPECT_EQ(document["other"], other.path());
    // A copy with the cells blanked, to match what rowsOfJson returns. The clan names stay in and
    // are compared nowhere but against the JSON, as the other outputs show them inside the cell.
    std::vector<Row> expectedJson = c.expected;
    for (Row& r : expectedJson) {
        r.saveCell = r.otherCell = "";
    }
    EXPECT_EQ(rowsOfJson(document), expectedJson);

    // CSV: the cells as a spreadsheet reads them back.
    const CliRun asCsv = runCli({"diff", save.path(), other.path(), "--csv"});
    EXPECT_EQ(asCsv.code, differs) << asCsv.err;
    // The header is expected even without differences, unlike in the table, which is then empty.
    std::vector<std::vector<std::string>> expectedCsv{{"kind", "name", "field", "save", "other"}};
    for (const Row& r : c.expected) {
        expectedCsv.push_back({r.kind, r.what, r.field, r.saveCell, r.otherCell});
    }
    // Parsing undoes the quoting, so the message with a line break and the one with a comma are
    // compared as single cells.
    EXPECT_EQ(cli::parseCsv(asCsv.out), expectedCsv);

    // The table: nothing at all without differences, else a header and one aligned line each.
    const CliRun asText = runCli({"diff", save.path(), other.path()});
    EXPECT_EQ(asText.code, differs) << asText.err;
    EXPECT_EQ(asText.err, "");
    if (c.expected.empty()) {
        EXPECT_EQ(asText.out, "");
    } else {
        // The header goes in as the first line because it takes part in measuring the columns. The
        // table has no kind column, so r.kind is left out.
        std::vector<std::array<std::string, 4>> lines{{"what", "field", "save", "other"}};
        for (const Row& r : c.expected) {
            lines.push_back({r.what, r.field, r.saveCell, r.otherCell});
            // A message with a line break has to stay on one row: "nomatch!\nplease" is shown as
            // "nomatch! please". One character replaces another, so the cell keeps its length.
            for (std::string* cell : {&lines.back()[2], &lines.back()[3]}) {
                std::replace(cell->begin(), cell->end(), '\n', ' ');
            }
        }
        // Three widths for four columns: the last column is not padded, so a line ends right after
        // its value with no trailing spaces.
        std::array<std::size_t, 3> widths{};
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                widths[i] = std::max(widths[i], line[i].size());
            }
        }
        std::string table;
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                // Each cell is filled up to its column's width plus two spaces. In StageAndTime
                // the widths are 5, 5 and 4, so "what" gets 5 - 4 + 2 = 3 spaces, "time" also 3,
                // and the 3 under "save" gets 4 - 1 + 2 = 5.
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
    // The refusal covers the restore as a whole, so the save must still be byte for byte what it
    // was. The differences are then unchanged too, and there is nothing more to compare.
    if (c.restoreRefused) {
        EXPECT_EQ(restore.code, 2) << restore.err;
        EXPECT_EQ(save.read(), saveBytes);
        return;
    }
    EXPECT_EQ(restore.code, 0) << restore.err;
    std::vector<Row> left;
    for (const Row& r : expectedJson) {
        // The three kinds of row a restore cannot settle: a record missing on one side, a lookup
        // that failed on both sides, and the captain count. They come from the blanked copy, so
        // they compare directly with the second diff's JSON.
        if (r.field == "found" || r.field == "error" || r.field == "captainCount") {
            left.push_back(r);
        }
    }
    const CliRun after = runCli({"diff", save.path(), other.path(), "--json"});
    EXPECT_EQ(after.code, left.empty() ? 0 : 1) << after.err;
    EXPECT_EQ(rowsOfJson(json::parse(after.out)), left);
    if (left.empty()) {
        // Both files came from the same starting values, so once each difference is written back
        // they must agree in all their bytes. With rows left over this cannot hold, hence the
        // condition.
        EXPECT_EQ(save.read(), otherBytes) << "the builder saves differ in those values only";
    }
    EXPECT_EQ(other.read(), otherBytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliDiff, ::testing::ValuesIn(diffCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// Also covers one path given as both saves. The three JSON lists must be there and empty rather
// than left out, and the text output must be empty on both streams.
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
    // Compared as raw text, which pins the separator and the line ending that cli::parseCsv hides
    // in the other tests.
    EXPECT_EQ(asCsv.out, "kind,name,field,save,other\n");
}

// A copy changed by the companion's own `set` differs from the original in exactly what was set.
TEST(CliDiffSame, ListsExactlyWhatSetChanged) {
    SaveBuilder builder;
    // Set before both files are written, so they start out equal and the owner's change below
    // reads "4 Hojo" to "1 Tavrin".
    builder.castle("Odawara").owner = 4;
    TempFile save("save.sav");
    TempFile copy("copy.sav");
    builder.writeTo(save.path());
    builder.writeTo(copy.path());
    const std::string sadaharu = nameOf(Clan::Tavrin, 2);
    const std::string kenshin = nameOf(Clan::Uesugi, 1);
    // Two runs on the same copy: the first sets four values of one general, a castle's owner, the
    // time and the stage together, the second makes another general join. The differences of both
    // add up in the copy.
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"set", copy.path(), "--general", sadaharu, "men=2500", "armyType=4",
                                      "realhold2=9", "alive=0", "--castle", "Odawara", "--clan", "1",
                                      "--time", "15", "--stage", "4", "--no-backup"},
             std::vector<std::string>{"set", copy.path(), "--general", kenshin, "--join", "--no-backup"},
         }) {
        const CliRun set = runCli(args);
        // Stops the test here, since a diff against a copy that was not changed as planned would
        // only add misleading failures.
        ASSERT_EQ(set.code, 0) << set.err;
    }

    const CliRun diff = runCli({"diff", save.path(), copy.path(), "--csv"});
    EXPECT_EQ(diff.code, 1) << diff.err;
    // The rows follow diff's own field order, not that of the command: alive comes before
    // realhold2 although it was typed after it. The parentheses around the vector keep the commas
    // in its braces from splitting the macro's arguments.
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
    // The number of the general the expected row names as nameOf(Clan::Tavrin, 2). The save was
    // written just before, so it keeps his 1200 men and differs from the backup in this value
    // alone.
    builder.general(125).men = 2500;
    builder.writeTo(backup.path());
    std::string why;
    // A null result means the file could not be made unwritable, with the reason in why. The test
    // is then skipped, because a run on a writable file would pass without showing anything.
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
    // The save is written here while the backup stays unwritable, so opening both files for
    // writing would make this run fail.
    const CliRun restore = runCli({"restore", save.path(), backup.path(), "--no-backup"});
    EXPECT_EQ(restore.code, 0) << restore.err;
    EXPECT_TRUE(snapshot(save.path()) == snapshot(backup.path()))
        << "the save does not hold the backup's bytes";
}

struct StoredValueCase {
    const char* label;
    std::function<void(SaveBuilder& save, SaveBuilder& backup)> change;
    std::string refusal;  // what the message names; empty when the backup is restored
};

void PrintTo(const StoredValueCase& c, std::ostream* out) {
    *out << c.label;
}

class CliRestoreStoredValue : public ::testing::TestWithParam<StoredValueCase> {};

// A backup is any file: a value in it that `set` or `import` would refuse is refused by restore too,
// before a backup of the save is made or a byte written. One the save holds already is no difference.
TEST_P(CliRestoreStoredValue, RefusesWhatNoApplyWrites) {
    // A case names what the refusal must mention, or nothing when the restore has to succeed, and
    // the two outcomes part at the check for an empty refusal.
    const StoredValueCase& c = GetParam();
    SaveBuilder saveBuilder;
    SaveBuilder backupBuilder;
    c.change(saveBuilder, backupBuilder);
    TempFile save("save.sav");
    TempFile backup("backup.sav");
    saveBuilder.writeTo(save.path());
    backupBuilder.writeTo(backup.path());
    const Bytes saveBytes = save.read();
    const Bytes backupBytes = backup.read();

    // Run without --no-backup on purpose: a refusal that came too late would already have made a
    // copy of the save, and the check for "backup of" below looks for the message about it.
    const CliRun restore = runCli({"restore", save.path(), backup.path()});
    // The save becomes equal to the backup although both hold values that set would refuse. Being
    // equal already, those are not differences and are not checked.
    if (c.refusal.empty()) {
        EXPECT_EQ(restore.code, 0) << restore.err;
        EXPECT_EQ(save.read(), backupBytes);
        return;
    }
    EXPECT_EQ(restore.code, 2);
    EXPECT_EQ(restore.out, "");
    // The general, castle or stage comes first, then the field and the file, as in: stage, time in
    // "<path of the backup>": followed by the reason.
    EXPECT_THAT(restore.err, ::testing::HasSubstr(c.refusal + " in \"" + backup.path() + "\": "));
    EXPECT_THAT(restore.err, ::testing::HasSubstr("Nothing was written."));
    EXPECT_THAT(restore.err, ::testing::Not(::testing::HasSubstr("backup of")));
    EXPECT_EQ(save.read(), saveBytes);
}

// The first five cases put a refused value in the backup alone. Joined changes the save instead:
// going from 1 back to 0 is the refused step, although 0 is an ordinary value by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRestoreStoredValue,
    ::testing::Values(
        StoredValueCase{
            "ArmyType",
            [](SaveBuilder&, SaveBuilder& b) { b.general(numberOf(Clan::Tavrin, 2)).armyType = 9; },
            nameOf(Clan::Tavrin, 2) + ", armyType"},
        StoredValueCase{"CastleOwner", [](SaveBuilder&, SaveBuilder& b) { b.castle("Odawara").owner = 9; },
                        "castle Odawara, owner"},
        StoredValueCase{"Stage", [](SaveBuilder&, SaveBuilder& b) { b.stageNumber = 9; }, "stage, stage"},
        StoredValueCase{"Time", [](SaveBuilder&, SaveBuilder& b) { b.gameTime = -1; }, "stage, time"},
        StoredValueCase{
            "BirthYear",
            [](SaveBuilder&, SaveBuilder& b) { b.general(numberOf(Clan::Tavrin, 2)).birthYear = 0; },
            nameOf(Clan::Tavrin, 2) + ", birthYear"},
        // As in an import: a general joins, he never leaves.
        StoredValueCase{"Joined",
                        [](SaveBuilder& s, SaveBuilder&) { s.general(numberOf(Clan::Uesugi, 1)).joined = 1; },
                        nameOf(Clan::Uesugi, 1) + ", joined"},
        StoredValueCase{"HeldAlreadyComesBack",
                        [](SaveBuilder& s, SaveBuilder& b) {
                            // The same three values go into both saves, so none of them is a
                            // difference. That leaves the horses, 300 against 7, as the one value
                            // restore writes.
                            for (SaveBuilder* builder : {&s, &b}) {
                                builder->general(numberOf(Clan::Tavrin, 2)).men = -7;
                                builder->general(numberOf(Clan::Tavrin, 2)).birthYear = 0;
                                builder->castle("Gifu").owner = 9;
                            }
                            b.general(numberOf(Clan::Tavrin, 2)).horses = 7;
                        },
                        ""}),
    [](const auto& info) { return std::string(info.param.label); });

struct Replacement {
    const char* label;
    // Done to BACKUP once restore has printed the differences; gets the bytes of a backup that
    // differs from the original in the same values.
    std::function<void(const TempFile& backup, const Bytes& changed, const SaveLayout& layout)> replace;
};

void PrintTo(const Replacement& c, std::ostream* out) {
    *out << c.label;
}

class CliRestoreReplacedBackup : public ::testing::TestWithParam<Replacement> {};

// restore reads BACKUP once: a backup replaced after the differences were printed is never read
// again, so the bytes written are those of the table, and a shorter file is not read past its end.
TEST_P(CliRestoreReplacedBackup, WritesThePrintedValues) {
    const std::uint8_t sadaharu = numberOf(Clan::Tavrin, 2);
    SaveBuilder builder;
    TempFile save("save.sav");
    TempFile backup("backup.sav");
    builder.writeTo(save.path());
    // One builder passes through three states. The save has the starting values, the backup has
    // 1000 men, owner 2 and stage 4, and the replacement has 0, 3 and 2. All three differ from
    // each other in the same places, so any value read from the wrong file shows.
    builder.general(sadaharu).men = 1000;
    builder.castle("Odawara").owner = 2;
    builder.stageNumber = 4;
    const SaveLayout layout = builder.writeTo(backup.path());
    const Bytes backupBytes = backup.read();
    builder.general(sadaharu).men = 0;
    builder.castle("Odawara").owner = 3;
    builder.stageNumber = 2;
    // Built in memory and not written: the bytes wait here until the callback puts them in the
    // backup's place.
    const Bytes changed = builder.build();

    std::ostringstream table;
    // Called directly rather than through runCli, as is restoreSave below, because the callback
    // cannot be passed on a command line. The result is true when the saves differ, and its table
    // is the text restore has to begin with.
    ASSERT_TRUE(cli::diffSaves(table, {save.path(), backup.path(), false, false}));
    std::ostringstream out;
    // The last argument is called after the differences are printed and before anything is
    // written, which is the moment the backup is replaced.
    cli::restoreSave(out, {save.path(), backup.path(), false}, {},
                     [&] { GetParam().replace(backup, changed, layout); });

    EXPECT_THAT(out.str(), ::testing::StartsWith(table.str()));
    // What restore printed after the table. Searching from here keeps the table's own rows from
    // being taken for write lines.
    std::istringstream lines(out.str().substr(table.str().size()));
    int writes = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("write ")) {
            continue;
        }
        // A line such as "write 11: ... -> 03 E8" has its colon at index 8, so substr(6, 2) gives
        // 11, the position counted from 1. The text after the arrow is the new bytes in hex.
        const auto colon = line.find(':');
        const auto arrow = line.find(" -> ");
        const auto pos = static_cast<std::size_t>(std::stoi(line.substr(6, colon - 6)));
        const std::string after = line.substr(arrow + 4);
        // Two digits a byte with one space between: "03 E8" has 5 characters, and (5 + 1) / 3 = 2
        // bytes.
        const std::size_t size = (after.size() + 1) / 3;
        // Has to hold before the iterators below are formed, which would otherwise point past the
        // end of the backup's bytes. Position 11 with 2 bytes needs a length of at least 12.
        ASSERT_LE(pos - 1 + size, backupBytes.size()) << line;
        EXPECT_EQ(after,
                  cli::hexBytes(Bytes(backupBytes.begin() + static_cast<std::ptrdiff_t>(pos - 1),
                                      backupBytes.begin() + static_cast<std::ptrdiff_t>(pos - 1 + size))))
            << line;
        ++writes;
    }
    // One write each for the men, the owner and the stage. The count also keeps the loop from
    // passing when it found no write line at all.
    EXPECT_EQ(writes, 3) << out.str();
    // The backup as it was when restore read it, not the replacement now on disk.
    EXPECT_EQ(save.read(), backupBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRestoreReplacedBackup,
    ::testing::Values(Replacement{"OtherValues", [](const TempFile& b, const Bytes& changed,
                                                    const SaveLayout&) { b.write(changed); }},
                      // Cut before the general's troops: every value restore writes lay past the new end.
                      Replacement{"Shorter",
                                  [](const TempFile& b, const Bytes& changed, const SaveLayout& layout) {
                                      // troopsPos counts from 1, so troopsPos - 1 is the number of
                                      // bytes before the block, and the cut file ends just ahead
                                      // of it.
                                      const auto end = static_cast<std::ptrdiff_t>(
                                          layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos - 1);
                                      b.write(Bytes(changed.begin(), changed.begin() + end));
                                  }},
                      Replacement{"Removed",
                                  [](const TempFile& b, const Bytes&, const SaveLayout&) {
                                      // With the file gone, a second attempt to open it would
                                      // fail, while the values already read can still be written.
                                      std::filesystem::remove(files::nativePath(b.path()));
                                  }}),
    [](const auto& info) { return std::string(info.param.label); });

struct BadDiff {
    const char* label;
    std::vector<std::string> args;  // SAVE and OTHER stand for two good saves
    // 2 for a command line that makes no sense, 3 for a file that cannot be read.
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
    // Makes the two saves differ, so a run that ignored the bad argument would print a difference
    // and exit with 1 instead of passing unnoticed.
    changed.gameTime = 20;
    changed.writeTo(other.path());
    std::vector<std::string> args{"diff"};
    for (const std::string& arg : GetParam().args) {
        // The real paths exist only while the test runs, so the cases name them by placeholder.
        // Anything else goes through unchanged, the options and "no-such.sav" included.
        args.push_back(arg == "SAVE" ? save.path() : arg == "OTHER" ? other.path() : arg);
    }
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, GetParam().code);
    // Holds with --json as well: a script reading standard output gets nothing rather than half a
    // document.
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
