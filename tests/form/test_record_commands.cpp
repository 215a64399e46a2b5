// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
using Bytes = std::vector<std::uint8_t>;

// Checks what reading a general's record, gathering the edits and applying them do to the window's
// controls, to its session and to the bytes of the save. A test builds and opens a save, reads a
// record through a list, a search or a captain's key, changes some controls and clicks apply.
// Expected files are mostly the bytes read before the apply, patched with putByte() and putWord()
// at positions taken from the builder's layout. The session remembers the content and the
// positions of the last read, and an apply relies on both, so opening and reading must come before
// it.
const std::string kNotInFile = "nomatch!\r\nplease assure for opening correct file.";
const std::string kBlockMissing = "nomatch for this one,try another";
const std::string kFileChanged =
    "The save file has changed since this general was read (the game or another tool may have saved it). "
    "Nothing was written. Please choose the general again.";

// These are the general numbers under which the builder and its layout keep a record. The list
// indexes that the read helpers use are a separate count.
constexpr std::uint8_t kTavrin = 125;  // "Tavrin Sadaharu", selectone index 1
constexpr std::uint8_t kUesugi = 25;   // "Uesugi Kenshin", selecttwo index 0 after start-up

// Positions count from 1, so position 1 is index 0. at() throws for a position outside the file
// instead of writing past its end.
void putByte(Bytes& bytes, FilePos pos, std::uint8_t value) {
    bytes.at(static_cast<std::size_t>(pos - 1)) = value;
}
// Low byte first: 1500 is 0x05DC and is stored as DC 05. The value goes through uint16_t so that a
// negative one is split by its bit pattern; -1 becomes FF FF.
void putWord(Bytes& bytes, FilePos pos, std::int16_t value) {
    putByte(bytes, pos, static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xFF));
    putByte(bytes, pos + 1, static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
}
std::uint8_t byteAt(const Bytes& bytes, FilePos pos) {
    return bytes.at(static_cast<std::size_t>(pos - 1));
}

// The commands are driven directly; the lists' own selection handling is not under test here.
class RecordCommands : public ::testing::Test {
protected:
    RecordCommands() {
        w.load();
        // With the handlers gone, setListIndex() in the read helpers only moves the selection, and
        // the call after it does the one read. The castle list keeps its handler, which tests
        // below depend on.
        w.generalList.onSelect = nullptr;
        w.rivalList.onSelect = nullptr;
    }

    // Opens by path, without the dialog or the open button. The layout is replaced as well, so a
    // reference into its generals must be taken again after each call.
    void openSave() {
        layout = builder.writeTo(file.path());
        w.openSave(file.path());
    }

    void readTavrin() {
        // The check decides which list readListedGeneral() follows: 0 for generalList, 1 for
        // rivalList. It must be set before the read.
        w.otherClansCheck.setValue(0);
        w.generalList.setListIndex(1);
        readListedGeneral(w);
    }

    void readUesugi() {
        w.otherClansCheck.setValue(1);
        w.rivalList.setListIndex(0);
        readListedGeneral(w);
    }

    FakePlatform platform;
    // Declared after platform, which it is built from.
    MainWindow w{platform};
    SaveBuilder builder;
    TempFile file;
    SaveLayout layout;
};

