// SPDX-License-Identifier: GPL-3.0-or-later
// Whole stories through the window's events: open a save, choose generals, follow captains, recruit
// and apply, and the failures on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/message.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "form/record_view.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::GeneralLayout;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;
using Bytes = std::vector<std::uint8_t>;
using Icon = Platform::MessageIcon;
using test::rosterRow;

// Drives the main window as a user would, through buttons and lists, on a save file generated for
// each test, and checks the boxes, the messages and the bytes on disk. A test adjusts the builder,
// writes the save, which also yields the layout of true positions, opens it and then chooses
// generals or castles. Expected bytes are looked up through that layout, so the layout has to
// belong to the file as last written. Later tests let the save grow while it is open, and some
// drive the session directly, without the window.
std::int16_t wordAt(const Bytes& bytes, FilePos pos) {
    // Positions count from 1 and the vector from 0, so position 1 is bytes[0]. The low byte comes
    // first: 0xC4 followed by 0x09 gives 0x09C4, which is 2500. at() throws for a position outside
    // the file.
    const auto i = static_cast<std::size_t>(pos - 1);
    return static_cast<std::int16_t>(bytes.at(i) | (bytes.at(i + 1) << 8));
}

// Positions of every byte where two saves differ.
std::vector<FilePos> changedPositions(const Bytes& before, const Bytes& after) {
    // The result is in ascending order and counts from 1, so it compares directly with positions
    // from the layout. The comparison covers the length both saves share.
    std::vector<FilePos> changed;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before[i] != after[i]) {
            changed.push_back(static_cast<FilePos>(i + 1));
        }
    }
    return changed;
}

// Holds a window on a fake platform together with the builder, the file and the layout of the
// save. Tests change the builder first, then call writeSave(), then open(): a later change to the
// builder does not reach the file until it is written again.
class EditRoad : public ::testing::Test {
protected:
    EditRoad() {
        // portrait() spells out the same folder, so the two have to change together.
        platform.folder = "/opt/tavrin";
        w.load();
    }

    void writeSave() { layout = builder.writeTo(file.path()); }

    // The open button with the dialog answering path (std::nullopt: cancelled).
    void open(std::optional<std::string> answer) {
        // The answer has to be waiting before the click, because the dialog is asked for while the
        // click is handled.
        platform.dialogAnswers.push_back(std::move(answer));
        w.openButton.click();
    }

    // A user's choice of the entry with this text.
    static void choose(ComboBox& list, const std::string& text) {
        const auto& items = list.items();
        const auto it = std::find(items.begin(), items.end(), text);
        // A fatal assertion in a helper leaves the helper, not the test: a missing entry is
        // reported and picks nothing, and the test goes on.
        ASSERT_NE(it, items.end()) << text;
        list.pick(static_cast<int>(it - items.begin()));
    }

    void chooseClanGeneral(Clan clan, int position) {
        // A click toggles the box, so it is clicked only while off; a second click would switch
        // back from the other clans.
        if (w.otherClansCheck.value() != 1) {
            w.otherClansCheck.click();
        }
        // The clan button comes before the choice because it fills the rival list. Button indexes
        // lie one below the clan's enum value.
        w.clanButtons(static_cast<int>(clan) - 1).click();
        choose(w.rivalList, std::string(rosterRow(clan, position).name));
    }

    // Combines the field's table entry with the start of this general's troops and ability blocks
    // in the file last written. at() throws for a general the layout does not hold.
    FilePos fieldPos(std::uint8_t number, FieldId id) const {
        const GeneralLayout& g = layout.generals.at(number);
        return fieldPosition(fieldEntry(id), g.troopsPos, g.abilityPos);
    }

    std::string portrait(const std::string& file) const { return "/opt/tavrin/Portrait/" + file; }

    // Declared before w, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the platform outlives the window.
    FakePlatform platform;
    MainWindow w{platform};
    SaveBuilder builder;
    TempFile file;
    SaveLayout layout;
};

