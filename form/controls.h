// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/message.h"

namespace tv::ui {

// Geometry in twips, relative to the container (the window's client area or a frame).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// 0x00BBGGRR, or 0x800000nn for the platform's system colour nn.
using Colour = std::uint32_t;

struct Font {
    std::string face;  // empty = the window's default face
    double points = 0;
    int weight = 400;
    bool italic = false;
    int charset = 0;
};

enum class ControlKind {
    TextBox,
    Label,
    ComboBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Frame,
    ImageBox,
    ProgressBar
};

// A control array has no member at this index.
class MissingControlMember : public std::out_of_range {
public:
    MissingControlMember(const std::string& arrayName, int index);
    const std::string& arrayName() const { return arrayName_; }
    const Message& message() const { return message_; }

private:
    MissingControlMember(std::string arrayName, Message message);
    std::string arrayName_;
    Message message_;
};

// A value the control cannot take (a list index outside -1..count-1).
class InvalidControlValue : public std::out_of_range {
public:
    explicit InvalidControlValue(Message message);
    const Message& message() const { return message_; }

private:
    Message message_;
};

// What a failure says to the player: the message it carries, or its own words.
Message messageOf(const std::exception& failure);

class Control;

// The view listens to state changes of the controls it mirrors.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control) = 0;
};

// Design-time look of a control; fixed once the window is built.
struct Look {
    Rect geometry;
    std::optional<Colour> back;
    std::optional<Colour> fore;
    std::optional<Font> font;
    Message toolTip;
    int tabIndex = -1;         // -1: not in the tab order
    bool transparent = false;  // labels drawn over the background pictures
    // What assistive tools call the control, from the captions around it; empty: its own caption.
    Message accessibleName;
};

class Control {
public:
    Control(ControlKind kind, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 for a single control
    // "Command2", or "ability1_3" for a member of a control array.
    std::string objectName() const;

    Look look;
    Control* container = nullptr;  // nullptr = the window's client area

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Marked: the player changed the value since it was read, and has not applied it yet.
    bool marked() const { return marked_; }
    void setMarked(bool marked);
    // A tip of the moment, shown in place of the design's: why the control shows what it shows (a
    // stored value it has no entry for). Empty: the design's tip.
    const Message& note() const { return note_; }
    void setNote(Message note);

    void setObserver(ControlObserver* observer) { observer_ = observer; }

    // Asked before a user's click or pick changes anything; when it says no, the input is dropped.
    // Changes made by code are never refused.
    std::function<bool()> acceptsInput;
    bool refusesInput() const { return acceptsInput && !acceptsInput(); }
    // Runs after every change of the control's state, by code or user alike.
    std::function<void()> onChanged;

protected:
    void changed();

private:
    ControlKind kind_;
    std::string name_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    bool marked_ = false;
    Message note_;
    ControlObserver* observer_ = nullptr;
};

class TextBox : public Control {
public:
    TextBox(std::string name, int index = -1, bool multiLine = false);
    bool multiLine() const { return multiLine_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The biography box is moved and sized by the bio panel.
    void setGeometry(const Rect& rect);

private:
    bool multiLine_;
    std::string text_;
};

class Label : public Control {
public:
    explicit Label(std::string name, int index = -1);
    const std::string& caption() const { return caption_; }
    // Runs onChange each time, also when the caption does not change.
    void setCaption(std::string caption);
    // A message as the caption (its English), shown in the player's language; a caption set after it
    // replaces it.
    void showMessage(Message message);
    const Message& message() const { return message_; }
    std::function<void()> onChange;
    // The field this label names, for assistive tools to announce with it.
    Control* buddy = nullptr;

private:
    std::string caption_;
    Message message_;
};

// A drop-down list. Setting the index runs onSelect before it returns, from code or user alike,
// even when the index does not change; an index outside -1..count-1 throws InvalidControlValue.
class ComboBox : public Control {
public:
    explicit ComboBox(std::string name, int index = -1);
    void addItem(std::string text);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& items() const { return items_; }
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    // Selects the last entry: the empty one every filled list ends with, which shows nothing chosen.
    void selectLast() { setListIndex(count() - 1); }
    // The text of the selected entry; empty when none.
    std::string text() const;
    // A user's choice: refused, with the entry shown before kept, while acceptsInput says no.
    void pick(int index);
    std::function<void()> onSelect;
    // Shown in the box while no entry is chosen (e.g. a name that is in no entry); choosing an entry
    // takes it away.
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text);
    // Shows a name that is in none of the entries: no entry chosen, the name as the placeholder. No
    // selection event: nothing was chosen.
    void showOutsideEntries(std::string text);

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string placeholder_;
};

class CheckBox : public Control {
public:
    CheckBox(std::string name, std::string caption);
    const std::string& caption() const { return caption_; }
    int value() const { return value_; }  // 1 = checked
    void setValue(int value);             // no event
    // A user click: toggles the value, then runs onClick.
    void click();
    std::function<void()> onClick;

private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(std::string name, int index, std::string caption);
    const std::string& caption() const { return caption_; }
    bool value() const { return value_; }
    // Selecting one member clears the others of its group; no event.
    void setValue(bool value);
    // A user click: selects this member, then runs onClick; a click on the selected member does
    // nothing, since nothing changes.
    void click();
    std::function<void()> onClick;
    std::vector<OptionButton*> group;  // the members that exclude each other, this one included

private:
    std::string caption_;
    bool value_ = false;
};

// Command buttons; picture buttons have no caption and carry a picture name per state.
class CommandButton : public Control {
public:
    CommandButton(std::string name, int index = -1, std::string caption = {});
    const std::string& caption() const { return caption_; }
    // Runs onClick only while the button is enabled (the user cannot click a disabled button).
    void click();
    std::function<void()> onClick;
    std::string picture;  // resource names under resources/, empty for a captioned button
    std::string pressedPicture;
    std::string disabledPicture;

private:
    std::string caption_;
};

class Frame : public Control {
public:
    Frame(std::string name, std::string caption);
    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

// An image box that stretches its picture: a picture of ImageList1 by number, or a file.
class ImageBox : public Control {
public:
    explicit ImageBox(std::string name);
    static constexpr int kListPictureCount = 31;               // ImageList1 holds pictures 1..31
    int listPicture() const { return listPicture_; }           // 0 when a file or nothing is shown
    const std::string& filePath() const { return filePath_; }  // empty unless a file is shown
    std::string resource;              // a fixed background picture of either half; empty otherwise
    void showListPicture(int number);  // outside 1..kListPictureCount throws InvalidControlValue
    void showFile(std::string path);   // the caller has checked that it loads

private:
    int listPicture_ = 0;
    std::string filePath_;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);

private:
    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 0;
};

// Members exist only at the listed indexes; any other index throws MissingControlMember.
template <class T>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}
    T& add(int index, T* control) {
        members_[index] = control;
        return *control;
    }
    T& operator()(int index) const {
        auto it = members_.find(index);
        if (it == members_.end()) {
            throw MissingControlMember(name_, index);
        }
        return *it->second;
    }
    const std::map<int, T*>& members() const { return members_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::map<int, T*> members_;
};

}  // namespace tv::ui
