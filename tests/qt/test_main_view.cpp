// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "qt/control_widgets.h"
#include "qt/main_view.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/roster_rows.h"

namespace tv::ui::qt {
namespace {

// Tests the main window's Qt view as a mirror of the model: what the model sets must appear in the
// widgets, and what a user does in the widgets must reach the model once. Tests find widgets by
// the control's object name through the fixture, act on one side and read the other, while
// messages land in the fake platform. The right half's widgets come into being on demand or when
// the window first widens, so the way a test asks for a widget matters. Model geometry is in
// twips, and px turns it into pixels at 15 twips each, rounded to the nearest.
int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// A fresh model and window per test, the model loaded as at program start.
class MainViewTest : public ::testing::Test {
protected:
    // The model is loaded before the view is built, so the view starts from filled lists and set
    // captions. Showing it matters as well, since isVisible is false for children of a hidden
    // window.
    MainViewTest() : model(platform) {
        model.load();
        view = std::make_unique<MainView>(model, platform);
        view->show();
    }

    // A control's widget; one of the right half is made on asking, as widening the window would.
    template <class W = QWidget>
    W* widget(const char* objectName) const {
        // Asking the view first makes the widget if it does not exist yet; findChild alone would
        // give null for it. The result is also null when the widget is not a W, so a wrong type
        // shows up as a missing widget.
        if (const Control* control = model.findControl(objectName)) {
            view->widgetFor(*control);
        }
        return view->findChild<W*>(QString::fromUtf8(objectName));
    }

