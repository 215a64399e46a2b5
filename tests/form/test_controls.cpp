// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "form/controls.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

// Pins down how the form's controls behave on their own, with no window around them. Tests attach
// lambdas to handler fields such as onSelect, onChange and onClick, drive the control through its
// setters or click(), and compare what the handler saw with the state left behind. Two channels
// are kept apart: handlers, some of which run again on a repeated set, and view notifications,
// which the last test counts with a recorder and which stay silent when nothing changed. The
// fill() helper adds entries in the order given, so the first one gets index 0.
void fill(ComboBox& list, std::initializer_list<const char*> entries) {
    for (const char* e : entries) {
        list.addItem(e);
    }
}

TEST(ComboBox, RunsSelectionForEveryIndexSetEvenWhenUnchanged) {
    ComboBox list("castle");
    fill(list, {"Gifu", "Kyoto", ""});
    std::vector<std::string> seen;
    list.onSelect = [&] { seen.push_back(list.text()); };

    list.setListIndex(1);
    list.setListIndex(1);
    list.setListIndex(2);
    // -1 is accepted as "nothing selected" and still runs the handler. text() is then empty, just
    // as it is for the empty entry at index 2, so the last two records look alike.
    list.setListIndex(-1);

    // The handler sees the new index already set.
    EXPECT_EQ(seen, (std::vector<std::string>{"Kyoto", "Kyoto", "", ""}));
}

TEST(ComboBox, RefusesAnIndexOutsideTheListAndKeepsItsSelection) {
    ComboBox list("clan");
    fill(list, {"1 Tavrin", ""});
    // Set before onSelect is attached, so this selection is not counted.
    list.setListIndex(0);
    int selections = 0;
    list.onSelect = [&] { ++selections; };

    // Two entries make 0 and 1 valid, with -1 for no selection. -2 lies just below that range, 2
    // just above it.
    for (int bad : {-2, 2, 99}) {
        SCOPED_TRACE(bad);
        try {
            list.setListIndex(bad);
            FAIL() << "no exception";
        } catch (const InvalidControlValue& e) {
            // Searching for parts leaves the wording free: the message must name the control and
            // the refused index.
            const std::string what = e.what();
            EXPECT_NE(what.find("clan"), std::string::npos) << what;
            EXPECT_NE(what.find(std::to_string(bad)), std::string::npos) << what;
        }
    }
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(list.listIndex(), 0);
}

TEST(ComboBox, ClearForgetsEntriesAndSelectionWithoutAnEvent) {
    ComboBox list("Combo2");
    fill(list, {"0", "1"});
    list.setListIndex(1);
    int selections = 0;
    list.onSelect = [&] { ++selections; };

    list.clear();

    EXPECT_EQ(selections, 0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), "");
    // Index 0 was valid until clear(); with no entries left it is refused.
    EXPECT_THROW(list.setListIndex(0), InvalidControlValue);
}

TEST(Label, RunsChangeHandlingOnEveryCaptionSet) {
    Label label("Label1");
    int changes = 0;
    label.onChange = [&] { ++changes; };
    label.setCaption("a.sav");
    label.setCaption("a.sav");
    label.setCaption("");
    // Setting the same caption again still counts here, although the view is not notified of it.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(label.caption(), "");
}