TEST_F(RecordCommands, ReadFillsEveryControlAndEnablesApply) {
    test::BuiltGeneral& g = builder.general(kUesugi);
    // The literal is split because a hex escape swallows every hex digit behind it, and the D of
    // Dragon is one. The bytes 93 and 94 are the code page's curly quotes, expected below as
    // U+201C and U+201D.
    g.biography =
        "\x93"
        "Dragon\x94 of Echigo";
    // Stored as FF FF, this must be read as a signed word: -1 in the box, not 65535.
    g.men = -1;
    g.horses = 300;
    g.muskets = 20;
    g.armyType = 3;
    g.leadership = 99;
    g.birthYear = 1530;
    g.alive = 0;
    g.fb01 = 7;
    g.fb02 = 8;
    g.morale = 9;
    // The two rows hold 1 to 8 and 11 to 18, so a box filled from the wrong row or column shows a
    // wrong number.
    g.outlook = {1, 2, 3, 4, 5, 6, 7, 8};
    g.realhold = {11, 12, 13, 14, 15, 16, 17, 18};
    g.captainCount = 4;
    g.captainKeys = {1, 2, 3, 4, 5, 6};
    openSave();

    readUesugi();

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(w.menBox.text(), "-1");
    EXPECT_EQ(w.horsesBox.text(), "300");
    EXPECT_EQ(w.musketsBox.text(), "20");
    EXPECT_EQ(w.armyTypeList.text(), "3-spear");
    EXPECT_EQ(w.leadershipBox.text(), "99");
    EXPECT_EQ(w.birthYearBox.text(), "1530");
    // An alive byte of 0 presses button 0 and leaves button 1 up. The apply goes the same way
    // back: button 0 writes 0.
    EXPECT_TRUE(w.lifeButtons(0).value());
    EXPECT_FALSE(w.lifeButtons(1).value());
    EXPECT_EQ(w.fb01Box.text(), "7");
    EXPECT_EQ(w.fb02Box.text(), "8");
    EXPECT_EQ(w.moraleBox.text(), "9");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.outlookBoxes(i).text(), std::to_string(i + 1));
        EXPECT_EQ(w.realholdBoxes(i).text(), std::to_string(i + 11));
    }
    EXPECT_EQ(w.captainCountLabel.caption(), "4");
    // With start position 0, rfind() can match only at the very front, so 0 means the text begins
    // with the name, a line break and the stored biography. What follows is left open.
    EXPECT_EQ(w.biographyBox.text().rfind("Uesugi Kenshin\r\n\u201CDragon\u201D of Echigo", 0), 0u);

    const test::GeneralLayout& at = layout.generals.at(kUesugi);
    ASSERT_TRUE(w.session.record());
    EXPECT_EQ(w.session.record()->recordPos, at.recordPos);
    EXPECT_EQ(w.session.record()->troopsPos, at.troopsPos);
    EXPECT_EQ(w.session.record()->abilityPos, at.abilityPos);
    EXPECT_EQ(w.session.record()->joinedPos, at.recordPos + 2);
    EXPECT_TRUE(w.applyButton.enabled());
    EXPECT_TRUE(w.bioButton.enabled());
    EXPECT_FALSE(w.session.busy());
}

// The stage record is shown once an apply has found it, and only from the content it was found in:
// after another program inserted bytes before it, a read shows no stale stage values.
TEST_F(RecordCommands, AReadShowsTheStageOnlyFromTheContentItWasFoundIn) {
    builder.gameTime = 12;
    builder.stageNumber = 6;
    openSave();
    readTavrin();
    EXPECT_EQ(w.timeBox.text(), "");  // the save was opened without the open button: nothing found yet
    // 15 replaces the 12 built into the save. An edit of the game time makes the apply look for
    // the stage record, and the session holds its position from then on.
    w.timeBox.setText("15");
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, "total success!\r\nCongratulations!");
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos);

    readUesugi();
    EXPECT_EQ(w.timeBox.text(), "15");
    // Nobody typed this 6. It is the stage number built into the save, which the read can show now
    // that the record has been found.
    EXPECT_EQ(w.stageList.text(), "6");

    // The game saves again with more bytes in front of the castle section.
    w.clearGeneralFields();
    Bytes resaved = file.read();
    // The bytes go in ahead of the stage record, so it moves on by 40. A read at the remembered
    // position would take its values from the wrong bytes.
    resaved.insert(resaved.begin() + layout.castleBase - 8, 40, std::uint8_t{0x5A});
    file.write(resaved);
    readUesugi();
    // The read took in the new content, so the general can be applied although the file was
    // rewritten since it was opened.
    EXPECT_TRUE(w.applyButton.enabled());
    // Found again where it lies now, never read at the old position.
    EXPECT_EQ(w.timeBox.text(), "15");
    EXPECT_EQ(w.stageList.text(), "6");
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos + 40);
}

