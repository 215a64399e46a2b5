// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/record_layout.h"
#include "form/main_window.h"
#include "tests/support/fake_platform.h"

namespace tv::ui {
namespace {

// Shared fixture: each test gets a new MainWindow built on its own FakePlatform and reaches
// controls either through the window's named members or, by object name, through control(). The
// first tests check the window as constructed, without load(); the status and reset tests call
// load() first and then force every control into a known state, so that what they see afterwards
// comes from the call under test.
class MainWindowTest : public ::testing::Test {
protected:
    Control& control(const std::string& name) {
        // Throws instead of returning null, so a misspelt or removed name fails the test with that
        // name in the message and callers can use the reference without a check.
        Control* c = window.findControl(name);
        if (c == nullptr) {
            throw std::logic_error("no control " + name);
        }
        return *c;
    }

    // Declared before the window because members are built in this order and destroyed in reverse:
    // the window is given a reference to the platform, which must exist for the window's whole
    // life.
    test::FakePlatform platform;
    MainWindow window{platform};
};

// --- the control set ------------------------------------------------------------------------------

struct DesignRow {
    // Object name as findControl() knows it. A member of a control array carries its index after
    // an underscore, as in "Text1_2".
    const char* name;
    ControlKind kind;
    Rect geometry;
    // The rows for the image box and the labels expect -1; the others expect a place in the tab
    // order.
    int tabIndex;
    bool visible;
    bool enabled;
    const char* container;  // nullptr: the client area
};

// Runs on a window that has been constructed but not loaded, so the visible and enabled columns
// are starting states, before load() or a read can change them.
TEST_F(MainWindowTest, BuildsControlsAtTheirDesignPlaceAndState) {
    using K = ControlKind;
    // A child's geometry is relative to its container: Option2_6 spans 50 to 950 across, within
    // the 975 width of Frame2. It is also expected visible while Frame2 is hidden, so visible()
    // reports a control's own flag and not whether it can be seen. The boxes selectone and
    // selecttwo share one place, with just the first visible at the start.
    const DesignRow rows[] = {
        {"Image1", K::ImageBox, {0, 0, 4545, 6255}, -1, true, true, nullptr},
        {"Command1", K::CommandButton, {120, 120, 735, 615}, 0, true, true, nullptr},
        {"selectone", K::ComboBox, {1440, 840, 2055, 300}, 20, true, false, nullptr},
        {"selecttwo", K::ComboBox, {1440, 840, 2055, 300}, 27, false, true, nullptr},
        {"other", K::CheckBox, {3600, 840, 855, 495}, 25, true, false, nullptr},
        {"Frame2", K::Frame, {2640, 1200, 975, 1935}, 76, false, true, nullptr},
        {"Option2_6", K::OptionButton, {50, 1680, 900, 180}, 83, true, true, "Frame2"},
        {"join", K::CheckBox, {3600, 2280, 855, 735}, 26, false, true, nullptr},
        {"Text3", K::TextBox, {480, 330, 1095, 375}, 18, true, true, "Frame1"},
        {"Combo1", K::ComboBox, {2160, 330, 855, 300}, 19, true, true, "Frame1"},
        {"biotext", K::TextBox, {3720, 3960, 735, 735}, 29, false, true, nullptr},
        {"bio", K::CommandButton, {1920, 5640, 735, 495}, 28, true, false, nullptr},
        {"Command2", K::CommandButton, {480, 5760, 1335, 375}, 2, true, false, nullptr},
        {"notice", K::Label, {240, 5190, 4095, 435}, -1, false, true, nullptr},
        {"Text2_1", K::TextBox, {1440, 1800, 1215, 375}, 4, true, true, nullptr},
        {"Text1_2", K::TextBox, {1440, 3840, 1215, 375}, 10, true, true, nullptr},
        {"Label2_3", K::Label, {120, 2880, 1335, 495}, -1, true, true, nullptr},
        {"Option1_1", K::OptionButton, {3000, 3600, 975, 375}, 12, true, true, nullptr},
        {"ability2_7", K::TextBox, {5880, 2400, 615, 270}, 46, true, true, nullptr},
        {"CB_4", K::CommandButton, {6600, 2400, 495, 255}, 54, true, true, nullptr},
        {"Command4_1", K::CommandButton, {7320, 2400, 1095, 375}, 55, true, true, nullptr},
        {"captain_2", K::CommandButton, {7920, 3480, 495, 255}, 63, true, false, nullptr},
        {"guide", K::TextBox, {4680, 4560, 4335, 1455}, 30, true, true, nullptr},
    };
    for (const DesignRow& row : rows) {
        // Every row runs the same checks, so without the trace a failure would not say which
        // control it concerns.
        SCOPED_TRACE(row.name);
        const Control& c = control(row.name);
        EXPECT_EQ(c.kind(), row.kind);
        EXPECT_EQ(c.look.geometry, row.geometry);
        EXPECT_EQ(c.look.tabIndex, row.tabIndex);
        EXPECT_EQ(c.visible(), row.visible);
        EXPECT_EQ(c.enabled(), row.enabled);
        // Compares addresses: the container must be the very control that the window lists under
        // that name, or null for one placed directly on the client area.
        EXPECT_EQ(c.container, row.container ? &control(row.container) : nullptr);
    }
}

TEST_F(MainWindowTest, GivesControlsTheirDesignLooks) {
    const Control& label1 = window.savePathLabel;
    // The font is optional, so this stops the test before the lines below read through an empty
    // one.
    ASSERT_TRUE(label1.look.font.has_value());
    EXPECT_EQ(label1.look.font->face, "宋体");
    EXPECT_EQ(label1.look.font->points, 10.5);
    EXPECT_EQ(label1.look.font->charset, 134);
    EXPECT_EQ(label1.look.fore, 0x0000FFFFu);
    EXPECT_TRUE(label1.look.transparent);

    // System colours stay symbolic for the view to map.
    EXPECT_EQ(window.generalList.look.back, 0x80000008u);
    // The raw values are compared, so turning a system colour into a fixed one while building the
    // window would fail here.
    EXPECT_EQ(window.rivalList.look.back, 0x80000007u);
    EXPECT_EQ(window.campaignFrame.look.back, 0x80000012u);
    EXPECT_EQ(window.campaignFrame.look.fore, 0x0080FFFFu);
    EXPECT_EQ(window.otherClansCheck.look.font->weight, 700);

    const Control& cb = window.topButtons(0);
    EXPECT_EQ(cb.look.back, 0x00C0FFC0u);
    EXPECT_EQ(cb.look.font->face, "Bookman Old Style");
    EXPECT_EQ(cb.look.font->weight, 600);
    EXPECT_TRUE(cb.look.font->italic);

    EXPECT_TRUE(window.fieldLabels(0).look.transparent);
    EXPECT_TRUE(window.fieldLabels(6).look.transparent);
    // Label 3 is the opaque one of the three labels checked, which is why its background colour is
    // checked as well.
    EXPECT_FALSE(window.fieldLabels(3).look.transparent);
    EXPECT_EQ(window.fieldLabels(3).look.back, 0x80000012u);

    EXPECT_EQ(english(window.applyButton.look.toolTip), "begin to have a modification (Ctrl+Return)");
    // The pressed and disabled pictures are separate resources, named after the normal one with
    // "_down" or "_disabled" added.
    EXPECT_EQ(window.applyButton.picture, "Command2.jpg");
    EXPECT_EQ(window.applyButton.pressedPicture, "Command2_down.jpg");
    EXPECT_EQ(window.applyButton.disabledPicture, "Command2_disabled.jpg");
    EXPECT_EQ(window.openButton.pressedPicture, "Command1_down.jpg");
    EXPECT_EQ(window.leftPicture.resource, "Image1.bmp");
    EXPECT_EQ(window.rightPicture.resource, "Image2.jpg");
}

TEST_F(MainWindowTest, HoldsItsDesignContents) {
    // The army types start at "0", so index and number agree; the stages start at "1", so index 3
    // is stage 4. After load(), the reset test below also relies on an army type entry with empty
    // text at index 5, following these five.
    EXPECT_EQ(window.armyTypeList.items(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(window.stageList.items(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(window.guideBox.text(), "guide\r\n");
    EXPECT_EQ(window.captainCountLabel.caption(), "") << "no general read yet";
    EXPECT_EQ(window.lifeButtons(0).caption(), "Dead");
    // One button of the pair starts chosen and the other not, so the group has a definite value
    // before a general is read.
    EXPECT_TRUE(window.lifeButtons(0).value());
    EXPECT_FALSE(window.lifeButtons(1).value());
    EXPECT_TRUE(window.clanButtons(0).value());
    EXPECT_EQ(window.clanButtons(6).caption(), "Muraka");
    EXPECT_EQ(window.searchButton.caption(), "search");
    EXPECT_EQ(window.menu.callUp.caption(), "call up");
    EXPECT_EQ(window.menu.goodLuck.caption(), "good luck");
    EXPECT_EQ(window.outerWidth(), MainWindow::kFullOuterWidth);
}

// Looking up a name that does not exist gives null, while indexing an array accessor with a member
// it lacks throws MissingControlMember. Code that probes for a control should therefore go through
// findControl().
TEST_F(MainWindowTest, HasOnlyTheListedArrayMembers) {
    EXPECT_EQ(window.findControl("Text1_0"), nullptr);
    EXPECT_EQ(window.findControl("ability3_2"), nullptr);
    EXPECT_THROW(window.lifeButtons(2), MissingControlMember);
    EXPECT_THROW(window.gridLabels(16), MissingControlMember);

    // FB01 and FB02 head their column, one row each.
    const TextBox* boxes[] = {&window.fb01Box, &window.fb02Box};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The headings are grid labels 12 and 13: i = 0 pairs label 12 with fb01Box, i = 1 pairs
        // label 13 with fb02Box. An equal top and a smaller left put each heading on its box's
        // row, to the left of it.
        const Label& heading = window.gridLabels(12 + i);
        EXPECT_EQ(heading.caption(), i == 0 ? "FB01" : "FB02");
        EXPECT_EQ(heading.look.geometry.top, boxes[i]->look.geometry.top);
        EXPECT_LT(heading.look.geometry.left, boxes[i]->look.geometry.left);
    }
}

// Each field shows in controls of its own, all laid out; a field's caption stands left of its control
// or right above it, says what players call the field and names the control for assistive tools; a
// box's tip tells the values the field takes.
TEST_F(MainWindowTest, ShowsEachFieldBesideTheCaptionThatNamesIt) {
    // Brings captions to a common form by dropping one trailing colon and lowering the case, so
    // "Men:" and "men" compare equal. The empty check has to come first because back() on an empty
    // string is undefined.
    const auto lower = [](std::string text) {
        if (!text.empty() && text.back() == ':') {
            text.pop_back();
        }
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::set<const Control*> laidOut(window.controls().begin(), window.controls().end());
    // Kept outside the loop so that it gathers controls across all fields: insert() reports false
    // when a control was already claimed, whether by an earlier field or twice by the same one.
    std::set<const Control*> shown;
    ASSERT_EQ(window.fieldControls().size(), static_cast<std::size_t>(kFieldCount));
    for (const FieldControls& field : window.fieldControls()) {
        const FieldEntry& entry = fieldEntry(field.field);
        SCOPED_TRACE(std::string(entry.name));
        for (const Control* c : field.shownIn) {
            EXPECT_EQ(laidOut.count(c), 1u) << c->objectName();
            EXPECT_TRUE(shown.insert(c).second) << c->objectName() << " shows another field too";
        }
        if (field.box != nullptr) {
            // Built from the field's own limits, so changing a minimum or maximum in the field
            // entry without updating the tip fails here.
            const std::string range = std::to_string(entry.minimum) + " to " + std::to_string(entry.maximum);
            EXPECT_NE(english(field.box->look.toolTip).find(range), std::string::npos);
        }
        // A field may have no caption label of its own; the checks on position, buddy and wording
        // do not apply to it.
        if (field.label == nullptr) {
            continue;
        }
        ASSERT_FALSE(field.shownIn.empty());
        // When a field shows in several controls, the first one is the one its caption must stand
        // beside and name, so the order of shownIn matters.
        const Control& named = *field.shownIn.front();
        const Rect& at = field.label->look.geometry;
        const Rect& box = named.look.geometry;
        EXPECT_EQ(field.label->buddy, &named);
        // Left of means starting further left and overlapping vertically. The comparisons are
        // strict: a label with top 2880 and height 495 ends at 3375, so a box whose top is 3375 is
        // merely touching and does not count.
        const bool leftOf =
            at.left < box.left && at.top < box.top + box.height && box.top < at.top + at.height;
        // Above requires exactly equal left edges, so moving either control sideways by one unit
        // breaks the pairing unless it then counts as left of.
        const bool above = at.left == box.left && at.top < box.top;
        EXPECT_TRUE(leftOf || above) << field.label->objectName() << " is not beside " << named.objectName();
        const std::string caption = lower(field.label->caption());
        const std::string called = lower(std::string(entry.caption));
        // The label may show just the end of the field's full caption, so a short label passes as
        // long as its words close the longer one.
        EXPECT_TRUE(called.ends_with(caption)) << "\"" << caption << "\" beside " << named.objectName();
    }
}

TEST_F(MainWindowTest, ListsControlsBottomFirstWithFramesBeforeTheirChildren) {
    const std::vector<Control*>& all = window.controls();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], &window.leftPicture);
    EXPECT_EQ(all[1], &window.rightPicture);

    // Maps each control to its position in the list, so that the second loop can compare a child's
    // place with its container's.
    std::map<const Control*, std::size_t> place;
    std::set<std::string> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        place[all[i]] = i;
        EXPECT_TRUE(names.insert(all[i]->objectName()).second) << "twice: " << all[i]->objectName();
        EXPECT_EQ(window.findControl(all[i]->objectName()), all[i]);
    }
    for (const Control* c : all) {
        if (c->container != nullptr) {
            // Must come before the comparison: operator[] on a missing key would insert position
            // 0, and a container absent from the list would then look as if it came first.
            ASSERT_TRUE(place.count(c->container)) << c->objectName();
            EXPECT_LT(place[c->container], place[c]) << c->objectName();
        }
    }
    // The window's 92 controls, the search's exact-case check, the roster button and the notice; the
    // menu items are not window controls.
    EXPECT_EQ(all.size(), 26u + 3 + 2 + 7 + 2 + 7 + 16 + 8 + 8 + 2 + 5 + 3 + 3 + 1 + 1 + 1);
    // The menu items can be found by name but are absent from controls(), so a loop over
    // controls(), such as the ones that set enabled states below, does not reach them.
    EXPECT_EQ(place.count(&window.menu.callUp), 0u);
    EXPECT_EQ(window.findControl("goodluck"), &window.menu.goodLuck);
}

// The scan code sees just a ScanObserver; this checks that its calls reach the window's progress
// bar and the platform. A run given as 8 and 40 leaves the bar at 40, and each yield is passed on,
// so two calls count as two.
TEST_F(MainWindowTest, ScanObserverDrivesTheProgressBarAndYields) {
    ScanObserver& observer = window.scanObserver();
    observer.setProgressRange(1, 500);
    observer.setProgress(7);
    EXPECT_EQ(window.progressBar.minimum(), 1);
    EXPECT_EQ(window.progressBar.maximum(), 500);
    EXPECT_EQ(window.progressBar.value(), 7);
    observer.setProgressRun(8, 40);
    EXPECT_EQ(window.progressBar.value(), 40);
    observer.yieldToEvents();
    observer.yieldToEvents();
    EXPECT_EQ(platform.yieldCount, 2);
}

TEST_F(MainWindowTest, TellsTheViewOnlyRealWindowChanges) {
    // Counts notifications. It is attached after the window is built, so construction adds
    // nothing: the first width change and the first unload make 2, and repeating either adds none.
    struct Counter : WindowObserver {
        int changes = 0;
        void windowChanged() override { ++changes; }
    } counter;
    window.setWindowObserver(&counter);
    window.setOuterWidth(MainWindow::kHalfOuterWidth);
    window.setOuterWidth(MainWindow::kHalfOuterWidth);
    window.unload();
    window.unload();
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(window.outerWidth(), MainWindow::kHalfOuterWidth);
    EXPECT_TRUE(window.unloaded());
}

// --- locking the selection
// ---------------------------------------------------------------------------------------

struct StatusCase {
    const char* name;
    // Chooses the call under test: true runs lockSelection(), false runs unlockSelection().
    bool lock;
    RosterList list;
    // State given to every control before the call. The lock cases start with everything enabled
    // and the unlock cases with everything disabled, so whatever the call switches stands out
    // against the rest.
    bool startEnabled;
    // Expected enabled state of the Tavrin list, the other clans' list, the clan frame, the common
    // controls, the apply button.
    bool generalList, rivalList, clanFrame, common, apply;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// StatusCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface is added beside the existing fixture, since TestWithParam would bring in
// a second ::testing::Test base.
class MainWindowStatus : public MainWindowTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(MainWindowStatus, LocksOrUnlocksOnlyTheSelectionControls) {
    const StatusCase& c = GetParam();
    window.load();
    const std::vector<Control*> common = {&window.otherClansCheck, &window.searchButton};
    const std::vector<Control*> captains = {&window.captainButtons(0), &window.captainButtons(1),
                                            &window.captainButtons(2)};
    // Controls that neither call may touch, checked against startEnabled at the end.
    const std::vector<Control*> never = {&window.bioButton,     &window.joinCheck,     &window.topBuildButton,
                                         &window.topBaseButton, &window.topButtons(0), &window.menBox};
    // Done after load(), so that the states load() leaves behind cannot influence the result.
    for (Control* ctl : window.controls()) {
        ctl->setEnabled(c.startEnabled);
    }
    int selections = 0;
    // Replaces whatever handlers the lists had with counters. Locking must change enabled states
    // alone: a selection event here would mean that it also chose an entry.
    window.generalList.onSelect = [&] { ++selections; };
    window.rivalList.onSelect = [&] { ++selections; };

    if (c.lock) {
        window.lockSelection(c.list);
    } else {
        window.unlockSelection(c.list);
    }

    EXPECT_EQ(window.generalList.enabled(), c.generalList);
    EXPECT_EQ(window.rivalList.enabled(), c.rivalList);
    EXPECT_EQ(window.clanFrame.enabled(), c.clanFrame);
    for (const Control* ctl : common) {
        EXPECT_EQ(ctl->enabled(), c.common) << ctl->objectName();
    }
    EXPECT_EQ(window.applyButton.enabled(), c.apply);
    // A lock takes the captains away; the read that follows offers the ones its record has.
    for (const Control* ctl : captains) {
        // Unlocking does not give the captains back, so in the unlock cases they keep the disabled
        // state they started with.
        EXPECT_EQ(ctl->enabled(), c.lock ? false : c.startEnabled) << ctl->objectName();
    }
    for (const Control* ctl : never) {
        EXPECT_EQ(ctl->enabled(), c.startEnabled) << ctl->objectName();
    }
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(window.generalList.listIndex(), -1);
}

// The last five flags follow the order of the struct's fields. In LockTavrinList everything starts
// enabled, then the Tavrin list, the common controls and the apply button go off while the rival
// list and clan frame stay on. With RosterList::None neither list nor the frame changes, but the
// common controls still do.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowStatus,
    ::testing::Values(
        StatusCase{"LockTavrinList", true, RosterList::Tavrin, true, false, true, true, false, false},
        StatusCase{"LockOtherClansList", true, RosterList::OtherClans, true, true, false, false, false,
                   false},
        StatusCase{"LockNoList", true, RosterList::None, true, true, true, true, false, false},
        // Unlocking leaves the apply button as the reader left it.
        StatusCase{"UnlockTavrinList", false, RosterList::Tavrin, false, true, false, false, true, false},
        StatusCase{"UnlockOtherClansList", false, RosterList::OtherClans, false, false, true, true, true,
                   false},
        StatusCase{"UnlockNoList", false, RosterList::None, false, false, false, false, true, false}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// --- clearing the shown record
// ----------------------------------------------------------------------------------------

class MainWindowReset : public MainWindowTest, public ::testing::WithParamInterface<RosterList> {
protected:
    // Fills every control the clear must empty with a value that differs from the cleared one, so
    // that a control left out of the clear is noticed.
    void SetUp() override {
        window.load();
        window.castleList.onSelect = nullptr;  // the castle lookup is not under test here
        for (TextBox* troops : {&window.menBox, &window.horsesBox, &window.musketsBox}) {
            troops->setText("100");
        }
        window.leadershipBox.setText("70");
        window.birthYearBox.setText("1530");
        for (int i = 0; i < 8; ++i) {
            window.outlookBoxes(i).setText("50");
            window.realholdBoxes(i).setText("60");
        }
        window.fb01Box.setText("40");
        window.fb02Box.setText("45");
        window.moraleBox.setText("80");
        window.armyTypeList.setListIndex(2);
        window.portrait.showListPicture(5);
        // Sets each control to the opposite of what the clear should produce: the five buttons
        // that it must disable are the ones enabled, while the lists, the other clans' check and
        // the search button start disabled and have to be switched on by it.
        for (Control* c : window.controls()) {
            c->setEnabled(c == &window.captainButtons(0) || c == &window.captainButtons(1) ||
                          c == &window.captainButtons(2) || c == &window.applyButton ||
                          c == &window.bioButton);
        }
        // What reset leaves alone.
        window.timeBox.setText("12");
        window.stageList.setListIndex(3);
        window.lifeButtons(1).setValue(true);
        window.searchBox.setText("Sanada");
        window.castleList.setListIndex(4);
        window.ownerList.setListIndex(1);
        window.biographyBox.setText("a life");
        window.joinCheck.setValue(1);
    }
};

TEST_P(MainWindowReset, ClearsTheShownRecordAfterSelectingTheEmptyEntry) {
    const RosterList list = GetParam();
    std::vector<std::string> handled;  // list, then what the window showed when its handler ran
    // The parameter hides the outer RosterList of the same name: inside this lambda, list is the
    // combo box. The handler stores a text snapshot when it runs, because the values it reads are
    // cleared soon afterwards.
    auto watch = [&](ComboBox& list) {
        list.onSelect = [&] {
            handled.push_back(
                list.name() + " '" + list.text() + "' enabled=" + std::to_string(list.enabled()) +
                " picture=" + std::to_string(window.portrait.listPicture()) + " men=" + window.menBox.text());
        };
    };
    // Attached after SetUp(), so filling the window adds no entries, and before the clear, whose
    // selection is the one to record.
    watch(window.generalList);
    watch(window.rivalList);

    window.clearShownRecord(list);

    // The list's own handling runs first, with the record still shown.
    std::vector<std::string> expected;
    // The snapshot proves the order of steps: enabled=1 shows that the list was switched on before
    // the selection, and picture=5 with men=100 shows that the record was not yet cleared. One
    // entry means that the handler ran once; for RosterList::None none may run.
    if (list == RosterList::Tavrin) {
        expected = {"selectone '' enabled=1 picture=5 men=100"};
    } else if (list == RosterList::OtherClans) {
        expected = {"selecttwo '' enabled=1 picture=5 men=100"};
    }
    EXPECT_EQ(handled, expected);
    EXPECT_EQ(window.generalList.enabled(), list == RosterList::Tavrin);
    EXPECT_EQ(window.rivalList.enabled(), list == RosterList::OtherClans);
    EXPECT_EQ(window.clanFrame.enabled(), list == RosterList::OtherClans);
    // The empty entry comes after the names and indexes count from zero, so it is 30 in the Tavrin
    // list and 14 in the other. The list that was not asked for stays at -1.
    EXPECT_EQ(window.generalList.listIndex(), list == RosterList::Tavrin ? 30 : -1);
    EXPECT_EQ(window.rivalList.listIndex(), list == RosterList::OtherClans ? 14 : -1);

    // Changes from the 5 set in SetUp() for all three parameters, None included: clearing the
    // record does not depend on a list being chosen.
    EXPECT_EQ(window.portrait.listPicture(), 31);
    std::vector<TextBox*> emptied = {&window.menBox,        &window.horsesBox,    &window.musketsBox,
                                     &window.leadershipBox, &window.birthYearBox, &window.fb01Box,
                                     &window.fb02Box,       &window.moraleBox};
    // Adds the two arrays of eight to the eight boxes above, making the 24 text boxes that SetUp()
    // filled.
    for (int i = 0; i < 8; ++i) {
        emptied.push_back(&window.outlookBoxes(i));
        emptied.push_back(&window.realholdBoxes(i));
    }
    for (const TextBox* t : emptied) {
        EXPECT_EQ(t->text(), "") << t->objectName();
    }
    // Clearing selects the entry with empty text, which follows "0" to "4", and does not leave the
    // list at -1.
    EXPECT_EQ(window.armyTypeList.listIndex(), 5);
    EXPECT_EQ(window.armyTypeList.text(), "");

    // These two were disabled in SetUp(), so the clear itself must have enabled them, whichever
    // list was passed.
    EXPECT_TRUE(window.otherClansCheck.enabled());
    EXPECT_TRUE(window.searchButton.enabled());
    const std::vector<const Control*> disabled = {&window.captainButtons(0), &window.captainButtons(1),
                                                  &window.captainButtons(2), &window.applyButton,
                                                  &window.bioButton};
    for (const Control* off : disabled) {
        EXPECT_FALSE(off->enabled()) << off->objectName();
    }

    // From here on the values must be the ones SetUp() stored; the clear covers the general's
    // record and leaves the time, stage, search, castle and biography entries alone.
    EXPECT_EQ(window.timeBox.text(), "12");
    EXPECT_EQ(window.stageList.listIndex(), 3);
    EXPECT_TRUE(window.lifeButtons(1).value());
    EXPECT_EQ(window.searchBox.text(), "Sanada");
    EXPECT_EQ(window.castleList.listIndex(), 4);
    EXPECT_EQ(window.ownerList.listIndex(), 1);
    EXPECT_EQ(window.biographyBox.text(), "a life");
    EXPECT_EQ(window.joinCheck.value(), 1);
    // Was disabled in SetUp() and must remain so, which shows that the clear enables particular
    // controls and not the whole window.
    EXPECT_FALSE(window.topBuildButton.enabled());
}

// None is included because it takes the path with no list to select, where the fields must still
// be emptied.
INSTANTIATE_TEST_SUITE_P(Lists, MainWindowReset,
                         ::testing::Values(RosterList::Tavrin, RosterList::OtherClans, RosterList::None));

}  // namespace
}  // namespace tv::ui