TEST_F(EditRoad, OpenChooseAcrossClansFollowCaptainsAndApply) {
    const RosterRow& tavrin = rosterRow(Clan::Tavrin, 5);
    const RosterRow& oda = rosterRow(Clan::Oda, 17);
    const RosterRow& diverted = rosterRow(Clan::Tokugawa, 13);
    const RosterRow& firstCaptain = rosterRow(Clan::Hojo, 2);
    const RosterRow& secondCaptain = rosterRow(Clan::Mouri, 4);
    // Every general in this story has his own number of men, so the men box alone tells whose
    // record was read.
    builder.general(tavrin.number).men = 1111;
    builder.general(oda.number).men = 2222;
    builder.general(diverted.number).men = 3333;
    builder.general(diverted.number).biography = "a general whose number is a pattern character";
    // Captains are stored as general numbers, here in the first of six slots. This builds the
    // chain Oda 17, Hojo 2, Mouri 4 that the captain button follows below.
    builder.general(oda.number).captainKeys = {firstCaptain.number, 0, 0, 0, 0, 0};
    builder.general(oda.number).captainCount = 1;
    builder.general(firstCaptain.number).men = 4444;
    builder.general(firstCaptain.number).captainKeys = {secondCaptain.number, 0, 0, 0, 0, 0};
    builder.general(firstCaptain.number).captainCount = 1;
    builder.general(secondCaptain.number).men = 5555;
    writeSave();

    open(file.path());
    EXPECT_EQ(w.savePathLabel.caption(), file.path());
    EXPECT_EQ(platform.dialogFilters.at(0), "save files(*.sav)|*.sav|all files(*.*)|*.*");
    EXPECT_TRUE(w.generalList.enabled());
    EXPECT_TRUE(w.otherClansCheck.enabled());
    // An open save is not enough to apply: no general has been read yet.
    EXPECT_FALSE(w.applyButton.enabled());

    // A Tavrin general: his picture of the list, his values, apply and bio on.
    choose(w.generalList, std::string(tavrin.name));
    EXPECT_EQ(w.portrait.listPicture(), 5);
    EXPECT_EQ(w.menBox.text(), "1111");
    EXPECT_TRUE(w.applyButton.enabled());
    EXPECT_TRUE(w.bioButton.enabled());
    EXPECT_TRUE(w.generalList.enabled());

    // Another clan's general: the portrait file, then the record.
    w.otherClansCheck.click();
    EXPECT_FALSE(w.generalList.visible());
    EXPECT_TRUE(w.rivalList.visible() && w.clanFrame.visible() && w.joinCheck.visible());
    // Switching lists drops the general shown, so his values do not stay beside a list he is not
    // in.
    EXPECT_EQ(w.menBox.text(), "");
    EXPECT_EQ(w.portrait.filePath(), portrait("Default.jpg"));
    w.clanButtons(3).click();
    EXPECT_EQ(w.state.clanButton, 3);
    EXPECT_EQ(w.rivalList.count(), 18);
    choose(w.rivalList, std::string(oda.name));
    // The part after the underscore is the position counted from 0: position 17 gives 16 here, and
    // position 13 gives 12 further down.
    EXPECT_EQ(w.portrait.filePath(), portrait("5_16.JPG"));
    EXPECT_EQ(w.menBox.text(), "2222");
    EXPECT_TRUE(w.applyButton.enabled());

    // Two captains in a row: the first captain, then the first captain's first captain.
    w.captainButtons(0).click();
    EXPECT_EQ(w.menBox.text(), "4444");
    w.captainButtons(0).click();
    EXPECT_EQ(w.menBox.text(), "5555");
    EXPECT_TRUE(w.rivalList.enabled() && w.applyButton.enabled());
    EXPECT_FALSE(w.captainButtons(0).enabled()) << "the second captain has no captain of his own";
    EXPECT_FALSE(w.bioButton.enabled()) << "a captain is read without a biography";
    EXPECT_EQ(w.biographyBox.text(), "");

    // A diverted general is read by his key, with his biography.
    chooseClanGeneral(Clan::Tokugawa, 13);
    EXPECT_EQ(w.portrait.filePath(), portrait("6_12.JPG"));
    ASSERT_TRUE(w.session.record());
    // Comparing record positions shows that the right record was found, which matching men alone
    // would not prove.
    EXPECT_EQ(w.session.record()->recordPos, layout.generals.at(diverted.number).recordPos);
    EXPECT_EQ(w.menBox.text(), "3333");
    EXPECT_NE(w.biographyBox.text().find("pattern character"), std::string::npos);
    // The streamed text is evaluated only if the check fails, so lastMessage() is not called while
    // the list is empty.
    EXPECT_TRUE(platform.messages.empty()) << platform.lastMessage().text;
}

