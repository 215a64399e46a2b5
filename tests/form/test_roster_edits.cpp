// SPDX-License-Identifier: GPL-3.0-or-later
// The roster table's edits belong to the program's unapplied edits: the question before quitting or
// opening another save covers them, and edits typed for one save never reach another. The table
// names the save it shows, says how many generals it found, and shows values as the window does.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/roster.h"
#include "form/main_window.h"
#include "session/tray_behaviour.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_tray_service.h"
#include "tests/support/roster_columns.h"
#include "tests/support/roster_rows.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::joinedRosterColumn;
using test::rosterColumnOf;
using test::rosterRowOf;
using test::SaveBuilder;
using test::TempFile;
using Bytes = std::vector<std::uint8_t>;
using Choice = Platform::EditsChoice;

// Two saves alike, the first open in the window and read into the table; the tray logic wired as in
// the program.
class RosterEdits : public ::testing::Test {
protected:
    // Both saves are written before the window opens the first, and the table reads last, because
    // it takes the save that the window has open.
    RosterEdits() : behaviour(w, desk) {
        builder.writeTo(file.path());
        builder.writeTo(other.path());
        w.load();
        w.openGivenSave(file.path());
        w.rosterTable.read(quiet);
    }

    int rowOf(Clan clan, int position) const { return rosterRowOf(w.rosterTable, clan, position); }
    // The row the tests type into. His morale is 80 as built, so 99 is a real edit.
    int odaRow() const { return rowOf(Clan::Oda, 1); }
    // The table takes a list of rows and the text as a player would type it; here that is one row
    // and the number as text.
    void typeMorale(int morale) {
        w.rosterTable.type({odaRow()}, rosterColumnOf(FieldId::Morale), std::to_string(morale));
    }

public:  // the ways below reach into the fixture
    // The order matters: the window is built from platform, and behaviour from w and desk, so each
    // must be declared after what it uses and goes before it.
    FakePlatform platform;
    MainWindow w{platform};
    test::FakeTrayService desk;
    tray::TrayBehaviour behaviour;
    SaveBuilder builder;
    TempFile file;
    TempFile other{"other.sav"};
    SilentObserver quiet;
};

// Every way out of the save the table shows, with each answer to the question.
struct Way {
    const char* name;
    std::function<void(RosterEdits&)> act;
    // Tells whether the program did what the way asks for: the window is unloaded, or the
    // session's path is the other save. After Cancel it must be false.
    std::function<bool(const RosterEdits&)> wentOn;
};

const std::vector<Way>& waysOut() {
    // Built on the first call and kept. The test cases hold only an index into this list, both
    // when they are named and when they run.
    static const std::vector<Way> kWays = {
        {"ExitButton", [](RosterEdits& t) { t.w.exitButton.click(); },
         [](const RosterEdits& t) { return t.w.unloaded(); }},
        {"CloseBox", [](RosterEdits& t) { t.desk.requestClose(); },
         [](const RosterEdits& t) { return t.w.unloaded(); }},
        {"GoodLuck", [](RosterEdits& t) { t.desk.openMenu([&t] { t.w.menu.goodLuck.click(); }); },
         [](const RosterEdits& t) { return t.w.unloaded(); }},
        {"OpenButton",
         [](RosterEdits& t) {
             // Queued before the click, so the dialog has a file to return once the player's
             // answer lets it open.
             t.platform.dialogAnswers.emplace_back(t.other.path());
             t.w.openButton.click();
         },
         [](const RosterEdits& t) { return t.w.session.path() == t.other.path(); }},
        // The recent saves, a drop and the command line open a save this way.
        {"OpenGiven", [](RosterEdits& t) { t.w.openGivenSave(t.other.path()); },
         [](const RosterEdits& t) { return t.w.session.path() == t.other.path(); }},
    };
    return kWays;
}

struct WayOut {
    // Index into waysOut().
    std::size_t way;
    Choice answer;
};

class RosterEditsOnTheWayOut : public RosterEdits, public ::testing::WithParamInterface<WayOut> {};

