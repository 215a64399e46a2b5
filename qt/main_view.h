// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

#include "form/main_window.h"
#include "qt/bindings.h"

namespace tv::ui::qt {

// The window on screen: one widget per model control, and the apply button's keys. The client area is
// the widget itself; its width follows the model's outer width. The right half's widgets are made when
// the window is first shown wide: a window that opens half wide draws its first frame without them.
class MainView : public QWidget, public WindowObserver {
    Q_OBJECT
public:
    MainView(MainWindow& model, Platform& platform, QWidget* parent = nullptr);
    ~MainView() override;

    // The control's widget; asking for one of the right half makes that half.
    QWidget* widgetFor(const Control& control);

    void windowChanged() override;

signals:
    // The model unloaded the window: the program ends.
    void unloaded();
    // Widgets were added to the window (the right half's): whoever watches every widget takes them on.
    void widgetsAdded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeWidgets(bool rightHalf);
    void makeRightHalf();
    void applyTabOrder();
    void keepFocusInsideWindow();

    MainWindow& model_;
    Platform& platform_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::map<const Control*, QWidget*> widgets_;
    bool rightHalfMade_ = false;
    bool unloadReported_ = false;
    std::map<QWidget*, Qt::FocusPolicy> focusPolicies_;  // of the right half, while it is out of sight
};

}  // namespace tv::ui::qt