TEST_F(EditRoad, RecruitsABonusGeneralAndWritesOnlyHisWords) {
    const RosterRow& uesugi = rosterRow(Clan::Uesugi, 3);
    const RosterRow& joined = rosterRow(Clan::Uesugi, 4);
    builder.general(joined.number).joined = 1;
    writeSave();
    // Taken before the window opens the file, so the comparison at the end covers all that the
    // window writes.
    const Bytes before = file.read();
    open(file.path());

    chooseClanGeneral(Clan::Uesugi, 4);
    EXPECT_FALSE(w.joinCheck.enabled()) << "he already serves the Tavrin clan";

    choose(w.rivalList, std::string(uesugi.name));
    EXPECT_TRUE(w.joinCheck.enabled());
    EXPECT_EQ(w.joinCheck.value(), 0);
    w.joinCheck.click();
    w.menBox.setText("2500");
    w.applyButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));

    const Bytes after = file.read();
    const GeneralLayout& g = layout.generals.at(uesugi.number);
    // Joining is recorded in two places: the word at recordPos + 2 and the BonusJoined field.
    EXPECT_EQ(wordAt(after, g.recordPos + 2), 1);
    EXPECT_EQ(wordAt(after, fieldPos(uesugi.number, FieldId::Men)), 2500);
    EXPECT_EQ(wordAt(after, fieldPos(uesugi.number, FieldId::BonusJoined)), 1);
    // The alive byte is written as the option buttons show it: Live, as read.
    for (const FilePos pos : changedPositions(before, after)) {
        EXPECT_TRUE(pos == g.recordPos + 2 || pos == fieldPos(uesugi.number, FieldId::Men) ||
                    pos == fieldPos(uesugi.number, FieldId::Men) + 1 ||
                    pos == fieldPos(uesugi.number, FieldId::BonusJoined))
            << "byte " << pos << " changed";
    }
}

TEST_F(EditRoad, ACancelledDialogKeepsTheNameChosenBefore) {
    // First cancel: no save has been chosen yet, so there is no name to keep and everything stays
    // disabled.
    open(std::nullopt);
    EXPECT_EQ(w.savePathLabel.caption(), "");
    EXPECT_FALSE(w.generalList.enabled());
    EXPECT_FALSE(w.otherClansCheck.enabled());
    EXPECT_FALSE(w.applyButton.enabled());

    writeSave();
    open(file.path());
    choose(w.generalList, std::string(rosterRow(Clan::Tavrin, 2).name));
    ASSERT_TRUE(w.applyButton.enabled());
    // Shown by hand, so that the check at the end proves the cancelled dialog hides it again.
    w.biographyBox.setVisible(true);

    // Second cancel: the path survives, but the chosen general is dropped and has to be chosen
    // again before an apply.
    open(std::nullopt);
    EXPECT_EQ(w.savePathLabel.caption(), file.path());
    EXPECT_EQ(w.generalList.text(), "");
    EXPECT_EQ(w.menBox.text(), "");
    EXPECT_FALSE(w.lifeButtons(0).value() || w.lifeButtons(1).value());
    EXPECT_NE(w.outlookBoxes(0).text(), "") << "the ability grid keeps its values";
    EXPECT_FALSE(w.applyButton.enabled() || w.bioButton.enabled() || w.biographyBox.visible());
}

