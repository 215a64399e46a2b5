// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the window: the save's bytes go back and the form shows what the save holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/journal.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "form/record_view.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

class WindowUndo : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        test::SaveBuilder builder;
        builder.castle("Odawara").owner = 4;
        // Every Tavrin general with a leadership of his own, so a read of the wrong one shows.
        for (const RosterRow& row : clanRoster(Clan::Tavrin)) {
            builder.general(row.number).leadership = static_cast<std::uint8_t>(20 + row.position);
        }
        original = builder.build(&layout);
        save.write(original);
        platform.dialogAnswers.emplace_back(save.path());
        w.openButton.click();
        w.generalList.pick(1);
        ASSERT_TRUE(w.applyButton.enabled());
        oldMen = w.menBox.text();
    }

    test::FakePlatform platform;
    MainWindow w{platform};
    test::TempFile save{"campaign.sav"};
    Bytes original;
    test::SaveLayout layout;
    std::string oldMen;
};

TEST_F(WindowUndo, UndoShowsTheOldValuesAndTheNextApplyKeepsThem) {
    w.menBox.setText("2500");
    const auto& castles = w.castleList.items();
    w.castleList.pick(
        static_cast<int>(std::find(castles.begin(), castles.end(), "Odawara") - castles.begin()));
    w.ownerList.setListIndex(0);  // 1 Tavrin
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    const Bytes applied = save.read();

    w.undoLastChange();
    EXPECT_EQ(platform.lastMessage().text, "Undone: Tavrin Sadaharu: men; castle Odawara");
    EXPECT_EQ(save.read(), original);
    EXPECT_EQ(w.menBox.text(), oldMen);
    EXPECT_EQ(w.ownerList.text(), "4 Hojo") << "the castle's owner as the save holds it again";
    EXPECT_FALSE(w.hasUnappliedEdits());

    // Nothing of the undone change comes back with the next apply.
    w.applyButton.click();
    EXPECT_EQ(save.read(), original);

    w.redoLastChange();
    EXPECT_EQ(save.read(), applied);
    EXPECT_EQ(w.menBox.text(), "2500");
    EXPECT_EQ(w.ownerList.text(), "1 Tavrin");
}

// The general shown came from a search: the same match is read again, not the first name found.
TEST_F(WindowUndo, AGeneralFoundBySearchIsReadAgain) {
    w.setOuterWidth(MainWindow::kFullOuterWidth);
    w.searchBox.setText("Tavrin*");
    w.searchButton.click();
    w.searchButton.click();  // the second match
    const std::string found = w.generalList.text();
    ASSERT_TRUE(w.applyButton.enabled());
    const std::string before = w.leadershipBox.text();
    w.leadershipBox.setText("99");
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "success");
    w.undoLastChange();
    EXPECT_EQ(save.read(), original);
    EXPECT_EQ(w.generalList.text(), found);
    EXPECT_EQ(w.leadershipBox.text(), before);
}

// No list names the general after a captain read or a search: the change names him all the same, by
// his record, and keeps his number.
TEST_F(WindowUndo, AChangeAfterACaptainReadOrASearchNamesHisGeneral) {
    constexpr std::uint8_t kYoshitaka = 124;
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"captain", [&] { readCaptain(w, 1); }},
        {"search",
         [&] {
             w.searchBox.setText("Tavrin Yoshi*");
             readSearchedGeneral(w);
         }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        test::SaveBuilder builder;
        builder.general(125).captainKeys = {kYoshitaka, 0, 0, 0, 0, 0};
        save.write(builder.build(&layout));
        platform.dialogAnswers.emplace_back(save.path());
        w.openButton.click();
        w.generalList.pick(1);
        read();
        ASSERT_EQ(w.session.record()->troopsPos, layout.generals.at(kYoshitaka).troopsPos);
        w.leadershipBox.setText("3");
        w.applyButton.click();
        ASSERT_EQ(platform.lastMessage().text, "success");

        const std::vector<JournalEntry> entries = Journal().entriesFor(save.path());
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().subjects.front().generalNumber, kYoshitaka);
        ASSERT_TRUE(w.session.nextUndo().has_value());
        EXPECT_EQ(english(*w.session.nextUndo()), "Tavrin Yoshitaka: leadership");
        w.undoLastChange();
        EXPECT_EQ(platform.lastMessage().text, "Undone: Tavrin Yoshitaka: leadership");
    }
}

TEST_F(WindowUndo, AnUndoOverTheGamesWriteIsRefusedNamingTheField) {
    w.menBox.setText("2500");
    w.applyButton.click();
    // The game writes its own count over the applied one.
    Bytes resaved = save.read();
    resaved[layout.generals.at(125).troopsPos - 1] = 0x01;
    save.write(resaved);
    w.undoLastChange();
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
    EXPECT_NE(platform.lastMessage().text.find("Tavrin Sadaharu: men"), std::string::npos)
        << platform.lastMessage().text;
    EXPECT_EQ(save.read(), resaved);
}

TEST_F(WindowUndo, TypedEditsAreAskedAboutBeforeAnUndoDropsThem) {
    w.menBox.setText("2500");
    w.applyButton.click();
    w.menBox.setText("2600");
    platform.editsAnswers.push_back(Platform::EditsChoice::Cancel);
    w.undoLastChange();
    EXPECT_EQ(platform.editsQuestions, 1);
    EXPECT_EQ(w.menBox.text(), "2600");
    EXPECT_NE(save.read(), original) << "undone although the player kept his edits";
}

}  // namespace
}  // namespace tv::ui
