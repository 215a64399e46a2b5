#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "ui/main_window.h"
#include "ui/qt/main_view.h"

namespace tv::ui::qt {
namespace {

// Where a caption's text is drawn inside its control, and whether the control wraps it.
struct TextArea {
    QRect rect;
    bool wraps = false;
};

TextArea textAreaOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return {label->contentsRect(), label->wordWrap()};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return {radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)};
    }
    auto* group = qobject_cast<QGroupBox*>(widget);
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // The title may use the frame's whole width, not only the width the style measured for it.
    label.setRight(group->contentsRect().right());
    return {label};
}

QString captionOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    return static_cast<QGroupBox*>(widget)->title();
}

// Every caption the window shows fits where it is drawn, in the face the window asks for.
class Fit : public ::testing::Test {
protected:
    Fit() : model(platform) {
        model.load();
        model.setOuterWidth(MainWindow::kFullOuterWidth);
        view = std::make_unique<MainView>(model, platform);
        view->show();
    }

    void expectEveryCaptionFits() {
        std::vector<QWidget*> captioned;
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QPushButton*>(widget) != nullptr ||
                qobject_cast<QRadioButton*>(widget) != nullptr || qobject_cast<QGroupBox*>(widget) != nullptr) {
                captioned.push_back(widget);
            }
        }
        ASSERT_FALSE(captioned.empty());
        for (QWidget* widget : captioned) {
            const QString caption = captionOf(widget);
            if (caption.isEmpty() || !widget->isVisibleTo(view.get())) {
                continue;
            }
            SCOPED_TRACE(widget->objectName().toStdString() + " \"" + caption.toStdString() + "\"");
            const QFontInfo info(widget->font());
            EXPECT_EQ(info.family().toStdString(), widget->font().family().toStdString())
                << "the face asked for is not the face drawn";
            const TextArea area = textAreaOf(widget);
            const int flags = Qt::AlignLeft | Qt::AlignTop | (area.wraps ? Qt::TextWordWrap : 0);
            const QRect needed = widget->fontMetrics().boundingRect(area.rect, flags, caption);
            EXPECT_LE(needed.width(), area.rect.width()) << "too wide";
            EXPECT_LE(needed.height(), area.rect.height()) << "too high";
        }
    }

    test::FakePlatform platform;
    MainWindow model;
    std::unique_ptr<MainView> view;
};

TEST_F(Fit, EveryCaptionFitsItsControlInTheDeclaredFace) {
    expectEveryCaptionFits();
}

}  // namespace
}  // namespace tv::ui::qt