TEST_P(RosterEditsOnTheWayOut, AskFirstAndDoWhatThePlayerChose) {
    const Way& way = waysOut()[GetParam().way];
    const Choice answer = GetParam().answer;
    typeMorale(99);
    ASSERT_TRUE(w.hasUnappliedEdits());
    // Both files are kept as bytes, because each answer is judged by what reached the disk.
    const Bytes before = file.read();
    const Bytes otherBefore = other.read();
    platform.editsAnswers = {answer};

    way.act(*this);

    // Exactly one question, whichever way is taken: neither left out nor asked twice.
    EXPECT_EQ(platform.editsQuestions, 1);
    // Apply and Discard both let the program go on; Cancel alone holds it back.
    EXPECT_EQ(way.wentOn(*this), answer != Choice::Cancel);
    if (answer == Choice::Apply) {
        // The expected file is the builder's save with this one morale changed, and it is compared
        // whole, so a stray write anywhere fails.
        EXPECT_EQ(file.read(), builder.buildChanged([](SaveBuilder& b) {
            b.general(test::numberOf(Clan::Oda, 1)).morale = 99;
        })) << "the one edit, as one change";
    } else {
        EXPECT_EQ(file.read(), before);
    }
    EXPECT_EQ(other.read(), otherBefore) << "the other save is never written";
    // Applied or discarded, the edits leave the table. After Cancel they must still be there with
    // the typed value, ready for the next question.
    EXPECT_EQ(w.rosterTable.hasEdits(), answer == Choice::Cancel);
    if (answer == Choice::Cancel) {
        EXPECT_EQ(w.rosterTable.value(odaRow(), rosterColumnOf(FieldId::Morale)), 99);
        EXPECT_TRUE(w.hasUnappliedEdits());
    }
}

std::vector<WayOut> everyWayOut() {
    std::vector<WayOut> cases;
    // Five ways with three answers each make fifteen tests.
    for (std::size_t way = 0; way < waysOut().size(); ++way) {
        for (const Choice answer : {Choice::Apply, Choice::Discard, Choice::Cancel}) {
            cases.push_back({way, answer});
        }
    }
    return cases;
}

std::string wayOutName(const ::testing::TestParamInfo<WayOut>& info) {
    // The order must match the values of the enum, because the answer is used as the index.
    // OpenButton with Discard is named OpenButtonDiscard; googletest wants such names made of
    // letters, digits and underscores.
    static constexpr const char* kAnswers[] = {"Apply", "Discard", "Cancel"};
    return std::string(waysOut()[info.param.way].name) + kAnswers[static_cast<int>(info.param.answer)];
}

INSTANTIATE_TEST_SUITE_P(Ways, RosterEditsOnTheWayOut, ::testing::ValuesIn(everyWayOut()), wayOutName);

TEST_F(RosterEdits, TheWindowsEditsAndTheTablesAreBothAskedAboutAndBothWritten) {
    // The number of the general whom index 1 of the list picks; the builder keeps its generals by
    // that number.
    const std::uint8_t sadaharu = clanRoster(Clan::Tavrin)[1].number;
    w.generalList.pick(1);
    w.leadershipBox.setText("77");
    typeMorale(99);
    // The window's box and the table ask separately, so two answers are queued.
    platform.editsAnswers = {Choice::Apply, Choice::Apply};

    w.exitButton.click();

    EXPECT_EQ(platform.editsQuestions, 2);
    EXPECT_TRUE(w.unloaded());
    // Both edits must be in the file: the table read the save before leadership became 77, and its
    // own write must not put the old value back.
    EXPECT_EQ(file.read(), builder.buildChanged([sadaharu](SaveBuilder& b) {
        b.general(sadaharu).leadership = 77;
        b.general(test::numberOf(Clan::Oda, 1)).morale = 99;
    })) << "the table followed the window's write and wrote over it";
}

// The castles tab's edits are asked about with the table's, in one question, and written after them
// as a change of their own; discarded, they are gone.
TEST_F(RosterEdits, TheCastlesTabsEditsAreAskedAboutWithTheTablesAndWritten) {
    // The fixture reads only the roster table; the castles tab needs a read of its own.
    w.castlesTab.read(quiet);
    typeMorale(99);
    w.castlesTab.type({7}, "1");  // Odawara
    w.castlesTab.typeStage("6");
    EXPECT_TRUE(w.hasUnappliedEdits());
    // One answer is enough, because the table and the castles tab share a question.
    platform.editsAnswers = {Choice::Apply};

    w.exitButton.click();

    EXPECT_EQ(platform.editsQuestions, 1);
    EXPECT_TRUE(w.unloaded());
    EXPECT_EQ(file.read(), builder.buildChanged([](SaveBuilder& b) {
        b.general(test::numberOf(Clan::Oda, 1)).morale = 99;
        b.castle("Odawara").owner = 1;
        b.stageNumber = 6;
    }));
}

TEST_F(RosterEdits, TheCastlesTabsEditsDiscardedAreGone) {
    w.castlesTab.read(quiet);
    w.castlesTab.type({7}, "1");
    platform.editsAnswers = {Choice::Discard};
    w.openGivenSave(other.path());
    EXPECT_EQ(platform.editsQuestions, 1);
    EXPECT_FALSE(w.castlesTab.hasEdits());
    // build() gives the save as the fixture wrote it, so this shows that nothing of the discarded
    // edit reached the first file.
    EXPECT_EQ(file.read(), builder.build());
}

