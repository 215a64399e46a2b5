// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

#include "ui/main_window.h"
#include "ui/qt/bindings.h"

namespace tv::ui::qt {

// The window on screen: one widget per model control, and the apply button's keys. The client area is
// the widget itself; its width follows the model's outer width.
class MainView : public QWidget, public WindowObserver {
    Q_OBJECT
public:
    MainView(MainWindow& model, Platform& platform, QWidget* parent = nullptr);
    ~MainView() override;

    QWidget* widgetFor(const Control& control) const;

    void windowChanged() override;

signals:
    // The model unloaded the window: the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyTabOrder();
    void keepFocusInsideWindow();

    MainWindow& model_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    bool unloadReported_ = false;
    std::map<QWidget*, Qt::FocusPolicy> focusPolicies_;  // of the right half, while it is out of sight
};

}  // namespace tv::ui::qt
