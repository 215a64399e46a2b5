// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows is what an apply writes: whose record is shown, the stage as the save holds
// it, the search's finds one after the other, and what an apply changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/message.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"

namespace tv::ui {
namespace {

using test::BuiltGeneral;
using test::FakePlatform;
using test::numberOf;
using test::rosterRow;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;

// Drives the main window through a fake platform and checks both what its controls show and what
// lands in the save's bytes. The fixture's cases arrange the builder first and then call open(),
// which writes the save and opens it through the file dialog; a change to the builder after that
// no longer reaches the file. The layout returned by the write tells where records lie, so a test
// can compare a box with the bytes behind it. The table-driven tests build a new platform, window
// and save for each row, so nothing one row does can colour the next.
class WhatIsShown : public ::testing::Test {
protected:
    void open() {
        layout = builder.writeTo(file.path());
        w.load();
        // The path is queued before the click, because the click is what asks the dialog for it.
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
    }
    void search(const std::string& text) {
        w.searchBox.setText(text);
        w.searchButton.click();
    }
    // Positions in the layout count from 1, so position 1 is index 0 of the bytes read. The file
    // is read anew on each call and so shows the latest apply. A position of 0 or one past the end
    // makes at() throw instead of reading a wrong byte.
    std::uint8_t byteAt(FilePos pos) const { return file.read().at(static_cast<std::size_t>(pos - 1)); }

    FakePlatform platform;
    // The window works on the platform above it, so the platform has to be declared first: members
    // are built in this order and destroyed in the reverse one.
    MainWindow w{platform};
    SaveBuilder builder;
    SaveLayout layout;
    TempFile file;
};

TEST_F(WhatIsShown, ACaptainsRecordShowsUnderHisOwnNameAndIsTheOneWritten) {
    const RosterRow& sadaharu = rosterRow(Clan::Tavrin, 2);
    const RosterRow& captain = rosterRow(Clan::Tavrin, 5);
    builder.general(sadaharu.number).captainCount = 1;
    builder.general(sadaharu.number).captainKeys = {captain.number, 0, 0, 0, 0, 0};
    builder.general(captain.number).leadership = 41;
    open();
    // List entries count from 0 and roster rows from 1, so entry 1 is row 2.
    w.generalList.pick(1);
    ASSERT_EQ(w.generalList.text(), sadaharu.name);

    w.captainButtons(0).click();
    EXPECT_EQ(w.leadershipBox.text(), "41");
    // The captain is of the clan listed, yet no entry is selected for him: his name stands in the
    // list's placeholder instead.
    EXPECT_EQ(w.generalList.listIndex(), -1);
    EXPECT_EQ(w.generalList.placeholder(), captain.name);
    EXPECT_EQ(w.portrait.listPicture(), captain.position);

    w.leadershipBox.setText("77");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    // The leadership byte lies 16 past the start of the troops block. With troopsPos at 1000 it is
    // position 1016, which byteAt reads at index 1015.
    const auto leadership = [&](const RosterRow& row) {
        return byteAt(layout.generals.at(row.number).troopsPos + 16);
    };
    EXPECT_EQ(leadership(captain), 77);
    // The list was last picked at this general, so an apply that followed the pick and not the
    // record shown would put the 77 here.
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
    // The captain of the same clan was checked by his picture in the list; one from another clan
    // is checked by the path of a picture file under the platform's folder.
    EXPECT_EQ(w.portrait.filePath(), platform.folder + "/Portrait/4_2.JPG");
}

TEST_F(WhatIsShown, TheStoredTimeAndStageShowAtOpen) {
    builder.gameTime = 17;
    builder.stageNumber = 5;
    open();
    EXPECT_EQ(w.timeBox.text(), "17");
    EXPECT_EQ(w.stageList.text(), "5");
    // An ASSERT, because the next line dereferences the stage.
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(WhatIsShown, ASaveWithoutAStageRecordOpensWithoutAWord) {
    // The castle markers stay in the file, and they are enough to keep the open silent. Without
    // them as well, the warning tested in OpenWarning would come.
    builder.withStageRecord = false;
    builder.withAnchor = false;
    open();
    EXPECT_EQ(w.timeBox.text(), "");
    EXPECT_EQ(w.stageList.text(), "");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(w.savePathLabel.caption(), file.path());
}

TEST_F(WhatIsShown, TheSameSearchGoesOnToTheNextMatchInEitherCase) {
    open();
    search("uesugi k*");
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kenshin");
    search("uesugi k*");
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kagekatsu");
    // Cleared so that the count below covers this search alone.
    platform.messages.clear();
    search("uesugi k*");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::NoFurtherMatch));
    // A search that runs out leaves no general shown, so there is nothing to apply.
    EXPECT_FALSE(w.applyButton.enabled());
    search("uesugi k*");  // from the top again
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kenshin");
    search("Uesugi Kag*");  // a new text starts from the top
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kagekatsu");
}

TEST_F(WhatIsShown, TheExactCaseCheckKeepsLettersAsTyped) {
    open();
    // The check starts off, as the lower-case searches of the test before rely on; this click
    // turns it on.
    w.exactCaseCheck.click();
    platform.messages.clear();
    search("uesugi kenshin");
    ASSERT_EQ(platform.messages.size(), 1u);
    // A text that matches nobody from the start gets this message; NoFurtherMatch is for a
    // repeated search that has run past its last find.
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::NameNotFound));
    search("Uesugi Kenshin");
    EXPECT_EQ(w.generalList.placeholder(), "Uesugi Kenshin");
}

