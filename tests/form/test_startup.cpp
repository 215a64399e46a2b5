// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/roster.h"
#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

// Checks what the window shows and holds right after load(), and again once a save is opened. The
// fixture builds a real MainWindow on a FakePlatform, whose recorded messages and opened saves the
// tests read afterwards. It does not call load() itself, so a test can first plant stale state or
// attach handlers and then watch load() deal with them. Tests about opening a save call load()
// first, then go through openSave() or openGivenSave().
class Startup : public ::testing::Test {
protected:
    // The order here is the order of the expected counts in the first test, so the two must change
    // together.
    std::vector<ComboBox*> lists() {
        return {&window.generalList, &window.rivalList,  &window.armyTypeList,
                &window.stageList,   &window.castleList, &window.ownerList};
    }

    test::FakePlatform platform;
    MainWindow window{platform};
};

// Expected contents of a general list: the clan's names in roster order, then one empty string for
// the closing empty entry.
std::vector<std::string> rosterNames(Clan clan) {
    std::vector<std::string> names;
    for (const RosterRow& row : clanRoster(clan)) {
        names.emplace_back(row.name);
    }
    names.emplace_back();
    return names;
}

TEST_F(Startup, FillsEveryListEndingInAnEmptyEntryWithNoneSelected) {
    int selections = 0;
    for (ComboBox* list : lists()) {
        // Attached before load(), so a selection event raised while the lists are being filled
        // would be counted too.
        list->onSelect = [&] { ++selections; };
    }

    window.load();

    EXPECT_EQ(window.generalList.items(), rosterNames(Clan::Tavrin));
    EXPECT_EQ(window.rivalList.items(), rosterNames(Clan::Uesugi));
    EXPECT_EQ(window.armyTypeList.items(),
              (std::vector<std::string>{"0-sword", "1-cavalry", "2-bow", "3-spear", "4-musket", ""}));
    EXPECT_EQ(window.ownerList.items(),
              (std::vector<std::string>{"1 Tavrin", "2 Uesugi", "3 Imagawa", "4 Hojo", "5 Oda", "6 Tokugawa",
                                        "7 Mouri", "8 Murakami", "other", ""}));
    EXPECT_EQ(window.castleList.items().front(), "Totsusaka");
    EXPECT_EQ(window.castleList.items()[19], "Warrior");
    EXPECT_EQ(window.stageList.items()[7], "8");

    // Each count includes the closing empty entry: five army types and "" make 6, nine owners and
    // "" make 10.
    const int counts[] = {31, 15, 6, 9, 21, 10};
    for (std::size_t i = 0; i < lists().size(); ++i) {
        const ComboBox& list = *lists()[i];
        SCOPED_TRACE(list.name());
        EXPECT_EQ(list.count(), counts[i]);
        EXPECT_EQ(list.items().back(), "");
        // Index -1 means nothing is selected. Selecting the empty entry would also give an empty
        // text, so the text check alone could not tell the two apart.
        EXPECT_EQ(list.listIndex(), -1);
        EXPECT_EQ(list.text(), "");
    }
    EXPECT_EQ(selections, 0);
}

TEST_F(Startup, ResetsStateAndOpensHalfWideWithTheGuideHidden) {
    window.state = {};
    // The path and the flags are set to values load() must clear; with untouched defaults the
    // checks below would pass even if it reset nothing.
    window.session.open("/saves/a.sav");
    window.state.clanButton = 4;
    window.state.guideShown = true;
    window.state.bioShown = true;

    window.load();

    const WindowState& s = window.state;
    EXPECT_EQ(window.session.path(), "");
    EXPECT_EQ(s.clanButton, 0);
    EXPECT_FALSE(s.guideShown);
    EXPECT_FALSE(s.bioShown);
    EXPECT_FALSE(window.guideBox.visible());
    EXPECT_EQ(window.outerWidth(), MainWindow::kHalfOuterWidth);
    EXPECT_EQ(window.portrait.listPicture(), 31);
    EXPECT_TRUE(platform.calls.empty());

    // The start state of the selection controls.
    EXPECT_TRUE(window.generalList.visible());
    EXPECT_FALSE(window.generalList.enabled());
    EXPECT_FALSE(window.otherClansCheck.enabled());
    EXPECT_FALSE(window.applyButton.enabled());
    EXPECT_FALSE(window.bioButton.enabled());
    EXPECT_FALSE(window.rivalList.visible());
    EXPECT_FALSE(window.clanFrame.visible());
    EXPECT_FALSE(window.joinCheck.visible());
    EXPECT_FALSE(window.biographyBox.visible());
    EXPECT_EQ(window.savePathLabel.caption(), "");
}

