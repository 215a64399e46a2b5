// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's castles tab on builder saves: what it shows (against the companion's `castle
// NAME`), what a player may type, and the one apply that hands the castles over with time and stage.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/castle.h"
#include "engine/journal.h"
#include "engine/undo.h"
#include "session/castles_tab.h"
#include "session/edit_session.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"

namespace tv::test {
namespace {

using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

class CastlesTabTest : public ::testing::Test {
protected:
    // The order is fixed: the file must exist before the session opens it, and the session must
    // have it open before the tab reads its rows.
    void SetUp() override {
        builder.castle("Sunpu").owner = 0;
        builder.castle("Kyoto").owner = 200;
        builder.castle("Gifu").name = "Gifx";  // missing from the save
        layout = builder.writeTo(save.path());
        original = save.read();
        session.open(save.path());
        tab.read(quiet);
    }

    // Looks a row up by name, so the tests do not depend on row numbers. An unknown castle marks
    // the test as failed but does not stop it, and the caller goes on with -1.
    int rowOf(const std::string& castle) const {
        for (int row = 0; row < tab.rowCount(); ++row) {
            if (tab.castle(row) == castle) {
                return row;
            }
        }
        ADD_FAILURE() << castle;
        return -1;
    }

    SaveBuilder builder;
    SaveLayout layout;
    TempFile save{"castles.sav"};
    Bytes original;
    // Declared after `save` and before `tab`: members are built in this order and destroyed in
    // reverse, so the tab goes before the session it was built on, and the file goes last.
    ui::EditSession session;
    ui::CastlesTab tab{session};
    BackupKeeper backups;
    // Never handed to the tab or the session, yet it finds their entries by the save's path, so
    // the entries live outside this object.
    Journal journal;
    SilentObserver quiet;
};

// The companion reads the same file separately, which makes it the reference for each row of the
// tab.
TEST_F(CastlesTabTest, EveryRowShowsWhatCastleNameShows) {
    ASSERT_EQ(tab.rowCount(), static_cast<int>(castleNames().size()));
    for (int row = 0; row < tab.rowCount(); ++row) {
        SCOPED_TRACE(tab.castle(row));
        EXPECT_EQ(tab.castle(row), castleNames()[static_cast<std::size_t>(row)]);
        const CliRun shown = runCli({"castle", save.path(), tab.castle(row), "--json"});
        // Only Gifu may fail here. There is no JSON to parse then, so the row is checked for its
        // reason and an empty owner text instead.
        if (shown.code != 0) {
            EXPECT_EQ(tab.castle(row), "Gifu") << shown.err;
            EXPECT_FALSE(tab.found(row));
            EXPECT_EQ(english(tab.missingReason(row)), "its name is not in the castle section");
            EXPECT_EQ(tab.ownerText(row), "");
            continue;
        }
        const json castle = json::parse(shown.out);
        EXPECT_TRUE(tab.found(row));
        EXPECT_EQ(tab.stored(row), castle["owner"].get<int>());
        // Sunpu's owner 0 must come as an empty string and not as null, because `get<std::string>`
        // throws on null.
        EXPECT_EQ(tab.ownerText(row), castle["clan"].get<std::string>());
    }
    EXPECT_EQ(tab.ownerText(rowOf("Odawara")), "4 Hojo");
    EXPECT_EQ(tab.ownerText(rowOf("Kyoto")), "other");
    EXPECT_EQ(tab.ownerText(rowOf("Sunpu")), "");
    // Only Gifu is missing. Sunpu with 0 and Kyoto with 200 count as found, although neither
    // belongs to a clan.
    EXPECT_EQ(english(tab.summary()), "19 of 20 castles found");
    EXPECT_EQ(tab.timeText(), std::to_string(builder.gameTime));
    EXPECT_EQ(tab.stageText(), std::to_string(builder.stageNumber));
}

TEST_F(CastlesTabTest, FiveCastlesHandedOverAreOneChangeAndOneUndo) {
    const std::map<std::string, int> wanted{
        {"Totsusaka", 5}, {"Odawara", 2}, {"Sunpu", 3}, {"Kyoto", 1}, {"Warrior", 8}};
    // Four typed one by one, by number or by the clan list's entry; two of them at once.
    tab.type({rowOf("Totsusaka")}, "5");
    // Blanks around the entry and the case of the clan's name do not matter.
    tab.type({rowOf("Odawara")}, " 2 uesugi ");
    // Sunpu gets 1 here and 3 on the next line. The later entry replaces the earlier one, so five
    // changes are expected and not six.
    tab.type({rowOf("Sunpu"), rowOf("Kyoto")}, "1 Tavrin");
    tab.type({rowOf("Sunpu")}, "3");
    tab.type({rowOf("Warrior")}, "8");
    ASSERT_EQ(tab.changes().size(), wanted.size());
    EXPECT_EQ(english(tab.changes()[1]), "Odawara: owner 4 Hojo → 2 Uesugi");
    // The tab already shows the typed owner although nothing has been written yet.
    EXPECT_EQ(tab.ownerText(rowOf("Kyoto")), "1 Tavrin");

    const ui::RosterTable::ApplyReport report = tab.applyEdits(backups, quiet);
    ASSERT_EQ(report.result, ui::RosterTable::ApplyReport::Result::Written) << english(report.refusal);
    EXPECT_EQ(report.values, wanted.size());
    EXPECT_TRUE(report.backup.has_value());
    // The expected file is built from the same map, so any byte changed besides the five owners
    // fails the comparison.
    EXPECT_EQ(save.read(), builder.buildChanged([&](SaveBuilder& b) {
        for (const auto& [castle, owner] : wanted) {
            b.castle(castle).owner = static_cast<std::uint8_t>(owner);
        }
    }));
    EXPECT_FALSE(tab.hasEdits());
    EXPECT_EQ(tab.ownerText(rowOf("Odawara")), "2 Uesugi") << "the tab shows what the save now holds";

    // One journal entry for all five castles is what lets the single undo below restore the whole
    // file.
    ASSERT_EQ(journal.entriesFor(save.path()).size(), 1U);
    session.undo({});
    EXPECT_EQ(save.read(), original) << "one undo takes back every castle";
}

TEST_F(CastlesTabTest, TheTimeAndStageApplyWithTheCastles) {
    tab.type({rowOf("Azuchi")}, "6");
    tab.typeTime("41");
    tab.typeStage("7");
    EXPECT_EQ(tab.timeText(), "41");
    ASSERT_EQ(tab.changes().size(), 3U);
    // The castles come first in the list of changes, then the time, then the stage, so the time is
    // at index 1.
    EXPECT_EQ(english(tab.changes()[1]), "game time: 3 → 41");
    ASSERT_EQ(tab.applyEdits(backups, quiet).result, ui::RosterTable::ApplyReport::Result::Written);
    EXPECT_EQ(save.read(), builder.buildChanged([](SaveBuilder& b) {
        b.castle("Azuchi").owner = 6;
        b.gameTime = 41;
        b.stageNumber = 7;
    }));
    session.undo({});
    EXPECT_EQ(save.read(), original);

    // The stage alone, typed back to the stored time: only the stage byte.
    tab.read(quiet);
    // 3 is the time the save already holds, so typing it makes no change; only the stage, from 1
    // to 2, is left to apply.
    tab.typeTime("3");
    tab.typeStage("2");
    ASSERT_EQ(tab.changes().size(), 1U);
    ASSERT_EQ(tab.applyEdits(backups, quiet).result, ui::RosterTable::ApplyReport::Result::Written);
    EXPECT_EQ(save.read(), builder.buildChanged([](SaveBuilder& b) { b.stageNumber = 2; }));
}

TEST_F(CastlesTabTest, RefusesWhatCannotBeWrittenWithNothingChanged) {
    struct Case {
        const char* label;
        // All typed into at once: with Odawara and Gifu together, Gifu's refusal must keep Odawara
        // unchanged too.
        std::vector<std::string> rows;
        std::string typed;
        std::string message;
    };
    const Case cases[] = {
        {"a castle not in the save",
         {"Odawara", "Gifu"},
         "2",
         "Gifu was not found in the save (its name is not in the castle section) and cannot be edited. No "
         "cell was changed."},
        {"other is shown, never written",
         {"Odawara"},
         "other",
         "Odawara: an owner is a clan of the list, 1 to 8 (type its number or pick it). Got \"other\". No "
         "cell was changed."},
        {"no owner", {"Odawara"}, "", "Got \"\"."},
        {"past the clans", {"Odawara"}, "9", "Got \"9\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<int> rows;
        rows.reserve(c.rows.size());
        for (const std::string& castle : c.rows) {
            rows.push_back(rowOf(castle));
        }
        try {
            tab.type(rows, c.typed);
            // Reached only when `type` accepted the text. The catch takes `CellRefused` alone, so
            // any other exception fails the test as well.
            ADD_FAILURE() << "typed";
        } catch (const ui::CellRefused& e) {
            EXPECT_NE(english(e.message()).find(c.message), std::string::npos) << english(e.message());
        }
        EXPECT_FALSE(tab.hasEdits());
    }
    EXPECT_FALSE(tab.editable(rowOf("Gifu")));
    // A stored owner of 200 does not lock the row: "other" cannot be typed, but a clan can replace
    // it.
    EXPECT_TRUE(tab.editable(rowOf("Kyoto")));
    // The time is a signed 16-bit value, so 40000 is past its limit of 32767. Stage 9 is one past
    // the last stage, 8.
    EXPECT_THROW(tab.typeTime("40000"), ui::CellRefused);
    EXPECT_THROW(tab.typeStage("9"), ui::CellRefused);
    EXPECT_FALSE(tab.hasEdits());

    // The save changed on disk since the read, or the main window opened another: nothing written.
    tab.type({rowOf("Odawara")}, "1");
    Bytes changed = original;
    // Flips one bit of the first byte, away from the owners and with the file size unchanged: a
    // difference anywhere in the file has to stop the apply.
    changed.front() ^= 1;
    save.write(changed);
    ui::RosterTable::ApplyReport report = tab.applyEdits(backups, quiet);
    EXPECT_EQ(report.result, ui::RosterTable::ApplyReport::Result::Refused);
    EXPECT_EQ(report.refusal.id, MessageId::TableChangedSinceRead);
    EXPECT_TRUE(tab.stale());
    // The first refusal found the change and marked the tab stale; from then on an apply is
    // refused for being stale, with a different message.
    EXPECT_EQ(tab.applyEdits(backups, quiet).refusal.id, MessageId::TableSaveChangedOnDisk);
    EXPECT_EQ(save.read(), changed);

    TempFile other{"other.sav"};
    builder.writeTo(other.path());
    session.open(other.path());
    // The tab keeps the rows of the first save after the session moves on. Odawara is still listed
    // but no longer editable, and an apply must write to neither save.
    EXPECT_TRUE(tab.showsOldSave());
    EXPECT_FALSE(tab.editable(rowOf("Odawara")));
    EXPECT_EQ(tab.applyEdits(backups, quiet).refusal.id, MessageId::TableOtherSaveOpen);
    EXPECT_EQ(save.read(), changed);
    // Refused applies leave no undo step behind.
    EXPECT_TRUE(journal.entriesFor(save.path()).empty());
}

}  // namespace
}  // namespace tv::test