// A general who already serves the player shows as joined (checked, disabled) and is not joined again.
TEST_F(RecordCommands, JoinFollowsTheJoinedByteOnlyWhileOtherIsChecked) {
    struct Case {
        bool other;
        std::uint8_t joined;
        bool enabledAfter;
        int valueAfter;
    };
    // Only a joined byte of 1 counts as serving the player: 1 gives a checked, disabled box, while
    // 0 and 2 give an empty one that can be checked. With the other clans off, the box stays as it
    // was before the read, disabled and empty.
    const Case cases[] = {{true, 1, false, 1}, {true, 0, true, 0}, {true, 2, true, 0}, {false, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.other) + "/" + std::to_string(c.joined));
        builder.general(kUesugi).joined = c.joined;
        builder.general(kTavrin).joined = c.joined;
        openSave();
        // Starting disabled and empty means that a box found enabled or checked afterwards was
        // changed by the read.
        w.joinCheck.setEnabled(false);
        w.joinCheck.setValue(0);
        c.other ? readUesugi() : readTavrin();
        EXPECT_EQ(w.joinCheck.enabled(), c.enabledAfter);
        EXPECT_EQ(w.joinCheck.value(), c.valueAfter);
        // This holds even for joined 1, where the box is shown checked: a check set by the read is
        // no edit.
        EXPECT_FALSE(gatherEdits(w).joinPlayer);
    }
}

TEST_F(RecordCommands, TheCaptainButtonsOfferTheCaptainsTheRecordHas) {
    // 0 and 3 are the ends, no button and all three. With 2, buttons 0 and 1 are enabled and
    // button 2 is not.
    for (const int count : {0, 1, 2, 3}) {
        SCOPED_TRACE(count);
        builder.general(kTavrin).captainCount = static_cast<std::uint8_t>(count);
        openSave();
        readTavrin();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.captainButtons(i).enabled(), i < count) << i;
        }
    }
}

TEST_F(RecordCommands, NotFoundOutcomesShowTheirMessageAndDisableApply) {
    // The first case leaves the general out of the save altogether. The other two keep his record
    // but drop one of its blocks, and both end in the same message.
    const std::pair<std::function<void(SaveBuilder&)>, std::string> cases[] = {
        {[](SaveBuilder& b) { std::erase(b.order, kTavrin); }, kNotInFile},
        {[](SaveBuilder& b) { b.general(kTavrin).withTroopsBlock = false; }, kBlockMissing},
        {[](SaveBuilder& b) { b.general(kTavrin).withAbilityBlock = false; }, kBlockMissing},
    };
    for (const auto& [arrange, message] : cases) {
        SCOPED_TRACE(message);
        // A fresh builder for each case, so that what one case removes is back for the next.
        SaveBuilder b;
        arrange(b);
        layout = b.writeTo(file.path());
        w.openSave(file.path());
        // Enabled by hand, so that finding them disabled below shows that the failed read shut
        // them.
        w.applyButton.setEnabled(true);
        w.bioButton.setEnabled(true);
        // Cleared after opening, so the count of one below covers the read alone.
        platform.messages.clear();
        readTavrin();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, message);
        EXPECT_EQ(platform.messages[0].icon, Platform::MessageIcon::None);
        EXPECT_FALSE(w.applyButton.enabled());
        EXPECT_FALSE(w.bioButton.enabled());
    }
}