// A value typed must lie in the field's range (counts from 0, a birth year from 1); one the game stored
// outside it is shown and written back as it is, unless typed over.
TEST(StoredOutsideTheRange, ShowsAndGoesBackAsItIsUnlessTypedOver) {
    struct Case {
        FieldId field;
        // A pointer to member, so that one loop can store into either field.
        std::int16_t BuiltGeneral::*stored;
        std::int16_t value;
        std::string tip;      // the range the box's tip tells
        std::string refused;  // typed, and refused
        std::string message;
        std::string lowest;  // typed, and written
    };
    const std::string menRange = "soldiers must be a whole number from 0 to 32767.";
    const std::string yearRange = "birth year must be a whole number from 1 to 32767.";
    // The refused text and the lowest one are neighbours where possible: -1 and 0 for men, 0 and 1
    // for the birth year. The middle row stores 0 itself, so it has to refuse -1 instead: typing 0
    // there would be the stored value again, which is no edit.
    const std::vector<Case> cases{
        {FieldId::Men, &BuiltGeneral::men, -100, "(0 to 32767)", "-1", menRange, "0"},
        {FieldId::BirthYear, &BuiltGeneral::birthYear, 0, "(1 to 32767)", "-1", yearRange, "1"},
        {FieldId::BirthYear, &BuiltGeneral::birthYear, -5, "(1 to 32767)", "0", yearRange, "1"},
    };
    const RosterRow& sadaharu = rosterRow(Clan::Tavrin, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fieldEntry(c.field).name) + " stored as " + std::to_string(c.value));
        FakePlatform platform;
        MainWindow w{platform};
        w.load();
        SaveBuilder builder;
        // The member access c.stored binds tighter than .*, so this sets the field c.stored points
        // at in the general's record.
        builder.general(sadaharu.number).*c.stored = c.value;
        TempFile file;
        const SaveLayout layout = builder.writeTo(file.path());
        w.openGivenSave(file.path());
        w.generalList.pick(1);
        TextBox& box = *w.boxFor(c.field);
        EXPECT_EQ(box.text(), std::to_string(c.value));
        EXPECT_NE(english(box.look.toolTip).find(c.tip), std::string::npos) << english(box.look.toolTip);
        // Reads the field as the file holds it now, low byte first. The field's offset counts from
        // troopsPos, which itself counts from 1. For -100 the bytes are 156 and 255: 156 + 255 *
        // 256 is 65436, which as a signed 16-bit number is -100 again.
        const auto stored = [&] {
            const std::vector<std::uint8_t> bytes = file.read();
            const std::size_t at = static_cast<std::size_t>(layout.generals.at(sadaharu.number).troopsPos) -
                                   1 + static_cast<std::size_t>(fieldEntry(c.field).offset);
            return static_cast<std::int16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
        };

        // Another field is edited, so the apply goes through while the value outside the range
        // stays untouched. It must neither be refused nor be pulled into the range.
        w.leadershipBox.setText("60");
        w.applyButton.click();
        EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
        EXPECT_EQ(stored(), c.value);

        box.setText(c.refused);
        w.applyButton.click();
        EXPECT_EQ(platform.lastMessage().text, c.message);
        box.setText(std::to_string(c.value));  // the stored value again: no edit
        EXPECT_FALSE(box.marked());
        // Kept to be put back below, since a refused time would stop the last apply too.
        const std::string time = w.timeBox.text();
        w.timeBox.setText("-5");
        w.applyButton.click();
        // The box holds its value outside the range again, yet the refusal names the game time:
        // the stored value is no longer what stops the apply.
        EXPECT_EQ(platform.lastMessage().text, "game time must be a whole number from 0 to 32767.");
        EXPECT_EQ(stored(), c.value);

        w.timeBox.setText(time);
        box.setText(c.lowest);
        w.applyButton.click();
        EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
        EXPECT_EQ(stored(), std::stoi(c.lowest));
    }
}