    // Declared in order of dependence: the view is destroyed first, while the model and platform
    // it refers to still exist.
    test::FakePlatform platform;
    MainWindow model;
    std::unique_ptr<MainView> view;
};

TEST_F(MainViewTest, OpensHalfWideWithTheModelsTitle) {
    EXPECT_EQ(view->windowTitle(), QStringLiteral("tavrin velmor V2.0"));
    // The model's width is the outer one, and 90 twips of it are not part of the view: 4605 - 90 =
    // 4515 twips, or 301 pixels. Full width gives 9210 - 90 = 9120 twips, or 608 pixels.
    EXPECT_EQ(view->width(), px(4605 - 90));
    EXPECT_EQ(view->height(), px(6225));

    model.setOuterWidth(9210);
    EXPECT_EQ(view->width(), px(9120));
    model.setOuterWidth(4605);
    EXPECT_EQ(view->width(), px(4515));
}

TEST_F(MainViewTest, PlacesOneNamedWidgetPerControlInsideItsContainer) {
    for (const Control* control : model.controls()) {
        SCOPED_TRACE(control->objectName());
        auto* w = widget(control->objectName().c_str());
        ASSERT_NE(w, nullptr);
        const Rect& g = control->look.geometry;
        // Positions are relative to the container, in the model as in Qt, so no offset is added
        // for nested controls. Width and height are rounded on their own, not derived from rounded
        // edges.
        EXPECT_EQ(w->geometry(), QRect(px(g.left), px(g.top), px(g.width), px(g.height)));
        const QWidget* expectedParent =
            control->container ? widget(control->container->objectName().c_str()) : view.get();
        EXPECT_EQ(w->parentWidget(), expectedParent);
        EXPECT_EQ(w->toolTip().toStdString(), english(control->look.toolTip));
    }
}

// A window that opens half wide makes the right half when it first widens: with what the model set
// meanwhile, in its place in the stacking order, and on the Tab key's way in the model's order.
TEST_F(MainViewTest, MakesTheRightHalfWhenTheWindowFirstWidens) {
    // Looks with findChild on purpose: the fixture's widget() would make the box and spoil the
    // check that it is not there yet.
    EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("Text4")), nullptr);
    model.searchBox.setText("Nobody*");
    model.setOuterWidth(9210);
    auto* search = view->findChild<QLineEdit*>(QStringLiteral("Text4"));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_NE(search->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(search->text(), QStringLiteral("Nobody*"));

    QStringList stacked;
    // Qt keeps child widgets in stacking order, bottom first. Other child objects are left out, as
    // they have no place on screen.
    for (const QObject* child : view->children()) {
        if (child->isWidgetType()) {
            stacked << child->objectName();
        }
    }
    QStringList modelOrder;
    std::vector<const Control*> tabOrder;
    for (const Control* control : model.controls()) {
        // Controls inside a container are children of that container's widget, so they do not
        // appear among the view's own children.
        if (control->container == nullptr) {
            modelOrder << QString::fromStdString(control->objectName());
        }
        // Controls that take no focus are not stops for the Tab key, even if they have a tab
        // index.
        if (control->look.tabIndex >= 0 && view->widgetFor(*control)->focusPolicy() != Qt::NoFocus) {
            tabOrder.push_back(control);
        }
    }
    EXPECT_EQ(stacked, modelOrder);
    // The stable sort keeps the model's order between controls that share a tab index.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const Control* a, const Control* b) { return a->look.tabIndex < b->look.tabIndex; });
    QStringList expected;
    for (const Control* control : tabOrder) {
        expected << QString::fromStdString(control->objectName());
    }
    // The focus chain from the first stop, through the widgets that stop the Tab key.
    QStringList chained;
    QWidget* first = view->widgetFor(*tabOrder.front());
    QWidget* at = first;
    // The focus chain is a ring, so the walk ends when it is back at its start. The test comes
    // after the step because the walk begins on that same widget.
    do {
        // The ring also holds widgets that are no stops, such as containers and labels, which are
        // passed over.
        if (expected.contains(at->objectName()) && at->focusPolicy() != Qt::NoFocus) {
            chained << at->objectName();
        }
        at = at->nextInFocusChain();
    } while (at != first);
    EXPECT_EQ(chained, expected);
}

// Asked for while the window is half wide (as a test or a route may), the right half is made out of the
// Tab key's way until the window widens.
TEST_F(MainViewTest, TheRightHalfAskedForWhileHalfWideTakesNoFocusUntilWidened) {
    QWidget* search = view->widgetFor(model.searchBox);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->focusPolicy(), Qt::NoFocus);
    model.setOuterWidth(9210);
    // Widening has to give back the focus policy of a widget that already exists, not just make
    // the ones still lacking.
    EXPECT_NE(search->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainViewTest, NamesWidgetsForAssistiveToolsWithTheirToolTipsAsDescriptions) {
    struct Row {
        const char* widget;
        const char* name;
        const char* description;
    };
    // The descriptions add to the tool tip what a sighted user would learn elsewhere: the key that
    // applies, or the range a number box takes. A box without a tip of its own has the range
    // alone, and controls with neither have an empty description.
    const Row rows[] = {
        {"other", "Other", "select bonus generals from other clans"},
        {"Frame1", "Time(years)  campaign stage", ""},
        {"Command2", "apply", "begin to have a modification (Ctrl+Return)"},
        {"Text2_0", "soldiers", "assign his man quantity (0 to 32767)"},
        {"ability2_3", "bow, realhold", "0 to 255"},
        {"Option2_1", "Imagawa", ""},
        {"ProgressBar1", "progress", "the progress of searching the key data"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widget);
        EXPECT_EQ(widget(row.widget)->accessibleName(), QString::fromUtf8(row.name));
        EXPECT_EQ(widget(row.widget)->accessibleDescription(), QString::fromUtf8(row.description));
    }
}

TEST_F(MainViewTest, FillsTheListsWithNothingSelected) {
    // The counts include a blank last entry, so "castle" has 20 named rows and one empty row. The
    // count is checked first because itemText also gives an empty string for an index past the
    // end.
    const std::pair<const char*, int> lists[] = {{"selectone", 31}, {"selecttwo", 15}, {"Combo2", 6},
                                                 {"Combo1", 9},     {"castle", 21},    {"clan", 10}};
    for (const auto& [name, count] : lists) {
        SCOPED_TRACE(name);
        auto* combo = widget<QComboBox>(name);
        ASSERT_NE(combo, nullptr);
        EXPECT_FALSE(combo->isEditable());
        EXPECT_EQ(combo->count(), count);
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->itemText(count - 1), QString());
    }
    EXPECT_EQ(widget<QComboBox>("Combo2")->itemText(0), QStringLiteral("0-sword"));
}

