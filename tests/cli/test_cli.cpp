// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built companion on builder saves and checks its output, exit status and the file's bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/file_access.h"
#include "engine/roster.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/environment.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// The exit status is only an EXPECT, because gtest's ASSERT macros need a function that returns
// void. After a failed run the parse still goes ahead; with exceptions turned off, bad output
// gives a discarded value, which equals nothing a test compares it with.
json runJson(const std::vector<std::string>& args) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

// Positions count from 1, as the layout gives them, so the low byte is bytes[pos - 1] and the high
// byte follows it. The cast keeps the sign: 64 00 reads as 100, FF FF as -1. There is no bounds
// check, so pos must be at least 1 and less than the size.
int wordAt(const std::vector<std::uint8_t>& bytes, FilePos pos) {
    return static_cast<std::int16_t>(bytes[pos - 1] | (bytes[pos] << 8));
}

// Compared as the whole of stderr, line breaks included, for a record, a castle or a captain slot
// that finds nothing.
constexpr const char* kNoMatch = "nomatch!\nplease assure for opening correct file.\n";

// ---------------------------------------------------------------------------------------------------
// generals

TEST(CliGenerals, ListsTheWholeRosterInOrderAsJson) {
    const json list = runJson({"generals", "--json"});
    const auto roster = generalRoster();
    ASSERT_TRUE(list.is_array());
    // An ASSERT, since the loop below indexes the list by the roster's size and must not run past
    // its end.
    ASSERT_EQ(list.size(), roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        SCOPED_TRACE(i);
        // An ordered_json object compares its keys in order as well as by value, so this also
        // fixes the order clan, position, number, name.
        EXPECT_EQ(list[i], json({{"clan", clanName(roster[i].clan)},
                                 {"position", roster[i].position},
                                 {"number", roster[i].number},
                                 {"name", roster[i].name}}));
    }
    // The loop takes its expected names from the roster itself. These literals still fail if the
    // roster's first or last clan changes.
    EXPECT_EQ(list.front()["clan"], "Tavrin");
    EXPECT_EQ(list.back()["clan"], "Murakami");
}

TEST(CliGenerals, PrintsAReadableTable) {
    const CliRun run = runCli({"generals"});
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.out, HasSubstr(nameOf(Clan::Oda, 17)));
    EXPECT_THAT(run.out, HasSubstr("Murakami"));
    // A successful listing must leave stderr empty, so that warnings do not slip in unseen.
    EXPECT_EQ(run.err, "");
}

// ---------------------------------------------------------------------------------------------------
// show

