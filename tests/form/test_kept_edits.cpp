// SPDX-License-Identifier: GPL-3.0-or-later
// What a player types or chooses stays until he applies or discards it: the time and stage typed
// before a read, a castle's owner chosen, edits made before another program rewrote the save; and a
// save whose stored stage the list cannot show is edited like any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/message.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "form/main_window.h"
#include "session/tray_behaviour.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_tray_service.h"

namespace tv::ui {
namespace {

using test::FakePlatform;
using test::SaveBuilder;
using test::SaveLayout;
using test::TempFile;
using Choice = Platform::EditsChoice;

const std::uint8_t kSadaharu = clanRoster(Clan::Tavrin)[1].number;

class KeptEdits : public ::testing::Test {
protected:
    KeptEdits() : behaviour(w, desk) {}

    void open() {
        layout = builder.writeTo(file.path());
        w.load();
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
    }
    void pickSadaharu() { w.generalList.pick(1); }
    std::uint8_t byteAt(FilePos pos) const { return file.read().at(static_cast<std::size_t>(pos - 1)); }
    int wordAt(FilePos pos) const { return static_cast<std::int16_t>(byteAt(pos) | (byteAt(pos + 1) << 8)); }
    // The positions where the save now differs from before.
    std::vector<FilePos> changedSince(const std::vector<std::uint8_t>& before) const {
        const std::vector<std::uint8_t> now = file.read();
        std::vector<FilePos> changed;
        for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
            if (now[i] != before[i]) {
                changed.push_back(static_cast<FilePos>(i + 1));
            }
        }
        return changed;
    }
    FilePos menPos() const {
        const test::GeneralLayout& general = layout.generals.at(kSadaharu);
        return fieldPosition(fieldEntry(FieldId::Men), general.troopsPos, general.abilityPos);
    }
    static int castleIndex(const std::string& name) {
        const std::vector<std::string>& castles = SaveBuilder::castleList();
        return static_cast<int>(std::find(castles.begin(), castles.end(), name) - castles.begin());
    }

