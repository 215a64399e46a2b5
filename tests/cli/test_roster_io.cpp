// SPDX-License-Identifier: GPL-3.0-or-later
// export and import: the whole roster out and an edited table back in, with the backup before the
// first write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/roster_io.h"
#include "engine/backup.h"
#include "engine/file_access.h"
#include "engine/roster.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/environment.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// Stores a 16-bit value low byte first. FilePos counts from 1, so the word at pos lies at indices
// pos - 1 and pos: 2500 is 0x09C4 and becomes C4, then 09.
void putWord(Bytes& bytes, FilePos pos, std::int16_t value) {
    // The cast to uint16_t comes before the mask and the shift, so a negative value is split as
    // its two's complement bits: -7 is 0xFFF9 and gives F9 FF. With at(), a position outside the
    // save throws instead of writing past the buffer.
    bytes.at(static_cast<std::size_t>(pos - 1)) =
        static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xFF);
    bytes.at(static_cast<std::size_t>(pos)) =
        static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}
// The position counts from 1 here as well, so an offset added to a block's position from the
// layout needs no correction by the caller.
void putByte(Bytes& bytes, FilePos pos, std::uint8_t value) {
    bytes.at(static_cast<std::size_t>(pos - 1)) = value;
}

// The stream is a temporary that is destroyed at the end of the statement, which flushes and
// closes the file before a following runCli reads it. Binary mode matters to the tables that spell
// out their own "\r\n": on Windows, text mode would turn each "\n" into "\r\n" again.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reads through stream buffer iterators, which skip no whitespace, so the result can be compared
// byte for byte. A file that cannot be opened yields an empty vector and no exception.
Bytes readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists the direct entries, folders included, without descending. An empty result for the backups
// folder therefore also means that no subfolder was made there.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // The constructor of directory_iterator throws on a folder that does not exist. The tests ask
    // about the backups folder after the fixture removed it, where "no folder" has to count as "no
    // files".
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// A CSV record's cells, quotes honoured.
std::vector<std::string> splitCsvLine(const std::string& line) {
    // Starts with one empty cell, so cells.back() is valid from the first character on. An empty
    // line comes back as one empty cell, and "a," as two, the second empty.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // This test has to come before the plain quote below: inside quotes, "" stands for one
        // literal quote, and the extra ++i consumes the second. The line "x ""y""",z gives the
        // cells x "y" and z, as the last of the three quotes in a row is followed by a comma and
        // so closes the cell.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            // A lone quote opens or closes the quoted stretch and is itself dropped. While the
            // flag is set, a comma falls through to the last branch and stays in the cell.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The counterpart of splitCsvLine: cells that it decoded are quoted again where they need it, so
// an edited Sheet turns back into a table that the import can read.
std::string joinCsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) {
        // A comma, a quote or a line break would otherwise split or end the cell. A cell that ends
        // in a blank is quoted too, so the blank is plainly part of its text.
        const bool quote = cell.find_first_of(",\"\n") != std::string::npos || cell.ends_with(' ');
        std::string text = cell;
        // Doubles the quotes in a cell that gets quoted. The insert pushes the found quote one
        // place to the right, so the step of 2 passes both; a step of 1 would find the same quote
        // again and never end. With quote false the loop stops at its first check and the text
        // stays as it is.
        for (std::size_t at = 0; quote && (at = text.find('"', at)) != std::string::npos; at += 2) {
            text.insert(at, "\"");
        }
        line += (line.empty() ? "" : ",") + (quote ? "\"" + text + "\"" : text);
    }
    return line;
}