TEST_F(Startup, WritesTheGuideWithPiecesRunTogetherWhereJoined) {
    window.load();
    const std::string& text = window.guideBox.text();

    // rfind with start position 0 can only match at the very beginning, so this is a starts-with
    // test.
    EXPECT_EQ(text.rfind("               The Guide\r\n1.First,open a sav file,", 0), 0u) << text;
    // Each fragment spans a place where pieces meet, so an extra space or line end there makes the
    // search fail.
    const char* joins[] = {
        "belong to the general.In fact,the remain",
        "if you make those numbers more thanforty.So you can make a big army once for all.\r\n3.Another,",
        "If you assign a birth year,for example 1521,",
        "or maybe needsthe modification of current game time,so try.\r\n\r\nNotes:Not all slot",
        "if you dont wanna mods some slot.\r\n",
    };
    for (const char* join : joins) {
        EXPECT_NE(text.find(join), std::string::npos) << join;
    }
    // Adding 2 steps over "\r\n", so the first "2.Now" must open a line. If it were missing, npos
    // + 2 would wrap to 1 and still not equal npos.
    EXPECT_EQ(text.find("\r\n2.Now") + 2, text.find("2.Now"));
    // The first line end after "2.Now" is the one before "3.Another", so the second item stays on
    // a single line.
    EXPECT_EQ(text.find("\r\n", text.find("2.Now")), text.find("\r\n3.Another"));
    EXPECT_NE(text.substr(text.rfind("\r\n")).find("Tavrin"), std::string::npos);
    EXPECT_NE(text.back(), '\n');
}

TEST_F(Startup, RunsTheLoadedEventAsItsLastStep) {
    std::string guideAtLoaded;
    int loaded = 0;
    window.onLoaded = [&] {
        ++loaded;
        // The text is copied inside the handler; matching it with the final text shows the guide
        // was already complete when the event ran.
        guideAtLoaded = window.guideBox.text();
    };
    window.load();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(guideAtLoaded, window.guideBox.text());
    EXPECT_NE(guideAtLoaded, "guide\r\n");
}

TEST_F(Startup, NewFileEmptiesTheCastleHandOver) {
    window.load();
    std::vector<std::string> handled;
    window.castleList.onSelect = [&] { handled.push_back("castle '" + window.castleList.text() + "'"); };
    window.ownerList.onSelect = [&] { handled.push_back("clan '" + window.ownerList.text() + "'"); };
    // Both lists are moved to real entries so that the reset has something to undo, and the events
    // this raises are then dropped from the log.
    window.castleList.setListIndex(3);
    window.ownerList.setListIndex(1);
    handled.clear();

    window.openSave("/saves/b.sav");

    EXPECT_EQ(window.savePathLabel.caption(), "/saves/b.sav");
    EXPECT_EQ(window.session.path(), "/saves/b.sav");
    // Castle comes before clan, and each handler already reads an empty text when it runs.
    EXPECT_EQ(handled, (std::vector<std::string>{"castle ''", "clan ''"}));
    // With 21 castle entries and 10 owner entries, 20 and 9 are the closing empty ones, not the
    // unselected -1.
    EXPECT_EQ(window.castleList.listIndex(), 20);
    EXPECT_EQ(window.ownerList.listIndex(), 9);
}

TEST_F(Startup, NewFileLeavesCastleAndClanOnTheirEmptyEntries) {
    window.load();
    window.openSave("/saves/a.sav");
    EXPECT_EQ(window.castleList.listIndex(), 20);
    EXPECT_EQ(window.ownerList.listIndex(), 9);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Startup, ASaveGivenFromOutsideOpensAsTheDialogsChoiceDoes) {
    test::TempFile file;
    test::SaveBuilder builder;
    builder.stageNumber = 5;
    builder.writeTo(file.path());
    window.load();

    EXPECT_TRUE(window.openGivenSave(file.path()));

    EXPECT_EQ(window.session.path(), file.path());
    EXPECT_EQ(window.savePathLabel.caption(), file.path());
    EXPECT_EQ(window.stageList.text(), "5");
    EXPECT_TRUE(window.generalList.enabled());
    EXPECT_EQ(platform.openedSaves, std::vector<std::string>{file.path()});
    // A cancelled dialog afterwards answers the save given, which stays open.
    window.openButton.click();
    EXPECT_EQ(window.session.path(), file.path());
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace tv::ui