TEST_F(RosterEdits, AnApplyTheTableRefusesKeepsTheProgramAndTheEdits) {
    typeMorale(99);
    // Changed in a copy, so that the fixture's builder goes on describing the save the table read.
    SaveBuilder resaved = builder;
    resaved.general(test::numberOf(Clan::Hojo, 2)).morale = 5;  // the game saved meanwhile
    resaved.writeTo(file.path());
    const Bytes theirs = file.read();
    // Lets the window see that the file has changed; from here on the table counts as stale.
    w.checkSaveOnDisk();
    ASSERT_TRUE(w.rosterTable.stale());
    platform.editsAnswers = {Choice::Apply};

    w.exitButton.click();

    // The player chose to apply and the table refused, so the exit has to stop. Going on would
    // lose the edits.
    EXPECT_FALSE(w.unloaded());
    EXPECT_EQ(platform.lastMessage().text,
              "The save changed on disk since the table read it. Read it again first: your edits stay.");
    EXPECT_EQ(file.read(), theirs);
    EXPECT_EQ(w.rosterTable.value(odaRow(), rosterColumnOf(FieldId::Morale)), 99);
}

// Whatever route opens another save, even one that asks nothing, edits typed for the first are neither
// offered for the second nor written to either; reading the table again shows the second unedited.
TEST_F(RosterEdits, EditsTypedForOneSaveNeverReachAnother) {
    typeMorale(99);
    const Bytes before = file.read();
    const Bytes otherBefore = other.read();
    w.openSave(other.path());

    EXPECT_TRUE(w.rosterTable.showsOldSave());
    // Edits that belong to the old save no longer count, so no question about them can come up for
    // the new one.
    EXPECT_FALSE(w.hasUnappliedEdits());
    EXPECT_FALSE(w.rosterTable.editable(odaRow(), rosterColumnOf(FieldId::Morale)));
    // The cell was shut when the other save was opened, and typing into it throws rather than
    // being dropped silently.
    EXPECT_THROW(typeMorale(98), CellRefused);
    // Called on the table itself, not through the window, to show that the table makes this
    // refusal on its own.
    const RosterTable::ApplyReport report = w.rosterTable.applyEdits(w.backups, quiet);
    EXPECT_EQ(report.result, RosterTable::ApplyReport::Result::Refused);
    EXPECT_EQ(english(report.refusal), "The main window has another save open; read the table again first.");

    w.rosterTable.read(quiet);  // "Read again"
    EXPECT_FALSE(w.rosterTable.hasEdits());
    // 80 is the morale built into both saves; the 99 typed for the first must not come back with
    // the read.
    EXPECT_EQ(w.rosterTable.value(odaRow(), rosterColumnOf(FieldId::Morale)), 80);
    w.exitButton.click();
    // No answer was queued, since with no edits left the exit has nothing to ask.
    EXPECT_EQ(platform.editsQuestions, 0);
    EXPECT_TRUE(w.unloaded());
    EXPECT_EQ(file.read(), before);
    EXPECT_EQ(other.read(), otherBefore);
}

TEST_F(RosterEdits, TheTitleAndTheStatusNameTheSaveTheTableShows) {
    // A table that has read nothing names no save. The fixture's table has read test.sav, so its
    // title carries that name.
    EXPECT_EQ(english(RosterTable(w.session).title(WindowModel::kTitle)), "tavrin velmor V2.0 — roster");
    EXPECT_EQ(english(w.rosterTable.title(WindowModel::kTitle)), "tavrin velmor V2.0 — roster — test.sav");

    w.openGivenSave(other.path());
    EXPECT_TRUE(w.rosterTable.showsOldSave());
    // The title follows the content shown and not the save open in the window, so it changes only
    // with the next read.
    EXPECT_EQ(english(w.rosterTable.title(WindowModel::kTitle)), "tavrin velmor V2.0 — roster — test.sav");
    EXPECT_EQ(english(w.rosterTable.summary()),
              "The table still shows test.sav; the main window has opened another save. Read it again to "
              "show that save.");

    w.rosterTable.read(quiet);
    EXPECT_FALSE(w.rosterTable.showsOldSave());
    EXPECT_EQ(english(w.rosterTable.title(WindowModel::kTitle)), "tavrin velmor V2.0 — roster — other.sav");
}

