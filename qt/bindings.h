// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "form/controls.h"
#include "form/platform.h"

namespace tv::ui::qt {

// Ties one model control to its widget. Model changes are mirrored only where the widget differs,
// with the widget's signals blocked, so nothing echoes back; user actions go into the model.
class ControlBinding : public ControlObserver {
public:
    ControlBinding(Control& control, QWidget* widget, Platform& platform);
    ~ControlBinding() override;
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    void controlChanged(Control& control) override;
    void sync();
    // Syncs everything again, e.g. after the widget changed parents (which hides it).
    void refresh();

protected:
    virtual void syncState() = 0;
    // Runs a user action in the model; a failure that escapes the handlers is shown, not thrown
    // through Qt's event loop.
    template <class Action>
    void forward(Action&& action);
    // Connections live as long as the binding, whatever happens to the widget afterwards.
    QObject* context() { return &context_; }

private:
    Control& control_;
    QWidget* widget_;
    Platform& platform_;
    QObject context_;
    // What the widget was last given: the progress bar syncs once per scanned byte, so the
    // common part must not ask Qt each time.
    std::optional<Rect> geometry_;
    std::optional<bool> enabled_;
    std::optional<bool> visible_;
    bool marked_ = false;
    Message note_;
    bool focusToReturn_ = false;
};

// What a text box holds: data (numbers, names, what the player typed), shown as it stands, or the
// window's own words (the guide), shown in the window's language.
enum class BoxText { Data, WindowText };

// Creates the widget for the control (objectName, look, geometry, start state) under parent and
// binds it. The widget belongs to parent. Captions, tips, list entries and names for assistive tools
// show in the window's language.
std::unique_ptr<ControlBinding> bindControl(Control& control, QWidget* parent, Platform& platform,
                                            BoxText holds = BoxText::Data);

// The progress bar's model range in doubles, mapped to QProgressBar's ints.
struct ProgressScale {
    double minimum = 0;
    double maximum = 100;
    int widgetMinimum() const;
    int widgetMaximum() const;
    // Clamped into the widget's range (a scan may report one step past the end).
    int widgetValue(double value) const;
};

}  // namespace tv::ui::qt