TEST(CommandButton, IgnoresClicksWhileDisabled) {
    CommandButton button("Command2");
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(clicks, 0);
    button.setEnabled(true);
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(CheckBox, ClickTogglesBeforeItsHandlerRunsAndSetValueFiresNothing) {
    CheckBox box("other", "Other");
    std::vector<int> seen;
    box.onClick = [&] { seen.push_back(box.value()); };
    box.click();
    box.click();
    box.setValue(1);
    // Reading 1 and then 0 shows that the value flips before the handler runs. setValue(1) adds no
    // third entry.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_EQ(box.value(), 1);
}

// Three buttons with one name and array indexes 0 to 2. Every button is given the list of the
// whole group, itself included, so that setting one can clear the others.
class OptionGroup : public ::testing::Test {
protected:
    OptionGroup() {
        for (OptionButton* o : group) {
            o->group = group;
        }
    }
    OptionButton a{"Option2", 0, "Uesugi"};
    OptionButton b{"Option2", 1, "Imagaw"};
    OptionButton c{"Option2", 2, "Hojo"};
    // Takes the addresses of the buttons declared above. The constructor body runs after all
    // members are initialised, so its loop finds the list filled.
    std::vector<OptionButton*> group{&a, &b, &c};
};

TEST_F(OptionGroup, ClickSelectsOneMemberClearsTheOthersThenFires) {
    a.setValue(true);
    std::vector<bool> seenByHandler;
    b.onClick = [&] { seenByHandler = {a.value(), b.value(), c.value()}; };
    b.click();
    // The snapshot was taken inside the handler: a is already cleared, so the handler does not see
    // two members on at once.
    EXPECT_EQ(seenByHandler, (std::vector<bool>{false, true, false}));
}

TEST_F(OptionGroup, SetValueFromCodeKeepsTheGroupExclusiveWithoutEvents) {
    int clicks = 0;
    for (OptionButton* o : group) {
        o->onClick = [&] { ++clicks; };
    }
    a.setValue(true);
    c.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(c.value());
    // Clearing the selected button picks no replacement, so a group may have no member on.
    c.setValue(false);
    EXPECT_FALSE(a.value() || b.value() || c.value());
    EXPECT_EQ(clicks, 0);
}

TEST(ControlArray, OnlyListedMembersExist) {
    TextBox one("Text1", 1);
    ControlArray<TextBox> array("Text1");
    array.add(1, &one);

    EXPECT_EQ(&array(1), &one);
    try {
        // Members are found by the index they were added under, not by their place: one member
        // under 1 does not make 0 valid.
        array(0);
        FAIL() << "no exception";
    } catch (const MissingControlMember& e) {
        EXPECT_STREQ(e.what(), "Control array element 'Text1(0)' doesn't exist");
    }
    // Handlers tell a missing member apart from a bad list index.
    static_assert(!std::is_base_of_v<InvalidControlValue, MissingControlMember>);
}

TEST(ImageBox, ShowsListPicturesOneToThirtyOneOrAFile) {
    ImageBox image("Image3");
    image.showListPicture(31);
    EXPECT_EQ(image.listPicture(), 31);
    image.showFile("/p/Portrait/2_0.JPG");
    // A list picture and a file exclude each other. 0 means that no list picture is shown, which
    // is why it cannot be asked for below.
    EXPECT_EQ(image.listPicture(), 0);
    EXPECT_EQ(image.filePath(), "/p/Portrait/2_0.JPG");
    image.showListPicture(1);
    EXPECT_EQ(image.filePath(), "");
    EXPECT_THROW(image.showListPicture(0), InvalidControlValue);
    EXPECT_THROW(image.showListPicture(32), InvalidControlValue);
}

TEST(Control, ObjectNameJoinsArrayIndexWithUnderscore) {
    EXPECT_EQ(TextBox("ability1", 3).objectName(), "ability1_3");
    EXPECT_EQ(CommandButton("Command2").objectName(), "Command2");
}

// The view repaints on every notification, so a set that changes nothing must stay silent.
TEST(Control, NotifiesTheViewOnlyWhenStateReallyChanges) {
    TextBox text("morale");
    Label label("capnum");
    ComboBox list("clan");
    CheckBox box("join", "Join in me");
    ProgressBar bar("ProgressBar1");
    ImageBox image("Image3");
    test::ChangeRecorder recorder;
    // One recorder watches all six controls, so a notification from a control the case does not
    // touch would be counted too.
    recorder.watch({&text, &label, &list, &box, &bar, &image});

    struct Case {
        const char* what;
        std::function<void()> act;
        int notifications;
    };
    // The cases build on one another: "same text" is silent because "text set" ran before it, and
    // "index set" needs the entry added just above. Keep the order when adding one.
    const std::vector<Case> cases = {
        {"text set", [&] { text.setText("80"); }, 1},
        {"same text", [&] { text.setText("80"); }, 0},
        {"geometry",
         [&] {
             text.setGeometry({1, 2, 3, 4});
         },
         1},
        {"same geometry",
         [&] {
             text.setGeometry({1, 2, 3, 4});
         },
         0},
        {"caption", [&] { label.setCaption("num"); }, 1},
        {"same caption", [&] { label.setCaption("num"); }, 0},
        {"entry added", [&] { list.addItem(""); }, 1},
        {"index set", [&] { list.setListIndex(0); }, 1},
        {"same index", [&] { list.setListIndex(0); }, 0},
        {"clear", [&] { list.clear(); }, 1},
        {"clear empty", [&] { list.clear(); }, 0},
        {"disable", [&] { box.setEnabled(false); }, 1},
        {"disable again", [&] { box.setEnabled(false); }, 0},
        {"hide", [&] { box.setVisible(false); }, 1},
        {"same value", [&] { box.setValue(0); }, 0},
        {"bar value", [&] { bar.setValue(5); }, 1},
        {"same bar value", [&] { bar.setValue(5); }, 0},
        {"picture", [&] { image.showListPicture(31); }, 1},
        {"same picture", [&] { image.showListPicture(31); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        c.act();
        EXPECT_EQ(static_cast<int>(recorder.changes.size()), c.notifications);
    }
}

}  // namespace
}  // namespace tv::ui