TEST_F(MainViewTest, StartsWithTheModelsVisibleAndEnabledStates) {
    // Asking for the right half's widgets here makes them while the window is half wide, which
    // must not show those the model hides.
    for (const char* hidden : {"guide", "selecttwo", "Frame2", "join", "biotext"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(widget(hidden)->isVisible());
    }
    for (const char* disabled : {"selectone", "other", "Command2", "bio"}) {
        SCOPED_TRACE(disabled);
        EXPECT_TRUE(widget(disabled)->isVisible());
        EXPECT_FALSE(widget(disabled)->isEnabled());
    }
    for (const char* usable : {"Command1", "about", "Command3", "Combo2", "Text2_0", "Label1"}) {
        SCOPED_TRACE(usable);
        EXPECT_TRUE(widget(usable)->isVisible());
        EXPECT_TRUE(widget(usable)->isEnabled());
    }
    // The right half keeps its widgets; only the window's width hides them.
    EXPECT_GE(widget("ability1_3")->x(), view->width());
}

TEST_F(MainViewTest, GivesTheGuideAWrappingScrollingBoxWithTheGuideText) {
    auto* guide = widget<QPlainTextEdit>("guide");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(guide->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(guide->toPlainText().startsWith(QStringLiteral("               The Guide\n")));
    // The model's text has CR LF line ends; a CR left in would mean that the conversion for the
    // widget was skipped.
    EXPECT_FALSE(guide->toPlainText().contains(QLatin1Char('\r')));
}

TEST_F(MainViewTest, MirrorsModelChangesWithoutEchoingThemBack) {
    int selections = 0;
    // Setting the index runs the handler once. If the combo box reported the mirrored index back
    // as a user's choice, the count would be 2.
    model.armyTypeList.onSelect = [&] { ++selections; };
    model.armyTypeList.setListIndex(2);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(widget<QComboBox>("Combo2")->currentIndex(), 2);

    model.menBox.setText("1200");
    EXPECT_EQ(widget<QLineEdit>("Text2_0")->text(), QStringLiteral("1200"));
    model.guideBox.setText("a\r\nb");
    EXPECT_EQ(widget<QPlainTextEdit>("guide")->toPlainText(), QStringLiteral("a\nb"));
    // An echo would show here: the widget holds "a\nb", and writing that back would cost the model
    // its CR.
    EXPECT_EQ(model.guideBox.text(), "a\r\nb");

    model.savePathLabel.setCaption("/saves/one.sav");
    EXPECT_EQ(widget<QLabel>("Label1")->text(), QStringLiteral("/saves/one.sav"));

    model.lifeButtons(1).setValue(true);
    // Setting one option in the model must also clear its neighbour on screen, though the test
    // touches just the one.
    EXPECT_TRUE(widget<QRadioButton>("Option1_1")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("Option1_0")->isChecked());

    model.rivalList.setVisible(true);
    model.generalList.setVisible(false);
    model.bioButton.setEnabled(true);
    EXPECT_TRUE(widget("selecttwo")->isVisible());
    EXPECT_FALSE(widget("selectone")->isVisible());
    EXPECT_TRUE(widget("bio")->isEnabled());
}

TEST_F(MainViewTest, SendsUserActionsIntoTheModelOnce) {
    int selections = 0;
    model.armyTypeList.onSelect = [&] { ++selections; };
    // With nothing selected the index is -1, so one press of Down selects row 0.
    QTest::keyClick(widget<QComboBox>("Combo2"), Qt::Key_Down);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(model.armyTypeList.listIndex(), 0);

    int clicks = 0;
    // The check starts disabled, and Qt delivers no click to a disabled button.
    model.otherClansCheck.setEnabled(true);
    model.otherClansCheck.onClick = [&] { ++clicks; };
    QTest::mouseClick(widget<QPushButton>("other"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(model.otherClansCheck.value(), 1);
    EXPECT_TRUE(widget<QPushButton>("other")->isChecked());

    int optionClicks = 0;
    model.lifeButtons(1).onClick = [&] { ++optionClicks; };
    QTest::mouseClick(widget<QRadioButton>("Option1_1"), Qt::LeftButton);
    EXPECT_EQ(optionClicks, 1);
    EXPECT_TRUE(model.lifeButtons(1).value());
    EXPECT_FALSE(widget<QRadioButton>("Option1_0")->isChecked());
    // Clicking the selected option again must not clear it on screen while the model keeps it.
    QTest::mouseClick(widget<QRadioButton>("Option1_1"), Qt::LeftButton);
    EXPECT_TRUE(widget<QRadioButton>("Option1_1")->isChecked());

    int topClicks = 0;
    model.topButtons(0).onClick = [&] { ++topClicks; };
    // Widens the window so that the button is made and within the view before the mouse click is
    // sent to it.
    model.setOuterWidth(9210);
    QTest::mouseClick(widget<QPushButton>("CB_0"), Qt::LeftButton);
    EXPECT_EQ(topClicks, 1);

    QTest::keyClicks(widget<QLineEdit>("Text2_1"), "42");
    EXPECT_EQ(model.horsesBox.text(), "42");
}

// Qt does not support exceptions that pass through its event handling, so the binding must catch
// the failure before it leaves the widget's signal. The player gets its text as one message.
TEST_F(MainViewTest, ShowsAFailureThatEscapesAHandlerInsteadOfThrowingThroughQt) {
    model.armyTypeList.onSelect = [] { throw std::runtime_error("stored value out of range"); };
    QTest::keyClick(widget<QComboBox>("Combo2"), Qt::Key_Down);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "stored value out of range");
}

TEST_F(MainViewTest, DrawsEachPictureButtonStateWithItsPicture) {
    auto* apply = widget<PictureButton>("Command2");
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->currentPictureName(), QStringLiteral("Command2_disabled.jpg"));
    model.applyButton.setEnabled(true);
    EXPECT_EQ(apply->currentPictureName(), QStringLiteral("Command2.jpg"));
    // setDown changes how the button is drawn without sending a click, so the apply handler does
    // not run and the save is not involved.
    apply->setDown(true);
    EXPECT_EQ(apply->currentPictureName(), QStringLiteral("Command2_down.jpg"));
    apply->setDown(false);
    // A button without a disabled picture keeps its own picture.
    model.exitButton.setEnabled(false);
    EXPECT_EQ(widget<PictureButton>("Command3")->currentPictureName(), QStringLiteral("Command3.jpg"));
}

// Ctrl+Return applies from wherever the focus is, as a click on the apply button does, and only while
// the button is on; its tip tells the keys.
TEST_F(MainViewTest, CtrlReturnAppliesWhileTheApplyButtonIsOn) {
    // Shortcuts work in the active window, and focus on the text box needs one too.
    QApplication::setActiveWindow(view.get());
    const test::TempFile save{"campaign.sav"};
    const test::SaveLayout layout = test::SaveBuilder().writeTo(save.path());
    model.openGivenSave(save.path());
    auto* men = widget<QLineEdit>("Text2_0");
    men->setFocus();
    QTest::keyClick(men, Qt::Key_Return, Qt::ControlModifier);
    // Before a general is picked the apply button is off. A shortcut that bypassed the button's
    // state would leave a message here.
    EXPECT_TRUE(platform.messages.empty()) << "applied before a general was read";

    model.generalList.pick(1);  // Tavrin Sadaharu
    // Selecting the text first makes the typed digits replace the soldier count just read instead
    // of being added to it.
    men->selectAll();
    QTest::keyClicks(men, "2500");
    QTest::keyClick(men, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.lastMessage().text, "success");
    const std::vector<std::uint8_t> bytes = save.read();
    // The layout counts positions from 1 while the vector counts from 0, hence the subtraction.
    const auto troops =
        static_cast<std::size_t>(layout.generals.at(test::numberOf(Clan::Tavrin, 2)).troopsPos - 1);
    // The count is stored low byte first: 2500 is 0xC4 then 0x09, and 196 + 9 * 256 = 2500.
    EXPECT_EQ(bytes.at(troops) | (bytes.at(troops + 1) << 8), 2500);

    // The keypad's Enter too.
    men->selectAll();
    QTest::keyClicks(men, "2600");
    // Qt reports the keypad's key as Key_Enter and not Key_Return, so it needs a binding of its
    // own. A second message proves that a second apply ran.
    QTest::keyClick(men, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(platform.messages.size(), 2U);
    EXPECT_TRUE(widget("Command2")->toolTip().contains(QStringLiteral("(Ctrl+Return)")));
}

TEST_F(MainViewTest, ShowsTheImageBoxPictureTheModelNames) {
    EXPECT_EQ(widget<PictureBox>("Image1")->source(), QStringLiteral(":/pictures/Image1.bmp"));
    EXPECT_TRUE(widget<PictureBox>("Image1")->hasPicture()) << "the embedded pictures are not linked in";
    EXPECT_EQ(widget<PictureBox>("Image3")->source(), QStringLiteral(":/pictures/ImageList1/31.jpg"));
    model.portrait.showListPicture(4);
    EXPECT_EQ(widget<PictureBox>("Image3")->source(), QStringLiteral(":/pictures/ImageList1/4.jpg"));
    // A path chosen by the player is passed on as given, without the prefix of the embedded
    // pictures. The file need not exist for this check, which reads the name and not the image.
    model.portrait.showFile("/portraits/2_0.JPG");
    EXPECT_EQ(widget<PictureBox>("Image3")->source(), QStringLiteral("/portraits/2_0.JPG"));
}

TEST(PictureBox, HasThePictureOfAnEmbeddedNameAndOfAFileAsItWasWhenChosen) {
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's picture.
    const QString file = QDir::temp().filePath(
        QStringLiteral("tv-picture-box-%1.jpg").arg(QCoreApplication::applicationPid()));
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkGreen);
    ASSERT_TRUE(drawn.save(file));

    PictureBox box;
    box.setSource(file);
    // Removing the file at once shows that setSource has already read the image. A box that loaded
    // it when first painted would be empty.
    QFile::remove(file);  // the player may move his portraits away after choosing one
    EXPECT_TRUE(box.hasPicture());

    struct Case {
        QString source;
        bool picture;
    };
    // One box goes through the cases in turn, so the third also shows that a name that fails to
    // load clears the picture before it. The removed file, chosen anew, is read again and found
    // missing.
    const Case cases[] = {
        {QStringLiteral(":/pictures/Image2.jpg"), true},
        {QStringLiteral(":/pictures/ImageList1/4.jpg"), true},
        {QStringLiteral(":/pictures/no such picture.jpg"), false},
        {file, false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        box.setSource(c.source);
        EXPECT_EQ(box.hasPicture(), c.picture);
    }
}

TEST_F(MainViewTest, MirrorsTheProgressBarAndClampsTheFinalStep) {
    auto* bar = widget<QProgressBar>("ProgressBar1");
    model.progressBar.setMinimum(1);
    model.progressBar.setMaximum(300);
    model.progressBar.setValue(120);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 300);
    EXPECT_EQ(bar->value(), 120);
    // QProgressBar ignores a value outside its range, so without the clamp the bar would stay at
    // 120 instead of filling up.
    model.progressBar.setValue(301);
    EXPECT_EQ(bar->value(), 300);
}

TEST_F(MainViewTest, ReportsUnloadOnceAndUnloadsOnTheCloseBox) {
    // The spy must be connected before the close. Closing unloads the model, and the view must not
    // report a second unload when it hides in answer.
    QSignalSpy unloaded(view.get(), &MainView::unloaded);
    view->close();
    EXPECT_TRUE(model.unloaded());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(MainViewTest, TabsThroughTheControlsByTabIndex) {
    // Command1 (0) -> Command2 (2) -> Text2_0 (3): Command2 is disabled, so focus skips it.
    QWidget* open = widget("Command1");
    view->activateWindow();
    open->setFocus();
    // Reads the chain instead of pressing Tab, because the chain lists disabled widgets too and so
    // shows the whole order.
    EXPECT_EQ(open->nextInFocusChain(), widget("Command2"));
    EXPECT_EQ(widget("Command2")->nextInFocusChain(), widget("Text2_0"));
}

// A fault of the program itself that no command runner caught still reaches the player as one
// message, and the window stays as the model has it.
TEST_F(MainViewTest, ABindingsLastGuardShowsAFailureNoHandlerCaught) {
    // A logic_error stands for a broken invariant, as opposed to the runtime_error of a bad stored
    // value in the other test. Both must end as a message.
    model.aboutButton.onClick = [] { throw std::logic_error("an invariant of the window broke"); };
    QTest::mouseClick(widget<QAbstractButton>("about"), Qt::LeftButton);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.lastMessage().text, "an invariant of the window broke");
    EXPECT_EQ(platform.lastMessage().icon, Platform::MessageIcon::Exclamation);
}

}  // namespace
}  // namespace tv::ui::qt