// An exported CSV, edited cell by cell the way a spreadsheet user would.
class Sheet {
public:
    // Cuts the text into records first and leaves the quotes in them for splitCsvLine to decode. A
    // record is stored when its line break is reached, so the text has to end with one, as text()
    // writes it.
    explicit Sheet(const std::string& text) {
        std::string record;
        bool quoted = false;
        for (const char c : text) {
            if (c == '\n' && !quoted) {
                rows_.push_back(splitCsvLine(record));
                record.clear();
                continue;
            }
            // Flips the flag at a quote and keeps it at any other character. A doubled quote flips
            // it twice and leaves it unchanged, so no special case is needed, and a line break
            // inside a quoted cell stays in the record.
            quoted = quoted != (c == '"');
            record += c;
        }
    }
    // Finds the row by the general's name as it stands now. Once a test has changed the name cell
    // itself, the old name no longer finds that row. An unknown general or column throws, so a
    // misspelt edit cannot pass for an edit that had no effect.
    void set(const std::string& general, const std::string& column, const std::string& value) {
        row(general)[columnIndex(column)] = value;
    }
    std::string get(const std::string& general, const std::string& column) {
        return row(general)[columnIndex(column)];
    }
    // Hands out the table itself, header at index 0, for edits that set() cannot make, such as
    // adding a column or repeating a row.
    std::vector<std::vector<std::string>>& rows() { return rows_; }
    std::string text() const {
        std::string out;
        for (const auto& cells : rows_) {
            out += joinCsvLine(cells) + "\n";
        }
        return out;
    }

private:
    // Looks the column up by its header text, so a test does not depend on the order of the
    // exported columns. The exception is the name column, whose place row() relies on.
    std::size_t columnIndex(const std::string& column) const {
        const auto& header = rows_.at(0);
        const auto it = std::find(header.begin(), header.end(), column);
        if (it == header.end()) {
            throw std::invalid_argument("no column " + column);
        }
        return static_cast<std::size_t>(it - header.begin());
    }
    std::vector<std::string>& row(const std::string& general) {
        for (auto& cells : rows_) {
            // The name is the third cell of an exported row. The size check comes first, so a
            // shorter row is passed over and not read beyond its end.
            if (cells.size() > 2 && cells[2] == general) {
                return cells;
            }
        }
        throw std::invalid_argument("no row " + general);
    }
    std::vector<std::vector<std::string>> rows_;
};

// A save whose roster has every kind of general an export meets.
struct RosterFixture {
    // The order of the steps matters. The builder is changed first, then the save is written, so
    // that layout holds the positions of this very file, and then the bytes are read back as the
    // baseline that the tests compare with.
    RosterFixture() {
        // Missing, a diverted one among them; the blocks missing; a stored value the window cannot show.
        for (const std::uint8_t gone : {numberOf(Clan::Uesugi, 2), numberOf(Clan::Imagawa, 6)}) {
            builder.order.erase(std::find(builder.order.begin(), builder.order.end(), gone));
        }
        // The two generals with a block missing stay in the save's order, unlike the two erased
        // above, so a test can tell a general who is absent from one who is there but lacks a part
        // of his data.
        builder.general(numberOf(Clan::Tavrin, 10)).withTroopsBlock = false;
        builder.general(numberOf(Clan::Tavrin, 9)).withAbilityBlock = false;
        builder.general(numberOf(Clan::Oda, 3)).alive = 2;
        builder.general(numberOf(Clan::Tokugawa, 13)).men = -7;
        builder.general(numberOf(Clan::Tokugawa, 13)).birthYear = 0;
        // Starts at 0 so that setting "joined" to 1 in the round trip is a real change.
        builder.general(numberOf(Clan::Hojo, 3)).joined = 0;
        layout = builder.writeTo(save.path());
        original = save.read();
        // value() throws if the variable is not set, so the fixture stops here and does not go on
        // to remove a folder below an empty path.
        dataHome = environmentVariable(kDataFolderVariable).value();
        backups = fs::path(dataHome) / "tavrin-velmor" / "backups";
        // The data folder comes from the environment of the test process, so copies left by an
        // earlier test would be found here too. Without the removal, the checks for no backup or
        // for exactly one would depend on which tests ran before.
        fs::remove_all(backups);
    }
    SaveBuilder builder;
    TempFile save{"campaign.sav"};
    TempFile table{"table"};
    SaveLayout layout;
    Bytes original;
    std::string dataHome;
    fs::path backups;
};