TEST_F(RecordCommands, ValuesTheControlsCannotShowFailTheRead) {
    // Neither value has a state to show it: 2 belongs to neither of the two life buttons, and the
    // army type list refuses 6.
    builder.general(kTavrin).alive = 2;
    builder.general(kUesugi).armyType = 6;
    builder.general(kUesugi).men = 4321;
    openSave();
    EXPECT_THROW(readTavrin(), UnshowableAliveByte);
    // The busy state has to end even when the read leaves by an exception.
    EXPECT_FALSE(w.session.busy());
    EXPECT_THROW(readUesugi(), InvalidControlValue);
    EXPECT_EQ(w.menBox.text(), "4321");  // shown before the army type failed
    EXPECT_FALSE(w.session.record()) << "a record shown only in part is never an apply's target";
    EXPECT_FALSE(w.session.busy());
}

TEST_F(RecordCommands, ApplyWritesTheEditedBoxesAndNothingElse) {
    openSave();
    readTavrin();
    const Bytes before = file.read();
    // The blanks around the number do not count, and 1500 is written.
    w.menBox.setText(" 1500 ");
    // 3.5 rounds up to 4 and 1520.5 down to 1520, because a half goes to whichever neighbour is
    // even.
    w.leadershipBox.setText("3.5");
    w.birthYearBox.setText("1520.5");  // a half rounds to the even neighbour
    w.armyTypeList.setListIndex(2);
    w.lifeButtons(0).setValue(true);
    w.realholdBoxes(7).setText("99");
    // An empty box means no edit, so the expected bytes below hold no change for morale.
    w.moraleBox.setText("");

    w.applyButton.click();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "success");
    const test::GeneralLayout& at = layout.generals.at(kTavrin);
    Bytes expected = before;
    // Measured from the troops position, the men lie at 0, the army type at 12, leadership at 16,
    // the birth year at 17 and the alive byte at 25. Leadership and alive are single bytes, the
    // others words.
    putWord(expected, at.troopsPos, 1500);
    putWord(expected, at.troopsPos + 12, 2);
    putByte(expected, at.troopsPos + 16, 4);
    putWord(expected, at.troopsPos + 17, 1520);
    putByte(expected, at.troopsPos + 25, 0);
    // The first 99 is the offset of the last realhold box from the ability position, the second
    // the value typed into it.
    putByte(expected, at.abilityPos + 99, 99);
    EXPECT_EQ(file.read(), expected);
    EXPECT_TRUE(w.applyButton.enabled());
    // The text stays as it was typed, blanks included; the apply does not rewrite the box.
    EXPECT_EQ(w.menBox.text(), " 1500 ");

    // The remembered content follows the apply's own writes, so applying again is allowed.
    w.menBox.setText("1600");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "success");
    putWord(expected, at.troopsPos, 1600);
    EXPECT_EQ(file.read(), expected);
}

TEST_F(RecordCommands, ABoxThatCannotBeStoredStopsTheApplyBeforeAnyWrite) {
    struct Case {
        // Returns the window's own box. The lambdas below must spell out the reference as their
        // return type, since without it they would return a TextBox by value.
        std::function<TextBox&(MainWindow&)> box;
        const char* text;
        const char* message;
    };
    // Each text fails in its own way. 256 is one past a byte; three blanks are no number, although
    // an empty box would simply be no edit; 32767.5 rounds to the even 32768, one too many; and
    // 1e2 is refused for its form, although 100 would fit.
    const std::vector<Case> cases{
        {[](MainWindow& m) -> TextBox& { return m.leadershipBox; }, "256",
         "leadership must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.menBox; }, "abc",
         "soldiers must be a whole number from 0 to 32767."},
        {[](MainWindow& m) -> TextBox& { return m.musketsBox; }, "   ",
         "muskets must be a whole number from 0 to 32767."},
        {[](MainWindow& m) -> TextBox& { return m.birthYearBox; }, "32767.5",
         "birth year must be a whole number from 1 to 32767."},
        {[](MainWindow& m) -> TextBox& { return m.outlookBoxes(3); }, "-1",
         "outlook bow must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.realholdBoxes(7); }, "1e2",
         "realhold spear must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.moraleBox; }, "300",
         "morale must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.timeBox; }, "40000",
         "game time must be a whole number from 0 to 32767."},
    };
    openSave();
    readTavrin();
    const Bytes before = file.read();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        w.horsesBox.setText("5");  // a valid box before the bad one in the write order
        TextBox& box = c.box(w);
        box.setText(c.text);
        platform.messages.clear();
        w.applyButton.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].icon, Platform::MessageIcon::Exclamation);
        // The horses box comes earlier in the write order and is valid, so an unchanged file shows
        // that all boxes are checked before the first byte is written.
        EXPECT_EQ(file.read(), before);
        // Emptied again, so that this bad text does not stop the next case with the wrong message.
        box.setText("");
    }
}