TEST_F(EditRoad, FailuresShowOneMessageAndLeaveNothingToApply) {
    const RosterRow& missing = rosterRow(Clan::Tavrin, 7);
    const RosterRow& ghost = rosterRow(Clan::Tavrin, 8);
    // Taken out of the order, he is not written to the save, while the list still offers him by
    // name.
    builder.order.erase(std::find(builder.order.begin(), builder.order.end(), missing.number));
    builder.general(ghost.number).alive = 2;
    writeSave();
    const Bytes before = file.read();
    open(file.path());

    // Not in the file: the reader's own message; the lists stay usable, nothing to apply.
    choose(w.generalList, std::string(missing.name));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::RecordNotFound));
    EXPECT_TRUE(w.generalList.enabled() && w.otherClansCheck.enabled());
    EXPECT_FALSE(w.applyButton.enabled() || w.bioButton.enabled() || w.captainButtons(0).enabled());

    // A live/dead byte without an option button: the three-line message, the window reset.
    platform.messages.clear();
    choose(w.generalList, std::string(ghost.name));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::LocatingException));
    EXPECT_EQ(platform.lastMessage().icon, Icon::Information);
    EXPECT_EQ(w.generalList.text(), "");
    EXPECT_EQ(w.menBox.text(), "");
    // This reset empties the ability grid as well, which a cancelled dialog leaves filled.
    EXPECT_EQ(w.outlookBoxes(0).text(), "");
    EXPECT_EQ(w.portrait.listPicture(), MainWindow::kDefaultPortrait);
    EXPECT_FALSE(w.applyButton.enabled() || w.captainButtons(0).enabled());

    // A portrait file that cannot be loaded: its description, and the record is not read.
    platform.messages.clear();
    // Hojo's position 1 has the portrait 4_0.JPG. The picture is loaded before the record is read,
    // so a failure here leaves the session without a record.
    platform.missingPictures.insert(portrait("4_0.JPG"));
    chooseClanGeneral(Clan::Hojo, 1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().icon, Icon::Exclamation);
    EXPECT_NE(platform.lastMessage().text.find("4_0.JPG"), std::string::npos);
    EXPECT_EQ(w.rivalList.text(), "");
    EXPECT_EQ(w.menBox.text(), "");
    EXPECT_FALSE(w.applyButton.enabled());
    EXPECT_FALSE(w.session.record());

    // None of the three failures wrote a byte.
    EXPECT_EQ(file.read(), before);
}

TEST_F(EditRoad, AMissingDefaultPortraitEndsAfterOneMessage) {
    writeSave();
    open(file.path());
    // Marked missing before the box is ticked, because ticking it shows this very file. The count
    // of exactly one message shows that failing on the default picture does not lead to a second
    // report.
    platform.missingPictures.insert(portrait("Default.jpg"));
    w.otherClansCheck.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.lastMessage().text.find("Default.jpg"), std::string::npos);
    EXPECT_TRUE(w.rivalList.enabled() && w.otherClansCheck.enabled());
}

// --- faults of the first window, each shown failing before its mend -------------------------------

TEST_F(EditRoad, APickDuringAScanIsRefusedSoTheShownCastleIsTheOneLookedUp) {
    // The two castles have different owners, so the owner list tells which castle was really
    // looked up.
    builder.castle("Odawara").owner = 4;
    builder.castle("Kyoto").owner = 5;
    writeSave();
    open(file.path());
    choose(w.generalList, std::string(rosterRow(Clan::Tavrin, 2).name));

    bool picked = false;
    // Runs in the middle of the castle scan and stands for a user who clicks while the window is
    // still working. Both picks made here have to be refused, leaving Odawara and the first
    // general in place.
    platform.onYield = [&] {
        if (!picked) {
            // Set before the picks, so a yield raised from within them does not start them again.
            picked = true;
            choose(w.castleList, "Kyoto");
            choose(w.generalList, std::string(rosterRow(Clan::Tavrin, 3).name));
        }
    };
    choose(w.castleList, "Odawara");
    // Detached so that later yields do not run it: the lambda refers to a local variable, while
    // the platform outlives the test body.
    platform.onYield = nullptr;
    // Without this check the test would also pass if the scan had never yielded and nothing had
    // been picked.
    ASSERT_TRUE(picked);
    EXPECT_EQ(w.castleList.text(), "Odawara");
    EXPECT_EQ(w.ownerList.text(), "4 Hojo");
    EXPECT_EQ(w.generalList.text(), rosterRow(Clan::Tavrin, 2).name);

    choose(w.ownerList, "1 Tavrin");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    const Bytes after = file.read();
    // The number in front of the clan's name is what is written: "1 Tavrin" puts 1 into Odawara's
    // owner byte, while Kyoto keeps its 5.
    EXPECT_EQ(after.at(static_cast<std::size_t>(layout.castleOwnerPos.at("Odawara") - 1)), 1);
    EXPECT_EQ(after.at(static_cast<std::size_t>(layout.castleOwnerPos.at("Kyoto") - 1)), 5);
}

