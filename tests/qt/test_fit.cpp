// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "qt/control_widgets.h"
#include "qt/language.h"
#include "qt/main_view.h"
#include "testing/save_builder.h"
#include "tests/support/fake_platform.h"

namespace tv::ui::qt {
namespace {

// One caption and the room it is drawn in.
struct Room {
    QString caption;
    QRect rect;
    bool wraps = false;
};

QRect buttonContents(QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

// A group box's title runs across the frame, above the first control inside it.
QRect titleRoom(QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    QRect room =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    room.setRight(group->contentsRect().right());
    for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        room.setBottom(std::min(room.bottom(), child->geometry().top() - 1));
    }
    return room;
}

std::optional<Room> roomOf(QWidget* widget) {
    if (auto* check = qobject_cast<CheckButton*>(widget)) {
        return Room{check->text(), check->captionRect()};
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return Room{label->text(), label->contentsRect(), label->wordWrap()};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        return Room{radio->text(), buttonContents(radio, QStyle::SE_RadioButtonContents)};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return Room{button->text(), buttonContents(button, QStyle::SE_PushButtonContents)};
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        return Room{group->title(), titleRoom(group)};
    }
    return std::nullopt;
}

// The caption's lines as drawn: broken at blanks where the control wraps, at line breaks always.
std::vector<double> lineWidths(const Room& room, const QFont& font) {
    std::vector<double> widths;
    for (const QString& paragraph : room.caption.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(room.wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.rect.width());
            widths.push_back(line.naturalTextWidth());
        }
        layout.endLayout();
    }
    return widths;
}

// Every caption the window shows fits where it is drawn, in the face the window asks for, in each
// language the window speaks.
class Fit : public ::testing::TestWithParam<const char*> {
protected:
    Fit() : model(platform) {
        model.load();
        model.setOuterWidth(MainWindow::kFullOuterWidth);
        view = std::make_unique<MainView>(model, platform);
        view->show();
    }

    void expectEveryCaptionFits() {
        int captions = 0;
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            const std::optional<Room> room = roomOf(widget);
            if (!room || room->caption.isEmpty() || !widget->isVisibleTo(view.get())) {
                continue;
            }
            ++captions;
            SCOPED_TRACE(widget->objectName().toStdString() + " \"" + room->caption.toStdString() + "\"");
            // A family found at several foundries is reported with the foundry in brackets.
            const QString drawn = QFontInfo(widget->font()).family().section(QStringLiteral(" ["), 0, 0);
            EXPECT_EQ(drawn.toStdString(), widget->font().family().toStdString())
                << "the face asked for is not the face drawn";
            // A line is one em high, as the design face measures it; a title needs its whole line.
            const int lineHeight = qobject_cast<QGroupBox*>(widget) != nullptr
                                       ? widget->fontMetrics().height()
                                       : QFontInfo(widget->font()).pixelSize();
            const std::vector<double> widths = lineWidths(*room, widget->font());
            for (double width : widths) {
                EXPECT_LE(width, room->rect.width()) << "too wide";
            }
            EXPECT_LE(static_cast<int>(widths.size()) * lineHeight, room->rect.height()) << "too high";
        }
        EXPECT_GT(captions, 0);
    }

    WindowLanguage language{GetParam()};
    test::FakePlatform platform;
    MainWindow model;
    std::unique_ptr<MainView> view;
};

TEST_P(Fit, EveryCaptionFitsItsControlInTheDeclaredFace) {
    expectEveryCaptionFits();
}

// The notice that the save changed on disk fits whole in the progress bar's place; a checked button's
// mark stands beside its caption.
TEST_P(Fit, TheChangedOnDiskNoticeAndCheckedButtonsFitToo) {
    const test::TempFile save{"campaign.sav"};
    test::SaveBuilder().writeTo(save.path());
    model.openGivenSave(save.path());
    model.otherClansCheck.click();
    model.rivalList.pick(0);
    ASSERT_TRUE(model.joinCheck.enabled());
    model.joinCheck.click();
    model.exactCaseCheck.click();
    std::vector<std::uint8_t> bytes = save.read();
    bytes.back() ^= 1;  // another program saves
    save.write(bytes);
    model.checkSaveOnDisk();
    ASSERT_TRUE(view->widgetFor(model.noticeLabel)->isVisible());
    EXPECT_FALSE(view->widgetFor(model.progressBar)->isVisible());

    int checked = 0;
    for (const CheckButton* button : view->findChildren<CheckButton*>()) {
        if (button->isChecked()) {
            ++checked;
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->checkMarkRect().isEmpty());
            EXPECT_FALSE(button->checkMarkRect().intersects(button->captionRect()));
            EXPECT_TRUE(button->rect().contains(button->checkMarkRect()));
        }
    }
    EXPECT_EQ(checked, 3);
    expectEveryCaptionFits();
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit, ::testing::Values("en", "zh_CN", "zh_TW", "ja"));

}  // namespace
}  // namespace tv::ui::qt
