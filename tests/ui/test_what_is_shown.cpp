// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows is what an apply writes: whose record is shown, the stage as the save holds
// it, the search's finds one after the other, and what an apply changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/roster.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"
#include "ui/main_window.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::rosterRow;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

// Drives a real window model over a fake platform and a synthetic save in a temporary file, then
// compares what the controls show with what the file holds. A test first shapes the save through
// `builder`, then calls open(), which writes it out and opens it through the window's own button.
// Changes made to the builder after open() never reach the file. Later steps act through the
// controls, and the results are read from the controls, from the platform's recorded messages, or
// from the file's bytes at the positions kept in `layout`.
class WhatIsShown : public ::testing::Test {
protected:
    // The dialog's answer is queued before the click, because the click is what asks for a path.
    // The layout is kept so that tests can find a record's bytes later.
    void open() {
        layout = builder.writeTo(file.path());
        w.load();
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
    }
    void search(const std::string& text) {
        w.searchBox.setText(text);
        w.searchButton.click();
    }
    // Positions count from 1, so position 1 is index 0. The file is read afresh on each call, so
    // an apply's writes are seen, and a position past the end throws.
    std::uint8_t byteAt(FilePos pos) const { return file.read().at(static_cast<std::size_t>(pos - 1)); }

    // Declared before `w`, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    FakePlatform platform;
    MainWindow w{platform};
    SaveBuilder builder;
    SaveLayout layout;
    TempFile file;
};

TEST_F(WhatIsShown, ACaptainsRecordShowsUnderHisOwnNameAndIsTheOneWritten) {
    const RosterRow& sadaharu = rosterRow(Clan::Tavrin, 2);
    const RosterRow& captain = rosterRow(Clan::Tavrin, 5);
    builder.general(sadaharu.number).captainCount = 1;
    // Captains are stored by roster number; the first of the six slots is the one that captain
    // button 0 reads.
    builder.general(sadaharu.number).captainKeys = {captain.number, 0, 0, 0, 0, 0};
    builder.general(captain.number).leadership = 41;
    open();
    w.generalList.pick(1);
    ASSERT_EQ(w.generalList.text(), sadaharu.name);

    w.captainButtons(0).click();
    EXPECT_EQ(w.leadershipBox.text(), "41");
    // The captain was not picked from the list, so no entry is selected and his name shows as the
    // placeholder instead.
    EXPECT_EQ(w.generalList.listIndex(), -1);
    EXPECT_EQ(w.generalList.placeholder(), captain.name);
    EXPECT_EQ(w.portrait.listPicture(), captain.position);

    w.leadershipBox.setText("77");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, messages::kApplied);
    const auto leadership = [&](const RosterRow& row) {
        // Leadership is a single byte, 16 past the start of the general's troops.
        return byteAt(layout.generals.at(row.number).troopsPos + 16);
    };
    EXPECT_EQ(leadership(captain), 77);
    // Guards against the write landing in the general picked before the captain.
    EXPECT_NE(leadership(sadaharu), 77);
    EXPECT_EQ(w.generalList.placeholder(), captain.name) << "still named after the apply";

    w.generalList.pick(1);  // a pick restores the list's own view
    EXPECT_EQ(w.generalList.text(), sadaharu.name);
    EXPECT_EQ(w.generalList.placeholder(), "");
    EXPECT_EQ(w.portrait.listPicture(), sadaharu.position);
}

TEST_F(WhatIsShown, ACaptainOfAnotherClanShowsWithHisClansPortrait) {
    const RosterRow& sadaharu = rosterRow(Clan::Tavrin, 2);
    const RosterRow& captain = rosterRow(Clan::Hojo, 3);
    builder.general(sadaharu.number).captainCount = 1;
    builder.general(sadaharu.number).captainKeys = {captain.number, 0, 0, 0, 0, 0};
    builder.general(captain.number).name = "Nameless Ronin";
    open();
    w.generalList.pick(1);
    w.captainButtons(0).click();
    // His key is in the roster, so the roster's name stands, not the one his record stores.
    EXPECT_EQ(w.generalList.placeholder(), captain.name);
    // Unlike the Tavrin captain above, whose picture comes from the list, this one is loaded from
    // a file in the platform's folder.
    EXPECT_EQ(w.portrait.filePath(), platform.folder + "/Portrait/4_2.JPG");
}

