// SPDX-License-Identifier: GPL-3.0-or-later
// The right half's buttons: the ability presets, the name search, and the about and bio panels.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/message.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "form/window_layout.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::GeneralLayout;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;
using Bytes = std::vector<std::uint8_t>;

// Drives a loaded main window through its own buttons and boxes, while a fake platform answers the
// file dialog and collects the messages. A test first changes the builder if it needs to;
// openSave() then writes the save, keeps the layout of its byte positions and presses the open
// button. After that the test picks or searches a general, fills boxes and presses apply. Results
// are checked in the controls, in the messages and in the bytes read back from the temporary file.
// A change to the builder reaches the file only when openSave() writes it again.
class RightHalf : public ::testing::Test {
protected:
    RightHalf() { w.load(); }

    void openSave() {
        layout = builder.writeTo(file.path());
        // The answer must be queued before the click, which takes it as the path the player chose
        // in the dialog.
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
    }

    void search(const std::string& text) {
        w.searchBox.setText(text);
        w.searchButton.click();
    }

    // Every box of the grid by its name, e.g. "ability1_3", "morale".
    std::map<std::string, std::string> grid() const {
        // Keyed by the controls' own object names, so a table of expected values can name a box
        // without knowing its array or index.
        std::map<std::string, std::string> boxes;
        for (const auto* array : {&w.outlookBoxes, &w.realholdBoxes}) {
            for (const auto& [i, box] : array->members()) {
                boxes[box->objectName()] = box->text();
            }
        }
        for (const TextBox* box : {&w.fb01Box, &w.fb02Box}) {
            boxes[box->objectName()] = box->text();
        }
        // Morale gets a fixed key instead of its object name; expected values must use exactly
        // this word.
        boxes["morale"] = w.moraleBox.text();
        return boxes;
    }

    FakePlatform platform;
    // Built from platform and reporting to it later, so it must be declared after it: members are
    // built in this order and destroyed in reverse.
    MainWindow w{platform};
    SaveBuilder builder;
    TempFile file;
    SaveLayout layout;
};