    FakePlatform platform;
    MainWindow w{platform};
    test::FakeTrayService desk;
    tray::TrayBehaviour behaviour;
    SaveBuilder builder;
    SaveLayout layout;
    TempFile file;
};

// A stored stage the list has no entry for, or a stage record cut by the end of the file: every
// general is read, and the stage is written only when the player picks one.
struct StoredStage {
    const char* name;
    std::uint8_t stage;
    bool cut;        // the file ends inside the stage record, before its stage byte
    int shownIndex;  // the stage list's entry: -1 none, 8 the empty one
    bool noted;      // the list's tip says what the save holds
};

class StoredStages : public KeptEdits, public ::testing::WithParamInterface<StoredStage> {};

TEST_P(StoredStages, EveryGeneralIsReadAndTheStageWrittenOnlyWhenPicked) {
    const StoredStage& c = GetParam();
    builder.stageNumber = c.stage;
    if (c.cut) {
        builder.truncateTo = builder.writeTo(file.path()).stagePos + 6;
    }
    open();
    pickSadaharu();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    ASSERT_TRUE(w.applyButton.enabled());
    EXPECT_EQ(w.stageList.listIndex(), c.shownIndex);
    EXPECT_EQ(
        english(w.stageList.note()),
        c.noted ? "stored stage " + std::to_string(c.stage) + ": not one of the campaign's stages" : "");
    EXPECT_FALSE(w.hasUnappliedEdits());

    const std::vector<std::uint8_t> before = file.read();
    w.menBox.setText("123");
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    for (const FilePos pos : changedSince(before)) {
        EXPECT_TRUE(pos == menPos() || pos == menPos() + 1) << "wrote at " << pos;
    }
    EXPECT_EQ(wordAt(menPos()), 123);

    if (!c.cut) {
        w.stageList.pick(2);
        EXPECT_TRUE(w.stageList.marked());
        w.applyButton.click();
        EXPECT_EQ(platform.lastMessage().text, english(MessageId::AppliedWithStage));
        EXPECT_EQ(byteAt(layout.stagePos + 12), 3);
        EXPECT_TRUE(w.stageList.note().empty());  // what the list shows is what the save now holds
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StoredStages,
                         ::testing::Values(StoredStage{"Zero", 0, false, -1, true},
                                           StoredStage{"Eight", 8, false, 7, false},
                                           StoredStage{"Nine", 9, false, 8, true},
                                           StoredStage{"Ten", 10, false, -1, true},
                                           StoredStage{"Twelve", 12, false, -1, true},
                                           StoredStage{"TwoFiftyFive", 255, false, -1, true},
                                           StoredStage{"RecordCutByTheEnd", 1, true, 8, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptEdits, TimeAndStageTypedBeforeAReadAreEditsTheReadKeeps) {
    builder.gameTime = 3;
    open();
    w.timeBox.setText("1600");
    w.stageList.pick(4);
    EXPECT_TRUE(w.timeBox.marked() && w.stageList.marked());
    EXPECT_EQ(w.title(), "tavrin velmor V2.0 — test.sav*");

    pickSadaharu();  // a read drops a general's edits only: nothing to ask
    EXPECT_EQ(platform.editsQuestions, 0);
    EXPECT_EQ(w.timeBox.text(), "1600");
    EXPECT_EQ(w.stageList.text(), "5");
    EXPECT_TRUE(w.timeBox.marked());

    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::AppliedWithStage));
    EXPECT_EQ(wordAt(layout.stagePos), 1600);
    EXPECT_EQ(byteAt(layout.stagePos + 12), 5);
    EXPECT_FALSE(w.hasUnappliedEdits());
}

TEST_F(KeptEdits, ATimeWithNoStageRecordToTakeItIsRefusedNotDroppedAsASuccess) {
    builder.withStageRecord = false;
    open();
    w.timeBox.setText("1600");
    pickSadaharu();
    EXPECT_EQ(w.timeBox.text(), "1600");
    platform.messages.clear();
    w.applyButton.click();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.front().text, english(MessageId::StageNotFound));
}

TEST_F(KeptEdits, DiscardedTimeShowsWhatTheSaveHolds) {
    builder.gameTime = 7;
    open();
    pickSadaharu();
    w.timeBox.setText("1600");
    platform.editsAnswers = {Choice::Discard};
    w.undoLastChange();  // nothing to undo, but the question came first
    EXPECT_EQ(platform.editsQuestions, 1);
    EXPECT_EQ(w.timeBox.text(), "7");
    EXPECT_FALSE(w.hasUnappliedEdits());
}

TEST_F(KeptEdits, EditsStayMarkedAndGuardedWhenAnotherProgramRewritesTheSave) {
    open();
    pickSadaharu();
    w.horsesBox.setText("500");
    builder.general(kSadaharu).leadership = 12;  // the game saves over the file
    builder.writeTo(file.path());
    w.checkSaveOnDisk();
    ASSERT_TRUE(w.saveChangedOnDisk());
    EXPECT_FALSE(w.applyButton.enabled());
    EXPECT_TRUE(w.horsesBox.marked());
    EXPECT_EQ(w.title(), "tavrin velmor V2.0 — test.sav*");

    platform.editsAnswers = {Choice::Cancel, Choice::Apply};
    w.exitButton.click();
    EXPECT_FALSE(w.unloaded());
    // Apply cannot write into the new content: it says so, and the typed value stays.
    pickSadaharu();
    EXPECT_EQ(platform.editsQuestions, 2);
    EXPECT_EQ(w.horsesBox.text(), "500");
    EXPECT_TRUE(w.horsesBox.marked());
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
}

TEST_F(KeptEdits, AChosenOwnerIsAnEditUntilApplied) {
    builder.castle("Odawara").owner = 3;
    open();
    w.castleList.pick(castleIndex("Odawara"));
    EXPECT_EQ(w.ownerList.listIndex(), 2);
    EXPECT_FALSE(w.hasUnappliedEdits());
    w.ownerList.pick(0);  // "1 Tavrin"
    EXPECT_TRUE(w.ownerList.marked());

    pickSadaharu();
    EXPECT_EQ(platform.editsQuestions, 0);
    EXPECT_EQ(w.ownerList.listIndex(), 0);
    EXPECT_EQ(w.title(), "tavrin velmor V2.0 — test.sav*");

    // Another castle would drop the owner chosen: asked, and kept on Cancel.
    platform.editsAnswers = {Choice::Cancel, Choice::Cancel, Choice::Apply};
    w.castleList.pick(castleIndex("Odawara") + 1);
    EXPECT_EQ(w.castleList.text(), "Odawara");
    w.exitButton.click();
    EXPECT_FALSE(w.unloaded());
    EXPECT_EQ(byteAt(layout.castleOwnerPos.at("Odawara")), 3);
    w.exitButton.click();
    EXPECT_TRUE(w.unloaded());
    EXPECT_EQ(byteAt(layout.castleOwnerPos.at("Odawara")), 1);
}

TEST_F(KeptEdits, CancelAfterGoodLuckBringsTheWindowBackWithItsEdits) {
    open();
    pickSadaharu();
    w.horsesBox.setText("500");
    desk.minimise();
    ASSERT_FALSE(desk.visible);
    platform.editsAnswers = {Choice::Cancel};
    desk.openMenu([this] { w.menu.goodLuck.click(); });
    EXPECT_EQ(platform.editsQuestions, 1);
    EXPECT_FALSE(w.unloaded());
    EXPECT_TRUE(desk.visible);
    EXPECT_EQ(w.horsesBox.text(), "500");
}

}  // namespace
}  // namespace tv::ui
