// SPDX-License-Identifier: GPL-3.0-or-later
// The roster table's model on builder saves: what it reads (against the companion's export), what it
// lets a player type, and the one apply that writes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/roster.h"
#include "session/edit_session.h"
#include "session/roster_table.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/roster_columns.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// The export's key for each column of the table, and the index into its array.
std::pair<std::string, int> exportKey(const ui::RosterColumn& column) {
    if (column.kind == ui::RosterColumn::Kind::Joined) {
        return {"joined", -1};
    }
    const std::string name(fieldEntry(*column.field).name);
    for (const char* array : {"outlook", "realhold"}) {
        if (name.starts_with(array)) {
            return {array, name.back() - '0'};
        }
    }
    return {name, -1};
}

// Gives each test a save on disk, a session opened on it and a table that has already read it. The
// table is constructed from the session, so the session must stay declared before it.
class RosterTableTest : public ::testing::Test {
protected:
    // The order matters: the builder is changed before it writes the file, the bytes are kept
    // before any test can change them, and the session opens the file before the table reads it.
    void SetUp() override {
        // Morale 10 is the starting point for the relative changes below: "-10" reaches 0 and
        // "+245" reaches 255.
        builder.general(numberOf(Clan::Oda, 2)).morale = 10;
        builder.general(numberOf(Clan::Oda, 3)).alive = 0;  // dead: the life column's top is a change
        // A home clan general who has joined already, needed for the case where the joined cell
        // cannot be edited.
        builder.general(numberOf(Clan::Tavrin, 2)).joined = 1;
        std::erase(builder.order, numberOf(Clan::Hojo, 3));  // missing
        builder.writeTo(save.path());
        original = save.read();
        session.open(save.path());
        table.read(quiet);
    }

    int rowOf(Clan clan, int position) const { return rosterRowOf(table, clan, position); }

    // Describes the save as SetUp wrote it. Tests work out the bytes they expect from a copy of it
    // or through buildChanged, so it must keep matching the original file.
    SaveBuilder builder;
    TempFile save{"campaign.sav"};
    // Comparing the file with these bytes shows that typing has not touched it and that undo
    // restores it completely.
    Bytes original;
    ui::EditSession session;
    ui::RosterTable table{session};
    SilentObserver quiet;
};

// Compares two readers of one file, the export command and the table. Rows are matched by
// position, so both must list the generals in the same order.
TEST_F(RosterTableTest, EveryRowHoldsWhatTheExportLists) {
    const CliRun exported = runCli({"export", save.path()});
    ASSERT_EQ(exported.code, 0) << exported.err;
    const json generals = json::parse(exported.out)["generals"];
    // Stops the test on a different count, since the loop uses the table's row number to index the
    // export's array.
    ASSERT_EQ(static_cast<int>(generals.size()), table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        const json& general = generals[static_cast<std::size_t>(row)];
        SCOPED_TRACE(general["name"].get<std::string>());
        EXPECT_EQ(table.text(row, ui::kClanColumn), general["clan"]);
        EXPECT_EQ(table.text(row, ui::kNameColumn), general["name"]);
        EXPECT_EQ(table.found(row), general["found"].get<bool>());
        if (!table.found(row)) {
            EXPECT_TRUE(table.missingReason(row).has_value());
        }
        for (std::size_t c = 2; c < ui::rosterColumns().size(); ++c) {
            const auto [key, index] = exportKey(ui::rosterColumns()[c]);
            const json& value = index < 0 ? general[key] : general[key][static_cast<std::size_t>(index)];
            const std::optional<int> held = table.value(row, static_cast<int>(c));
            // A cell without a value is nullopt in the table and null in the export. Both become
            // an empty string here, so a missing general's cells compare equal too.
            EXPECT_EQ(held ? std::to_string(*held) : "", value.is_null() ? "" : value.dump()) << key;
        }
    }
}

