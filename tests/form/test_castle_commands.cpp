// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "form/record_view.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

const std::string kNoMatch = "nomatch!\r\nplease assure for opening correct file.";
constexpr int kOther = 8;      // "other"
constexpr int kEmptyClan = 9;  // the empty entry

class CastleCommands : public ::testing::Test {
protected:
    CastleCommands() { window.load(); }

    void choose(const std::string& path) { window.openSave(path); }
    FilePos ownerPos() const { return window.session.castle() ? window.session.castle()->owner.pos : 0; }
    void pick(const std::string& name) {
        const auto& items = window.castleList.items();
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        window.castleList.pick(static_cast<int>(it - items.begin()));  // as the player chooses it
    }

    FakePlatform platform;
    MainWindow window{platform};
};

TEST_F(CastleCommands, ShowsTheOwnerByteInClan) {
    struct Case {
        int owner;
        int clanIndex;
    };
    const Case cases[] = {{1, 0}, {4, 3}, {8, 7}, {0, -1}, {9, kOther}, {255, kOther}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        SaveBuilder builder;
        builder.castle("Kyoto").owner = static_cast<std::uint8_t>(c.owner);
        TempFile file;
        const SaveLayout layout = builder.writeTo(file.path());
        choose(file.path());
        window.ownerList.setListIndex(2);

        pick("Kyoto");

        EXPECT_EQ(window.ownerList.listIndex(), c.clanIndex);
        EXPECT_EQ(window.session.castleBase().pos, layout.castleBase);
        EXPECT_EQ(ownerPos(), layout.castleOwnerPos.at("Kyoto"));
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(file.read(), builder.build());  // a lookup only reads
    }
}

// The castle base is searched once per content: a second lookup in the same save starts from it,
// one in rewritten content (the game saved with more bytes in front) searches it again.
TEST_F(CastleCommands, SearchesTheMarkerOncePerContent) {
    SaveBuilder builder;
    builder.castle("Takato").owner = 2;
    builder.castle("Azuchi").owner = 5;
    builder.beforeCastles = std::string(200000, 'q');
    TempFile file;
    const SaveLayout layout = builder.writeTo(file.path());
    choose(file.path());
    pick("Takato");
    ASSERT_EQ(window.session.castleBase().pos, layout.castleBase);
    const long long yieldsWithMarkerSearch = platform.yieldCount;

    platform.yieldCount = 0;
    pick("Azuchi");
    EXPECT_EQ(window.ownerList.listIndex(), 4);
    EXPECT_LT(platform.yieldCount, yieldsWithMarkerSearch / 2) << "the marker was searched again";
    EXPECT_EQ(ownerPos(), layout.castleOwnerPos.at("Azuchi"));

    SaveBuilder shifted = builder;
    shifted.beforeCastles = std::string(200300, 'q');
    const SaveLayout shiftedLayout = shifted.writeTo(file.path());
    pick("Azuchi");
    EXPECT_EQ(window.session.castleBase().pos, shiftedLayout.castleBase);
    EXPECT_EQ(ownerPos(), shiftedLayout.castleOwnerPos.at("Azuchi"));

    // Another save: nothing learned from the last one is kept.
    choose(file.path());
    EXPECT_EQ(window.session.castleBase().pos, 0);
    EXPECT_EQ(window.ownerList.listIndex(), kEmptyClan);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CastleCommands, EmptyCastleEntryClearsClanWithoutOpeningTheFile) {
    choose("/nonexistent/folder/none.sav");
    window.ownerList.setListIndex(3);
    window.castleList.setListIndex(window.castleList.count() - 1);
    EXPECT_EQ(window.ownerList.listIndex(), kEmptyClan);
    EXPECT_TRUE(platform.messages.empty());
}

// The castle goes back to its empty entry, so no apply can write an owner under its name.
TEST_F(CastleCommands, NotFoundTellsOnceDisablesApplyAndShowsNoCastle) {
    struct Case {
        const char* label;
        bool withMarker;
        int cutAfterName;  // 0: no cut
    };
    const Case cases[] = {
        {"no castle marker", false, 0},
        {"end of file in the name search", true, 2},
        {"end of file in the tag search", true, 5 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveBuilder builder;
        builder.withCastleMarker = c.withMarker;
        if (c.cutAfterName != 0) {
            SaveLayout full;
            builder.build(&full);
            builder.truncateTo = full.castleNameStart.at("Kyoto") + c.cutAfterName;
        }
        TempFile file;
        builder.writeTo(file.path());
        const std::vector<std::uint8_t> before = file.read();
        choose(file.path());
        window.applyButton.setEnabled(true);
        window.ownerList.setListIndex(2);
        platform.messages.clear();

        pick("Kyoto");

        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, kNoMatch);
        EXPECT_EQ(platform.messages[0].icon, Platform::MessageIcon::None);
        EXPECT_FALSE(window.applyButton.enabled());
        EXPECT_EQ(window.castleList.text(), "");
        EXPECT_EQ(window.ownerList.text(), "");
        EXPECT_FALSE(window.session.castle());
        EXPECT_EQ(file.read(), before);
        EXPECT_FALSE(window.session.busy());
    }
}