TEST_F(EditRoad, AReadThatFailsAfterTheRecordLeavesApplyOff) {
    const RosterRow& good = rosterRow(Clan::Tavrin, 2);
    const RosterRow& bad = rosterRow(Clan::Tavrin, 3);
    // An army type the window cannot show: the record itself is found, and the read fails
    // afterwards, when its values are put into the controls.
    builder.general(bad.number).armyType = 6;
    writeSave();
    open(file.path());
    // A good general comes first, so that apply and bio are on and the failing read has something
    // to switch off.
    choose(w.generalList, std::string(good.name));
    ASSERT_TRUE(w.applyButton.enabled() && w.bioButton.enabled());

    // The read itself, without the list's failure handling around it: the positions are now half
    // the bad general's, so nothing may be applied.
    w.generalList.onSelect = nullptr;
    choose(w.generalList, std::string(bad.name));
    EXPECT_THROW(readListedGeneral(w), InvalidControlValue);
    EXPECT_FALSE(w.applyButton.enabled());
    EXPECT_FALSE(w.bioButton.enabled());
}

TEST_F(EditRoad, AnApplyThatFailsPartWayRemembersItsOwnWrites) {
    const RosterRow& tavrin = rosterRow(Clan::Tavrin, 2);
    // With all three left out, the save offers nothing for the stage search to find.
    builder.withAnchor = false;
    builder.withStageRecord = false;
    builder.withBattle = false;
    writeSave();
    open(file.path());
    choose(w.generalList, std::string(tavrin.name));

    // The stage search runs to the end of the file after the men were written.
    w.menBox.setText("2000");
    w.timeBox.setText("5");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().icon, Icon::Exclamation);
    // The men reach the file although the apply ends in a failure message: writes made before the
    // failure are not taken back.
    EXPECT_EQ(wordAt(file.read(), fieldPos(tavrin.number, FieldId::Men)), 2000);

    // An empty time box leaves the stage out, so the second apply does not repeat the search that
    // failed.
    w.timeBox.setText("");
    // The field now holds 2000 from the failed apply, not the value first read. The second apply
    // must still accept 2100 without the general being chosen again.
    w.menBox.setText("2100");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    EXPECT_EQ(wordAt(file.read(), fieldPos(tavrin.number, FieldId::Men)), 2100);
}

// The game saves again while the editor is open, with more bytes in front of the castle section
// (castles and the stage record move; the generals stay where they were).
class AfterAResave : public EditRoad {
protected:
    const RosterRow& tavrin = rosterRow(Clan::Tavrin, 2);

