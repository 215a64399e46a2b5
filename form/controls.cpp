// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/controls.h"

#include <utility>

#include "engine/types.h"

namespace tv::ui {

namespace {

// Holds the state of the window's controls and reports changes to it, without drawing anything. A
// setter stores a value that differs and then calls changed(), which tells the observer first and
// onChanged second. User input arrives through click and pick, which ask refusesInput before they
// change a value or run a handler, while code calls the setters directly and is not refused.
// onClick and onSelect run after the new state is stored, so a handler reads the new values.
std::string memberName(const std::string& arrayName, int index) {
    return arrayName + "(" + std::to_string(index) + ")";
}

}  // namespace

// Delegates so that the message is built once and serves both what() and message().
MissingControlMember::MissingControlMember(const std::string& arrayName, int index)
    : MissingControlMember(arrayName,
                           Message(MessageId::MissingControlMember, {memberName(arrayName, index)})) {}

// The base class is initialised before the members, so english() reads the message before it is
// moved from.
MissingControlMember::MissingControlMember(std::string arrayName, Message message)
    : std::out_of_range(english(message)), arrayName_(std::move(arrayName)), message_(std::move(message)) {}

InvalidControlValue::InvalidControlValue(Message message)
    : std::out_of_range(english(message)), message_(std::move(message)) {}

// The two control exceptions share only std::out_of_range, which carries no Message, so each needs
// its own cast. A new exception type with a message must be added here, or the player gets its
// what() text.
Message messageOf(const std::exception& failure) {
    if (const auto* engine = dynamic_cast<const EngineError*>(&failure)) {
        return engine->message();
    }
    if (const auto* member = dynamic_cast<const MissingControlMember*>(&failure)) {
        return member->message();
    }
    if (const auto* value = dynamic_cast<const InvalidControlValue*>(&failure)) {
        return value->message();
    }
    return verbatim(failure.what());
}

// --- Control ------------------------------------------------------------------------------------

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

std::string Control::objectName() const {
    // Index 0 is a real array member and gets "_0"; only a negative index means a single control.
    return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        changed();
    }
}

void Control::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        changed();
    }
}

void Control::setMarked(bool marked) {
    if (marked_ != marked) {
        marked_ = marked;
        changed();
    }
}

void Control::setNote(Message note) {
    if (note_ != note) {
        note_ = std::move(note);
        changed();
    }
}

// Both calls run inside the setter, after the store, so a handler that sets the same value again
// stops at the setter's comparison instead of recursing.
void Control::changed() {
    if (observer_ != nullptr) {
        observer_->controlChanged(*this);
    }
    if (onChanged) {
        onChanged();
    }
}

// --- TextBox ------------------------------------------------------------------------------------

TextBox::TextBox(std::string name, int index, bool multiLine)
    : Control(ControlKind::TextBox, std::move(name), index), multiLine_(multiLine) {}

void TextBox::setText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        changed();
    }
}

void TextBox::setGeometry(const Rect& rect) {
    if (look.geometry != rect) {
        look.geometry = rect;
        changed();
    }
}

// --- Label --------------------------------------------------------------------------------------

Label::Label(std::string name, int index) : Control(ControlKind::Label, std::move(name), index) {}

void Label::setCaption(std::string caption) {
    // After showMessage the caption may already equal this text, yet the message still has to go,
    // or it would go on standing for the caption.
    if (caption_ != caption || !message_.empty()) {
        caption_ = std::move(caption);
        message_ = {};
        changed();
    }
    if (onChange) {
        onChange();
    }
}

void Label::showMessage(Message message) {
    // Made before the message is moved from below.
    std::string caption = english(message);
    if (caption_ != caption || message_ != message) {
        caption_ = std::move(caption);
        message_ = std::move(message);
        changed();
    }
    if (onChange) {
        onChange();
    }
}

// --- ComboBox -----------------------------------------------------------------------------------

ComboBox::ComboBox(std::string name, int index) : Control(ControlKind::ComboBox, std::move(name), index) {}

void ComboBox::addItem(std::string text) {
    items_.push_back(std::move(text));
    changed();
}

// Drops the selection without running onSelect, and leaves the placeholder as it is.
void ComboBox::clear() {
    if (items_.empty() && listIndex_ == -1) {
        return;
    }
    items_.clear();
    listIndex_ = -1;
    changed();
}