TEST(CliShow, PrintsEveryFieldOfARosterGeneralAsJson) {
    SaveBuilder builder;
    // A reference into the builder: changes count only if they are made before writeTo. It is also
    // read further down, where fields left at the builder's default are compared through it.
    BuiltGeneral& target = builder.general(numberOf(Clan::Tavrin, 2));
    // Shows that the word is read as signed; an unsigned reading would print 65535.
    target.men = -1;
    target.horses = 2000;
    target.armyType = 3;
    target.birthYear = 1521;
    target.morale = 99;
    target.outlook = {1, 2, 3, 4, 5, 6, 7, 8};
    target.realhold = {11, 12, 13, 14, 15, 16, 17, 18};
    target.captainCount = 2;
    // Six bytes make three captain slots of two bytes each, so 9 lands in slot 1 and 10 in slot 2,
    // while slot 3 stays empty.
    target.captainKeys = {9, 0, 10, 0, 0, 0};
    // A hex escape takes in every hex digit that follows it. These two end where they should only
    // because "y" and "." are not hex digits; a word starting with a to f would need a split
    // literal.
    target.biography = "He said \x93yes\x94.";
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const GeneralLayout& at = layout.generals.at(numberOf(Clan::Tavrin, 2));

    const json record = runJson({"show", file.path(), "--general", nameOf(Clan::Tavrin, 2), "--json"});

    std::vector<std::string> keys;
    for (const auto& item : record.items()) {
        keys.push_back(item.key());
    }
    // ElementsAre checks the order too, so adding, dropping or moving a key in the JSON output
    // breaks this test.
    EXPECT_THAT(keys, ::testing::ElementsAre("recordPos", "troopsPos", "abilityPos", "joined", "men",
                                             "horses", "muskets", "armyType", "leadership", "birthYear",
                                             "alive", "fb01", "fb02", "morale", "outlook", "realhold",
                                             "captainCount", "captainKeys", "biography"));
    EXPECT_EQ(record["recordPos"], at.recordPos);
    EXPECT_EQ(record["troopsPos"], at.troopsPos);
    EXPECT_EQ(record["abilityPos"], at.abilityPos);
    EXPECT_EQ(record["men"], -1);
    EXPECT_EQ(record["horses"], 2000);
    EXPECT_EQ(record["muskets"], target.muskets);
    EXPECT_EQ(record["armyType"], 3);
    EXPECT_EQ(record["leadership"], target.leadership);
    EXPECT_EQ(record["birthYear"], 1521);
    // The test never sets this field; 1 is what the builder writes by default.
    EXPECT_EQ(record["alive"], 1);
    EXPECT_EQ(record["fb01"], target.fb01);
    EXPECT_EQ(record["fb02"], target.fb02);
    EXPECT_EQ(record["morale"], 99);
    EXPECT_EQ(record["outlook"], json({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(record["realhold"], json({11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(record["captainCount"], 2);
    // The six key bytes come out as three pairs. The inner lists start with numbers, so the
    // initializer makes an array of arrays; pairs that start with strings would turn into an
    // object.
    EXPECT_EQ(record["captainKeys"], json({{9, 0}, {10, 0}, {0, 0}}));
    // Windows-1252 quotes come out as UTF-8; with `other` clear the window starts one byte into the text.
    EXPECT_THAT(record["biography"].get<std::string>(), ::testing::StartsWith("e said \u201Cyes\u201D."));
}

// The joined byte is shown for every clan and mode, although the window looks at it only with `other`.
struct WhoCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and use only
    // characters that gtest accepts there.
    const char* label;
    Clan clan;
    int position;
    // True finds the general by typed text with --search, false by roster name with --general. The
    // expected record position and start of the biography depend on it.
    bool search;
};

// gtest finds this overload through the type's namespace, so it has to stay in the same one.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const WhoCase& c, std::ostream* os) {
    *os << c.label;
}

class CliShowWho : public ::testing::TestWithParam<WhoCase> {};

// Writes one general with known values, reads him back by either route, and checks that both reach
// the same troops and joined byte even though they report different record positions.
TEST_P(CliShowWho, FindsTheRecordAndItsJoinedByte) {
    const WhoCase& c = GetParam();
    const std::uint8_t number = numberOf(c.clan, c.position);
    SaveBuilder builder;
    // 4321 is 0x10E1, so the first byte after the biography is E1, a letter in Windows-1252. If
    // the text ran one byte too far, the EndsWith check at the bottom would see it.
    builder.general(number).men = 4321;
    builder.general(number).joined = 1;
    builder.general(number).biography = "born in the north, raised in the hills of the west";
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    std::vector<std::string> args{"show", file.path(), "--json"};
    if (c.search) {
        // The spaces around the name are deliberate: the search has to find the general in spite
        // of them.
        args.insert(args.end(), {"--search", "  " + nameOf(c.clan, c.position) + " "});
    } else {
        args.insert(args.end(), {"--general", nameOf(c.clan, c.position)});
    }
    const json record = runJson(args);
    // A search reports the position just past the name, so a name of 10 characters starting at 500
    // gives 510. A roster choice reports the layout's own record position.
    EXPECT_EQ(record["recordPos"], c.search ? layout.generals.at(number).nameStart +
                                                  static_cast<int>(nameOf(c.clan, c.position).size())
                                            : layout.generals.at(number).recordPos);
    EXPECT_EQ(record["men"], 4321);
    EXPECT_EQ(record["joined"], 1);
    // The window starts the biography a byte later for a Tavrin choice than for another clan's; after
    // a search its lists are empty, so the text starts further in.
    ASSERT_TRUE(record["biography"].is_string());
    const std::string biography = record["biography"];
    if (c.search) {
        EXPECT_THAT(biography, HasSubstr("hills of the west"));
    } else {
        EXPECT_THAT(biography, ::testing::StartsWith(c.clan == Clan::Tavrin ? "orn in" : "born in"));
    }
    // It ends right before the troops block, without the low byte of his 4321 men ("\u00E1").
    EXPECT_THAT(biography, ::testing::EndsWith("hills of the west"));
}

// Five cases go through --general, two of them for Tavrin and three for other clans, and one goes
// through --search. The lambda turns each label into the test's name.
INSTANTIATE_TEST_SUITE_P(Who, CliShowWho,
                         ::testing::Values(WhoCase{"TavrinFirst", Clan::Tavrin, 1, false},
                                           WhoCase{"Tavrin", Clan::Tavrin, 7, false},
                                           WhoCase{"OtherClan", Clan::Uesugi, 1, false},
                                           WhoCase{"DivertedByKey", Clan::Tokugawa, 13, false},
                                           WhoCase{"DivertedQuestionMark", Clan::Imagawa, 6, false},
                                           WhoCase{"Search", Clan::Hojo, 3, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Follows a chain of records: the lord's slot 1 names the first captain, and that captain's slot 2
// names the second. Each --captain is looked up in the record read just before it, not in the
// lord's.
TEST(CliShow, ReadsCaptainsOfTheRecordReadLast) {
    const std::uint8_t lord = numberOf(Clan::Oda, 2);
    const std::uint8_t first = numberOf(Clan::Oda, 5);
    const std::uint8_t second = numberOf(Clan::Oda, 9);
    SaveBuilder builder;
    builder.general(lord).captainCount = 1;
    // A slot holds the captain's roster number in its first byte and 0 in its second.
    builder.general(lord).captainKeys = {first, 0, 0, 0, 0, 0};
    builder.general(first).captainCount = 2;
    // Slot 2 is the third and fourth byte. Slot 1 is left empty here, so the second --captain must
    // use this captain's own keys to get anywhere.
    builder.general(first).captainKeys = {0, 0, second, 0, 0, 0};
    // Different troop numbers show which record was really read; by default they would both be
    // 1200.
    builder.general(first).men = 501;
    builder.general(second).men = 502;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const std::string lordName = nameOf(Clan::Oda, 2);

    const json captain = runJson({"show", file.path(), "--general", lordName, "--captain", "1", "--json"});
    EXPECT_EQ(captain["recordPos"], layout.generals.at(first).recordPos);
    EXPECT_EQ(captain["men"], 501);
    // A captain's record has no biography to show, so the key stays in the output with a null
    // value.
    EXPECT_TRUE(captain["biography"].is_null());

    const json ofCaptain =
        runJson({"show", file.path(), "--general", lordName, "--captain", "1", "--captain", "2", "--json"});
    EXPECT_EQ(ofCaptain["recordPos"], layout.generals.at(second).recordPos);
    EXPECT_EQ(ofCaptain["men"], 502);

    // An empty slot names no record.
    const CliRun empty = runCli({"show", file.path(), "--general", lordName, "--captain", "3"});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, kNoMatch);
}

// `show` prints an alive value outside the 0 to 1 that `set` accepts and still exits with 0. `set`
// refuses the same record, as a later test checks.
TEST(CliShow, PrintsValuesTheWindowCannotShow) {
    const std::uint8_t number = numberOf(Clan::Tavrin, 4);
    SaveBuilder builder;
    builder.general(number).alive = 2;
    TempFile file;
    builder.writeTo(file.path());

    const CliRun plain = runCli({"show", file.path(), "--general", nameOf(Clan::Tavrin, 4)});
    EXPECT_EQ(plain.code, 0) << plain.err;
    EXPECT_THAT(plain.out, HasSubstr("alive: 2\n"));
    // 1200 is the builder's default for men, which other tests here rely on too.
    EXPECT_THAT(plain.out, HasSubstr("men: 1200\n"));
}

// ---------------------------------------------------------------------------------------------------
// exit codes of failures

struct FailureCase {
    // Names the test in the suite, so it has to be unique and valid in a gtest name.
    const char* label;
    std::vector<std::string> args;  // "SAVE" stands for the fixture's path
    // In these cases 2 is a mistake in the arguments, 1 is something not found in the save, and 3
    // is a file that cannot be opened, a bad pattern or a record that cannot be read.
    int code;
    std::string err;  // exact text, or else a part of the description
    // Cases that check only part of the message, such as those quoting a path or an option, set
    // this to false.
    bool exact = true;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.label;
}

class CliFailure : public ::testing::TestWithParam<FailureCase> {};

// One save carries every defect the cases need, and each case runs into just one of them. A new
// defect must not touch a general or block that another case expects to be whole.
TEST_P(CliFailure, ExitsWithItsCodeAndMessage) {
    const FailureCase& c = GetParam();
    SaveBuilder builder;
    builder.general(numberOf(Clan::Mouri, 2)).withTroopsBlock = false;
    builder.general(numberOf(Clan::Mouri, 3)).withAbilityBlock = false;
    builder.general(numberOf(Clan::Hojo, 4)).biography = "";
    // Takes the general out of the save altogether. The number must be in the order list, since
    // erasing the end iterator is undefined behaviour.
    builder.order.erase(std::find(builder.order.begin(), builder.order.end(), numberOf(Clan::Mouri, 4)));
    // Without the anchor the stage cannot be found, which both StageAnchorMissing and
    // StageCommandAnchorMissing depend on.
    builder.withAnchor = false;
    TempFile file;
    builder.writeTo(file.path());
    const auto before = file.read();

    std::vector<std::string> args = c.args;
    // By reference, so that the placeholder is replaced in place. Only an argument that is exactly
    // "SAVE" changes, which leaves the path of MissingFile alone.
    for (std::string& arg : args) {
        if (arg == "SAVE") {
            arg = file.path();
        }
    }
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, c.code) << run.out << run.err;
    // A failure prints nothing on stdout, so a script reading the output never gets a partial
    // result.
    EXPECT_EQ(run.out, "");
    if (c.exact) {
        EXPECT_EQ(run.err, c.err);
    } else {
        EXPECT_THAT(run.err, HasSubstr(c.err));
    }
    // Matters most for the `set` cases. StageAnchorMissing gives a valid men=5 for an intact
    // general, yet the missing anchor must stop that write as well.
    EXPECT_EQ(file.read(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CliFailure,
    ::testing::Values(
        FailureCase{"NoCommand", {}, 2, "subcommand", false},
        FailureCase{"NoGeneral", {"show", "SAVE"}, 2, "--general or --search", false},
        FailureCase{"BothGeneralAndSearch",
                    {"show", "SAVE", "--general", "x", "--search", "y"},
                    2,
                    "excludes",
                    false},
        FailureCase{
            "UnknownGeneral", {"show", "SAVE", "--general", "Nobody Atall"}, 2, "Nobody Atall", false},
        FailureCase{
            "CaptainOutOfRange", {"show", "SAVE", "--search", "x", "--captain", "4"}, 2, "--captain", false},
        FailureCase{"RecordMissing", {"show", "SAVE", "--general", nameOf(Clan::Mouri, 4)}, 1, kNoMatch},
        FailureCase{"TroopsMissing",
                    {"show", "SAVE", "--general", nameOf(Clan::Mouri, 2)},
                    1,
                    "nomatch for this one,try another\n"},
        FailureCase{"AbilitiesMissing",
                    {"set", "SAVE", "--general", nameOf(Clan::Mouri, 3), "men=1"},
                    1,
                    "nomatch for this one,try another\n"},
        FailureCase{"CastleMissing", {"castle", "SAVE", "Nowhere"}, 1, kNoMatch},
        FailureCase{"StageAnchorMissing",
                    {"set", "SAVE", "--general", nameOf(Clan::Hojo, 1), "men=5", "--stage", "2"},
                    1,
                    "nomatch! please open correctly file\n"},
        FailureCase{
            "StageCommandAnchorMissing", {"stage", "SAVE"}, 1, "nomatch! please open correctly file\n"},
        FailureCase{"MissingFile",
                    {"show", "/nonexistent/x.sav", "--general", nameOf(Clan::Tavrin, 1)},
                    3,
                    "/nonexistent/x.sav",
                    false},
        FailureCase{"BadSearchPattern", {"show", "SAVE", "--search", "[z-a]"}, 3, "[z-a]", false},
        // A name in no record, short or long, is not found, at the end of the file or at the castles.
        FailureCase{"ShortSearchRunsToTheEnd",
                    {"show", "SAVE", "--search", "Q9"},
                    1,
                    "No general of that name is in this save.\nType his name as the save stores it. In the "
                    "name, ? stands for any one character, * for any run of characters, # for one digit, "
                    "and [..] for one of the characters in the brackets ([a-e] for a range, [!..] for any "
                    "character not listed).\n"},
        FailureCase{"LongSearchReachesTheCastles",
                    {"show", "SAVE", "--search", "Nobody Of That Name 9"},
                    1,
                    "No general of that name is in this save.",
                    false},
        FailureCase{"NegativeBiography",
                    {"show", "SAVE", "--search", nameOf(Clan::Hojo, 4), "--other"},
                    3,
                    "negative",
                    false}),
    [](const auto& info) { return std::string(info.param.label); });

// Whatever a cut-off save holds, every command ends in one of its exit codes, and a failed `set`
// leaves the file as it was.
TEST(CliFailure, TruncatedSavesNeverCrashOrHalfWrite) {
    const std::uint8_t number = numberOf(Clan::Tavrin, 2);
    SaveLayout layout;
    // Built once in memory; every round below writes a prefix of these bytes. Each cut therefore
    // has to be no larger than the whole save.
    const std::vector<std::uint8_t> whole = SaveBuilder().build(&layout);
    const GeneralLayout& at = layout.generals.at(number);
    const std::string name = nameOf(Clan::Tavrin, 2);
    TempFile file;
    // The cuts fall at or inside each structure the commands look for. Positions count from 1, so
    // a cut at recordPos keeps the byte at that position as the last one in the file.
    for (const FilePos cut :
         {0, 5, at.recordPos, at.troopsPos + 10, at.abilityPos + 50, layout.castleBase + 9,
          layout.castleOwnerPos.at("Odawara"), layout.anchorStart + 30, layout.stagePos + 5}) {
        const std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + cut);
        // The `set` command asks for a field, a castle owner and a stage together, so a cut in a
        // later part can make it fail after the earlier parts were found.
        const std::vector<std::vector<std::string>> commands{
            {"show", file.path(), "--general", name, "--captain", "1"},
            {"set", file.path(), "--general", name, "men=1", "--castle", "Odawara", "--clan", "2", "--stage",
             "3"},
            {"castle", file.path(), "Warrior"},
            {"stage", file.path()},
        };
        for (const auto& args : commands) {
            SCOPED_TRACE(args[0] + " cut at " + std::to_string(cut));
            // Written again before each command, because a `set` that succeeds on a longer prefix
            // changes the file for the commands after it.
            file.write(bytes);
            const CliRun run = runCli(args);
            // The arguments are all well formed, so the usage code 2 would be wrong here, and a
            // crash would give none of these three codes.
            EXPECT_TRUE(run.code == 0 || run.code == 1 || run.code == 3) << run.code << run.err;
            if (run.code != 0) {
                EXPECT_NE(run.err, "");
                EXPECT_EQ(file.read(), bytes);
            }
        }
    }
}

// The window refuses to read a record it cannot show, so `set` writes nothing there.
TEST(CliSet, RefusesARecordTheWindowCannotShow) {
    SaveBuilder builder;
    builder.general(numberOf(Clan::Tavrin, 4)).alive = 2;
    TempFile file;
    builder.writeTo(file.path());
    const auto before = file.read();

    // alive=1 is itself a valid value, so the refusal comes from the 2 already stored in the
    // record. That is why the code is 3 and not the usage code 2.
    const CliRun run = runCli({"set", file.path(), "--general", nameOf(Clan::Tavrin, 4), "alive=1"});
    EXPECT_EQ(run.code, 3);
    EXPECT_THAT(run.err, HasSubstr("Locating exception for the general."));
    EXPECT_EQ(file.read(), before);
}

// ---------------------------------------------------------------------------------------------------
// set

class CliSetBadValue : public ::testing::TestWithParam<std::vector<std::string>> {};

// The last string of each case is the expected text and the ones before it are arguments. The case
// ending in "--clan", "9", "--clan" passes --clan 9 and then looks for "--clan" in the message.
TEST_P(CliSetBadValue, ExitsWithUsageAndLeavesTheFileAlone) {
    SaveBuilder builder;
    TempFile file;
    builder.writeTo(file.path());
    const auto before = file.read();

    // men=10 is valid and comes first. It makes "men=20" a duplicate, and it shows that one bad
    // value stops the good ones from being written too.
    std::vector<std::string> args{"set", file.path(), "--general", nameOf(Clan::Tavrin, 3), "men=10"};
    // Stops one short of the end, since the last element is the expected message and not an
    // argument.
    args.insert(args.end(), GetParam().begin(), GetParam().end() - 1);
    const CliRun run = runCli(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr(GetParam().back()));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(file.read(), before);
}

// Each case: the arguments, then the text the message must contain (the field and its range).
INSTANTIATE_TEST_SUITE_P(
    Values, CliSetBadValue,
    ::testing::Values(
        std::vector<std::string>{"horses=many", "horses must be a whole number from 0 to 32767"},
        std::vector<std::string>{"muskets=32768", "from 0 to 32767"},
        // Troops and the game time count things: never below 0 (men=10 is given already).
        std::vector<std::string>{"horses=-32768", "horses: horses must be a whole number from 0 to 32767"},
        std::vector<std::string>{"muskets=-1", "muskets: muskets must be a whole number from 0 to 32767"},
        std::vector<std::string>{"--time", "-1", "--time: game time must be a whole number from 0 to 32767"},
        // A birth year is a year of the calendar.
        std::vector<std::string>{"birthYear=0",
                                 "birthYear: birth year must be a whole number from 1 to 32767"},
        std::vector<std::string>{"leadership=256", "leadership must be a whole number from 0 to 255"},
        std::vector<std::string>{"morale=2.5", "morale must be a whole number from 0 to 255"},
        std::vector<std::string>{"outlook7=-1", "outlook7"}, std::vector<std::string>{"fb01= 5", "fb01"},
        std::vector<std::string>{"armyType=5",
                                 "armyType: default army type must be a whole number from 0 to 4"},
        std::vector<std::string>{"alive=2", "alive must be a whole number from 0 to 1"},
        std::vector<std::string>{"strength=5", "unknown field \"strength\""},
        std::vector<std::string>{"captainCount=1", "unknown field \"captainCount\""},
        std::vector<std::string>{"men", "FIELD=VALUE"},
        std::vector<std::string>{"men=20", "men is given twice"},
        std::vector<std::string>{"--castle", "Odawara", "--clan", "9", "--clan"},
        std::vector<std::string>{"--stage", "0", "--stage must be a whole number from 1 to 8"},
        std::vector<std::string>{"--time", "1e3", "--time"},
        std::vector<std::string>{"--clan", "3", "--castle"}));

TEST(CliSet, WritesTheGivenFieldsAndReadsThemBack) {
    const std::uint8_t number = numberOf(Clan::Tavrin, 5);
    SaveBuilder builder;
    // The builder's default is 1, so a 0 that survives the `set` shows that the stored value was
    // kept.
    builder.general(number).alive = 0;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const std::string name = nameOf(Clan::Tavrin, 5);
    // Read before the command runs, to compare with the backup afterwards.
    const auto before = file.read();

    const CliRun run = runCli({"set", file.path(), "--general", name, "men=2000", "armyType=4", "birthYear=1",
                               "outlook3=100", "realhold7=255", "morale=0"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "success\n");
    // The save as it was went to the backups first, and the companion says where.
    const std::string announced = "tavrin-velmor-cli: backup of \"" + file.path() + "\" saved as \"";
    ASSERT_THAT(run.err, ::testing::StartsWith(announced));
    // Cuts the path out of the message: the announced text goes from the front, and the closing
    // quote and line break, two characters, from the end.
    const std::string copy = run.err.substr(announced.size(), run.err.size() - announced.size() - 2);
    // Appending an empty component adds a trailing separator, so the prefix check below does not
    // accept a neighbouring folder whose name merely starts with "backups".
    const std::filesystem::path backups =
        files::nativePath(environmentVariable(kDataFolderVariable).value()) / "tavrin-velmor" / "backups" /
        "";
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(copy.rfind(files::utf8Path(backups), 0), 0U) << copy;
    // Binary mode, because text mode on Windows would translate line endings and spoil the byte
    // comparison.
    std::ifstream copied(files::nativePath(copy), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(copied), {}), before);

    const json record = runJson({"show", file.path(), "--general", name, "--json"});
    EXPECT_EQ(record["men"], 2000);
    EXPECT_EQ(record["armyType"], 4);
    EXPECT_EQ(record["birthYear"], 1);
    // The number in a field's name counts from 0, so outlook3 is the fourth entry and realhold7
    // the last.
    EXPECT_EQ(record["outlook"][3], 100);
    EXPECT_EQ(record["realhold"][7], 255);
    EXPECT_EQ(record["morale"], 0);
    // Not given: unchanged, `alive` included (the window would have rewritten it).
    EXPECT_EQ(record["horses"], 300);
    EXPECT_EQ(record["alive"], 0);
    // The vector counts from 0 and positions from 1, so this index is the byte at position
    // troopsPos + 13. The low byte, holding the 4, comes just before it.
    EXPECT_EQ(file.read()[layout.generals.at(number).troopsPos + 12], 0);  // armyType's high byte
}

TEST(CliSet, DryRunListsTheWritesAndChangesNothing) {
    const std::uint8_t number = numberOf(Clan::Tavrin, 6);
    SaveBuilder builder;
    builder.general(number).men = 10;
    builder.general(number).alive = 1;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const auto before = file.read();
    const FilePos troops = layout.generals.at(number).troopsPos;

    const CliRun run =
        runCli({"set", file.path(), "--general", nameOf(Clan::Tavrin, 6), "men=100", "alive=0", "--dry-run"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Each line gives a position counted from 1, then the old and new bytes in hex. men is a word,
    // low byte first, so 10 to 100 shows as 0a 00 -> 64 00; alive is a single byte, 25 further on.
    EXPECT_EQ(run.out, "write " + std::to_string(troops) + ": 0a 00 -> 64 00\n" + "write " +
                           std::to_string(troops + 25) + ": 01 -> 00\n");
    EXPECT_EQ(file.read(), before);
}

// --join writes 01 00 where the read found the joined byte, and bonusJoined only with `other` checked.
struct JoinCase {
    const char* label;
    Clan clan;
    int position;
    std::vector<std::string> who;  // "NAME" stands for the general's name
    // Whether the second word, at troopsPos + 27, is expected to become 1. When false it must keep
    // the 0 the builder put there.
    bool bonusJoined;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << c.label;
}

class CliSetJoin : public ::testing::TestWithParam<JoinCase> {};

// --join is the only change asked for, so a run without any FIELD=VALUE has to succeed and still
// write.
TEST_P(CliSetJoin, WritesTheJoinedWords) {
    const JoinCase& c = GetParam();
    const std::uint8_t number = numberOf(c.clan, c.position);
    SaveBuilder builder;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const GeneralLayout& at = layout.generals.at(number);

    std::vector<std::string> args{"set", file.path(), "--join"};
    for (const std::string& arg : c.who) {
        args.push_back(arg == "NAME" ? nameOf(c.clan, c.position) : arg);
    }
    const CliRun run = runCli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto bytes = file.read();
    // Checked against the layout's record position even for the search cases, where `show` reports
    // a position past the name: both routes must write to the same place.
    EXPECT_EQ(wordAt(bytes, at.recordPos + 2), 1);
    EXPECT_EQ(wordAt(bytes, at.troopsPos + 27), c.bonusJoined ? 1 : 0);
}

// The two search cases use the same general and differ only in --other, so that option alone
// accounts for the second word. With --general, the clan decides: Tavrin leaves it alone, the
// other clans here write it.
INSTANTIATE_TEST_SUITE_P(
    Who, CliSetJoin,
    ::testing::Values(JoinCase{"Tavrin", Clan::Tavrin, 8, {"--general", "NAME"}, false},
                      JoinCase{"OtherClan", Clan::Uesugi, 3, {"--general", "NAME"}, true},
                      JoinCase{"Diverted", Clan::Tokugawa, 11, {"--general", "NAME"}, true},
                      JoinCase{"Search", Clan::Mouri, 6, {"--search", "NAME"}, false},
                      JoinCase{"SearchOther", Clan::Mouri, 6, {"--search", "NAME", "--other"}, true}),
    [](const auto& info) { return std::string(info.param.label); });

// With --captain the fields go to the captain's record. The lord must keep the default 1200, which
// would be lost if the write went to the record named by --general.
TEST(CliSet, WritesTheCaptainReadLast) {
    const std::uint8_t lord = numberOf(Clan::Tavrin, 3);
    const std::uint8_t captain = numberOf(Clan::Tavrin, 9);
    SaveBuilder builder;
    builder.general(lord).captainKeys = {captain, 0, 0, 0, 0, 0};
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    const CliRun run =
        runCli({"set", file.path(), "--general", nameOf(Clan::Tavrin, 3), "--captain", "1", "men=77"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto bytes = file.read();
    EXPECT_EQ(wordAt(bytes, layout.generals.at(captain).troopsPos), 77);
    EXPECT_EQ(wordAt(bytes, layout.generals.at(lord).troopsPos), 1200);
}

TEST(CliSet, WritesACastleOwnerOnlyWhenAClanIsGiven) {
    SaveBuilder builder;
    builder.castle("Odawara").owner = 4;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    const auto before = file.read();
    const std::string name = nameOf(Clan::Tavrin, 2);

    // Naming a castle without a clan only looks it up: the command succeeds with nothing to write,
    // and the owner stays 4.
    const CliRun lookOnly = runCli({"set", file.path(), "--general", name, "--castle", "Odawara"});
    EXPECT_EQ(lookOnly.code, 0) << lookOnly.err;
    EXPECT_EQ(file.read(), before);

    const CliRun owned =
        runCli({"set", file.path(), "--general", name, "--castle", "Odawara", "--clan", "1"});
    EXPECT_EQ(owned.code, 0) << owned.err;
    EXPECT_EQ(owned.out, "success\n");
    // The owner is one byte at a position counted from 1, hence the - 1.
    EXPECT_EQ(file.read()[layout.castleOwnerPos.at("Odawara") - 1], 1);
}

TEST(CliSet, WritesTheStageAndCongratulates) {
    SaveBuilder builder;
    // Both start values differ from the 7 and 8 written below, so a write that did not happen
    // would show.
    builder.gameTime = 3;
    builder.stageNumber = 1;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    const CliRun run = runCli({"set", file.path(), "--general", nameOf(Clan::Tavrin, 2), "--castle", "Sunpu",
                               "--clan", "6", "--time", "7", "--stage", "8"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Stage 8, the highest that --stage accepts, is written here, and the output is these two
    // lines in place of the plain "success".
    EXPECT_EQ(run.out, "total success!\nCongratulations!\n");

    const json stage = runJson({"stage", file.path(), "--json"});
    // Compares the whole object, so the keys, their order and the position found are checked along
    // with the two values.
    EXPECT_EQ(stage, json({{"stagePos", layout.stagePos}, {"time", 7}, {"stage", 8}}));
    // The castle was changed by the same command, so this confirms that setting the stage did not
    // push out the owner write.
    const json castle = runJson({"castle", file.path(), "Sunpu", "--json"});
    EXPECT_EQ(castle["owner"], 6);
}

// ---------------------------------------------------------------------------------------------------
// castle and stage

struct OwnerCase {
    std::uint8_t owner;
    const char* clan;
};

// A uint8_t would be streamed as a character, so owner 1 would print as a control code; the
// conversion to int prints the number.
void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << int{c.owner};
}

class CliCastle : public ::testing::TestWithParam<OwnerCase> {};

// The owner number is always reported as stored, even when no clan belongs to it; only the clan
// text changes with the range.
TEST_P(CliCastle, ShowsTheOwnerAsTheClanListWould) {
    SaveBuilder builder;
    builder.castle("Gifu").owner = GetParam().owner;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    const json castle = runJson({"castle", file.path(), "Gifu", "--json"});
    EXPECT_EQ(castle, json({{"castle", "Gifu"},
                            {"owner", GetParam().owner},
                            {"clan", GetParam().clan},
                            {"ownerPos", layout.castleOwnerPos.at("Gifu")},
                            {"castleBase", layout.castleBase}}));
}

// 1 to 8 give the number and the clan's name, 0 gives an empty text, and anything above gives
// "other", tried at 9, just past the list, and at 255, the largest byte. Without a name generator
// gtest numbers these cases from 0.
INSTANTIATE_TEST_SUITE_P(Owners, CliCastle,
                         ::testing::Values(OwnerCase{1, "1 Tavrin"}, OwnerCase{3, "3 Imagawa"},
                                           OwnerCase{8, "8 Murakami"}, OwnerCase{0, ""},
                                           OwnerCase{9, "other"}, OwnerCase{255, "other"}));

TEST(CliStage, ShowsTheStoredTimeAndStage) {
    SaveBuilder builder;
    builder.gameTime = 12;
    builder.stageNumber = 5;
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());

    const CliRun run = runCli({"stage", file.path()});
    EXPECT_EQ(run.code, 0) << run.err;
    // Compares the complete plain output. Time and stage have different values, so swapping the
    // two would be noticed.
    EXPECT_EQ(run.out, "stagePos: " + std::to_string(layout.stagePos) + "\ntime: 12\nstage: 5\n");
}

// ---------------------------------------------------------------------------------------------------
// help

TEST(CliHelp, EveryCommandDescribesItself) {
    // Help has to work with the command alone, even for those that otherwise need a save file. A
    // new command should be added to this list.
    for (const char* command : {"generals", "show", "set", "castle", "stage"}) {
        SCOPED_TRACE(command);
        const CliRun run = runCli({command, "--help"});
        EXPECT_EQ(run.code, 0);
        EXPECT_THAT(run.out, HasSubstr("Usage:"));
    }
}

}  // namespace
}  // namespace tv::test