TEST_F(RosterTableTest, ABulkSetWritesExactlyThoseGeneralsAsOneUndoableChange) {
    const std::vector<int> rows{rowOf(Clan::Oda, 1), rowOf(Clan::Oda, 2), rowOf(Clan::Oda, 4)};
    table.type(rows, rosterColumnOf(FieldId::Morale), "=100");
    table.type({rowOf(Clan::Tavrin, 1)}, rosterColumnOf(FieldId::Leadership),
               "77");  // one cell, a plain number
    ASSERT_EQ(table.changes().size(), std::size_t{4});
    EXPECT_EQ(english(table.describe(table.changes().front())),
              nameOf(Clan::Tavrin, 1) + ": leadership 70 → 77");
    EXPECT_EQ(save.read(), original) << "typing wrote";

    ASSERT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    SaveBuilder expected = builder;
    for (const int position : {1, 2, 4}) {
        expected.general(numberOf(Clan::Oda, position)).morale = 100;
    }
    expected.general(numberOf(Clan::Tavrin, 1)).leadership = 77;
    TempFile expectedFile{"expected.sav"};
    expected.writeTo(expectedFile.path());
    EXPECT_EQ(save.read(), expectedFile.read()) << "a byte besides those values changed";
    EXPECT_FALSE(table.hasEdits());
    EXPECT_EQ(table.text(rows[1], rosterColumnOf(FieldId::Morale)), "100")
        << "the table shows the save as written";

    session.undo({});
    EXPECT_EQ(save.read(), original) << "one undo takes back the whole change";
}

TEST_F(RosterTableTest, AChangeThatLeavesTheRangeForOneGeneralChangesNoCell) {
    const std::vector<int> rows{rowOf(Clan::Oda, 1), rowOf(Clan::Oda, 2)};
    // This edit is still unwritten when "+10" is typed, so the overflow comes from the typed 250
    // and not from the value in the file.
    table.type({rows[0]}, rosterColumnOf(FieldId::Morale), "250");
    try {
        table.type(rows, rosterColumnOf(FieldId::Morale), "+10");  // 260 is beyond a byte
        FAIL() << "the overflow was taken";
    } catch (const ui::CellRefused& e) {
        // The refusal must name the general whose value went out of range, as the other one would
        // have fitted at 20.
        EXPECT_NE(std::string(e.what()).find(nameOf(Clan::Oda, 1)), std::string::npos) << e.what();
    }
    EXPECT_EQ(table.value(rows[0], rosterColumnOf(FieldId::Morale)), 250);
    // Still 10 and not 20: one refused row keeps the change from every row it was typed for.
    EXPECT_EQ(table.value(rows[1], rosterColumnOf(FieldId::Morale)), 10);
    // A relative change counts from what the cell shows now, edited or not: 250 becomes 245 and
    // the untouched 10 becomes 5.
    table.type(rows, rosterColumnOf(FieldId::Morale), "-5");
    EXPECT_EQ(table.value(rows[0], rosterColumnOf(FieldId::Morale)), 245);
    EXPECT_EQ(table.value(rows[1], rosterColumnOf(FieldId::Morale)), 5);
    EXPECT_THROW(table.type({rows[1]}, rosterColumnOf(FieldId::Alive), "2"), ui::CellRefused);
    EXPECT_THROW(table.type({rows[1]}, rosterColumnOf(FieldId::Alive), "x"), ui::CellRefused);
    EXPECT_EQ(save.read(), original);
}

TEST_F(RosterTableTest, AMissingGeneralIsShownButNeverEdited) {
    const int missing = rowOf(Clan::Hojo, 3);
    ASSERT_FALSE(table.found(missing));
    EXPECT_FALSE(table.editable(missing, rosterColumnOf(FieldId::Men)));
    EXPECT_EQ(table.text(missing, rosterColumnOf(FieldId::Men)), "");
    // The editable general comes first in the list, so the check below also shows that he gets no
    // edit before the missing one is refused.
    EXPECT_THROW(table.type({rowOf(Clan::Hojo, 2), missing}, rosterColumnOf(FieldId::Men), "=5"),
                 ui::CellRefused);
    EXPECT_FALSE(table.hasEdits());
}