void ComboBox::setListIndex(int index) {
    // For an empty list count() - 1 is -1, which passes, so selectLast() then selects nothing
    // instead of throwing.
    if (index < -1 || index >= count()) {
        // The parameter hides index(), so this-> is needed to reach the control's own place in its
        // array.
        const std::string who = this->index() < 0 ? name() : memberName(name(), this->index());
        throw InvalidControlValue({MessageId::InvalidListIndex, {index, who, count()}});
    }
    // setPlaceholder leaves the index alone, so an entry can be chosen while a placeholder is set.
    // Choosing that entry again must still clear the placeholder and report a change. Index -1
    // keeps it.
    if (listIndex_ != index || (index >= 0 && !placeholder_.empty())) {
        listIndex_ = index;
        if (index >= 0) {
            placeholder_.clear();
        }
        changed();
    }
    if (onSelect) {
        onSelect();
    }
}

void ComboBox::showOutsideEntries(std::string text) {
    if (listIndex_ != -1 || placeholder_ != text) {
        listIndex_ = -1;
        placeholder_ = std::move(text);
        changed();
    }
}

void ComboBox::setPlaceholder(std::string text) {
    if (placeholder_ != text) {
        placeholder_ = std::move(text);
        changed();
    }
}

void ComboBox::pick(int index) {
    if (refusesInput()) {
        return;
    }
    setListIndex(index);
}

std::string ComboBox::text() const {
    // An index of 0 or more lies within items_: setListIndex checks it, addItem only appends and
    // clear resets it.
    return listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)];
}

// --- CheckBox -----------------------------------------------------------------------------------

CheckBox::CheckBox(std::string name, std::string caption)
    : Control(ControlKind::CheckBox, std::move(name)), caption_(std::move(caption)) {}

void CheckBox::setValue(int value) {
    if (value_ != value) {
        value_ = value;
        changed();
    }
}

void CheckBox::click() {
    if (refusesInput()) {
        return;
    }
    // setValue stores any number, and a click turns everything other than 1 into 1.
    setValue(value_ == 1 ? 0 : 1);
    if (onClick) {
        onClick();
    }
}

// --- OptionButton -------------------------------------------------------------------------------

OptionButton::OptionButton(std::string name, int index, std::string caption)
    : Control(ControlKind::OptionButton, std::move(name), index), caption_(std::move(caption)) {}

void OptionButton::setValue(bool value) {
    // The others are cleared before this member is set, so observers are not shown two selected at
    // once. Passing false touches no other member, which can leave the group with none selected.
    if (value) {
        for (OptionButton* member : group) {
            if (member != this && member->value_) {
                member->value_ = false;
                member->changed();
            }
        }
    }
    if (value_ != value) {
        value_ = value;
        changed();
    }
}

void OptionButton::click() {
    if (value_ || refusesInput()) {
        return;
    }
    setValue(true);
    if (onClick) {
        onClick();
    }
}

// --- CommandButton ------------------------------------------------------------------------------

CommandButton::CommandButton(std::string name, int index, std::string caption)
    : Control(ControlKind::CommandButton, std::move(name), index), caption_(std::move(caption)) {}

void CommandButton::click() {
    // refusesInput is asked last, so acceptsInput runs only for a click that would otherwise do
    // something.
    if (enabled() && onClick && !refusesInput()) {
        onClick();
    }
}

// --- Frame, ImageBox, ProgressBar ---------------------------------------------------------------

Frame::Frame(std::string name, std::string caption)
    : Control(ControlKind::Frame, std::move(name)), caption_(std::move(caption)) {}

ImageBox::ImageBox(std::string name) : Control(ControlKind::ImageBox, std::move(name)) {}

void ImageBox::showListPicture(int number) {
    // Checked before anything is stored, so a refused number leaves the present picture in place.
    if (number < 1 || number > kListPictureCount) {
        throw InvalidControlValue({MessageId::PictureNotInList, {number, kListPictureCount, name()}});
    }
    // A list picture and a file exclude each other: this clears the path, and showFile sets the
    // number back to 0.
    if (listPicture_ != number || !filePath_.empty()) {
        listPicture_ = number;
        filePath_.clear();
        changed();
    }
}

void ImageBox::showFile(std::string path) {
    if (listPicture_ != 0 || filePath_ != path) {
        listPicture_ = 0;
        filePath_ = std::move(path);
        changed();
    }
}

ProgressBar::ProgressBar(std::string name) : Control(ControlKind::ProgressBar, std::move(name)) {}

// Minimum, maximum and value are stored independently, with no clamping or comparison between
// them, so they can be set in any order and the value may lie outside the range.
void ProgressBar::setMinimum(double v) {
    if (minimum_ != v) {
        minimum_ = v;
        changed();
    }
}

void ProgressBar::setMaximum(double v) {
    if (maximum_ != v) {
        maximum_ = v;
        changed();
    }
}

void ProgressBar::setValue(double v) {
    if (value_ != v) {
        value_ = v;
        changed();
    }
}

}  // namespace tv::ui