TEST_F(CastleCommands, ReportsAMissingOrUnchosenFileAndStaysUsable) {
    TempFile missing("missing.sav");
    struct Case {
        const char* label;
        std::string path;
        std::string expectedText;  // empty: the text names the path
    };
    const Case cases[] = {
        {"no file chosen", "", "Please open a save file first."},
        {"file missing", missing.path(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        choose(c.path);
        window.applyButton.setEnabled(true);
        platform.messages.clear();

        pick("Osaka");

        ASSERT_EQ(platform.messages.size(), 1u);
        const auto& message = platform.messages[0];
        if (c.expectedText.empty()) {
            EXPECT_NE(message.text.find(c.path), std::string::npos) << message.text;
        } else {
            EXPECT_EQ(message.text, c.expectedText);
        }
        EXPECT_EQ(message.icon, Platform::MessageIcon::Exclamation);
        EXPECT_TRUE(window.applyButton.enabled());
        EXPECT_FALSE(window.session.castle());
        EXPECT_FALSE(window.session.busy());
    }
    // A lookup after the failures works.
    SaveBuilder builder;
    builder.castle("Osaka").owner = 6;
    TempFile file;
    builder.writeTo(file.path());
    choose(file.path());
    pick("Osaka");
    EXPECT_EQ(window.ownerList.listIndex(), 5);
}

TEST_F(CastleCommands, IgnoresACastlePickWhileALookupRuns) {
    SaveBuilder builder;
    builder.castle("Sunpu").owner = 3;
    // A long stretch before the castles, so that the marker search lets the window breathe.
    builder.beforeCastles = std::string(200000, 'q');
    TempFile file;
    builder.writeTo(file.path());
    choose(file.path());

    pick("Sunpu");
    const long long yieldsOfOneLookup = platform.yieldCount;
    ASSERT_GT(yieldsOfOneLookup, 0);

    // The same lookup again from a fresh base, with a pick of another castle during its first yield.
    choose(file.path());
    platform.yieldCount = 0;
    bool nestedPick = false;
    bool busyDuringScan = false;
    platform.onYield = [&] {
        busyDuringScan = window.session.busy();
        if (!nestedPick) {
            nestedPick = true;
            pick("Warrior");
        }
    };
    pick("Sunpu");
    // The window would have re-entered the engine with a second scan and its own yields.
    EXPECT_TRUE(busyDuringScan);
    EXPECT_EQ(platform.yieldCount, yieldsOfOneLookup);
    EXPECT_EQ(window.ownerList.listIndex(), 2);
    EXPECT_EQ(window.castleList.text(), "Sunpu");
    EXPECT_FALSE(window.session.busy());
}

TEST_F(CastleCommands, ShowStageFillsTimeAndCampaignNumber) {
    struct Case {
        const char* text;
        int index;
        std::int16_t time;
        std::uint8_t number;
    };
    const Case cases[] = {
        {"3", 0, 3, 1},
        {"-32768", 7, -32768, 8},
        {"0", -1, 0, 0},
        {"1575", 8, 1575, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        showStage(window, c.time, c.number);
        EXPECT_EQ(window.timeBox.text(), c.text);
        EXPECT_EQ(window.stageList.listIndex(), c.index);
    }
    EXPECT_EQ(window.stageList.text(), "");  // 9 shows the empty entry
    // A stage the list has no entry for shows none, and the tip says what the save holds.
    showStage(window, 5, 10);
    EXPECT_EQ(window.stageList.listIndex(), -1);
    EXPECT_EQ(english(window.stageList.note()), "stored stage 10: not one of the campaign's stages");
}

// With no general read, apply is on as soon as a castle hand-over or a time or stage edit is pending,
// and writes just those: the owner byte alone, or the stage's fields alone.
TEST_F(CastleCommands, AppliesACastleOrTheStageWithNoGeneralRead) {
    struct Case {
        const char* label;
        std::function<void(MainWindow&)> edit;
        std::function<void(SaveBuilder&)> written;
    };
    const Case cases[] = {
        {"a castle handed over",
         [this](MainWindow& w) {
             pick("Odawara");
             w.ownerList.setListIndex(0);  // "1 Tavrin"
         },
         [](SaveBuilder& b) { b.castle("Odawara").owner = 1; }},
        {"the time alone", [](MainWindow& w) { w.timeBox.setText("27"); },
         [](SaveBuilder& b) { b.gameTime = 27; }},
        {"the stage alone", [](MainWindow& w) { w.stageList.setListIndex(6); },
         [](SaveBuilder& b) { b.stageNumber = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveBuilder builder;
        TempFile file;
        builder.writeTo(file.path());
        const std::vector<std::uint8_t> original = file.read();
        choose(file.path());
        pick("Odawara");  // a castle only looked at is no hand-over
        EXPECT_FALSE(window.applyButton.enabled());
        pick("");

        c.edit(window);
        ASSERT_TRUE(window.applyButton.enabled());
        platform.messages.clear();
        window.applyButton.click();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_NE(platform.messages[0].text.find("success"), std::string::npos) << platform.messages[0].text;
        EXPECT_EQ(file.read(), builder.buildChanged(c.written));
        EXPECT_FALSE(window.applyButton.enabled()) << "nothing is left to apply";

        ASSERT_TRUE(window.session.nextUndo().has_value());
        window.session.undo({});
        EXPECT_EQ(file.read(), original);
    }
}

}  // namespace
}  // namespace tv::ui