// A value is held to the range a player may type only once he changed it; the box's mark, a view's
// look, decides nothing. One left as read goes back as the save stores it.
TEST_F(RecordCommands, OnlyAChangedValueIsHeldToThePlayersRange) {
    builder.general(kTavrin).men = -40;
    openSave();
    readTavrin();
    const Bytes before = file.read();
    const std::string refused = "soldiers must be a whole number from 0 to 32767.";

    // -40 lies outside 0 to 32767 but is what the read showed, so this apply passes.
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "success");
    // One less than the value read counts as a change, so now the range applies and the apply is
    // refused.
    w.menBox.setText("-41");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, refused);
    w.menBox.setText("-40");  // as read again: no change
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "success");
    // The applies that passed leave the -40 the save already held, and the refused one wrote
    // nothing, so no byte differs.
    EXPECT_EQ(file.read(), before);

    // A mark the model did not set (the box no longer tells it of changes) changes nothing.
    w.menBox.onChanged = nullptr;
    w.menBox.setMarked(true);
    // Had the mark counted as a change, -40 would have been refused as out of range here.
    EXPECT_EQ(gatherEdits(w).values[FieldId::Men], -40);
}

// The army type and the stage travel as the entry chosen, whatever its text says.
TEST_F(RecordCommands, TheArmyTypeAndTheStageGoByTheEntryChosenNotItsText) {
    openSave();
    readTavrin();
    // Both lists are refilled to their old length with texts that hold no number, and with an
    // empty entry at the end. Only the index can then tell which entry is meant.
    for (ComboBox* list : {&w.armyTypeList, &w.stageList}) {
        const int entries = list->count();
        list->clear();
        for (int i = 0; i < entries - 1; ++i) {
            list->addItem("entry " + std::string(1, static_cast<char>('a' + i)));
        }
        list->addItem({});
    }
    // Army types count from 0 and stages from 1: index 4 is army type 4, while index 6 is stage 7.
    w.armyTypeList.setListIndex(4);
    w.stageList.setListIndex(6);
    ApplyEdits edits = gatherEdits(w);
    EXPECT_EQ(edits.values[FieldId::ArmyType], 4);
    EXPECT_EQ(edits.stageNumber, 7);

    w.armyTypeList.selectLast();
    w.stageList.selectLast();
    edits = gatherEdits(w);
    EXPECT_FALSE(edits.values[FieldId::ArmyType].has_value()) << "the empty entry writes nothing";
    EXPECT_FALSE(edits.stageNumber.has_value());
}

TEST_F(RecordCommands, AChangedOrMissingFileIsReportedAndNotWritten) {
    openSave();
    readTavrin();
    Bytes changed = file.read();
    // XOR with FF flips every bit, so the byte is sure to differ from what the read remembered,
    // whatever it was.
    putByte(changed, 5, static_cast<std::uint8_t>(byteAt(changed, 5) ^ 0xFF));
    file.write(changed);
    w.menBox.setText("1");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, kFileChanged);
    EXPECT_FALSE(w.applyButton.enabled());
    EXPECT_EQ(file.read(), changed);

    // A file that is gone: a clear message, no crash.
    readTavrin();
    // The read above has taken in the changed content and made it the remembered one, so this
    // apply can fail only because the file is missing.
    std::remove(file.path().c_str());
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
    EXPECT_NE(platform.lastMessage().text.find(file.path()), std::string::npos);
    EXPECT_FALSE(w.session.busy());
}

