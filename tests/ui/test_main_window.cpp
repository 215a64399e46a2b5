/*
 * Checks the main window's control model without a real screen: what it holds when built, what it
 * reports to its observers, and what status and reset do to it. The base fixture builds one window
 * on a fake platform for each test. The status and reset fixtures derive from it and take
 * parameters. Their tests call load() first, then give the controls a known starting state, so
 * that a change made by the one call under test can be told from a control left alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "ui/main_window.h"

namespace tv::ui {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Throws when the name is unknown, so a misspelt or lost control fails the test with its name
    // in the message and no null pointer is dereferenced.
    Control& control(const std::string& name) {
        Control* c = window.findControl(name);
        if (c == nullptr) {
            throw std::logic_error("no control " + name);
        }
        return *c;
    }

    // Declared before the window, which takes it in its constructor. Members are built in this
    // order and destroyed in reverse, so the platform outlives the window.
    test::FakePlatform platform;
    MainWindow window{platform};
};

// --- the control set ------------------------------------------------------------------------------

struct DesignRow {
    const char* name;
    ControlKind kind;
    Rect geometry;
    int tabIndex;
    // The control's own flag, whatever its container's state: Option2_6 expects true although
    // Frame2, which holds it, expects false.
    bool visible;
    // Independent of visible: selectone is shown but disabled, selecttwo is hidden but enabled.
    bool enabled;
    const char* container;  // nullptr: the client area
};

// The expected states are those right after construction. load() is not called here, and the
// enabled flags also change later through status and reset.
TEST_F(MainWindowTest, BuildsControlsAtTheirDesignPlaceAndState) {
    using K = ControlKind;
    const DesignRow rows[] = {
        {"Image1", K::ImageBox, {0, 0, 4545, 6255}, -1, true, true, nullptr},
        {"Command1", K::CommandButton, {120, 120, 735, 615}, 0, true, true, nullptr},
        {"selectone", K::ComboBox, {1440, 840, 2055, 300}, 20, true, false, nullptr},
        {"selecttwo", K::ComboBox, {1440, 840, 2055, 300}, 27, false, true, nullptr},
        {"other", K::CheckBox, {3600, 840, 855, 495}, 25, true, false, nullptr},
        {"Frame2", K::Frame, {2640, 1200, 975, 1935}, 76, false, true, nullptr},
        {"Option2_6", K::OptionButton, {50, 1680, 855, 180}, 83, true, true, "Frame2"},
        {"join", K::CheckBox, {3600, 2280, 855, 735}, 26, false, true, nullptr},
        {"Text3", K::TextBox, {480, 240, 1095, 375}, 18, true, true, "Frame1"},
        {"Combo1", K::ComboBox, {2160, 240, 855, 300}, 19, true, true, "Frame1"},
        {"biotext", K::TextBox, {3720, 3960, 735, 735}, 29, false, true, nullptr},
        {"bio", K::CommandButton, {1920, 5640, 735, 495}, 28, true, false, nullptr},
        {"Command2", K::CommandButton, {480, 5760, 1335, 375}, 2, true, false, nullptr},
        {"Text2_1", K::TextBox, {1440, 1800, 1215, 375}, 4, true, true, nullptr},
        {"Text1_2", K::TextBox, {1440, 3840, 1215, 375}, 10, true, true, nullptr},
        {"Label2_3", K::Label, {120, 2880, 1335, 495}, -1, true, true, nullptr},
        {"Option1_1", K::OptionButton, {3000, 3600, 975, 375}, 12, true, true, nullptr},
        {"ability2_7", K::TextBox, {5880, 2400, 615, 270}, 46, true, true, nullptr},
        {"CB_4", K::CommandButton, {6600, 2400, 495, 255}, 54, true, true, nullptr},
        {"Command4_1", K::CommandButton, {7320, 2400, 1095, 375}, 55, true, true, nullptr},
        {"captain_2", K::CommandButton, {7920, 3480, 495, 255}, 63, true, true, nullptr},
        {"guide", K::TextBox, {4680, 4560, 4335, 1455}, 30, true, true, nullptr},
    };
    for (const DesignRow& row : rows) {
        // Names the row in the failure output, since the checks below are the same lines for each
        // row.
        SCOPED_TRACE(row.name);
        const Control& c = control(row.name);
        EXPECT_EQ(c.kind(), row.kind);
        EXPECT_EQ(c.look.geometry, row.geometry);
        EXPECT_EQ(c.look.tabIndex, row.tabIndex);
        EXPECT_EQ(c.visible(), row.visible);
        EXPECT_EQ(c.enabled(), row.enabled);
        // Containers are compared by address, so the name in the row must lead to the very object
        // the child points at. A null name expects no container.
        EXPECT_EQ(c.container, row.container ? &control(row.container) : nullptr);
    }
}

TEST_F(MainWindowTest, GivesControlsTheirDesignLooks) {
    const Control& label1 = window.Label1;
    // Stops the test here when no font is set, because the lines below dereference the optional.
    ASSERT_TRUE(label1.look.font.has_value());
    EXPECT_EQ(label1.look.font->face, "宋体");
    EXPECT_EQ(label1.look.font->points, 10.5);
    EXPECT_EQ(label1.look.font->charset, 134);
    EXPECT_EQ(label1.look.fore, 0x0000FFFFu);
    EXPECT_TRUE(label1.look.transparent);

    // System colours stay symbolic for the view to map.
    EXPECT_EQ(window.selectone.look.back, 0x80000008u);
    EXPECT_EQ(window.selecttwo.look.back, 0x80000007u);
    EXPECT_EQ(window.Frame1.look.back, 0x80000012u);
    EXPECT_EQ(window.Frame1.look.fore, 0x0080FFFFu);
    EXPECT_EQ(window.other.look.font->weight, 700);

    const Control& cb = window.CB(0);
    EXPECT_EQ(cb.look.back, 0x00C0FFC0u);
    EXPECT_EQ(cb.look.font->face, "Bookman Old Style");
    EXPECT_EQ(cb.look.font->weight, 600);
    EXPECT_TRUE(cb.look.font->italic);

    // Members of one control array can differ in looks: labels 0 and 6 are transparent, while
    // label 3 paints its own back colour.
    EXPECT_TRUE(window.Label2(0).look.transparent);
    EXPECT_TRUE(window.Label2(6).look.transparent);
    EXPECT_FALSE(window.Label2(3).look.transparent);
    EXPECT_EQ(window.Label2(3).look.back, 0x80000012u);

    EXPECT_EQ(window.Command2.look.toolTip, "begin to have a modification");
    EXPECT_EQ(window.Command2.picture, "Command2.jpg");
    EXPECT_EQ(window.Command2.pressedPicture, "Command2_down.jpg");
    EXPECT_EQ(window.Command2.disabledPicture, "Command2_disabled.jpg");
    EXPECT_EQ(window.Command1.pressedPicture, "Command1_down.jpg");
    EXPECT_EQ(window.Image1.resource, "Image1.bmp");
    EXPECT_EQ(window.Image2.resource, "Image2.jpg");
}

TEST_F(MainWindowTest, HoldsItsDesignContents) {
    // These are the entries as constructed. After load() the list is a different one: the reset
    // test finds an empty entry at index 5, which these five entries do not have.
    EXPECT_EQ(window.Combo2.items(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(window.Combo1.items(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(window.guide.text(), "guide\r\n");
    EXPECT_EQ(window.capnum.caption(), "num");
    EXPECT_EQ(window.Option1(0).caption(), "Dead");
    // Exactly one of the two options starts out set, as in a group of radio buttons.
    EXPECT_TRUE(window.Option1(0).value());
    EXPECT_FALSE(window.Option1(1).value());
    EXPECT_TRUE(window.Option2(0).value());
    EXPECT_EQ(window.Option2(6).caption(), "Muraka");
    EXPECT_EQ(window.Command4(0).caption(), "search");
    EXPECT_EQ(window.menu.callup.caption(), "call up");
    EXPECT_EQ(window.menu.goodluck.caption(), "good luck");
    EXPECT_EQ(window.outerWidth(), MainWindow::kFullOuterWidth);
}

TEST_F(MainWindowTest, HasOnlyTheListedArrayMembers) {
    // Array indexes need not start at 0. For a gap the accessor throws, while findControl returns
    // null, so callers that look up by name have to test the result.
    EXPECT_THROW(window.Text1(0), MissingControlMember);
    EXPECT_EQ(window.findControl("Text1_0"), nullptr);
    EXPECT_THROW(window.Option1(2), MissingControlMember);
    EXPECT_THROW(window.ability3(2), MissingControlMember);
    EXPECT_THROW(window.Label3(16), MissingControlMember);

    // FB01 and FB02 head the ability3 column, one row each.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Labels 12 and 13 pair with ability3 members 0 and 1. An equal top puts the heading in
        // its box's row, and the smaller left puts it before the box.
        const Label& heading = window.Label3(12 + i);
        EXPECT_EQ(heading.caption(), i == 0 ? "FB01" : "FB02");
        EXPECT_EQ(heading.look.geometry.top, window.ability3(i).look.geometry.top);
        EXPECT_LT(heading.look.geometry.left, window.ability3(i).look.geometry.left);
    }
}

TEST_F(MainWindowTest, ListsControlsBottomFirstWithFramesBeforeTheirChildren) {
    const std::vector<Control*>& all = window.controls();
    // The two lines below index the list directly, so a shorter list has to end the test here.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], &window.Image1);
    EXPECT_EQ(all[1], &window.Image2);

    // Maps each control to its index in the list, which is its stacking order from the bottom up.
    std::map<const Control*, std::size_t> place;
    std::set<std::string> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        place[all[i]] = i;
        // The insert reports false when the name is already in the set. Names must be unique
        // because findControl can return just one control for a name, which the next line checks.
        EXPECT_TRUE(names.insert(all[i]->objectName()).second) << "twice: " << all[i]->objectName();
        EXPECT_EQ(window.findControl(all[i]->objectName()), all[i]);
    }
    for (const Control* c : all) {
        if (c->container != nullptr) {
            // Must be an assertion: operator[] on the next line would add a container that is not
            // in the list with place 0, and the comparison would then pass for nearly any child.
            ASSERT_TRUE(place.count(c->container)) << c->objectName();
            EXPECT_LT(place[c->container], place[c]) << c->objectName();
        }
    }
    // 26 single controls and 71 array members; the menu items are not window controls.
    EXPECT_EQ(all.size(), 26u + 3 + 2 + 7 + 2 + 7 + 16 + 8 + 8 + 2 + 5 + 3 + 3);
    // Uses count, not operator[], which would insert the key it is asked about.
    EXPECT_EQ(place.count(&window.menu.callup), 0u);
    // findControl reaches further than controls(): a menu item can be found by name although it is
    // not in the list.
    EXPECT_EQ(window.findControl("goodluck"), &window.menu.goodluck);
}

TEST_F(MainWindowTest, ScanObserverDrivesTheProgressBarAndYields) {
    ScanObserver& observer = window.scanObserver();
    // The range comes first, so that the values set after it lie inside it.
    observer.setProgressRange(1, 500);
    observer.setProgress(7);
    EXPECT_EQ(window.ProgressBar1.minimum(), 1);
    EXPECT_EQ(window.ProgressBar1.maximum(), 500);
    EXPECT_EQ(window.ProgressBar1.value(), 7);
    // A run reports a stretch of steps in one call, and the bar ends on its last value, here 40.
    observer.setProgressRun(8, 40);
    EXPECT_EQ(window.ProgressBar1.value(), 40);
    // Each yield is passed on to the platform, so two calls must count two.
    observer.yieldToEvents();
    observer.yieldToEvents();
    EXPECT_EQ(platform.yieldCount, 2);
}

TEST_F(MainWindowTest, TellsTheViewOnlyRealWindowChanges) {
    struct Counter : WindowObserver {
        int changes = 0;
        void windowChanged() override { ++changes; }
    } counter;
    window.setWindowObserver(&counter);
    // The window starts at its full width, so this is a real change. The same width again is not
    // reported.
    window.setOuterWidth(MainWindow::kHalfOuterWidth);
    window.setOuterWidth(MainWindow::kHalfOuterWidth);
    window.unload();
    window.unload();
    // One report for the first width change and one for the first unload; the two repeated calls
    // add nothing.
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(window.outerWidth(), MainWindow::kHalfOuterWidth);
    EXPECT_TRUE(window.unloaded());
}

// --- status ---------------------------------------------------------------------------------------

struct StatusCase {
    const char* name;
    // 0 locks and 1 unlocks. The last case shows that 2 changes nothing.
    int index;
    // Picks the list that is switched together with the common controls: 1 is selectone, 2 is
    // selecttwo with Frame2, and 3 is neither.
    int selectid;
    // Given to each control before the call. The locking cases start enabled and the unlocking
    // cases start disabled, so whatever status switches ends up different from this value.
    bool startEnabled;
    // Expected enabled state of selectone, selecttwo, Frame2, the common controls, Command2.
    bool selectone, selecttwo, frame2, common, command2;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface is added to the shared fixture separately, because TestWithParam would
// bring in a second Test base class.
class MainWindowStatus : public MainWindowTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(MainWindowStatus, LocksOrUnlocksOnlyTheSelectionControls) {
    const StatusCase& c = GetParam();
    window.load();
    const std::vector<Control*> common = {&window.other, &window.Command4(0), &window.captain(0),
                                          &window.captain(1), &window.captain(2)};
    // Controls that status has to leave alone in each case, so they are expected to keep the
    // starting value.
    const std::vector<Control*> never = {&window.bio,         &window.join,  &window.Command4(1),
                                         &window.Command4(2), &window.CB(0), &window.Text2(0)};
    // Runs after load(), so that the starting value replaces whatever enabled states the window
    // has by then.
    for (Control* ctl : window.controls()) {
        ctl->setEnabled(c.startEnabled);
    }
    int selections = 0;
    // Counting handlers take the place of the lists' own ones. Switching a list on or off must not
    // count as choosing an entry.
    window.selectone.onSelect = [&] { ++selections; };
    window.selecttwo.onSelect = [&] { ++selections; };

    window.status(c.index, c.selectid);

    EXPECT_EQ(window.selectone.enabled(), c.selectone);
    EXPECT_EQ(window.selecttwo.enabled(), c.selecttwo);
    EXPECT_EQ(window.Frame2.enabled(), c.frame2);
    for (const Control* ctl : common) {
        EXPECT_EQ(ctl->enabled(), c.common) << ctl->objectName();
    }
    EXPECT_EQ(window.Command2.enabled(), c.command2);
    for (const Control* ctl : never) {
        EXPECT_EQ(ctl->enabled(), c.startEnabled) << ctl->objectName();
    }
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(window.selectone.listIndex(), -1);
}

// The last argument turns each case name into part of the test's name, so the names must be unique
// and hold only letters and digits, or underscores where the framework accepts them.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowStatus,
    ::testing::Values(StatusCase{"LockFirstList", 0, 1, true, false, true, true, false, false},
                      StatusCase{"LockSecondList", 0, 2, true, true, false, false, false, false},
                      StatusCase{"LockNoList", 0, 3, true, true, true, true, false, false},
                      // Unlocking leaves Command2 as the reader left it.
                      StatusCase{"UnlockFirstList", 1, 1, false, true, false, false, true, false},
                      StatusCase{"UnlockSecondList", 1, 2, false, false, true, true, true, false},
                      StatusCase{"UnlockNoList", 1, 3, false, false, false, false, true, false},
                      StatusCase{"OtherIndexDoesNothing", 2, 1, true, true, true, true, true, true}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// --- reset ----------------------------------------------------------------------------------------

class MainWindowReset : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    // Gives the fields that reset clears a value that is not empty, and the controls it switches
    // the opposite of the state expected afterwards. Without this a reset that did nothing could
    // pass some of the checks.
    void SetUp() override {
        window.load();
        window.castle.onSelect = nullptr;  // the castle lookup is not under test here
        for (int i = 0; i < 3; ++i) {
            window.Text2(i).setText("100");
        }
        window.Text1(1).setText("70");
        window.Text1(2).setText("1530");
        for (int i = 0; i < 8; ++i) {
            window.ability1(i).setText("50");
            window.ability2(i).setText("60");
        }
        window.ability3(0).setText("40");
        window.ability3(1).setText("45");
        window.morale.setText("80");
        window.Combo2.setListIndex(2);
        window.Image3.showListPicture(5);
        // Starts with the captains, Command2 and bio on and the rest off. Reset has to turn the
        // first group off and switch on other, Command4(0) and the chosen list.
        for (Control* c : window.controls()) {
            c->setEnabled(c == &window.captain(0) || c == &window.captain(1) || c == &window.captain(2) ||
                          c == &window.Command2 || c == &window.bio);
        }
        // What reset leaves alone.
        window.Text3.setText("12");
        window.Combo1.setListIndex(3);
        window.Option1(1).setValue(true);
        window.Text4.setText("Sanada");
        window.castle.setListIndex(4);
        window.clan.setListIndex(1);
        window.biotext.setText("a life");
        window.join.setValue(1);
    }
};

TEST_P(MainWindowReset, ClearsTheShownRecordAfterSelectingTheEmptyEntry) {
    const int selectid = GetParam();
    std::vector<std::string> handled;  // list, then what the window showed when its handler ran
    // Replaces the list's handler with one that records the window's state at the moment it is
    // called, so the test can check the order of steps inside reset and not just the end result. A
    // bool goes through std::to_string as 1 or 0.
    auto watch = [&](ComboBox& list) {
        list.onSelect = [&] {
            handled.push_back(
                list.name() + " '" + list.text() + "' enabled=" + std::to_string(list.enabled()) +
                " picture=" + std::to_string(window.Image3.listPicture()) + " men=" + window.Text2(0).text());
        };
    };
    watch(window.selectone);
    watch(window.selecttwo);

    window.reset(selectid);

    // The list's own handling runs first, with the record still shown.
    std::vector<std::string> expected;
    // With selectid 3 the expected list stays empty: no list is chosen, so no handler may run.
    if (selectid == 1) {
        // Picture 5 and men 100 are the values from SetUp, so the handler ran before the clearing.
        // enabled=1 shows that the list was switched on before its entry was chosen.
        expected = {"selectone '' enabled=1 picture=5 men=100"};
    } else if (selectid == 2) {
        expected = {"selecttwo '' enabled=1 picture=5 men=100"};
    }
    EXPECT_EQ(handled, expected);
    EXPECT_EQ(window.selectone.enabled(), selectid == 1);
    EXPECT_EQ(window.selecttwo.enabled(), selectid == 2);
    EXPECT_EQ(window.Frame2.enabled(), selectid == 2);
    // 30 is the place of the empty entry in selectone, 14 that in selecttwo. The list that is not
    // chosen keeps -1, no selection at all.
    EXPECT_EQ(window.selectone.listIndex(), selectid == 1 ? 30 : -1);
    EXPECT_EQ(window.selecttwo.listIndex(), selectid == 2 ? 14 : -1);

    EXPECT_EQ(window.Image3.listPicture(), 31);
    std::vector<TextBox*> emptied = {&window.Text2(0),    &window.Text2(1), &window.Text2(2),
                                     &window.Text1(1),    &window.Text1(2), &window.ability3(0),
                                     &window.ability3(1), &window.morale};
    for (int i = 0; i < 8; ++i) {
        emptied.push_back(&window.ability1(i));
        emptied.push_back(&window.ability2(i));
    }
    for (const TextBox* t : emptied) {
        EXPECT_EQ(t->text(), "") << t->objectName();
    }
    // The index and the text are both checked, because an empty text alone would also fit a list
    // with nothing selected.
    EXPECT_EQ(window.Combo2.listIndex(), 5);
    EXPECT_EQ(window.Combo2.text(), "");

    EXPECT_TRUE(window.other.enabled());
    EXPECT_TRUE(window.Command4(0).enabled());
    const std::vector<const Control*> disabled = {&window.captain(0), &window.captain(1), &window.captain(2),
                                                  &window.Command2, &window.bio};
    for (const Control* off : disabled) {
        EXPECT_FALSE(off->enabled()) << off->objectName();
    }

    EXPECT_EQ(window.Text3.text(), "12");
    EXPECT_EQ(window.Combo1.listIndex(), 3);
    EXPECT_TRUE(window.Option1(1).value());
    EXPECT_EQ(window.Text4.text(), "Sanada");
    EXPECT_EQ(window.castle.listIndex(), 4);
    EXPECT_EQ(window.clan.listIndex(), 1);
    EXPECT_EQ(window.biotext.text(), "a life");
    EXPECT_EQ(window.join.value(), 1);
    // Off since SetUp and still off: reset switches on only the first member of this array.
    EXPECT_FALSE(window.Command4(1).enabled());
}

INSTANTIATE_TEST_SUITE_P(Selectids, MainWindowReset, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace tv::ui