// Another program saved over the file: the apply writes nothing; after a new reading the edits stay,
// and those typed over a value that changed are marked.
TEST_F(RosterTableTest, EditsOutliveASaveByTheGameAndShowWhereTheyClash) {
    const int oda = rowOf(Clan::Oda, 1);
    table.type({oda}, rosterColumnOf(FieldId::Morale), "99");
    table.type({oda}, rosterColumnOf(FieldId::Men), "99");
    // Built from the same starting save with only morale changed, so the edit on men has an
    // unchanged value beneath it and serves as the counterexample.
    SaveBuilder resaved = builder;
    resaved.general(numberOf(Clan::Oda, 1)).morale = 33;
    resaved.writeTo(save.path());
    const Bytes theirs = save.read();
    EXPECT_EQ(table.apply({}, quiet), ApplyOutcome::FileChanged);
    EXPECT_EQ(save.read(), theirs);

    // The table has to read the new file first; this is what lets conflicts compare against it and
    // the next apply go through.
    table.read(quiet);
    EXPECT_TRUE(table.conflicts(oda, rosterColumnOf(FieldId::Morale)));
    EXPECT_FALSE(table.conflicts(oda, rosterColumnOf(FieldId::Men)));
    EXPECT_EQ(table.value(oda, rosterColumnOf(FieldId::Morale)), 99);
    // A conflict is only a mark and does not block the apply: the typed 99 replaces the other
    // program's 33.
    EXPECT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    EXPECT_EQ(table.value(oda, rosterColumnOf(FieldId::Morale)), 99);
}

// A value typed at a field's bounds: "=-V" sets (below every field's minimum, so refused), "-N" lowers;
// a field's maximum is taken, one beyond it refused, whether set or reached by a change.
TEST_F(RosterTableTest, TypingAtAFieldsBoundsTakesTheTopAndRefusesBeyondIt) {
    struct Typed {
        FieldId field;
        int position;  // Oda's general: 2 has morale 10, 3 is dead
        const char* typed;
        std::optional<int> value;  // nullopt: refused
        const char* got;           // the value a refusal names
    };
    // Relative cases start from the stored value: 10 with "-11" gives -1, 10 with "+246" gives
    // 256, and the dead general's 0 with "+1" gives 1.
    const Typed cases[] = {
        {FieldId::Morale, 2, "=-5", std::nullopt, "Got -5."},
        {FieldId::Morale, 2, "-5", 5, ""},
        {FieldId::Morale, 2, "-10", 0, ""},
        {FieldId::Morale, 2, "-11", std::nullopt, "Got -1."},
        {FieldId::Morale, 2, "255", 255, ""},
        {FieldId::Morale, 2, "=255", 255, ""},
        {FieldId::Morale, 2, "256", std::nullopt, "Got 256."},
        {FieldId::Morale, 2, "+245", 255, ""},
        {FieldId::Morale, 2, "+246", std::nullopt, "Got 256."},
        {FieldId::Alive, 3, "1", 1, ""},
        {FieldId::Alive, 3, "+1", 1, ""},
        {FieldId::Alive, 3, "2", std::nullopt, "Got 2."},
        {FieldId::Alive, 3, "=-1", std::nullopt, "Got -1."},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the cases would build on each other: after "-5" leaves 5, "-10" would give
        // -5 and be refused.
        table.discardEdits();
        const int row = rowOf(Clan::Oda, c.position);
        const int col = rosterColumnOf(c.field);
        // Taken before typing, because a refused entry must leave the cell showing this value.
        const std::optional<int> before = table.stored(row, col);
        try {
            table.type({row}, col, c.typed);
            EXPECT_TRUE(c.value.has_value()) << "taken";
        } catch (const ui::CellRefused& e) {
            EXPECT_FALSE(c.value.has_value()) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.got), std::string::npos) << e.what();
        }
        EXPECT_EQ(table.value(row, col), c.value ? c.value : before);
    }
    // The top of each field is written as typed.
    table.discardEdits();
    table.type({rowOf(Clan::Oda, 2)}, rosterColumnOf(FieldId::Morale), "255");
    table.type({rowOf(Clan::Oda, 3)}, rosterColumnOf(FieldId::Alive), "1");
    ASSERT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    EXPECT_EQ(save.read(), builder.buildChanged([](SaveBuilder& b) {
        b.general(numberOf(Clan::Oda, 2)).morale = 255;
        b.general(numberOf(Clan::Oda, 3)).alive = 1;
    }));
}