// The form keeps what was written, the stage included: it is what the save holds now.
TEST_F(RecordCommands, AStageWriteKeepsWhatWasWrittenAndCongratulates) {
    openSave();
    readTavrin();
    w.timeBox.setText("12");
    w.stageList.setListIndex(2);  // "3"
    w.outlookBoxes(0).setText("77");

    w.applyButton.click();

    EXPECT_EQ(platform.lastMessage().text, "total success!\r\nCongratulations!");
    EXPECT_NE(platform.lastMessage().details.find("game time: "), std::string::npos);
    const Bytes bytes = file.read();
    // The game time is a word at the start of the stage record, low byte first, so 12 is 0C 00.
    // The stage number lies 12 bytes further on.
    EXPECT_EQ(byteAt(bytes, layout.stagePos), 12);
    EXPECT_EQ(byteAt(bytes, layout.stagePos + 1), 0);
    EXPECT_EQ(byteAt(bytes, layout.stagePos + 12), 3);
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos);
    EXPECT_TRUE(w.applyButton.enabled() && w.bioButton.enabled());
    EXPECT_EQ(w.timeBox.text(), "12");
    EXPECT_EQ(w.stageList.text(), "3");
    EXPECT_EQ(w.generalList.listIndex(), 1);
    EXPECT_EQ(w.outlookBoxes(0).text(), "77");
    EXPECT_FALSE(w.hasUnappliedEdits());
}

TEST_F(RecordCommands, StageNotFoundAsksForTheFileAgain) {
    // The missing anchor does not disturb opening or reading. It matters only once a stage edit
    // makes the apply search for the stage record.
    builder.withAnchor = false;
    openSave();
    readTavrin();
    // A castle is looked up beforehand, so the checks below can show that it is dropped together
    // with the path.
    w.castleList.setListIndex(17);  // "Osaka"
    ASSERT_TRUE(w.session.castle());
    w.stageList.setListIndex(0);
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "nomatch! please open correctly file");
    EXPECT_EQ(w.savePathLabel.caption(), "");
    EXPECT_EQ(w.session.path(), "");
    EXPECT_FALSE(w.session.stage());
    EXPECT_FALSE(w.session.castle());
    EXPECT_EQ(w.castleList.text(), "");
    // With the path gone, the lists that would start a read are shut along with the two buttons.
    for (const Control* c :
         std::initializer_list<const Control*>{&w.applyButton, &w.bioButton, &w.generalList, &w.rivalList}) {
        EXPECT_FALSE(c->enabled()) << c->objectName();
    }
    // The general's writes made before the stage search stay.
    EXPECT_EQ(byteAt(file.read(), layout.generals.at(kTavrin).troopsPos + 25), 1);
}

TEST_F(RecordCommands, WritesTheChosenCastleOwnerOnlyForAClanNumber) {
    // The number at the front of the entry is what gets written. The last two entries have none,
    // and their 0 here means that no write is expected.
    const std::pair<const char*, std::uint8_t> cases[] = {
        {"5 Oda", 5}, {"8 Murakami", 8}, {"other", 0}, {"", 0}};
    for (const auto& [clanText, written] : cases) {
        SCOPED_TRACE(clanText);
        // 2 differs from both numbers that are written, so it shows whether the owner byte was
        // touched.
        builder.castle("Gifu").owner = 2;
        openSave();
        readTavrin();
        w.castleList.setListIndex(13);  // "Gifu": its lookup learns the owner position
        ASSERT_TRUE(w.session.castle());
        ASSERT_EQ(w.session.castle()->owner.pos, layout.castleOwnerPos.at("Gifu"));
        const auto& items = w.ownerList.items();
        // The entry is looked up by its full text. A text missing from the list would give the
        // number of entries as its index, one past the last.
        w.ownerList.setListIndex(
            static_cast<int>(std::find(items.begin(), items.end(), clanText) - items.begin()));
        w.applyButton.click();
        EXPECT_EQ(platform.lastMessage().text, "success");
        EXPECT_EQ(byteAt(file.read(), layout.castleOwnerPos.at("Gifu")), written == 0 ? 2 : written);
    }
}