    void resave() {
        // Works on a copy, so the test's own builder keeps its settings. The layout is replaced by
        // that of the new file, so a test that needs an old position has to copy it out first.
        SaveBuilder grown = builder;
        grown.beforeCastles = std::string(64, 'q');
        layout = grown.writeTo(file.path());
    }
    // The castle's name no longer appears in the save.
    void renameCastle(const std::string& name) {
        Bytes bytes = file.read();
        const FilePos at = layout.castleNameStart.at(name);
        // Overwrites the first letter in place, turning Kyoto into Xyoto. The length stays the
        // same, so no position in the layout changes.
        bytes.at(static_cast<std::size_t>(at - 1)) = 'X';
        file.write(bytes);
    }
    // The session alone, without the window's look-up before each read: Kyoto (owned by clan 4) is
    // chosen, the game saves again (gone: without Kyoto), and the general is read from the new save.
    void chooseKyotoThenResave(EditSession& session, bool gone) {
        builder.castle("Kyoto").owner = 4;
        writeSave();
        session.open(file.path());
        // The look-up has to come before the resave: it gives the session an owner position that
        // the new save makes out of date.
        ASSERT_EQ(session.lookUpCastle("Kyoto", quiet), 4);
        const FilePos oldOwnerPos = layout.castleOwnerPos.at("Kyoto");
        resave();
        // If the castle had not moved, a write to the old position would land correctly too and
        // the tests would prove nothing.
        ASSERT_NE(layout.castleOwnerPos.at("Kyoto"), oldOwnerPos);
        // Done after resave(), which writes the file anew and replaces the layout that
        // renameCastle() reads the name's position from.
        if (gone) {
            renameCastle("Kyoto");
        }
        RecordSink shown;
        ASSERT_EQ(session.readFromList(false, std::string(tavrin.name), shown, quiet).outcome,
                  ReadOutcome::Found);
    }
    // Sets the owner and no other edit, so an apply with it should change a single byte.
    static ApplyEdits ownerEdit(std::uint8_t owner) {
        ApplyEdits edits;
        edits.castleOwner = owner;
        return edits;
    }

    SilentObserver quiet;
};

TEST_F(AfterAResave, TheCastleOwnerLandsAtTheCastlesTruePosition) {
    builder.castle("Kyoto").owner = 4;
    writeSave();
    open(file.path());
    choose(w.castleList, "Kyoto");
    ASSERT_EQ(w.ownerList.text(), "4 Hojo");
    const FilePos oldOwnerPos = layout.castleOwnerPos.at("Kyoto");

    resave();
    ASSERT_NE(layout.castleOwnerPos.at("Kyoto"), oldOwnerPos);
    // Taken after the resave, so the differences found below come from the apply and not from the
    // game's own save.
    const Bytes before = file.read();
    choose(w.generalList, std::string(tavrin.name));
    choose(w.ownerList, "1 Tavrin");
    w.applyButton.click();

    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    // Exactly one byte differs, going from 4 to 1 at the castle's new place. A write to the old
    // position would show up here as another position.
    EXPECT_EQ(changedPositions(before, file.read()), std::vector<FilePos>{layout.castleOwnerPos.at("Kyoto")});
    EXPECT_EQ(w.ownerList.text(), "1 Tavrin") << "the player's choice stays";
}

// The boxes show the castle's owner as the save holds it after the game saved again.
TEST_F(AfterAResave, AReadLooksTheCastleUpAgain) {
    builder.castle("Kyoto").owner = 4;
    writeSave();
    open(file.path());
    choose(w.castleList, "Kyoto");
    ASSERT_EQ(w.ownerList.text(), "4 Hojo");
    // The owner differs between the two saves, so "6 Tokugawa" can come only from a fresh look-up,
    // not from what was shown before.
    builder.castle("Kyoto").owner = 6;
    resave();
    choose(w.generalList, std::string(tavrin.name));
    EXPECT_EQ(w.castleList.text(), "Kyoto");
    EXPECT_EQ(w.ownerList.text(), "6 Tokugawa");
    EXPECT_FALSE(w.hasUnappliedEdits()) << "the owner was read, not edited";
}