// Joined can only become 1: another clan's general joins with his bonus, a home clan's general not yet
// joined gets the joined word alone, and a general who has joined stays so.
TEST_F(RosterTableTest, JoinedBecomesOneWithTheBonusOnlyForAnotherClansGeneral) {
    const int oda = rowOf(Clan::Oda, 1);
    const int home = rowOf(Clan::Tavrin, 1);
    const int homeJoined = rowOf(Clan::Tavrin, 2);
    EXPECT_FALSE(table.editable(homeJoined, joinedRosterColumn()));
    // Even "1", the value the cell already holds, is refused here, because the cell as a whole is
    // not editable.
    for (const char* typed : {"1", "0"}) {
        EXPECT_THROW(table.type({homeJoined}, joinedRosterColumn(), typed), ui::CellRefused) << typed;
    }
    EXPECT_THROW(table.type({oda}, joinedRosterColumn(), "2"), ui::CellRefused);
    // One entry covers both clans, so the bonus has to be decided for each general and not for the
    // whole change.
    table.type({oda, home}, joinedRosterColumn(), "1");
    ASSERT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    EXPECT_EQ(save.read(), builder.buildChanged([](SaveBuilder& b) {
        b.general(numberOf(Clan::Oda, 1)).joined = 1;
        b.general(numberOf(Clan::Oda, 1)).bonusJoined = 1;
        b.general(numberOf(Clan::Tavrin, 1)).joined = 1;
    }));
    for (const int row : {oda, home}) {
        EXPECT_EQ(table.checked(row, joinedRosterColumn()), true);
        EXPECT_THROW(table.type({row}, joinedRosterColumn(), "0"), ui::CellRefused) << "a join taken back";
    }
}

// A second apply from the table writes its own edits only, changed from the values the first wrote,
// and each apply is one undo step.
TEST_F(RosterTableTest, ASecondApplyWritesOnlyItsOwnEditsFromWhatTheFirstLeft) {
    const int oda = rowOf(Clan::Oda, 1);
    table.type({oda}, rosterColumnOf(FieldId::Morale), "100");
    table.type({rowOf(Clan::Tavrin, 1)}, rosterColumnOf(FieldId::Leadership), "77");
    ASSERT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    const Bytes afterFirst = save.read();

    table.type({oda}, rosterColumnOf(FieldId::Morale), "+5");
    table.type({rowOf(Clan::Oda, 2)}, rosterColumnOf(FieldId::Men), "=2000");
    ASSERT_EQ(table.changes().size(), std::size_t{2});
    EXPECT_EQ(english(table.describe(table.changes().front())), nameOf(Clan::Oda, 1) + ": morale 100 → 105");
    ASSERT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    EXPECT_EQ(save.read(), builder.buildChanged([](SaveBuilder& b) {
        b.general(numberOf(Clan::Oda, 1)).morale = 105;
        b.general(numberOf(Clan::Tavrin, 1)).leadership = 77;
        b.general(numberOf(Clan::Oda, 2)).men = 2000;
    }));

    session.undo({});
    EXPECT_EQ(save.read(), afterFirst) << "the first undo takes back the second apply alone";
    session.undo({});
    EXPECT_EQ(save.read(), original);
}