// How many generals the read found, out of the whole roster.
struct FoundCase {
    const char* name;
    // Writes the save under test over the fixture's second file.
    std::function<void(const TempFile&)> write;
    int found;
};

class RosterSummary : public RosterEdits, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(RosterSummary, SaysHowManyGeneralsWereFound) {
    GetParam().write(other);
    w.openGivenSave(other.path());
    // The fixture has already read a complete save, so the count must be replaced by this read and
    // not kept.
    w.rosterTable.read(quiet);
    const int all = static_cast<int>(generalRoster().size());
    // The table has a row for each general of the roster, even when the file holds none of them.
    ASSERT_EQ(w.rosterTable.rowCount(), all);
    EXPECT_EQ(w.rosterTable.foundCount(), GetParam().found);
    // The wording depends on the count: a complete save only says how many were read, while a
    // single missing general is enough for the form with "of".
    EXPECT_EQ(english(w.rosterTable.summary()),
              GetParam().found == all
                  ? std::to_string(all) + " generals read."
                  : std::to_string(GetParam().found) + " of " + std::to_string(all) + " generals found");
}

const FoundCase kFoundCases[] = {
    {"EveryGeneral", [](const TempFile& f) { SaveBuilder().writeTo(f.path()); },
     static_cast<int>(generalRoster().size())},
    {"OneMissing",
     [](const TempFile& f) {
         SaveBuilder b;
         // Left out of the order, he gets no record in the file, so one general fewer is found.
         std::erase(b.order, test::numberOf(Clan::Hojo, 3));
         b.writeTo(f.path());
     },
     static_cast<int>(generalRoster().size()) - 1},
    {"RandomBytes",
     [](const TempFile& f) {
         // The fixed seed makes the same 64 KiB on every run, so the result of zero generals can
         // be repeated.
         std::mt19937 random(7);
         Bytes noise(std::size_t{64} * 1024);
         for (std::uint8_t& byte : noise) {
             // The generator gives 32 bits at a time; the cast keeps the lowest eight.
             byte = static_cast<std::uint8_t>(random());
         }
         f.write(noise);
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(Files, RosterSummary, ::testing::ValuesIn(kFoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Army types and life by the names the window shows; the joined byte as a check.
TEST_F(RosterEdits, ValuesShowByTheWindowsNamesAndTakeNamesOrNumbers) {
    RosterTable& table = w.rosterTable;
    const int oda = odaRow();
    const int army = rosterColumnOf(FieldId::ArmyType);
    const int alive = rosterColumnOf(FieldId::Alive);
    EXPECT_EQ(table.text(oda, army), "0-sword");
    EXPECT_EQ(table.text(oda, alive), "Live");
    EXPECT_EQ(table.text(oda, rosterColumnOf(FieldId::Morale)), "80");

    struct Typed {
        int column;
        const char* typed;
        const char* shown;
        int value;
    };
    // The order matters, because every entry starts from what the one before it left. Names are
    // taken in either case, =1 sets the value to 1, and +2 adds to it, so the 1 becomes 3, the
    // spear.
    for (const Typed& t : {Typed{army, "4-musket", "4-musket", 4}, Typed{army, "2-BOW", "2-bow", 2},
                           Typed{army, "=1", "1-cavalry", 1}, Typed{army, "+2", "3-spear", 3},
                           Typed{alive, "dead", "Dead", 0}, Typed{alive, "1", "Live", 1}}) {
        SCOPED_TRACE(t.typed);
        table.type({oda}, t.column, t.typed);
        EXPECT_EQ(table.text(oda, t.column), t.shown);
        EXPECT_EQ(table.value(oda, t.column), t.value);
    }
    // A name must be the whole text shown: musket lacks its number, 5-rifle is no entry, and a
    // living general is shown as Live, not Alive. None of them may pass in either column.
    for (const char* refused : {"musket", "5-rifle", "Alive"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(table.type({oda}, army, refused), CellRefused);
        EXPECT_THROW(table.type({oda}, alive, refused), CellRefused);
    }

    const int joined = joinedRosterColumn();
    EXPECT_EQ(table.checked(oda, joined), false);
    // This column shows its value by the check alone, so its text stays empty.
    EXPECT_EQ(table.text(oda, joined), "");
    table.type({oda}, joined, "1");
    EXPECT_EQ(table.checked(oda, joined), true);
    table.type({oda}, joined, "0");  // the check cleared again: no edit left
    EXPECT_FALSE(table.edited(oda, joined));
    // A check has two states, and 2 is neither.
    EXPECT_THROW(table.type({oda}, joined, "2"), CellRefused);
}

}  // namespace
}  // namespace tv::ui