TEST_F(AfterAResave, AReadForgetsACastleNoLongerInTheSave) {
    writeSave();
    open(file.path());
    choose(w.castleList, "Kyoto");
    resave();
    renameCastle("Kyoto");
    // Taken after the rename, so that the overwritten letter is not counted among the bytes the
    // apply changed.
    const Bytes before = file.read();
    choose(w.generalList, std::string(tavrin.name));
    EXPECT_EQ(w.castleList.text(), "");
    EXPECT_EQ(w.ownerList.text(), "");

    // Without a castle an owner chosen alone writes nothing but the general.
    choose(w.ownerList, "1 Tavrin");
    w.menBox.setText("2500");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    const FilePos men = fieldPos(tavrin.number, FieldId::Men);
    for (const FilePos pos : changedPositions(before, file.read())) {
        EXPECT_TRUE(pos == men || pos == men + 1) << pos;
    }
}

// Every clan's number, the eighth too, lands on the castle's owner byte where it lies now.
TEST_F(AfterAResave, TheSessionFindsTheCastleAgainBeforeWritingItsOwner) {
    // The save is written anew with owner 4 in each pass, so no pass depends on the one before.
    // None of these numbers is 4: with 4, no byte would change and the comparison below would
    // fail.
    for (const std::uint8_t owner : {1, 5, 8}) {
        SCOPED_TRACE(owner);
        EditSession session;
        chooseKyotoThenResave(session, false);
        const Bytes before = file.read();

        EXPECT_EQ(session.apply(ownerEdit(owner), {}, quiet).outcome, ApplyOutcome::Written);

        EXPECT_EQ(changedPositions(before, file.read()),
                  std::vector<FilePos>{layout.castleOwnerPos.at("Kyoto")});
        ASSERT_TRUE(session.castle());
        // The session's own note of the owner's position has moved along with the castle, not just
        // the byte in the file.
        EXPECT_EQ(session.castle()->owner.pos, layout.castleOwnerPos.at("Kyoto"));
        EXPECT_EQ(session.lookUpCastle("Kyoto", quiet), owner) << "read back";
    }
}

TEST_F(AfterAResave, TheSessionWritesNothingForACastleNoLongerInTheSave) {
    EditSession session;
    chooseKyotoThenResave(session, true);
    const Bytes before = file.read();
    // Pairs an owner that has no castle to go to with men that could be written. An unchanged file
    // then shows that the castle is checked before the first write.
    ApplyEdits edits = ownerEdit(1);
    edits.values[FieldId::Men] = 2500;

    try {
        session.apply(edits, {}, quiet);
        FAIL() << "applied";
    } catch (const CastleGone& e) {
        EXPECT_STREQ(e.what(),
                     "The castle Kyoto was not found again in the save; choose the castle again. Nothing was "
                     "written.");
    }
    EXPECT_EQ(file.read(), before);
    EXPECT_FALSE(session.castle()) << "no later apply writes an owner under its name";
    // The exception must not leave the session marked as busy.
    EXPECT_FALSE(session.busy());
    // Asked again, the apply writes the general alone.
    EXPECT_EQ(session.apply(edits, {}, quiet).outcome, ApplyOutcome::Written);
    const FilePos men = fieldPos(tavrin.number, FieldId::Men);
    // Expects both bytes of the men to change, so the builder's starting value has to differ from
    // 2500 (0x09C4) in its low and its high byte.
    EXPECT_EQ(changedPositions(before, file.read()), (std::vector<FilePos>{men, men + 1}));
}

TEST_F(AfterAResave, TheStageIsWrittenWhereItLiesNow) {
    builder.gameTime = 3;
    writeSave();
    open(file.path());
    choose(w.generalList, std::string(tavrin.name));
    w.timeBox.setText("7");
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, english(MessageId::AppliedWithStage));
    // Copied out before resave() replaces the layout.
    const FilePos oldStagePos = layout.stagePos;

    builder.gameTime = 7;  // the game keeps what was written
    resave();
    ASSERT_NE(layout.stagePos, oldStagePos);
    const Bytes before = file.read();
    choose(w.generalList, std::string(tavrin.name));
    EXPECT_EQ(w.timeBox.text(), "7") << "the stage as it lies now, not from the old position";
    // 300 is 0x012C and the stage held 7, or 0x0007, so both bytes change and two positions are
    // expected. A value below 256 would change just one.
    w.timeBox.setText("300");
    w.applyButton.click();

    EXPECT_EQ(platform.lastMessage().text, english(MessageId::AppliedWithStage));
    EXPECT_EQ(changedPositions(before, file.read()),
              (std::vector<FilePos>{layout.stagePos, layout.stagePos + 1}));
    EXPECT_EQ(wordAt(file.read(), layout.stagePos), 300);
}