TEST_F(WhatIsShown, TheStoredTimeAndStageShowAtOpen) {
    builder.gameTime = 17;
    builder.stageNumber = 5;
    open();
    EXPECT_EQ(w.timeBox.text(), "17");
    EXPECT_EQ(w.stageList.text(), "5");
    // Must hold before the next line dereferences the stage.
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WhatIsShown, ASaveWithoutAStageRecordOpensWithoutAWord) {
    builder.withStageRecord = false;
    builder.withAnchor = false;
    open();
    EXPECT_EQ(w.timeBox.text(), "");
    EXPECT_EQ(w.stageList.text(), "");
    // A missing stage is no error at open: its boxes stay empty and the path label still shows the
    // save as opened.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(w.savePathLabel.caption(), file.path());
}

TEST_F(WhatIsShown, TheSameSearchGoesOnToTheNextMatchInEitherCase) {
    open();
    search("uesugi k*");
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kenshin");
    search("uesugi k*");
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kagekatsu");
    // Drops earlier messages so that the count below covers the next search alone.
    platform.messages.clear();
    search("uesugi k*");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, messages::kNoFurtherMatch);
    // Once the matches run out, Apply is off, so no write can start from this state.
    EXPECT_FALSE(w.applyButton.enabled());
    search("uesugi k*");  // from the top again
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kenshin");
    search("Uesugi Kag*");  // a new text starts from the top
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kagekatsu");
}

TEST_F(WhatIsShown, TheExactCaseCheckKeepsLettersAsTyped) {
    open();
    // The check starts off, so this click turns exact case on; the lower-case text then finds
    // nothing.
    w.exactCaseCheck.click();
    platform.messages.clear();
    search("uesugi kenshin");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, messages::kNameNotFound);
    search("Uesugi Kenshin");
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kenshin");
}

// Counts are never negative when typed; one the game stored is shown and written back as it is.
TEST_F(WhatIsShown, ANegativeCountIsRefusedWhenTypedAndKeptWhenStored) {
    const RosterRow& sadaharu = rosterRow(Clan::Tavrin, 2);
    builder.general(sadaharu.number).men = -100;
    open();
    w.generalList.pick(1);
    EXPECT_EQ(w.menBox.text(), "-100");
    // The tooltip gives the range for typed values, even while the stored value shown lies outside
    // it.
    EXPECT_NE(w.menBox.look.toolTip.find("(0 to 32767)"), std::string::npos);

    // Edits another field, so the apply has something to write while the soldiers stay at their
    // stored -100.
    w.leadershipBox.setText("60");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, messages::kApplied);
    const auto men = [&] {
        const FilePos pos = layout.generals.at(sadaharu.number).troopsPos;
        // Low byte first: -100 is stored as 9C FF, which joins to 0xFF9C (65436), and the cast to
        // 16 signed bits makes it -100 again.
        return static_cast<std::int16_t>(byteAt(pos) | (byteAt(pos + 1) << 8));
    };
    EXPECT_EQ(men(), -100);

    w.menBox.setText("-1");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "soldiers must be a whole number from 0 to 32767.");
    w.menBox.setText("-100");  // the stored value again: no edit, written back as it is
    EXPECT_FALSE(w.menBox.marked());
    // A bad value in another field while the soldiers show -100: the refusal must name game time,
    // not soldiers.
    w.timeBox.setText("-5");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "game time must be a whole number from 0 to 32767.");
    EXPECT_EQ(men(), -100);
}

TEST_F(WhatIsShown, AnApplysDetailsListEachValueWrittenAndTheBackupOnce) {
    // A known old value, so that the details can be checked for "68 → 77".
    builder.general(rosterRow(Clan::Tavrin, 2).number).leadership = 68;
    open();
    w.generalList.pick(1);
    w.leadershipBox.setText("77");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, messages::kApplied);
    const std::string& first = platform.lastMessage().details;
    EXPECT_NE(first.find("leadership: 68 → 77"), std::string::npos) << first;
    EXPECT_NE(first.find("copied to "), std::string::npos) << first;

    w.leadershipBox.setText("78");
    w.applyButton.click();
    const std::string& second = platform.lastMessage().details;
    // The old value is now 77, not 68: the first apply's values became the ones later edits are
    // compared with.
    EXPECT_NE(second.find("leadership: 77 → 78"), std::string::npos) << second;
    EXPECT_EQ(second.find("copied to "), std::string::npos) << "one backup per save and run";
}

}  // namespace
}  // namespace tv::ui
