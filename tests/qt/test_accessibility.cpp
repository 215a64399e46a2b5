// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive tools see it: Qt's accessibility tree of the real view.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "qt/main_view.h"
#include "tests/support/fake_platform.h"

namespace tv::ui::qt {
namespace {

// Shows the real view over a loaded model and examines it through Qt's accessibility interfaces
// and its widgets, which the tests find by object name. The tests work across both sides: a key
// pressed on a widget is checked in the model, and a change made in the model is checked on the
// widgets. The fixture starts at full width, so the right half is in sight unless a test narrows
// the window.
class Accessibility : public ::testing::Test {
protected:
    Accessibility() : model(platform) {
        model.load();
        model.setOuterWidth(MainWindow::kFullOuterWidth);
        view = std::make_unique<MainView>(model, platform);
        view->show();
    }

    // Every interface below the window, depth first.
    std::vector<QAccessibleInterface*> tree() const {
        std::vector<QAccessibleInterface*> all;
        // A std::function, because the lambda has to call itself by name. The window's own
        // interface is only the starting point and is not in the result.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                // Qt may return null for a child index, and such a place is skipped.
                if (child != nullptr) {
                    all.push_back(child);
                    walk(child);
                }
            }
        };
        walk(QAccessible::queryAccessibleInterface(view.get()));
        return all;
    }

    test::FakePlatform platform;
    MainWindow model;
    // Built in the constructor's body, once the model is loaded. Declared last, it is destroyed
    // before the model and the platform it was given.
    std::unique_ptr<MainView> view;
};

TEST_F(Accessibility, EveryInputHasANameAndOptionButtonsAreRadioButtons) {
    const QAccessible::Role inputs[] = {QAccessible::EditableText, QAccessible::ComboBox,
                                        QAccessible::Button,       QAccessible::CheckBox,
                                        QAccessible::RadioButton,  QAccessible::ProgressBar};
    int options = 0;
    for (QAccessibleInterface* node : tree()) {
        const QObject* object = node->object();
        // An interface need not have a QObject behind it; such a node gets an empty name and is
        // passed over by the name check below.
        const std::string objectName = object != nullptr ? object->objectName().toStdString() : "";
        SCOPED_TRACE(objectName);
        // Found by widget class and not by role, so an option button that reports another role
        // fails here instead of dropping out of the count.
        if (qobject_cast<const QRadioButton*>(object) != nullptr) {
            ++options;
            EXPECT_EQ(node->role(), QAccessible::RadioButton);
        }
        if (std::find(std::begin(inputs), std::end(inputs), node->role()) != std::end(inputs) &&
            !objectName.empty()) {
            // Trimmed, so a name made of blanks counts as none.
            EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty());
        }
    }
    EXPECT_EQ(options, 9) << "Dead, Live and the seven clan buttons";
}

TEST_F(Accessibility, FieldsAreLabelledByTheCaptionBesideThem) {
    // Each pair holds the object name of a field and that of the label which must be tied to it.
    const std::pair<const char*, const char*> fields[] = {
        {"Text2_0", "Label2_0"}, {"Combo2", "Label2_3"},     {"selectone", "Label2_6"},
        {"Text4", "Label3_14"},  {"ability1_5", "Label3_5"}, {"morale", "Label3_10"},
    };
    for (const auto& [field, label] : fields) {
        SCOPED_TRACE(field);
        auto* widget = view->findChild<QWidget*>(QString::fromUtf8(field));
        // Ends the test on a missing widget, since its interface is dereferenced below.
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        bool labelled = false;
        // A field may have several relations, and one to the expected label is enough.
        for (const auto& [other, relation] : node->relations(QAccessible::Label)) {
            labelled = labelled || other->object()->objectName() == QString::fromUtf8(label);
        }
        EXPECT_TRUE(labelled);
    }
}

TEST_F(Accessibility, TheArrowKeysMoveWithinAnOptionGroup) {
    auto* dead = view->findChild<QRadioButton*>(QStringLiteral("Option1_0"));
    auto* live = view->findChild<QRadioButton*>(QStringLiteral("Option1_1"));
    ASSERT_TRUE(dead != nullptr && live != nullptr);
    view->activateWindow();
    // A widget has the keyboard focus only while its window is active, so hasFocus() below depends
    // on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    dead->setFocus();
    QTest::keyClick(dead, Qt::Key_Down);
    EXPECT_TRUE(live->hasFocus());
    // Down has to choose the next button as well as focus it, and the choice has to reach the
    // model.
    EXPECT_TRUE(model.lifeButtons(1).value());
    EXPECT_FALSE(model.lifeButtons(0).value());

    // The model may clear both, as a new file does.
    model.clearGeneralFields();
    // Qt keeps one button of an exclusive group checked once one has been, so clearing both is a
    // case of its own for the view.
    EXPECT_FALSE(dead->isChecked() || live->isChecked());
}

TEST_F(Accessibility, TheRightHalfTakesNoFocusWhileOutOfSight) {
    auto* search = view->findChild<QWidget*>(QStringLiteral("Text4"));
    ASSERT_NE(search, nullptr);
    EXPECT_NE(search->focusPolicy(), Qt::NoFocus);
    // The model alone is changed; the view must follow at once, as no events are processed before
    // the check.
    model.setOuterWidth(MainWindow::kHalfOuterWidth);
    EXPECT_EQ(search->focusPolicy(), Qt::NoFocus);
    // Widening again has to give the focus policy back, or the search box would stay out of the
    // keyboard's reach.
    model.setOuterWidth(MainWindow::kFullOuterWidth);
    EXPECT_NE(search->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace tv::ui::qt
