// SPDX-License-Identifier: GPL-3.0-or-later
// Edits not yet applied: the title and the boxes say so, and no command drops them without asking.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/message.h"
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
using test::TempFile;
using Choice = Platform::EditsChoice;

// Changes controls of a MainWindow that has a save open and checks how pending edits are marked,
// applied, undone by hand or asked about. The fixture writes two saves with the same content,
// opens the first through the dialog and picks a general. One test walks fieldControls() to tie
// each field to its own controls. The parameterised suite crosses seven ways of leaving the record
// with three answers, queuing the answer before the command runs and comparing the file's bytes to
// see whether an apply took place.
constexpr std::uint8_t kLostCaptain = 126;  // a number no general has: no record carries the key

// A save open on Tavrin Sadaharu, the tray logic wired as in the program.
class UnappliedEdits : public ::testing::Test {
protected:
    // The order matters: both files are written before anything opens them, load() fills the
    // lists, and the dialog's answer is queued before the click that asks for it. Pick 1 selects
    // the same roster row, clanRoster(Clan::Tavrin)[1], whose record the builder prepared.
    UnappliedEdits() : behaviour(w, desk) {
        SaveBuilder builder;
        const std::uint8_t sadaharu = clanRoster(Clan::Tavrin)[1].number;
        builder.general(sadaharu).captainCount = 1;
        // One captain whose key matches no record, so the first captain button finds nobody; the
        // CaptainNomatch way depends on that.
        builder.general(sadaharu).captainKeys = {kLostCaptain, 0, 0, 0, 0, 0};
        builder.writeTo(file.path());
        builder.writeTo(other.path());
        w.load();
        platform.dialogAnswers.emplace_back(file.path());
        w.openButton.click();
        w.generalList.pick(1);
    }

public:  // the ways below reach into the fixture
    // Members are built in this order and destroyed in reverse, so behaviour, which is constructed
    // from w and desk, comes after both and goes first.
    FakePlatform platform;
    MainWindow w{platform};
    test::FakeTrayService desk;
    tray::TrayBehaviour behaviour;
    TempFile file;
    TempFile other{"other.sav"};
};

TEST_F(UnappliedEdits, TheTitleAndTheBoxesShowThemUntilApplied) {
    EXPECT_EQ(w.title(), "tavrin velmor V2.0 — test.sav");
    EXPECT_FALSE(w.hasUnappliedEdits());

    w.leadershipBox.setText("77");
    // The button changes several boxes at once, and those count as edits like typed ones: morale
    // and the first outlook box are marked below, while men and the fourth outlook box are not.
    w.topBaseButton.click();
    w.joinCheck.setValue(1);  // hidden for a Tavrin general, yet a change all the same
    EXPECT_TRUE(w.hasUnappliedEdits());
    EXPECT_EQ(w.title(), "tavrin velmor V2.0 — test.sav*");
    EXPECT_TRUE(w.leadershipBox.marked() && w.moraleBox.marked() && w.outlookBoxes(0).marked());
    EXPECT_FALSE(w.menBox.marked() || w.outlookBoxes(3).marked());

    w.leadershipBox.setText(w.leadershipBox.text());  // typing the same text back is no edit
    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, english(MessageId::Applied));
    EXPECT_FALSE(w.hasUnappliedEdits());
    EXPECT_FALSE(w.leadershipBox.marked());
    EXPECT_EQ(w.title(), "tavrin velmor V2.0 — test.sav");
}

TEST_F(UnappliedEdits, TypingBackTheReadValueIsNoEdit) {
    // An edit is judged against the value read from the save, not by whether the box was ever
    // touched, so going to 77 and back leaves nothing pending.
    const std::string read = w.leadershipBox.text();
    w.leadershipBox.setText("77");
    w.leadershipBox.setText(read);
    EXPECT_FALSE(w.hasUnappliedEdits());
}