// Typing not yet applied is taken back and put back a typing at a time: the cells typed at once
// together, a typing over an edit back to that edit, a value typed back to the stored one back to the
// edit it took away. A refused typing and a typing that changes nothing are no steps; a new typing
// forgets what was undone; the apply starts afresh, and writes only what was left.
TEST_F(RosterTableTest, TypingIsTakenBackAndPutBackOneTypingAtATime) {
    const int morale = rosterColumnOf(FieldId::Morale);
    const int leadership = rosterColumnOf(FieldId::Leadership);
    const std::vector<int> oda{rowOf(Clan::Oda, 1), rowOf(Clan::Oda, 2), rowOf(Clan::Oda, 4)};
    const int home = rowOf(Clan::Tavrin, 1);
    const auto values = [&] {
        std::vector<std::optional<int>> all;
        for (const int row : oda) {
            all.push_back(table.value(row, morale));
        }
        all.push_back(table.value(home, leadership));
        return all;
    };
    using V = std::vector<std::optional<int>>;
    const V stored = values();
    ASSERT_EQ(stored, (V{80, 10, 80, 70}));

    table.type(oda, morale, "=100");
    table.type({home}, leadership, "77");
    table.type({oda[0]}, morale, "+5");
    table.type({oda[1]}, morale, "10");  // the stored value: the edit goes
    EXPECT_THROW(table.type(oda, morale, "+200"), ui::CellRefused);
    table.type({oda[2]}, morale, "100");  // as it stands
    ASSERT_EQ(values(), (V{105, 10, 100, 77}));

    const std::vector<V> undone{{105, 100, 100, 77}, {100, 100, 100, 77}, {100, 100, 100, 70}, stored};
    for (const V& expected : undone) {
        EXPECT_TRUE(table.undoTyping().empty());
        EXPECT_EQ(values(), expected);
    }
    EXPECT_FALSE(table.hasEdits());
    EXPECT_EQ(english(table.undoTyping()),
              "No typing in the table is left to undo. Ctrl+Z in the main window takes back the changes "
              "applied.");
    EXPECT_EQ(values(), stored);

    for (auto expected = std::next(undone.rbegin()); expected != undone.rend(); ++expected) {
        EXPECT_TRUE(table.redoTyping().empty());
        EXPECT_EQ(values(), *expected);
    }
    EXPECT_TRUE(table.redoTyping().empty());
    EXPECT_EQ(values(), (V{105, 10, 100, 77}));
    EXPECT_FALSE(table.redoTyping().empty()) << "put back beyond the last typing";

    table.undoTyping();
    table.type({home}, leadership, "+1");
    EXPECT_EQ(values(), (V{105, 100, 100, 78}));
    EXPECT_FALSE(table.redoTyping().empty()) << "a new typing forgets what was undone";

    ASSERT_EQ(table.apply({}, quiet), ApplyOutcome::Written);
    EXPECT_FALSE(table.undoTyping().empty()) << "the apply left typing to take back";
    EXPECT_EQ(save.read(), builder.buildChanged([](SaveBuilder& b) {
        b.general(numberOf(Clan::Oda, 1)).morale = 105;
        b.general(numberOf(Clan::Oda, 2)).morale = 100;
        b.general(numberOf(Clan::Oda, 4)).morale = 100;
        b.general(numberOf(Clan::Tavrin, 1)).leadership = 78;
    }));
}

// A read keeps the edits and forgets their typing, which was over the values read before; the edits
// it marks as clashing keep their mark through a later typing taken back.
TEST_F(RosterTableTest, AReadForgetsTheTypingAndAnUndoKeepsAClashMarked) {
    const int oda = rowOf(Clan::Oda, 1);
    const int morale = rosterColumnOf(FieldId::Morale);
    table.type({oda}, morale, "99");
    SaveBuilder resaved = builder;
    resaved.general(numberOf(Clan::Oda, 1)).morale = 33;
    resaved.writeTo(save.path());
    table.read(quiet);
    ASSERT_TRUE(table.conflicts(oda, morale));
    EXPECT_FALSE(table.undoTyping().empty());
    EXPECT_EQ(table.value(oda, morale), 99);

    table.type({oda}, morale, "33");  // what the save holds now
    EXPECT_FALSE(table.edited(oda, morale));
    EXPECT_FALSE(table.conflicts(oda, morale));
    EXPECT_TRUE(table.undoTyping().empty());
    EXPECT_EQ(table.value(oda, morale), 99);
    EXPECT_TRUE(table.conflicts(oda, morale));
    EXPECT_EQ(english(table.describe(table.changes().front())), nameOf(Clan::Oda, 1) + ": morale 33 → 99");
}

// The read the window asks for: none without a save, and a save gone since it was opened is refused
// with the reason, the rows read before kept.
TEST_F(RosterTableTest, AReadAsThePlayerAsksForItSaysWhyThereIsNone) {
    ui::EditSession empty;
    ui::RosterTable unread{empty};
    const ui::RosterTable::ReadReport none = unread.readOpenSave(quiet);
    EXPECT_EQ(none.result, ui::RosterTable::ReadReport::Result::NotNow);
    EXPECT_EQ(english(none.message), "Open a save in the main window first.");

    const ui::RosterTable::ReadReport read = table.readOpenSave(quiet);
    EXPECT_EQ(read.result, ui::RosterTable::ReadReport::Result::Read);
    EXPECT_EQ(english(read.message), english(table.summary()));
    ASSERT_EQ(std::remove(save.path().c_str()), 0);
    const ui::RosterTable::ReadReport gone = table.readOpenSave(quiet);
    EXPECT_EQ(gone.result, ui::RosterTable::ReadReport::Result::Refused);
    EXPECT_NE(english(gone.message).find("campaign.sav"), std::string::npos) << english(gone.message);
    EXPECT_EQ(table.rowCount(), static_cast<int>(generalRoster().size()));
}

}  // namespace
}  // namespace tv::test