TEST_F(RightHalf, EachPresetFillsItsBoxesAndNoOther) {
    struct Case {
        const char* label;
        CommandButton& button;
        // Only the boxes the preset sets. A box missing here must keep the text it had before the
        // click.
        std::map<std::string, std::string> filled;
    };
    const Case cases[] = {
        {"CB(0): bow", w.topButtons(0), {{"ability1_3", "100"}, {"ability2_3", "100"}}},
        {"CB(2): sword", w.topButtons(2), {{"ability1_5", "100"}, {"ability2_5", "100"}}},
        {"CB(4): spear", w.topButtons(4), {{"ability1_7", "100"}, {"ability2_7", "100"}}},
        {"top build",
         w.topBuildButton,
         {{"ability1_3", "90"},
          {"ability2_3", "90"},
          {"ability1_4", "90"},
          {"ability2_4", "90"},
          {"ability1_5", "90"},
          {"ability2_5", "90"},
          {"ability1_6", "90"},
          {"ability2_6", "90"},
          {"ability1_7", "90"},
          {"ability2_7", "90"}}},
        {"top base",
         w.topBaseButton,
         {{"ability1_0", "100"},
          {"ability2_0", "100"},
          {"ability3_0", "100"},
          {"ability1_1", "100"},
          {"ability2_1", "100"},
          {"ability3_1", "100"},
          {"ability1_2", "90"},
          {"ability2_2", "90"},
          {"morale", "100"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every box is set back to 7 before each case. Without this the 100 that the bow preset
        // left in ability1_3 would still stand when the sword preset is checked.
        for (auto* array : {&w.outlookBoxes, &w.realholdBoxes}) {
            for (const auto& [i, box] : array->members()) {
                box->setText("7");
            }
        }
        w.fb01Box.setText("7");
        w.fb02Box.setText("7");
        w.moraleBox.setText("7");
        c.button.click();
        for (const auto& [name, text] : grid()) {
            const auto it = c.filled.find(name);
            // For the bow, ability1_3 is in the map and must read 100; ability1_4 is not, so it
            // must still read 7.
            EXPECT_EQ(text, it == c.filled.end() ? "7" : it->second) << name;
        }
    }
}

TEST_F(RightHalf, TopBaseThenApplyWritesHundredAndNinetyWhereTheyBelong) {
    const RosterRow& general = clanRoster(Clan::Tavrin)[1];
    openSave();
    w.generalList.pick(1);
    ASSERT_TRUE(w.applyButton.enabled());
    // Taken after the pick and before the preset, so any difference found later comes from the
    // preset or the apply.
    const Bytes before = file.read();

    w.topBaseButton.click();
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));

    const GeneralLayout& g = layout.generals.at(general.number);
    std::map<FilePos, int> expected;
    // Turns a field into its place in this save, from the general's own troops and ability
    // positions, so the test holds no fixed offsets.
    auto at = [&](FieldId id) { return fieldPosition(fieldEntry(id), g.troopsPos, g.abilityPos); };
    for (const FieldId id :
         {FieldId::Outlook0, FieldId::Realhold0, FieldId::Fb01, FieldId::Fb02, FieldId::Morale}) {
        expected[at(id)] = 0x64;
    }
    // The ids of one row follow each other, so Outlook0 + 1 is the row's second box. It gets 0x64,
    // which is 100, like the first; the third, + 2, gets 0x5A, which is 90.
    expected[at(static_cast<FieldId>(static_cast<int>(FieldId::Outlook0) + 1))] = 0x64;
    expected[at(static_cast<FieldId>(static_cast<int>(FieldId::Realhold0) + 1))] = 0x64;
    expected[at(static_cast<FieldId>(static_cast<int>(FieldId::Outlook0) + 2))] = 0x5A;
    expected[at(static_cast<FieldId>(static_cast<int>(FieldId::Realhold0) + 2))] = 0x5A;

    const Bytes after = file.read();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // File positions count from 1 and the vector from 0, so index 0 is position 1.
        const auto pos = static_cast<FilePos>(i + 1);
        const auto it = expected.find(pos);
        // The whole file is compared: a byte without an expected value must be as it was before
        // the apply.
        EXPECT_EQ(after[i], it == expected.end() ? before[i] : it->second) << "byte " << pos;
    }
}

TEST_F(RightHalf, AnEmptySearchChangesNothing) {
    openSave();
    w.generalList.pick(2);
    const int portrait = w.portrait.listPicture();
    search("");
    EXPECT_EQ(w.generalList.listIndex(), 2);
    EXPECT_EQ(w.portrait.listPicture(), portrait);
    EXPECT_TRUE(w.applyButton.enabled());
    // Still the record read through the list; a search that finds a general turns this off, as the
    // next test shows.
    EXPECT_TRUE(w.session.record()->rosterMode);
}