// After a failed stage search both lists are disabled and the save closed; opening a save again
// makes the list `other` shows usable again.
TEST_F(EditRoad, OpeningAgainAfterAFailedStageSearchEnablesTheListShown) {
    const RosterRow& oda = rosterRow(Clan::Oda, 1);
    // Without the anchor the stage search fails, but generals can still be read, so the window
    // gets as far as the apply.
    builder.withAnchor = false;
    writeSave();
    open(file.path());
    chooseClanGeneral(Clan::Oda, 1);
    // Choosing a stage is what makes the apply search for it.
    w.stageList.setListIndex(0);
    w.applyButton.click();
    ASSERT_EQ(platform.lastMessage().text, english(MessageId::StageNotFound));
    // Makes sure the list really was disabled; otherwise opening the save again would prove
    // nothing.
    ASSERT_FALSE(w.rivalList.enabled());

    open(file.path());
    EXPECT_TRUE(w.rivalList.enabled());
    // The clan button is not clicked again: the rival list still holds Oda's generals after the
    // second opening.
    choose(w.rivalList, std::string(oda.name));
    EXPECT_TRUE(w.applyButton.enabled());
}

// Only the lists ask the player to change the general in the game; a captain's or a search's read
// gives the failure's own description.
TEST_F(EditRoad, AnUnshowableLiveDeadByteIsDescribedOutsideTheLists) {
    const RosterRow& tavrin = rosterRow(Clan::Tavrin, 2);
    const RosterRow& ghost = rosterRow(Clan::Hojo, 2);
    // Makes the ghost the first captain of a sound general, so that the captain button and the
    // search both end at the same unshowable record.
    builder.general(tavrin.number).captainKeys = {ghost.number, 0, 0, 0, 0, 0};
    builder.general(tavrin.number).captainCount = 1;
    builder.general(ghost.number).alive = 2;
    writeSave();
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"captain", [&] { w.captainButtons(0).click(); }},
        {"search",
         [&] {
             w.searchBox.setText(std::string(ghost.name));
             w.searchButton.click();
         }},
    };
    for (const auto& [label, read] : reads) {
        SCOPED_TRACE(label);
        // Opened afresh in each pass, so the search does not start from what the failed captain
        // read left behind.
        open(file.path());
        choose(w.generalList, std::string(tavrin.name));
        platform.messages.clear();
        read();
        ASSERT_EQ(platform.messages.size(), 1u);
        // Chosen from a list, a general whose byte holds 2 gives the LocatingException text with
        // an information icon; these two routes name the value and use the exclamation icon.
        EXPECT_EQ(platform.lastMessage().text,
                  "The live/dead byte of this general holds 2, which the editor cannot show.");
        EXPECT_EQ(platform.lastMessage().icon, Icon::Exclamation);
        EXPECT_FALSE(w.applyButton.enabled());
    }
}

TEST_F(EditRoad, TheSelectedClanButtonKeepsTheGeneralShown) {
    writeSave();
    open(file.path());
    chooseClanGeneral(Clan::Oda, 3);
    // Kept from the screen instead of written as a number, so the test does not depend on the
    // builder's default men.
    const std::string men = w.menBox.text();
    ASSERT_TRUE(w.applyButton.enabled());
    // Clicks the button that is already on. Were the list filled again, the chosen name would be
    // lost and the record on screen would no longer match it.
    w.clanButtons(static_cast<int>(Clan::Oda) - 1).click();
    EXPECT_EQ(w.rivalList.text(), std::string(rosterRow(Clan::Oda, 3).name));
    EXPECT_EQ(w.menBox.text(), men);
    EXPECT_TRUE(w.applyButton.enabled());
}

}  // namespace
}  // namespace tv::ui