// Takes `show --json` as the reference: it is run once for each general of the roster and its
// answer compared with the row the export gives him. Rows are matched by index, so the export also
// has to keep the order of the roster.
TEST(CliExport, EqualsShowForEveryGeneralOfTheRoster) {
    RosterFixture f;
    const CliRun exported = runCli({"export", f.save.path()});
    ASSERT_EQ(exported.code, 0) << exported.err;
    const json document = json::parse(exported.out);
    const json& rows = document["generals"];
    const auto roster = generalRoster();
    ASSERT_EQ(rows.size(), roster.size());

    int found = 0;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const std::string name(roster[i].name);
        SCOPED_TRACE(name);
        const json& row = rows[i];
        EXPECT_EQ(row["clan"], clanName(roster[i].clan));
        EXPECT_EQ(row["position"], roster[i].position);
        EXPECT_EQ(row["name"], name);
        EXPECT_EQ(row["number"], roster[i].number);
        const CliRun show = runCli({"show", f.save.path(), "--general", name, "--json"});
        if (show.code == 0) {
            ++found;
            EXPECT_EQ(row["found"], true);
            EXPECT_TRUE(row["error"].is_null());
            const json shown = json::parse(show.out);
            // Goes through the keys that show prints, so a field added to show and not to the
            // export fails here. The export may hold more, such as its found and error fields.
            for (const auto& [key, value] : shown.items()) {
                EXPECT_EQ(row[key], value) << key;
            }
        } else {
            ASSERT_EQ(row["found"], false) << "show ended with " << show.code << ": " << show.err;
            // The export keeps the message without the line break that show prints at its end.
            EXPECT_EQ(row["error"].get<std::string>() + "\n", show.err);
            EXPECT_TRUE(row["men"].is_null());
            EXPECT_TRUE(row["recordPos"].is_null());
        }
    }
    // The roster has 126 generals, and the fixture leaves four that show cannot read. A fixed
    // number keeps the test from passing if show were to fail for many more, since the loop above
    // would accept those rows as not found.
    EXPECT_EQ(found, 126 - 4);

    // The CSV holds the same values, one column per field.
    const CliRun csv = runCli({"export", f.save.path(), "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    Sheet sheet(csv.out);
    ASSERT_EQ(sheet.rows().size(), roster.size() + 1);
    const std::string kagetomo = nameOf(Clan::Tavrin, 1);
    const json& first = rows[0];
    // dump() turns a JSON number into the text the CSV cell holds. The biography below is compared
    // without it, because dump() would put quotes around a string.
    EXPECT_EQ(sheet.get(kagetomo, "men"), first["men"].dump());
    EXPECT_EQ(sheet.get(kagetomo, "outlook7"), first["outlook"][7].dump());
    EXPECT_EQ(sheet.get(kagetomo, "realhold0"), first["realhold"][0].dump());
    // The columns number a nested list straight through from 0, so element [1][0] is number 2,
    // which fits pairs: 1 * 2 + 0.
    EXPECT_EQ(sheet.get(kagetomo, "captainKeys2"), first["captainKeys"][1][0].dump());
    EXPECT_EQ(sheet.get(kagetomo, "biography"), first["biography"]);
    EXPECT_EQ(sheet.get(kagetomo, "saveHash"), document["saveHash"]);
    EXPECT_EQ(sheet.get(nameOf(Clan::Uesugi, 2), "found"), "no");
    EXPECT_EQ(sheet.get(nameOf(Clan::Uesugi, 2), "men"), "");
}

// The edits of the round trip and the bytes they must change.
struct Edit {
    Clan clan;
    int position;
    const char* column;
    const char* value;
};
// The values are text, as a CSV cell holds them; the JSON round trip converts them to numbers. A
// change here needs the matching bytes in editedBytes.
const Edit kEdits[] = {
    {Clan::Tavrin, 2, "men", "2500"},
    {Clan::Tokugawa, 13, "outlook3", "100"},  // diverted: read by his key
    {Clan::Uesugi, 1, "alive", "0"},
    {Clan::Hojo, 3, "joined", "1"},  // another clan's general joins: the joined and bonusJoined words
};

// Starts from the original save and patches the edited bytes alone, so comparing with the result
// also proves that no other byte moved. The four edits take five writes, because "joined" is
// stored both in the general's record and in his troops block.
Bytes editedBytes(const RosterFixture& f) {
    Bytes expected = f.original;
    const auto& at = [&](Clan clan, int position) { return f.layout.generals.at(numberOf(clan, position)); };
    putWord(expected, at(Clan::Tavrin, 2).troopsPos, 2500);
    putByte(expected, at(Clan::Tokugawa, 13).abilityPos + 68, 100);
    putByte(expected, at(Clan::Uesugi, 1).troopsPos + 25, 0);
    putWord(expected, at(Clan::Hojo, 3).recordPos + 2, 1);
    putWord(expected, at(Clan::Hojo, 3).troopsPos + 27, 1);
    return expected;
}

class CliRoundTrip : public ::testing::TestWithParam<bool> {};  // CSV or JSON

// One table goes through three runs whose order counts: a dry run that must leave no trace, the
// import itself, and a repeat that must be refused because the import changed the save.
TEST_P(CliRoundTrip, ChangesExactlyTheEditedBytesAfterABackup) {
    const bool csv = GetParam();
    RosterFixture f;
    const CliRun exported = runCli(csv ? std::vector<std::string>{"export", f.save.path(), "--csv"}
                                       : std::vector<std::string>{"export", f.save.path()});
    ASSERT_EQ(exported.code, 0) << exported.err;
    std::string edited;
    if (csv) {
        Sheet sheet(exported.out);
        for (const Edit& e : kEdits) {
            sheet.set(nameOf(e.clan, e.position), e.column, e.value);
        }
        edited = sheet.text();
    } else {
        json document = json::parse(exported.out);
        for (json& row : document["generals"]) {
            for (const Edit& e : kEdits) {
                if (row["name"] == nameOf(e.clan, e.position)) {
                    const std::string column = e.column;
                    const int value = std::stoi(e.value);
                    if (column.starts_with("outlook")) {
                        // The JSON has one list where the CSV has numbered columns, so the last
                        // character gives the index: "outlook3" becomes outlook[3]. This serves
                        // indices of one digit.
                        row["outlook"][column.back() - '0'] = value;
                    } else {
                        row[column] = value;
                    }
                }
            }
        }
        edited = document.dump(1);
    }
    writeText(f.table.path(), edited);

    const CliRun dry = runCli({"import", f.save.path(), f.table.path(), "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(f.save.read(), f.original);
    EXPECT_TRUE(filesIn(f.backups).empty());
    // The dry run shows the bytes in file order, low byte first: b0 04 is 0x04B0, the 1200 men the
    // save holds, and c4 09 is 0x09C4, the new 2500.
    EXPECT_THAT(dry.out, HasSubstr(nameOf(Clan::Tavrin, 2) + ": write " +
                                   std::to_string(f.layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos) +
                                   ": b0 04 -> c4 09\n"));

    const CliRun run = runCli({"import", f.save.path(), f.table.path()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(f.save.read(), editedBytes(f));
    // The real run has to report the same writes as the dry run and add its success line, so a
    // preview can be relied on to match what follows.
    EXPECT_EQ(run.out, dry.out + "success\n");
    const std::vector<SaveBackup> copies = listSaveBackups(f.backups.string(), f.save.path());
    ASSERT_EQ(copies.size(), 1U);
    // The copy must equal the save as it was before the import, which shows that it was taken
    // ahead of the first write and not between two of them.
    EXPECT_EQ(readAll(copies[0].path), f.original);
    EXPECT_THAT(run.err,
                HasSubstr("backup of \"" + f.save.path() + "\" saved as \"" + copies[0].path + "\""));

    // The save changed (by this import): the same table is refused.
    const CliRun again = runCli({"import", f.save.path(), f.table.path()});
    EXPECT_EQ(again.code, 3);
    EXPECT_THAT(again.err,
                HasSubstr("saveHash: the save file \"" + f.save.path() + "\" has changed since the export"));
    EXPECT_EQ(f.save.read(), editedBytes(f));
}

INSTANTIATE_TEST_SUITE_P(Formats, CliRoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Csv" : "Json"); });

// A biography is the save's text: in a spreadsheet it must stay text, never become a formula.
TEST(CliExport, KeepsTextFromTheSaveFromRunningAsAFormula) {
    SaveBuilder builder;
    // The text also holds quotes and commas, so the mark has to survive together with CSV quoting.
    builder.general(numberOf(Clan::Uesugi, 3)).biography = R"(=HYPERLINK("http://x","click"))";
    // A leading minus can start a formula as well, so even harmless text gets the mark.
    builder.general(numberOf(Clan::Uesugi, 4)).biography = "-a plain line";
    TempFile save{"formula.sav"};
    TempFile table{"table.csv"};
    builder.writeTo(save.path());
    const Bytes before = save.read();

    const CliRun csv = runCli({"export", save.path(), "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    Sheet sheet(csv.out);
    EXPECT_THAT(sheet.get(nameOf(Clan::Uesugi, 3), "biography"), ::testing::StartsWith("'=HYPERLINK"));
    EXPECT_THAT(sheet.get(nameOf(Clan::Uesugi, 4), "biography"), ::testing::StartsWith("'-a plain"));

    // The mark is ignored on the way back: the unchanged table writes nothing.
    writeText(table.path(), csv.out);
    // Imports the export's own output, not a copy rebuilt by Sheet, so the quoting under test is
    // the program's.
    const CliRun back = runCli({"import", save.path(), table.path(), "--no-backup"});
    EXPECT_EQ(back.code, 0) << back.err;
    EXPECT_EQ(save.read(), before);
}

// A biography cell is quoted wherever a spreadsheet of either separator would split or end it, and
// the import's reader gives back exactly the text the save holds.
TEST(CliExport, QuotesABiographyCellAndReadsItBackUnchanged) {
    struct Case {
        const char* label;
        int position;           // in the Uesugi clan, read as another clan's general
        std::string biography;  // fills its whole stretch: no blanks padded at its end
        std::string cell;       // as the CSV line holds it
    };
    const Case cases[] = {
        {"a quote, doubled", 3, R"(Swore "never again" and kept his word through every siege.)",
         R"("Swore ""never again"" and kept his word through every siege.")"},
        {"semicolons, the other separator", 4, "Held the pass; lost the castle; won the war in the end.",
         R"("Held the pass; lost the castle; won the war in the end.")"},
    };
    SaveBuilder builder;
    for (const Case& c : cases) {
        builder.general(numberOf(Clan::Uesugi, c.position)).biography = c.biography;
    }
    TempFile save{"quotes.sav"};
    builder.writeTo(save.path());
    const CliRun csv = runCli({"export", save.path(), "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;

    // Uses the reader of the import in place of Sheet, so that the program's own two halves are
    // checked against each other.
    const auto records = cli::parseCsv(csv.out);
    ASSERT_FALSE(records.empty());
    const auto& header = records[0];
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    for (const Case& c : cases) {
        const std::string general = nameOf(Clan::Uesugi, c.position);
        SCOPED_TRACE(c.label);
        // The commas on both sides pin the search to a whole cell. The line taken below therefore
        // starts at the name and not at the row's beginning, which is enough because the biography
        // comes after it.
        const std::string row = "," + general + ",";
        const std::size_t at = csv.out.find(row);
        ASSERT_NE(at, std::string::npos);
        const std::string line = csv.out.substr(at, csv.out.find('\n', at) - at);
        EXPECT_THAT(line, HasSubstr("," + c.cell + ","));

        const auto record = std::find_if(records.begin(), records.end(), [&](const auto& cells) {
            // The width is compared first, so a shorter record is never indexed at the name
            // column.
            return cells.size() == header.size() && cells[column("name")] == general;
        });
        ASSERT_NE(record, records.end());
        EXPECT_EQ((*record)[column("biography")], c.biography);
    }
}

// These tables have neither a saveHash nor the other exported columns: a name and the changed
// field are enough. The CSV case also ends with a row of empty cells, which must be passed over
// and not reported as a general without a name.
TEST(CliImport, TakesAHandMadeTableOfOnlyTheChangedColumns) {
    RosterFixture f;
    const FilePos troops = f.layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos;
    const struct {
        const char* label;
        std::string text;
    } tables[] = {
        {"csv with semicolons and a byte order mark",
         "\xEF\xBB\xBFname;men\r\n" + nameOf(Clan::Tavrin, 2) + ";2500\r\n;\r\n"},
        {"json list", R"([{"name": ")" + nameOf(Clan::Tavrin, 2) + R"(", "men": 2500}])"},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.label);
        // Puts the 1200 men back before the next table. Otherwise the second one would find 2500
        // already stored and prove nothing about its format.
        f.save.write(f.original);
        writeText(f.table.path(), table.text);
        const CliRun run = runCli({"import", f.save.path(), f.table.path(), "--no-backup"});
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err, "");
        Bytes expected = f.original;
        putWord(expected, troops, 2500);
        EXPECT_EQ(f.save.read(), expected);
    }
    EXPECT_TRUE(filesIn(f.backups).empty());

    // Values the save holds already: nothing to write, no backup.
    const CliRun same = runCli({"import", f.save.path(), f.table.path()});
    EXPECT_EQ(same.code, 0) << same.err;
    EXPECT_EQ(same.out, "nothing to write: the save holds every value already\n");
    EXPECT_TRUE(filesIn(f.backups).empty());
}

// A count below 0 or a birth year below 1 is refused as a new value, but one the save already holds may
// come back as it is.
TEST(CliImport, TakesAValueBelowTheRangeBackUnchangedAndRefusesANewOne) {
    RosterFixture f;
    const std::string name = nameOf(Clan::Tokugawa, 13);  // the fixture stores -7 men and birth year 0
    writeText(f.table.path(), "name,men,horses,birthYear\n" + name + ",-7,300,0\n");
    const CliRun same = runCli({"import", f.save.path(), f.table.path()});
    EXPECT_EQ(same.code, 0) << same.err;
    EXPECT_EQ(same.out, "nothing to write: the save holds every value already\n");

    // The first text lacks the leading "name," that the loop puts in front, so the first pair
    // becomes the header name,men and a row with -8. That is one below the stored -7: being
    // negative already does not open the range to other negative values.
    const std::pair<std::string, std::string> refused[] = {
        {"men\n" + name + ",-8", "men: soldiers must be a whole number from 0 to 32767. Got \"-8\"."},
        {"birthYear\n" + name + ",-1",
         "birthYear: birth year must be a whole number from 1 to 32767. Got \"-1\"."},
    };
    for (const auto& [table, message] : refused) {
        SCOPED_TRACE(message);
        writeText(f.table.path(), "name," + table + "\n");
        const CliRun changed = runCli({"import", f.save.path(), f.table.path()});
        EXPECT_EQ(changed.code, 2);
        EXPECT_THAT(changed.err,
                    ::testing::HasSubstr("(" + name + "), " + message + " Nothing was written."));
        EXPECT_EQ(f.save.read(), f.original);
    }
}

// One bad cell anywhere in the table: one message naming its row and field, and no byte written.
struct BadCell {
    const char* label;
    // Gets the fixture as well as the sheet, because the fault may lie in the save and not in a
    // cell.
    std::function<void(Sheet&, RosterFixture&)> spoil;
    // The exit code expected: in the cases below it is 2 for a table that is refused, 1 for a
    // general or block the save lacks, and 3 for a save that has changed or a record that cannot
    // be shown.
    int code;
    std::vector<std::string> message;  // parts of the message
};

// GoogleTest finds this overload by argument type and prints the label in its messages; without
// it, it would dump the bytes of the struct.
void PrintTo(const BadCell& c, std::ostream* os) {
    *os << c.label;
}

class CliImportBadCell : public ::testing::TestWithParam<BadCell> {};

TEST_P(CliImportBadCell, WritesNothing) {
    RosterFixture f;
    const CliRun exported = runCli({"export", f.save.path(), "--csv"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    Sheet sheet(exported.out);
    sheet.set(nameOf(Clan::Tavrin, 2), "men", "2500");  // a good edit before the bad one
    GetParam().spoil(sheet, f);
    writeText(f.table.path(), sheet.text());
    // Read after spoil has run, since one case changes the save itself; f.original would be the
    // wrong baseline there.
    const Bytes before = f.save.read();

    const CliRun run = runCli({"import", f.save.path(), f.table.path()});
    EXPECT_EQ(run.code, GetParam().code) << run.err;
    for (const std::string& part : GetParam().message) {
        EXPECT_THAT(run.err, HasSubstr(part));
    }
    EXPECT_THAT(run.err, HasSubstr("Nothing was written"));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(f.save.read(), before);
    // The refusal has to come before the backup, so a rejected table leaves no copy behind either.
    EXPECT_TRUE(filesIn(f.backups).empty());
}

// The header is row 1 and the first general row 2, so the 126 generals end at row 127. In the same
// way Tavrin's tenth general is in row 11.
const std::string kLast = nameOf(Clan::Murakami, 13);  // row 127, the last

INSTANTIATE_TEST_SUITE_P(
    Cells, CliImportBadCell,
    ::testing::Values(
        BadCell{"UnknownColumn",
                [](Sheet& s, RosterFixture&) {
                    // Each row gets a cell, so the widths still agree and the unknown name in the
                    // header is the one thing wrong.
                    for (auto& row : s.rows()) {
                        row.emplace_back(row == s.rows()[0] ? "strength" : "");
                    }
                },
                2,
                {"row 1 (the header), column \"strength\": unknown column"}},
        BadCell{"OutOfRangeInTheLastRow",
                [](Sheet& s, RosterFixture&) { s.set(kLast, "leadership", "256"); },
                2,
                {"row 127 (" + kLast + "), leadership: leadership must be a whole number from 0 to 255"}},
        BadCell{"NotANumber",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Oda, 7), "horses", "many"); },
                2,
                {"(" + nameOf(Clan::Oda, 7) + "), horses:", "Got \"many\""}},
        BadCell{"ArmyTypeTheApplyCannotWrite",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Mouri, 1), "armyType", "7"); },
                2,
                {"(" + nameOf(Clan::Mouri, 1) +
                 "), armyType: default army type must be a whole number from 0 to 4"}},
        BadCell{"GeneralNotInTheSave",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Uesugi, 2), "morale", "9"); },
                1,
                {"row 33 (" + nameOf(Clan::Uesugi, 2) + "), morale:", "nomatch!"}},
        BadCell{"TroopsBlockMissing",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Tavrin, 10), "men", "9"); },
                1,
                {"row 11 (" + nameOf(Clan::Tavrin, 10) + "), men:", "nomatch for this one"}},
        BadCell{"SaveChangedSinceTheExport",
                [](Sheet&, RosterFixture& f) {
                    Bytes changed = f.save.read();
                    // Flips one bit in the last byte: the smallest change there is must already
                    // make the save differ from the one exported.
                    changed.back() ^= 1;
                    f.save.write(changed);
                },
                3,
                {"row 2 (" + nameOf(Clan::Tavrin, 1) + "), saveHash:", "has changed since the export"}},
        BadCell{"UnknownGeneral",
                [](Sheet& s, RosterFixture&) { s.set(kLast, "name", "Nobody Atall"); },
                2,
                {"row 127, name: unknown general \"Nobody Atall\""}},
        BadCell{"GeneralTwice",
                [](Sheet& s, RosterFixture&) { s.rows().push_back(s.rows()[1]); },
                2,
                {"row 128 (" + nameOf(Clan::Tavrin, 1) + "), name: the general is in row 2 too"}},
        BadCell{"ReadOnlyValueChanged",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Hojo, 2), "captainCount", "3"); },
                2,
                {"(" + nameOf(Clan::Hojo, 2) + "), captainCount: the save holds 0"}},
        BadCell{"RosterNumberChanged",
                [](Sheet& s, RosterFixture&) { s.set(kLast, "number", "60"); },
                2,
                {"row 127 (" + kLast + "), number: \"60\" is not his number (59)"}},
        BadCell{"JoinedOtherThanOne",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Hojo, 4), "joined", "2"); },
                2,
                {"(" + nameOf(Clan::Hojo, 4) + "), joined: can only become 1"}},
        BadCell{"RecordTheWindowCannotShow",
                [](Sheet& s, RosterFixture&) { s.set(nameOf(Clan::Oda, 3), "men", "1"); },
                3,
                {"(" + nameOf(Clan::Oda, 3) + "), alive:", "Locating exception"}},
        BadCell{"TwoExports",
                [](Sheet& s, RosterFixture&) { s.set(kLast, "saveHash", "h0000000000000000"); },
                2,
                {"row 127 (" + kLast + "), saveHash: differs from row 2"}}),
    [](const auto& info) { return std::string(info.param.label); });