TEST_F(RecordCommands, JoinIsWrittenWhereTheLastReadFoundIt) {
    // Pointed at the layout anew in every round, because openSave() replaces it.
    const test::GeneralLayout* at = nullptr;
    // Three routes to the same general. The expected bytes are the same for all, so each route
    // must leave the session with the same positions.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"roster", [&] { readUesugi(); }},
        {"search",
         [&] {
             w.otherClansCheck.setValue(1);
             w.searchBox.setText("  Uesugi Ken* ");
             readSearchedGeneral(w);
         }},
        {"captain",
         [&] {
             readTavrin();
             // Checked only after readTavrin(), which clears it; the join is offered only while it
             // is checked.
             w.otherClansCheck.setValue(1);
             readCaptain(w, 1);
         }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        // Makes Uesugi the first captain of Tavrin, the one that readCaptain() reads for 1.
        builder.general(kTavrin).captainKeys = {kUesugi, 0, 0, 0, 0, 0};
        openSave();
        at = &layout.generals.at(kUesugi);
        read();
        ASSERT_TRUE(w.applyButton.enabled());
        const Bytes before = file.read();
        w.joinCheck.setValue(1);
        w.applyButton.click();
        Bytes expected = before;
        putWord(expected, at->nameStart - 17, 1);  // the same byte as R + 2 of the signature
        // Besides the joined word, the alive byte and the word 27 bytes from the troops position
        // must hold 1. Any other difference in the file fails the comparison.
        putByte(expected, at->troopsPos + 25, 1);
        putWord(expected, at->troopsPos + 27, 1);
        EXPECT_EQ(file.read(), expected);
    }
}

// A captain is read without his biography: the general's before him is not offered under his name.
TEST_F(RecordCommands, ACaptainIsReadByItsKeyWithoutTheGeneralsBiography) {
    builder.general(kTavrin).captainKeys = {kUesugi, 0, 0, 0, 0, 0};
    // 42 marks the captain's record, so the morale box shows whose record was read.
    builder.general(kUesugi).morale = 42;
    openSave();
    readTavrin();
    ASSERT_TRUE(w.bioButton.enabled());
    // The panel is opened first, so that reading the captain has a biography to hide and empty.
    w.bioButton.click();
    ASSERT_TRUE(w.biographyBox.visible());
    readCaptain(w, 1);
    EXPECT_EQ(w.session.record()->recordPos, layout.generals.at(kUesugi).recordPos);
    EXPECT_EQ(w.moraleBox.text(), "42");
    EXPECT_FALSE(w.bioButton.enabled());
    EXPECT_FALSE(w.biographyBox.visible());
    EXPECT_EQ(w.biographyBox.text(), "");
    EXPECT_TRUE(w.applyButton.enabled());
    rereadShownRecord(w);  // as after an undo: still the captain, still without a biography
    EXPECT_FALSE(w.bioButton.enabled());
    // Reading a general through the list brings the biography back, so the captain's state does
    // not stick.
    readTavrin();
    EXPECT_TRUE(w.bioButton.enabled());

    readCaptain(w, 2);  // 00 00 names no record
    EXPECT_EQ(platform.lastMessage().text, kNotInFile);
    EXPECT_FALSE(w.applyButton.enabled());
}

}  // namespace
}  // namespace tv::ui