TEST_F(RightHalf, ASearchFindsTheNameAsTheSaveStoresIt) {
    const RosterRow& general = clanRoster(Clan::Tavrin)[3];
    // 4321 marks this record: the men box can show it only if the search read this general.
    builder.general(general.number).men = 4321;
    builder.general(general.number).name = "Kuroiwa Tad\xE9mune";  // é in the game's code page
    openSave();
    // Another general is shown first, so the search has to replace a record that is already there.
    w.generalList.pick(1);
    ASSERT_TRUE(w.applyButton.enabled());

    struct Case {
        const char* label;
        const char* text;
    };
    // The star stands in for the é, the question mark for the leading K, and the blanks around the
    // last text must not count.
    const Case cases[] = {
        {"a star inside", "Kuroiwa Tad*mune"},
        {"a question mark first", "?uroiwa Tadémune"},
        {"the accented letter typed", "  Kuroiwa Tadémune "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied so that the 4321 below comes from this case's search and not from the one
        // before.
        w.menBox.setText("");
        search(c.text);
        EXPECT_TRUE(platform.messages.empty()) << platform.lastMessage().text;
        EXPECT_EQ(w.menBox.text(), "4321");
        EXPECT_FALSE(w.session.record()->rosterMode);
        // The list names him as his record stores him, the portrait is the roster's.
        EXPECT_EQ(w.generalList.text(), "");
        EXPECT_EQ(w.generalList.placeholder(), "Kuroiwa Tadémune");
        EXPECT_EQ(w.portrait.listPicture(), general.position);
        EXPECT_TRUE(w.applyButton.enabled());
    }

    // A search read is applied at its own distances: the men go where the search found them.
    w.menBox.setText("1234");
    w.applyButton.click();
    const Bytes after = file.read();
    const GeneralLayout& g = layout.generals.at(general.number);
    const FilePos men = fieldPosition(fieldEntry(FieldId::Men), g.troopsPos, g.abilityPos);
    // The word is stored low byte first: 1234 is 0x04D2, so D2 lies at men and 04 behind it. Index
    // men - 1 is position men.
    EXPECT_EQ(after.at(static_cast<std::size_t>(men - 1)) | (after.at(static_cast<std::size_t>(men)) << 8),
              1234);
}

TEST_F(RightHalf, ASearchThatFailsShowsWhyAndResets) {
    builder.withCastleMarker = false;
    openSave();
    struct Case {
        const char* label;
        const char* text;
        // Only a part of the message is compared, for instance the character or bracket that
        // stopped the search.
        const char* inMessage;
        // A text that can be searched but matches nobody gives an information message; one that
        // cannot be searched at all gives the exclamation.
        Platform::MessageIcon icon = Platform::MessageIcon::Exclamation;
    };
    const Case cases[] = {
        {"in no record", "Nobody Of That Name", "No general of that name is in this save.",
         Platform::MessageIcon::Information},
        {"a character the code page lacks", "Kuroiwa 忠宗", "忠"},
        {"an unclosed list", "Kuroiwa [Tad", "["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform.messages.clear();
        // A filled box and an enabled captain button give the reset something to undo; on an
        // untouched form the checks below would prove nothing.
        w.outlookBoxes(0).setText("55");
        w.captainButtons(0).setEnabled(true);
        search(c.text);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.lastMessage().icon, c.icon);
        EXPECT_NE(platform.lastMessage().text.find(c.inMessage), std::string::npos)
            << platform.lastMessage().text;
        EXPECT_EQ(w.outlookBoxes(0).text(), "") << "reset empties the grid";
        EXPECT_FALSE(w.captainButtons(0).enabled());
        // Search stays open for another try, while apply is shut because no record is left to
        // write to.
        EXPECT_TRUE(w.searchButton.enabled());
        EXPECT_FALSE(w.applyButton.enabled());
    }
}

TEST_F(RightHalf, AboutAndBioToggleTheirPanels) {
    w.aboutButton.click();
    EXPECT_EQ(w.outerWidth(), MainWindow::kFullOuterWidth);
    EXPECT_TRUE(w.guideBox.visible());
    EXPECT_TRUE(w.state.guideShown);
    w.aboutButton.click();
    EXPECT_EQ(w.outerWidth(), MainWindow::kHalfOuterWidth);
    EXPECT_FALSE(w.guideBox.visible());
    EXPECT_FALSE(w.state.guideShown);

    openSave();
    w.generalList.pick(1);
    ASSERT_TRUE(w.bioButton.enabled());
    w.bioButton.click();
    EXPECT_TRUE(w.biographyBox.visible());
    EXPECT_EQ(w.biographyBox.look.geometry, kBioPanel);
    EXPECT_TRUE(w.state.bioShown);

    // Opening a file hides the panel but leaves the flag: the next click only lowers it.
    platform.dialogAnswers.emplace_back(file.path());
    w.openButton.click();
    EXPECT_FALSE(w.biographyBox.visible());
    EXPECT_TRUE(w.state.bioShown);
    w.generalList.pick(1);
    w.bioButton.click();
    EXPECT_FALSE(w.biographyBox.visible());
    EXPECT_FALSE(w.state.bioShown);
    // The flag is down now, so this click raises it and shows the panel again.
    w.bioButton.click();
    EXPECT_TRUE(w.biographyBox.visible());
}

}  // namespace
}  // namespace tv::ui