// A file in which the open finds neither a castle marker nor the stage record is opened all the same
// (a damaged save is worth looking at), with a warning; a save with either opens without a word.
TEST(OpenWarning, ComesForAFileWithNeitherCastlesNorAStageRecord) {
    // Turns a change to the builder into a function that writes the save. The inner lambda copies
    // arrange, because the parameter is gone by the time the loop calls it.
    const auto built = [](const std::function<void(SaveBuilder&)>& arrange) {
        return [arrange](const TempFile& file) {
            SaveBuilder builder;
            arrange(builder);
            builder.writeTo(file.path());
        };
    };
    std::vector<std::uint8_t> noise(4096);
    // The fixed seed gives the same bytes on every run, so the result for this row cannot change
    // by chance.
    std::mt19937 random(7);
    std::generate(noise.begin(), noise.end(), [&] { return static_cast<std::uint8_t>(random()); });
    struct Case {
        const char* label;
        std::function<void(const TempFile&)> write;  // empty: no file
        bool warned;
    };
    // A row is warned about only when the file exists and neither a castle marker nor the stage
    // record is found in it; either one alone keeps the open silent.
    const std::vector<Case> cases{
        {"a save", built([](SaveBuilder&) {}), false},
        {"castles without a stage record", built([](SaveBuilder& b) {
             b.withAnchor = false;
             b.withStageRecord = false;
         }),
         false},
        {"a stage record without castle markers", built([](SaveBuilder& b) { b.withCastleMarker = false; }),
         false},
        // The stage search stops at the battle marker; the castle markers behind it still count.
        {"castles behind a battle marker", built([](SaveBuilder& b) { b.beforeCastles = "CBattle"; }), false},
        {"generals only", built([](SaveBuilder& b) {
             b.withCastleMarker = false;
             // Against the row that lacks only castle markers, dropping the anchor is the one
             // difference, and it brings the warning.
             b.withAnchor = false;
         }),
         true},
        {"random bytes", [&noise](const TempFile& f) { f.write(noise); }, true},
        {"an empty file", [](const TempFile& f) { f.write({}); }, true},
        {"no such file", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakePlatform platform;
        MainWindow w{platform};
        w.load();
        const TempFile file{"campaign.sav"};
        // The row without a writer leaves the path with no file behind it. Calling an empty
        // std::function would throw.
        if (c.write) {
            c.write(file);
        }
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
        const std::string warning = "campaign.sav does not look like a save of the game.";
        // Looked up by its text, so that a row without this warning may still bring some other
        // message.
        const auto warned = std::find_if(platform.messages.begin(), platform.messages.end(),
                                         [&](const FakePlatform::Message& m) { return m.text == warning; });
        EXPECT_EQ(warned != platform.messages.end(), c.warned);
        // The second condition keeps the end iterator from being dereferenced when the check above
        // has already failed.
        if (c.warned && warned != platform.messages.end()) {
            EXPECT_EQ(warned->icon, Platform::MessageIcon::Exclamation);
            EXPECT_EQ(platform.messages.size(), 1U);
        }
        EXPECT_EQ(w.session.path(), file.path()) << "opened all the same";
        EXPECT_EQ(w.savePathLabel.caption(), file.path());
        EXPECT_TRUE(w.generalList.enabled());
    }
}

// The captain buttons read the captains of the general shown: before any general is read, and once
// none is shown, they are off and the captain count says nothing.
TEST(CaptainButtons, ServeOnlyWhileAGeneralIsShown) {
    const RosterRow& sadaharu = rosterRow(Clan::Tavrin, 2);
    // His record is taken out of the save below, while the list still has his entry.
    const RosterRow& missing = rosterRow(Clan::Tavrin, 3);  // list entry 2
    struct Case {
        const char* label;
        // Takes the window from a general shown to none shown. The platform and the file serve the
        // row that opens a save through the dialog.
        std::function<void(MainWindow&, FakePlatform&, const TempFile&)> leave;
    };
    const std::vector<Case> cases{
        {"another save opened",
         [](MainWindow& w, FakePlatform& p, const TempFile& file) {
             p.dialogAnswers.emplace_back(file.path());
             w.openButton.click();
         }},
        {"Other checked", [](MainWindow& w, FakePlatform&, const TempFile&) { w.otherClansCheck.click(); }},
        {"the list's empty entry",
         [](MainWindow& w, FakePlatform&, const TempFile&) {
             // The empty entry is the last one, so its index is the item count less one.
             w.generalList.pick(static_cast<int>(w.generalList.items().size()) - 1);
         }},
        {"a general not in the save",
         [](MainWindow& w, FakePlatform&, const TempFile&) { w.generalList.pick(2); }},
        {"a search that finds nobody",
         [](MainWindow& w, FakePlatform&, const TempFile&) {
             w.searchBox.setText("Nobody*");
             w.searchButton.click();
         }},
    };
    // Puts the count's caption and the state of each button into one text, so a single comparison
    // covers both: "3:111" is three captains with all buttons on, ":000" an empty caption with all
    // off.
    const auto captainsOffered = [](const MainWindow& w) {
        std::string offered = w.captainCountLabel.caption() + ":";
        for (const auto& [i, button] : w.captainButtons.members()) {
            offered += button->enabled() ? "1" : "0";
        }
        return offered;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakePlatform platform;
        MainWindow w{platform};
        w.load();
        EXPECT_EQ(captainsOffered(w), ":000") << "at start";
        SaveBuilder builder;
        builder.general(sadaharu.number).captainCount = 3;
        // The captains' keys stand at places 0, 2 and 4, with 0 between them.
        builder.general(sadaharu.number).captainKeys = {
            numberOf(Clan::Tavrin, 4), 0, numberOf(Clan::Tavrin, 5), 0, numberOf(Clan::Tavrin, 6), 0};
        std::erase(builder.order, missing.number);
        const TempFile file;
        builder.writeTo(file.path());
        w.openGivenSave(file.path());
        EXPECT_EQ(captainsOffered(w), ":000") << "a save open, no general read";
        // A click on a button that is off must do nothing, not even bring a message. The text
        // after << is evaluated only on failure, so lastMessage() is not asked while there is
        // none.
        w.captainButtons(0).click();
        EXPECT_TRUE(platform.messages.empty()) << platform.lastMessage().text;

        w.generalList.pick(1);
        // Without this state the step below would prove nothing, since ":000" would hold before it
        // as well.
        ASSERT_EQ(captainsOffered(w), "3:111");
        c.leave(w, platform, file);
        EXPECT_EQ(captainsOffered(w), ":000");
    }
}

TEST_F(WhatIsShown, AnApplysDetailsListEachValueWrittenAndTheBackupOnce) {
    // A known starting value, so the details can be checked for the old number as well as the new.
    builder.general(rosterRow(Clan::Tavrin, 2).number).leadership = 68;
    open();
    w.generalList.pick(1);
    w.leadershipBox.setText("77");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    const std::string& first = platform.lastMessage().details;
    EXPECT_NE(first.find("leadership: 68 → 77"), std::string::npos) << first;
    EXPECT_NE(first.find("copied to "), std::string::npos) << first;

    w.leadershipBox.setText("78");
    w.applyButton.click();
    const std::string& second = platform.lastMessage().details;
    // The old value is now 77 and not 68: the first apply made its own number the stored one.
    EXPECT_NE(second.find("leadership: 77 → 78"), std::string::npos) << second;
    EXPECT_EQ(second.find("copied to "), std::string::npos) << "one backup per save and run";
}

}  // namespace
}  // namespace tv::ui