// Each field an apply writes has controls that, changed the way the player changes them, are marked;
// no other field's are, and the captain count, which is never written, marks nothing.
TEST_F(UnappliedEdits, EachFieldMarksOnlyItsOwnControls) {
    // Lists the marked controls of every other field by name, so a failure shows which ones were
    // wrongly marked. Fields are told apart by address, which requires fieldControls() to hand out
    // the same objects here and in the loop below.
    const auto markedOutside = [this](const FieldControls& own) {
        std::string marked;
        for (const FieldControls& other : w.fieldControls()) {
            for (const Control* c : other.shownIn) {
                if (&other != &own && c->marked()) {
                    marked += c->objectName() + " ";
                }
            }
        }
        return marked;
    };
    for (const FieldControls& field : w.fieldControls()) {
        SCOPED_TRACE(std::string(fieldEntry(field.field).name));
        // Each entry captures the control's value before it is changed. Running them all at the
        // end of the pass gives the next field a form without edits.
        std::vector<std::function<void()>> restore;
        std::vector<OptionButton*> options;
        for (Control* c : field.shownIn) {
            switch (c->kind()) {
                case ControlKind::TextBox: {
                    auto& box = static_cast<TextBox&>(*c);
                    restore.emplace_back([&box, text = box.text()] { box.setText(text); });
                    // Picks whichever of the two texts is not already shown, so the change is real
                    // even if the box holds "7".
                    box.setText(box.text() == "7" ? "8" : "7");
                    break;
                }
                case ControlKind::ComboBox: {
                    auto& list = static_cast<ComboBox&>(*c);
                    restore.emplace_back([&list, index = list.listIndex()] { list.setListIndex(index); });
                    // Moves to the next entry and wraps round: from 20 of 21 entries it goes to 0,
                    // and from -1 (none selected) also to 0.
                    list.setListIndex((list.listIndex() + 1) % list.count());
                    break;
                }
                case ControlKind::CheckBox: {
                    auto& check = static_cast<CheckBox&>(*c);
                    restore.emplace_back([&check, value = check.value()] { check.setValue(value); });
                    // Flips between 0 and 1, which assumes the box holds one of those two.
                    check.setValue(1 - check.value());
                    break;
                }
                case ControlKind::OptionButton:
                    // Options are only collected here, because choosing another one needs the
                    // whole group to be known.
                    options.push_back(static_cast<OptionButton*>(c));
                    break;
                case ControlKind::Label: {
                    auto& label = static_cast<Label&>(*c);
                    restore.emplace_back([&label, caption = label.caption()] { label.setCaption(caption); });
                    label.setCaption(label.caption() == "7" ? "8" : "7");
                    break;
                }
                // Records a failure without ending the test, so the remaining controls and fields
                // are still checked.
                default:
                    ADD_FAILURE() << c->objectName() << " shows a field in no way the player changes";
            }
        }
        // The player picks another choice than the one shown.
        const auto chosen = std::find_if(options.begin(), options.end(), [](auto* o) { return o->value(); });
        // Both searches run before anything is set, since setting another option changes which one
        // is chosen. For a field without option buttons both give end() and the steps below are
        // skipped.
        const auto other = std::find_if(options.begin(), options.end(), [](auto* o) { return !o->value(); });
        if (chosen != options.end()) {
            restore.emplace_back([o = *chosen] { o->setValue(true); });
        }
        if (other != options.end()) {
            (*other)->setValue(true);
        }
        // One marked control is enough, as a field may be shown in several.
        const bool marked = std::any_of(field.shownIn.begin(), field.shownIn.end(),
                                        [](const Control* c) { return c->marked(); });
        // A field without a write entry is never written by an apply, so changing its controls
        // must leave no mark and no pending edit.
        const bool written = fieldEntry(field.field).write.has_value();
        EXPECT_EQ(marked, written);
        EXPECT_EQ(w.hasUnappliedEdits(), written);
        EXPECT_EQ(markedOutside(field), "");
        for (const auto& undo : restore) {
            undo();
        }
        EXPECT_FALSE(w.hasUnappliedEdits());
    }
}

// Every way of leaving the shown record or the program, with each answer to the question.
struct Way {
    // Looked up by way() and also used as part of the test's name, so it must be unique and hold
    // only letters, digits or underscores.
    const char* name;
    // Takes the fixture as an argument because the table of ways is static and belongs to no
    // single test.
    std::function<void(UnappliedEdits&)> act;
    // Whether the command went on: another record or none shown, the dialog asked, the window gone.
    std::function<bool(const UnappliedEdits&)> wentOn;
};

struct DropCase {
    const char* way;
    Choice answer;
};

