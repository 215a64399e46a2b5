// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/main_view.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <map>

#include "qt/look.h"

namespace tv::ui::qt {

namespace {

// A control of the right half, or a member of a container there.
bool inRightHalf(const Control& control) {
    const Control* outermost = &control;
    while (outermost->container != nullptr) {
        outermost = outermost->container;
    }
    return outermost->look.geometry.left >= MainWindow::kRightHalfLeft;
}

}  // namespace

MainView::MainView(MainWindow& model, Platform& platform, QWidget* parent)
    : QWidget(parent), model_(model), platform_(platform) {
    setObjectName(QStringLiteral("Tavrin"));
    setWindowTitle(QString::fromUtf8(MainWindow::kTitle));
    setFont(windowFont(font()));
    // The style draws the focus frame of text boxes and lists in the highlight colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Highlight, focusColour());
    palette.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(palette);

    bindings_.reserve(model_.controls().size());
    makeWidgets(false);

    // Apply from the keyboard, wherever the focus is: Ctrl with Return or with the keypad's Enter. The
    // button refuses it while it is off, as it refuses a click.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* apply = new QShortcut(QKeySequence(keys), this);
        apply->setObjectName(QStringLiteral("applyKeys"));
        connect(apply, &QShortcut::activated, this, [this] { model_.applyButton.click(); });
    }

    model_.setWindowObserver(this);
    MainView::windowChanged();
}

MainView::~MainView() {
    model_.setWindowObserver(nullptr);
    bindings_.clear();
}

void MainView::makeWidgets(bool rightHalf) {
    // Widgets are created in model order, which is the stacking order (background pictures at the
    // bottom); a member goes inside the widget of its container.
    const std::size_t first = bindings_.size();
    for (Control* control : model_.controls()) {
        if (inRightHalf(*control) != rightHalf) {
            continue;
        }
        QWidget* parentWidget = this;
        if (control->container != nullptr) {
            auto it = widgets_.find(control->container);
            if (it != widgets_.end()) {
                parentWidget = it->second;
            }
        }
        const BoxText holds = control == &model_.guideBox ? BoxText::WindowText : BoxText::Data;
        bindings_.push_back(bindControl(*control, parentWidget, platform_, holds));
        widgets_[control] = bindings_.back()->widget();
    }
    // A member listed before its container is moved in once the container exists.
    for (std::size_t i = first; i < bindings_.size(); ++i) {
        const auto& binding = bindings_[i];
        const Control* container = binding->control().container;
        if (container != nullptr && binding->widget()->parentWidget() != widgets_[container]) {
            binding->widget()->setParent(widgets_[container]);
            binding->refresh();
        }
    }
    if (rightHalf) {
        // The half made later goes back to its place in the model's stacking order.
        for (Control* control : model_.controls()) {
            if (control->container == nullptr) {
                widgets_.at(control)->raise();
            }
        }
    }
    applyTabOrder();
    for (const auto& binding : bindings_) {
        if (binding->control().kind() == ControlKind::Label) {
            const Control* buddy = static_cast<const Label&>(binding->control()).buddy;
            const auto it = buddy != nullptr ? widgets_.find(buddy) : widgets_.end();
            if (it != widgets_.end()) {
                static_cast<QLabel*>(binding->widget())->setBuddy(it->second);
            }
        }
    }
}

void MainView::makeRightHalf() {
    if (rightHalfMade_) {
        return;
    }
    rightHalfMade_ = true;
    makeWidgets(true);
    // Asked for while the window is half wide, the half stays out of the Tab key's way.
    keepFocusInsideWindow();
    emit widgetsAdded();
}

QWidget* MainView::widgetFor(const Control& control) {
    if (inRightHalf(control)) {
        makeRightHalf();
    }
    for (const auto& binding : bindings_) {
        if (&binding->control() == &control) {
            return binding->widget();
        }
    }
    return nullptr;
}

void MainView::applyTabOrder() {
    std::vector<const ControlBinding*> ordered;
    for (const auto& binding : bindings_) {
        if (binding->control().look.tabIndex >= 0 && binding->widget()->focusPolicy() != Qt::NoFocus) {
            ordered.push_back(binding.get());
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->control().look.tabIndex < b->control().look.tabIndex;
    });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());
    }
}

void MainView::windowChanged() {
    // Made before the width changes, so that the keyboard's way through the window covers them.
    const bool wide = model_.outerWidth() >= MainWindow::kFullOuterWidth;
    if (wide && isVisible()) {
        makeRightHalf();
    }
    const QString title = QString::fromUtf8(model_.title());
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    const QSize size(clientWidthForOuter(model_.outerWidth()), twipsToPixels(MainWindow::kClientHeight));
    if (this->size() != size || minimumSize() != size || maximumSize() != size) {
        setFixedSize(size);
        keepFocusInsideWindow();
    }
    if (model_.unloaded() && !unloadReported_) {
        unloadReported_ = true;
        hide();
        emit unloaded();
    }
}

void MainView::keepFocusInsideWindow() {
    // While the window is half wide, the right half's controls lie outside it: the Tab key must not
    // take the focus where nobody can see it.
    const bool wide = model_.outerWidth() >= MainWindow::kFullOuterWidth;
    for (const auto& binding : bindings_) {
        const Control& control = binding->control();
        if (control.look.tabIndex < 0 || control.container != nullptr ||
            control.look.geometry.left < MainWindow::kRightHalfLeft) {
            continue;
        }
        QWidget* widget = binding->widget();
        if (wide) {
            const auto kept = focusPolicies_.find(widget);
            if (kept != focusPolicies_.end()) {
                widget->setFocusPolicy(kept->second);
                focusPolicies_.erase(kept);
            }
        } else if (widget->focusPolicy() != Qt::NoFocus) {
            focusPolicies_[widget] = widget->focusPolicy();
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void MainView::showEvent(QShowEvent* event) {
    if (model_.outerWidth() >= MainWindow::kFullOuterWidth) {
        makeRightHalf();
    }
    QWidget::showEvent(event);
}

void MainView::closeEvent(QCloseEvent* event) {
    if (!model_.unloaded()) {
        model_.unload();
    }
    event->accept();
}

}  // namespace tv::ui::qt