// No copy, no write: a backups folder below a regular file stops `set` and `import` alike.
TEST(CliBackup, AnUnusableBackupsFolderStopsTheWrite) {
    // Each command runs twice on the same data folder: it has to fail with the backup on and
    // succeed with --no-backup. The second run proves that the missing copy, and not the command
    // or the table, caused the refusal.
    RosterFixture f;
    // Only the backups folder is unusable: the journal beside it still records the write.
    const std::string blocker = f.table.path() + ".data";
    std::filesystem::create_directories(blocker + "/data/tavrin-velmor");
    // A regular file takes the name the backups folder needs, so no folder can be created there.
    writeText(blocker + "/data/tavrin-velmor/backups", "not a folder");
    writeText(f.table.path(), "name,men\n" + nameOf(Clan::Tavrin, 2) + ",2500\n");
    const std::vector<std::vector<std::string>> commands{
        {"set", f.save.path(), "--general", nameOf(Clan::Tavrin, 2), "men=2500"},
        {"import", f.save.path(), f.table.path()},
    };
    // Handed to runCli as NAME=value, so the broken folder applies to these runs and the fixture's
    // own data folder is left alone.
    const std::string dataFolder = std::string(kDataFolderVariable) + "=" + blocker + "/data";
    // The save's own folder in it.
    const std::string backups =
        files::utf8Path(files::nativePath(blocker + "/data") / "tavrin-velmor" / "backups" / "");
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        const CliRun refused = runCli(args, {dataFolder});
        EXPECT_EQ(refused.code, 3);
        EXPECT_THAT(refused.err, HasSubstr("No backup of the save file \"" + f.save.path() +
                                           "\" could be made in \"" + backups));
        EXPECT_THAT(refused.err, HasSubstr("Nothing was written."));
        EXPECT_EQ(f.save.read(), f.original);

        std::vector<std::string> unguarded = args;
        unguarded.emplace_back("--no-backup");
        const CliRun written = runCli(unguarded, {dataFolder});
        EXPECT_EQ(written.code, 0) << written.err;
        EXPECT_EQ(written.err, "");
        EXPECT_NE(f.save.read(), f.original);
        // Without this the import would start from the 2500 men that `set` has just written and
        // would have nothing to write, so it would never need a backup.
        f.save.write(f.original);
    }
}

}  // namespace
}  // namespace tv::test
