/*
 * Runs the window's read and apply commands against save files made for each test. The builder
 * writes a temporary file and returns a layout of where it put things; a read then fills the
 * controls and records positions in the session, and a click on Command2 writes the edits back.
 * Most checks compare the controls with the builder's values or the file's bytes with an expected
 * copy. The order matters: change the builder, open the save, read a general, edit the boxes, then
 * apply, since a read overwrites the boxes it fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "ui/main_window.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;
using Bytes = std::vector<std::uint8_t>;

// These texts are compared in full with the message shown, so a change of wording in the window
// needs the same change here.
const std::string kNotInFile = "nomatch!\r\nplease assure for opening correct file.";
const std::string kBlockMissing = "nomatch for this one,try another";
const std::string kFileChanged =
    "The save file has changed since this general was read (the game or another tool may have saved it). "
    "Nothing was written. Please choose the general again.";

constexpr std::uint8_t kTavrin = 125;  // "Tavrin Sadaharu", selectone index 1
constexpr std::uint8_t kUesugi = 25;   // "Uesugi Kenshin", selecttwo index 0 after start-up

// File positions count from 1, so position 1 is bytes[0]. at() throws on a position past the end,
// and on 0, which wraps to a huge index.
void putByte(Bytes& bytes, FilePos pos, std::uint8_t value) {
    bytes.at(static_cast<std::size_t>(pos - 1)) = value;
}
// Words are stored low byte first in two's complement: -2 is FFFE, written as FE and then FF.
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
        // Cleared after load(), so that choosing an entry in the helpers below just moves the
        // selection, and the read happens once, through the explicit call.
        w.selectone.onSelect = nullptr;
        w.selecttwo.onSelect = nullptr;
    }

    // Writes the builder as it stands now, so changes to a general must come before this call. It
    // also replaces the layout, so a pointer into the old one has to be taken again.
    void openSave() {
        layout = builder.writeTo(file.path());
        w.openSave(file.path());
    }

    // With other unchecked, readListedGeneral takes the general from selectone.
    void readTavrin() {
        w.other.setValue(0);
        w.selectone.setListIndex(1);
        w.readListedGeneral();
    }

    // With other checked, the general comes from selecttwo.
    void readUesugi() {
        w.other.setValue(1);
        w.selecttwo.setListIndex(0);
        w.readListedGeneral();
    }

    // Built before the window that takes it, and destroyed after it.
    FakePlatform platform;
    MainWindow w{platform};
    SaveBuilder builder;
    TempFile file;
    SaveLayout layout;
};

TEST_F(RecordCommands, ReadFillsEveryControlAndEnablesApply) {
    test::GeneralSpec& g = builder.general(kUesugi);
    // The literal is split because a hex escape takes in all hex digits that follow, and the D of
    // Dragon is one. Bytes 93 and 94 are the curly quotes of the Windows code pages, expected
    // below as U+201C and U+201D.
    g.biography =
        "\x93"
        "Dragon\x94 of Echigo";
    // The troop numbers are signed words, so this must show as -1 and not as 65535.
    g.men = -1;
    g.horses = 300;
    g.muskets = 20;
    g.armyType = 3;
    g.leadership = 99;
    g.birthYear = 1530;
    // 0 sets Option1(0), the option captioned Dead.
    g.alive = 0;
    g.fb01 = 7;
    g.fb02 = 8;
    g.morale = 9;
    g.outlook = {1, 2, 3, 4, 5, 6, 7, 8};
    g.realhold = {11, 12, 13, 14, 15, 16, 17, 18};
    g.captainCount = 4;
    g.captainKeys = {1, 2, 3, 4, 5, 6};
    openSave();

    readUesugi();

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(w.Text2(0).text(), "-1");
    EXPECT_EQ(w.Text2(1).text(), "300");
    EXPECT_EQ(w.Text2(2).text(), "20");
    EXPECT_EQ(w.Combo2.text(), "3-spear");
    EXPECT_EQ(w.Text1(1).text(), "99");
    EXPECT_EQ(w.Text1(2).text(), "1530");
    EXPECT_TRUE(w.Option1(0).value());
    EXPECT_FALSE(w.Option1(1).value());
    EXPECT_EQ(w.ability3(0).text(), "7");
    EXPECT_EQ(w.ability3(1).text(), "8");
    EXPECT_EQ(w.morale.text(), "9");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.ability1(i).text(), std::to_string(i + 1));
        EXPECT_EQ(w.ability2(i).text(), std::to_string(i + 11));
    }
    EXPECT_EQ(w.capnum.caption(), "4");
    // rfind with start 0 can match only at the beginning, so this is a test for a prefix: the name
    // on its own line, then the biography. More text may follow.
    EXPECT_EQ(w.biotext.text().rfind("Uesugi Kenshin\r\n\u201CDragon\u201D of Echigo", 0), 0u);

    const test::GeneralLayout& at = layout.generals.at(kUesugi);
    ASSERT_TRUE(w.session.record());
    EXPECT_EQ(w.session.record()->recordPos, at.recordPos);
    EXPECT_EQ(w.session.record()->troopsPos, at.troopsPos);
    EXPECT_EQ(w.session.record()->abilityPos, at.abilityPos);
    // The joined byte lies two bytes after the start of the record.
    EXPECT_EQ(w.session.record()->joinedPos, at.recordPos + 2);
    EXPECT_TRUE(w.Command2.enabled());
    EXPECT_TRUE(w.bio.enabled());
    EXPECT_FALSE(w.session.busy());
}

// The stage record is shown once an apply has found it, and only from the content it was found in:
// after another program inserted bytes before it, a read shows no stale stage values.
TEST_F(RecordCommands, AReadShowsTheStageOnlyFromTheContentItWasFoundIn) {
    builder.gameTime = 12;
    builder.stageNumber = 6;
    openSave();
    readTavrin();
    // The file holds 12, but no apply has looked for the stage yet, so the box stays empty.
    EXPECT_EQ(w.Text3.text(), "");
    // A value in this box makes the apply look for the stage record as well and remember where it
    // found it.
    w.Text3.setText("15");
    w.Command2.click();
    ASSERT_EQ(platform.lastMessage().text, "total success!\r\nCongratulations!");
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos);

    readUesugi();
    // 15 is the value just written. Combo1 was not set before the apply, so the file still holds
    // the builder's 6.
    EXPECT_EQ(w.Text3.text(), "15");
    EXPECT_EQ(w.Combo1.text(), "6");

    // The game saves again with more bytes in front of the castle section.
    w.clearGeneralFields();
    Bytes resaved = file.read();
    // What follows the inserted bytes moves by 40, so the position remembered from the apply no
    // longer fits this content.
    resaved.insert(resaved.begin() + layout.castleBase - 8, 40, std::uint8_t{0x5A});
    file.write(resaved);
    readUesugi();
    // The general itself is searched for again on each read, so this read succeeds although the
    // remembered stage is dropped.
    EXPECT_TRUE(w.Command2.enabled());
    EXPECT_EQ(w.Text3.text(), "");
    EXPECT_EQ(w.Combo1.text(), "");
    EXPECT_FALSE(w.session.stage());
}

TEST_F(RecordCommands, JoinFollowsTheJoinedByteOnlyWhileOtherIsChecked) {
    struct Case {
        bool other;
        std::uint8_t joined;
        bool enabledAfter;
        int valueAfter;
    };
    // Only a byte of exactly 1 counts as joined: it locks the box in its checked state, while 0
    // and 2 both leave it open and unchecked. In the last case other is unchecked, so the box
    // keeps the state set below, whatever the byte says.
    const Case cases[] = {{true, 1, false, 1}, {true, 0, true, 0}, {true, 2, true, 0}, {false, 0, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.other) + "/" + std::to_string(c.joined));
        // Both generals get the byte, because the case decides which of them is read.
        builder.general(kUesugi).joined = c.joined;
        builder.general(kTavrin).joined = c.joined;
        openSave();
        w.join.setEnabled(false);
        w.join.setValue(1);
        c.other ? readUesugi() : readTavrin();
        EXPECT_EQ(w.join.enabled(), c.enabledAfter);
        EXPECT_EQ(w.join.value(), c.valueAfter);
    }
}

TEST_F(RecordCommands, NotFoundOutcomesShowTheirMessageAndDisableApply) {
    const std::pair<std::function<void(SaveBuilder&)>, std::string> cases[] = {
        {[](SaveBuilder& b) { std::erase(b.order, kTavrin); }, kNotInFile},
        {[](SaveBuilder& b) { b.general(kTavrin).withTroopsBlock = false; }, kBlockMissing},
        {[](SaveBuilder& b) { b.general(kTavrin).withAbilityBlock = false; }, kBlockMissing},
    };
    for (const auto& [arrange, message] : cases) {
        SCOPED_TRACE(message);
        // A fresh builder for each case, so that the parts taken out in one do not carry over to
        // the next.
        SaveBuilder b;
        arrange(b);
        layout = b.writeTo(file.path());
        w.openSave(file.path());
        // Switched on by hand, so that finding them off afterwards is the failed read's doing.
        w.Command2.setEnabled(true);
        w.bio.setEnabled(true);
        platform.messages.clear();
        readTavrin();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, message);
        EXPECT_EQ(platform.messages[0].icon, Platform::MessageIcon::None);
        EXPECT_FALSE(w.Command2.enabled());
        EXPECT_FALSE(w.bio.enabled());
    }
}

TEST_F(RecordCommands, ValuesTheControlsCannotShowFailTheRead) {
    // The alive byte is shown by two options, for 0 and 1, so a 2 has nothing to show it.
    builder.general(kTavrin).alive = 2;
    builder.general(kUesugi).armyType = 6;
    builder.general(kUesugi).men = 4321;
    openSave();
    EXPECT_THROW(readTavrin(), UnshowableAliveByte);
    // The read ends by an exception here, and the session must still give up its busy state, or it
    // would stay busy after the failure.
    EXPECT_FALSE(w.session.busy());
    EXPECT_THROW(readUesugi(), InvalidControlValue);
    EXPECT_EQ(w.Text2(0).text(), "4321");  // shown before the army type failed
    EXPECT_FALSE(w.session.record()) << "a record shown only in part is never an apply's target";
    EXPECT_FALSE(w.session.busy());
}

TEST_F(RecordCommands, ApplyWritesTheEditedBoxesAndNothingElse) {
    openSave();
    readTavrin();
    const Bytes before = file.read();
    // Blanks around a number are accepted: 1500 is stored, and the box keeps the text as typed.
    w.Text2(0).setText(" 1500 ");
    // Halves round to the even neighbour, so 3.5 is stored as 4 and -2.5 in the next line as -2.
    w.Text1(1).setText("3.5");
    w.Text1(2).setText("-2.5");
    w.Combo2.setListIndex(2);
    w.Option1(0).setValue(true);
    w.ability2(7).setText("99");
    // An empty box is skipped, not stored as 0, so the expected bytes hold no change for morale.
    w.morale.setText("");

    w.Command2.click();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "success");
    const test::GeneralLayout& at = layout.generals.at(kTavrin);
    // Starts from the whole file as read and changes just the bytes the edits should reach, so a
    // stray write anywhere else fails the comparison.
    Bytes expected = before;
    putWord(expected, at.troopsPos, 1500);
    putWord(expected, at.troopsPos + 12, 2);
    putByte(expected, at.troopsPos + 16, 4);
    putWord(expected, at.troopsPos + 17, -2);
    putByte(expected, at.troopsPos + 25, 0);
    putByte(expected, at.abilityPos + 99, 99);
    EXPECT_EQ(file.read(), expected);
    EXPECT_TRUE(w.Command2.enabled());
    EXPECT_EQ(w.Text2(0).text(), " 1500 ");

    // The remembered content follows the apply's own writes, so applying again is allowed.
    w.Text2(0).setText("1600");
    w.Command2.click();
    EXPECT_EQ(platform.lastMessage().text, "success");
    putWord(expected, at.troopsPos, 1600);
    EXPECT_EQ(file.read(), expected);
}

TEST_F(RecordCommands, ABoxThatCannotBeStoredStopsTheApplyBeforeAnyWrite) {
    struct Case {
        // Returns the box by reference. The lambdas spell out that return type, because a deduced
        // one would drop the reference and give a copy.
        std::function<TextBox&(MainWindow&)> box;
        const char* text;
        const char* message;
    };
    // Byte fields take 0 to 255, word fields -32768 to 32767. 32767.5 fails because it rounds to
    // 32768. Three blanks are refused where an empty box is skipped, and 1e2 is refused although
    // 100 would fit.
    const std::vector<Case> cases{
        {[](MainWindow& m) -> TextBox& { return m.Text1(1); }, "256",
         "leadership must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.Text2(0); }, "abc",
         "soldiers must be a whole number from -32768 to 32767."},
        {[](MainWindow& m) -> TextBox& { return m.Text2(2); }, "   ",
         "muskets must be a whole number from -32768 to 32767."},
        {[](MainWindow& m) -> TextBox& { return m.Text1(2); }, "32767.5",
         "birth year must be a whole number from -32768 to 32767."},
        {[](MainWindow& m) -> TextBox& { return m.ability1(3); }, "-1",
         "outlook bow must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.ability2(7); }, "1e2",
         "realhold spear must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.morale; }, "300",
         "morale must be a whole number from 0 to 255."},
        {[](MainWindow& m) -> TextBox& { return m.Text3; }, "40000",
         "game time must be a whole number from -32768 to 32767."},
    };
    openSave();
    readTavrin();
    const Bytes before = file.read();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        w.Text2(1).setText("5");  // a valid box before the bad one in the write order
        TextBox& box = c.box(w);
        box.setText(c.text);
        platform.messages.clear();
        w.Command2.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].icon, Platform::MessageIcon::Exclamation);
        // Text2(1) held a valid 5, so an unchanged file shows that the boxes are checked before
        // the first write and not one by one as they are stored.
        EXPECT_EQ(file.read(), before);
        // Emptied again, since an empty box is skipped and the next case must fail on its own box
        // alone.
        box.setText("");
    }
}

TEST_F(RecordCommands, AChangedOrMissingFileIsReportedAndNotWritten) {
    openSave();
    readTavrin();
    Bytes changed = file.read();
    // Flipping all bits gives a different value whatever byte was there.
    putByte(changed, 5, static_cast<std::uint8_t>(byteAt(changed, 5) ^ 0xFF));
    file.write(changed);
    w.Text2(0).setText("1");
    w.Command2.click();
    EXPECT_EQ(platform.lastMessage().text, kFileChanged);
    EXPECT_FALSE(w.Command2.enabled());
    EXPECT_EQ(file.read(), changed);

    // A file that is gone: a clear message, no crash.
    readTavrin();
    std::remove(file.path().c_str());
    w.Command2.click();
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
    EXPECT_NE(platform.lastMessage().text.find(file.path()), std::string::npos);
    EXPECT_FALSE(w.session.busy());
}

TEST_F(RecordCommands, AStageWriteClearsTheGeneralAndCongratulates) {
    openSave();
    readTavrin();
    w.Text3.setText("12");
    w.Combo1.setListIndex(2);  // "3"
    w.ability1(0).setText("77");

    w.Command2.click();

    EXPECT_EQ(platform.lastMessage().text, "total success!\r\nCongratulations!");
    const Bytes bytes = file.read();
    // The game time is a word, low byte first, so 12 is stored as 0C 00. The stage number follows
    // 12 bytes after its start.
    EXPECT_EQ(byteAt(bytes, layout.stagePos), 12);
    EXPECT_EQ(byteAt(bytes, layout.stagePos + 1), 0);
    EXPECT_EQ(byteAt(bytes, layout.stagePos + 12), 3);
    ASSERT_TRUE(w.session.stage());
    EXPECT_EQ(w.session.stage()->pos, layout.stagePos);
    // The general is no longer shown, so applying again needs another read.
    EXPECT_FALSE(w.Command2.enabled());
    EXPECT_FALSE(w.bio.enabled());
    for (const TextBox* box : {&w.Text2(0), &w.Text2(1), &w.Text2(2), &w.Text1(1), &w.Text1(2), &w.Text3}) {
        EXPECT_EQ(box->text(), "") << box->objectName();
    }
    // The empty entry is the last one in these lists, so count() - 1 means that nothing is chosen.
    EXPECT_EQ(w.Combo2.listIndex(), w.Combo2.count() - 1);
    EXPECT_EQ(w.Combo1.listIndex(), w.Combo1.count() - 1);
    EXPECT_EQ(w.selectone.listIndex(), w.selectone.count() - 1);
    EXPECT_FALSE(w.Option1(0).value());
    EXPECT_FALSE(w.Option1(1).value());
    // The ability boxes are not among the fields that a stage write clears.
    EXPECT_EQ(w.ability1(0).text(), "77");
}

TEST_F(RecordCommands, StageNotFoundAsksForTheFileAgain) {
    // Without the anchor the search for the stage record cannot succeed.
    builder.withAnchor = false;
    openSave();
    readTavrin();
    // Chosen so that the session holds a castle, which the failed search must then drop along with
    // the file.
    w.castle.setListIndex(17);  // "Osaka"
    ASSERT_TRUE(w.session.castle());
    // Choosing a stage number is enough to make the apply look for the stage; Text3 is left empty.
    w.Combo1.setListIndex(0);
    w.Command2.click();
    EXPECT_EQ(platform.lastMessage().text, "nomatch! please open correctly file");
    EXPECT_EQ(w.Label1.caption(), "");
    // The failed search closes the file, so the path is empty and the lists are off until a save
    // is opened again.
    EXPECT_EQ(w.session.path(), "");
    EXPECT_FALSE(w.session.stage());
    EXPECT_FALSE(w.session.castle());
    EXPECT_EQ(w.castle.text(), "");
    for (const Control* c :
         std::initializer_list<const Control*>{&w.Command2, &w.bio, &w.selectone, &w.selecttwo}) {
        EXPECT_FALSE(c->enabled()) << c->objectName();
    }
    // The general's writes made before the stage search stay.
    EXPECT_EQ(byteAt(file.read(), layout.generals.at(kTavrin).troopsPos + 25), 1);
}

TEST_F(RecordCommands, WritesTheChosenCastleOwnerOnlyForAClanNumber) {
    // The number is taken from the front of the entry, so "5 Oda" gives 5. A 0 here marks the
    // entries that name no clan, for which no owner is written.
    const std::pair<const char*, std::uint8_t> cases[] = {{"5 Oda", 5}, {"other", 0}, {"", 0}};
    for (const auto& [clanText, written] : cases) {
        SCOPED_TRACE(clanText);
        // Set again in each pass. Owner 2 differs from the 5 to be written, and it must survive
        // the other two cases.
        builder.castle("Gifu").owner = 2;
        openSave();
        readTavrin();
        w.castle.setListIndex(13);  // "Gifu": its lookup learns the owner position
        ASSERT_TRUE(w.session.castle());
        ASSERT_EQ(w.session.castle()->owner.pos, layout.castleOwnerPos.at("Gifu"));
        const auto& items = w.clan.items();
        w.clan.setListIndex(
            static_cast<int>(std::find(items.begin(), items.end(), clanText) - items.begin()));
        w.Command2.click();
        EXPECT_EQ(platform.lastMessage().text, "success");
        EXPECT_EQ(byteAt(file.read(), layout.castleOwnerPos.at("Gifu")), written == 0 ? 2 : written);
    }
}

TEST_F(RecordCommands, JoinIsWrittenWhereTheLastReadFoundIt) {
    const test::GeneralLayout* at = nullptr;
    // Three ways to read the same general. Each has to leave the session with the right place for
    // the joined mark.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"roster", [&] { readUesugi(); }},
        {"search",
         [&] {
             w.other.setValue(1);
             // The search copes with the blanks around the text, and the star stands for the rest
             // of the name.
             w.Text4.setText("  Uesugi Ken* ");
             w.readSearchedGeneral();
         }},
        {"captain",
         [&] {
             // The captain keys come from the general read before, so Tavrin goes first. That
             // helper unchecks other, so it is checked again afterwards.
             readTavrin();
             w.other.setValue(1);
             w.readCaptain(1);
         }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        builder.general(kTavrin).captainKeys = {kUesugi, 0, 0, 0, 0, 0};
        openSave();
        // Taken anew in each pass, because openSave replaces the layout it points into.
        at = &layout.generals.at(kUesugi);
        read();
        ASSERT_TRUE(w.Command2.enabled());
        const Bytes before = file.read();
        // Set after the read, since a read with other checked sets this box from the file.
        w.join.setValue(1);
        w.Command2.click();
        Bytes expected = before;
        putWord(expected, at->nameStart - 17, 1);  // the same byte as R + 2 of the signature
        // Joining also changes the general's troops block: a byte at offset 25 and a word at
        // offset 27, both set to 1.
        putByte(expected, at->troopsPos + 25, 1);
        putWord(expected, at->troopsPos + 27, 1);
        EXPECT_EQ(file.read(), expected);
    }
}

TEST_F(RecordCommands, ACaptainIsReadByItsKeyAndKeepsTheBiography) {
    builder.general(kTavrin).captainKeys = {kUesugi, 0, 0, 0, 0, 0};
    builder.general(kUesugi).morale = 42;
    openSave();
    readTavrin();
    const std::string biography = w.biotext.text();
    // Captains count from 1, so this follows the first key, which is Uesugi's.
    w.readCaptain(1);
    EXPECT_EQ(w.session.record()->recordPos, layout.generals.at(kUesugi).recordPos);
    EXPECT_EQ(w.morale.text(), "42");
    // The text is still Tavrin's, although the session and the other fields now belong to the
    // captain.
    EXPECT_EQ(w.biotext.text(), biography);
    EXPECT_TRUE(w.Command2.enabled());

    w.readCaptain(2);  // 00 00 names no record
    EXPECT_EQ(platform.lastMessage().text, kNotInFile);
    EXPECT_FALSE(w.Command2.enabled());
}

}  // namespace
}  // namespace tv::ui