class DropEdits : public UnappliedEdits, public ::testing::WithParamInterface<DropCase> {
protected:
    // Finds a way by name. The table is built on the first call and lives until the program ends,
    // so the returned reference stays valid. An unknown name throws, which fails the test instead
    // of passing silently.
    static const Way& way(const std::string& name) {
        static const std::vector<Way> kWays = {
            {"ListPick", [](UnappliedEdits& t) { t.w.generalList.pick(2); },
             [](const UnappliedEdits& t) { return t.w.generalList.listIndex() == 2; }},
            {"Open",
             [](UnappliedEdits& t) {
                 // Queued before the click, so the dialog has a path to give if the command gets
                 // that far.
                 t.platform.dialogAnswers.emplace_back(t.other.path());
                 t.w.openButton.click();
             },
             [](const UnappliedEdits& t) { return t.w.session.path() == t.other.path(); }},
            {"OpenGiven", [](UnappliedEdits& t) { t.w.openGivenSave(t.other.path()); },
             [](const UnappliedEdits& t) { return t.w.session.path() == t.other.path(); }},
            {"CaptainNomatch", [](UnappliedEdits& t) { t.w.captainButtons(0).click(); },
             [](const UnappliedEdits& t) { return !t.w.applyButton.enabled(); }},
            {"ExitButton", [](UnappliedEdits& t) { t.w.exitButton.click(); },
             [](const UnappliedEdits& t) { return t.w.unloaded(); }},
            // The close box and Alt+F4 both reach the window as its close request.
            {"CloseBoxOrAltF4", [](UnappliedEdits& t) { t.desk.requestClose(); },
             [](const UnappliedEdits& t) { return t.w.unloaded(); }},
            {"GoodLuck", [](UnappliedEdits& t) { t.desk.openMenu([&t] { t.w.menu.goodLuck.click(); }); },
             [](const UnappliedEdits& t) { return t.w.unloaded(); }},
        };
        for (const Way& w : kWays) {
            if (name == w.name) {
                return w;
            }
        }
        throw std::logic_error("no way " + name);
    }
};

TEST_P(DropEdits, AskFirstAndDoWhatThePlayerChose) {
    const DropCase& c = GetParam();
    w.leadershipBox.setText("77");
    const std::vector<std::uint8_t> before = file.read();
    // Drops messages left from the setup, so that the first one seen below comes from this
    // command.
    platform.messages.clear();
    platform.editsAnswers = {c.answer};

    way(c.way).act(*this);

    // Exactly one question: not asking fails, and so does asking twice on the way out.
    EXPECT_EQ(platform.editsQuestions, 1);
    // Whether an apply happened is read from the file itself, not from what the window reports.
    const bool applied = file.read() != before;
    EXPECT_EQ(applied, c.answer == Choice::Apply);
    // Apply and Discard both let the command go on; only Cancel stops it.
    EXPECT_EQ(way(c.way).wentOn(*this), c.answer != Choice::Cancel);
    if (c.answer == Choice::Apply) {
        // Ends the test here if there is no message, since front() on an empty list is undefined.
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.front().text, english(MessageId::Applied));
    }
    if (c.answer == Choice::Cancel) {
        EXPECT_TRUE(w.hasUnappliedEdits());
        EXPECT_EQ(w.leadershipBox.text(), "77");
        EXPECT_TRUE(platform.messages.empty());
    }
}

// Seven ways times three answers gives 21 cases. The names must match those in the table of way().
std::vector<DropCase> everyDropCase() {
    std::vector<DropCase> cases;
    for (const char* way :
         {"ListPick", "Open", "OpenGiven", "CaptainNomatch", "ExitButton", "CloseBoxOrAltF4", "GoodLuck"}) {
        for (const Choice answer : {Choice::Apply, Choice::Discard, Choice::Cancel}) {
            cases.push_back({way, answer});
        }
    }
    return cases;
}

// Joins way and answer, as in "OpenDiscard". The answer's numeric value indexes the array, so the
// array must follow the order of the enum's values.
std::string dropCaseName(const ::testing::TestParamInfo<DropCase>& info) {
    static constexpr const char* kAnswers[] = {"Apply", "Discard", "Cancel"};
    return std::string(info.param.way) + kAnswers[static_cast<int>(info.param.answer)];
}

INSTANTIATE_TEST_SUITE_P(Ways, DropEdits, ::testing::ValuesIn(everyDropCase()), dropCaseName);

TEST_F(UnappliedEdits, AnApplyThatFailsKeepsTheEditsAndTheWindow) {
    w.leadershipBox.setText("77");
    // This fresh builder lacks the captain set up by the fixture, so the file no longer holds the
    // bytes the window read.
    SaveBuilder().writeTo(file.path());  // the game saved again: the apply writes nothing
    platform.editsAnswers = {Choice::Apply};
    w.exitButton.click();
    // The player chose to apply, so leaving after a failed write would lose the 77; the exit has
    // to stop instead.
    EXPECT_FALSE(w.unloaded());
    EXPECT_EQ(w.leadershipBox.text(), "77");
}

TEST_F(UnappliedEdits, CommandsThatKeepTheRecordDoNotAsk) {
    w.leadershipBox.setText("77");
    // None of these three replaces the general's record shown, so the typed 77 is in no danger and
    // no answer is queued.
    w.topBuildButton.click();
    w.castleList.pick(3);
    w.aboutButton.click();
    EXPECT_EQ(platform.editsQuestions, 0);
}

}  // namespace
}  // namespace tv::ui
