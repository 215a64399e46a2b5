// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/bindings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "qt/caption_label.h"
#include "qt/control_widgets.h"
#include "qt/look.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

// Keeps a model control and its Qt widget in step, in both directions. A model change reaches
// controlChanged and then sync, which sets the common state and has the derived binding's
// syncState set what its kind of control needs. A user action arrives as a Qt signal, runs in the
// model through forward, and ends in another sync, so the widget shows what the model made of it.
// bindControl is the entry: it builds widget and binding, applies the fixed look once and makes
// the first sync. The control must outlive its binding, whose destructor still calls it.
ControlBinding::ControlBinding(Control& control, QWidget* widget, Platform& platform)
    : control_(control), widget_(widget), platform_(platform) {
    // The derived part is not built yet and syncState is still pure here, so no sync may run
    // before the derived constructor is done; bindControl makes the first one.
    control_.setObserver(this);
}

ControlBinding::~ControlBinding() {
    // Otherwise a later model change would call into a destroyed binding. The widget is left
    // alone, since its parent owns it.
    control_.setObserver(nullptr);
}

void ControlBinding::controlChanged(Control&) {
    sync();
}

// Each step compares the model with the value last given to the widget. The optionals start empty,
// so the first sync sets geometry, enabled state and visibility whatever they are, while font and
// tip stay as applyLook left them unless the control is already marked or has a note.
void ControlBinding::sync() {
    // Setters such as setPlainText emit the signals that forward listens to; unblocked, a model
    // change would come back as a user's edit.
    const QSignalBlocker blocker(widget_);
    const Rect& g = control_.look.geometry;
    if (!geometry_ || geometry_->left != g.left || geometry_->top != g.top || geometry_->width != g.width ||
        geometry_->height != g.height) {
        geometry_ = g;
        widget_->setGeometry(toPixels(g));
    }
    if (enabled_ != control_.enabled()) {
        enabled_ = control_.enabled();
        // A read locks the list it was chosen in; the keyboard user's focus comes back with it.
        if (!*enabled_ && widget_->hasFocus()) {
            // Noted before setEnabled(false), because Qt takes the focus from a widget it disables
            // and hasFocus would then be false.
            focusToReturn_ = true;
        }
        widget_->setEnabled(*enabled_);
        // A disabled widget cannot take focus, so this comes after setEnabled. Clearing the flag
        // returns the focus once for each time it was lost.
        if (*enabled_ && focusToReturn_) {
            focusToReturn_ = false;
            widget_->setFocus(Qt::OtherFocusReason);
        }
    }
    // Runs before the note step: a label may write its accessible description here, and a note
    // that changed in the same pass then replaces it.
    syncState();
    if (marked_ != control_.marked()) {
        // An unapplied edit shows in bold (and underlined where the design font is bold already).
        marked_ = control_.marked();
        // Starting from the widget's current font keeps the family and size of the look; only the
        // one attribute changes.
        QFont font = widget_->font();
        // A design weight of 700 would look the same after setBold(true), so from 600 up the mark
        // is the underline, and bold is left alone when the mark goes.
        const bool designBold = control_.look.font && control_.look.font->weight >= 600;
        if (designBold) {
            font.setUnderline(marked_);
        } else {
            font.setBold(marked_);
        }
        widget_->setFont(font);
    }
    if (note_ != control_.note()) {
        note_ = control_.note();
        // When a note is emptied, the look's own tool tip comes back.
        const QString tip = shown(note_.empty() ? control_.look.toolTip : note_);
        widget_->setToolTip(tip);
        widget_->setAccessibleDescription(tip);
    }
    // Last, so that a widget being shown already has its geometry, state and tip.
    if (visible_ != control_.visible()) {
        visible_ = control_.visible();
        widget_->setVisible(*visible_);
    }
}

// Forgetting the three values makes sync set them even though the model has not changed. The mark
// and the note are kept, because font and tool tip stay with the widget when it moves.
void ControlBinding::refresh() {
    geometry_.reset();
    enabled_.reset();
    visible_.reset();
    sync();
}

// The sync at the end runs whether the action succeeded or threw, so input the model did not take
// is replaced by the model's value. Only std::exception and its descendants are caught. The
// template is defined here and not in the header, so the bindings that call it belong in this
// file.
template <class Action>
void ControlBinding::forward(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        platform_.showMessage(messageOf(error), Platform::MessageIcon::Exclamation);
    }
    // The handler may have left the control as it was while the widget already moved on.
    sync();
}

namespace {

// Sets what comes from the design and is not compared again in sync: object name, font, colours,
// focus policy and the starting names for assistive tools.
void applyLook(QWidget* widget, const Control& control, const QString& caption) {
    const Look& look = control.look;
    widget->setObjectName(toQString(control.objectName()));
    const QString tip = shown(look.toolTip);
    if (!tip.isEmpty()) {
        widget->setToolTip(tip);
    }
    // The first text that is not empty becomes the name: the look's accessible name, then the
    // caption, then the tool tip.
    QString name = shown(look.accessibleName);
    if (name.isEmpty()) {
        name = caption.isEmpty() ? tip : caption;
    }
    widget->setAccessibleName(name);
    // A tip that already serves as the name is not repeated as the description.
    if (!tip.isEmpty() && tip != name) {
        widget->setAccessibleDescription(tip);
    }
    if (look.font) {
        widget->setFont(toQFont(*look.font, widget->font()));
    }
    QPalette palette = widget->palette();
    // A transparent look wins over a back colour. Three roles are set because widgets differ in
    // the one they paint with: text fields use Base, buttons Button, plain widgets Window.
    if (look.back && !look.transparent) {
        const QColor back = toQColor(*look.back);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, back);
        }
        // Without this a plain child widget does not paint its Window colour at all.
        widget->setAutoFillBackground(true);
    }
    if (look.fore) {
        const QColor fore = toQColor(*look.fore);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, fore);
        }
    }
    widget->setPalette(palette);
    // A negative tab index takes the widget out of both Tab and click focus; otherwise it keeps
    // the policy Qt gave its class.
    if (look.tabIndex < 0) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
}

// Serves a one-line QLineEdit and a multi-line QPlainTextEdit; the constructor and syncState find
// out by cast which of them makeWidget created.
class TextBoxBinding final : public ControlBinding {
public:
    TextBoxBinding(TextBox& box, QWidget* parent, Platform& platform, BoxText holds)
        : ControlBinding(box, makeWidget(box, parent), platform), box_(box), holds_(holds) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
            // textEdited is emitted for the user's typing only, whereas textChanged below also
            // follows setPlainText, so the multi-line box depends on sync blocking signals.
            QObject::connect(edit, &QLineEdit::textEdited, context(), [this](const QString& text) {
                forward([&] { box_.setText(toStdString(text)); });
            });
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
            QObject::connect(edit, &QPlainTextEdit::textChanged, context(), [this, edit] {
                forward([&] { box_.setText(toModelText(edit->toPlainText())); });
            });
        }
    }

private:
    // Static, because it runs while the base class is being initialised, before this object's
    // members exist.
    static QWidget* makeWidget(TextBox& box, QWidget* parent) {
        if (box.multiLine()) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The guide and the biography are read, not typed: Tab must move on, not be kept.
            edit->setTabChangesFocus(true);
            return edit;
        }
        return new QLineEdit(parent);
    }

    void syncState() override {
        if (auto* edit = qobject_cast<QLineEdit*>(widget())) {
            const QString text = toQString(box_.text());
            // forward syncs after each keystroke, and setText moves the cursor to the end and
            // drops the undo history, so an equal text must not be set again.
            if (edit->text() != text) {
                edit->setText(text);
            }
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
            // The window's own words show in its language; what the player typed stays as typed.
            const QString text =
                holds_ == BoxText::WindowText
                    ? shownText(box_.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    : toWidgetText(box_.text());
            // toPlainText gives line ends as \n. A text still holding \r\n would differ at every
            // sync and be set again, losing the cursor position.
            if (edit->toPlainText() != text) {
                edit->setPlainText(text);
            }
        }
    }

    TextBox& box_;
    // Looked at only for a multi-line box; a one-line box shows its text as it stands.
    BoxText holds_;
};

class LabelBinding final : public ControlBinding {
public:
    LabelBinding(Label& label, QWidget* parent, Platform& platform)
        : ControlBinding(label, new CaptionLabel(parent), platform), label_(label) {
        auto* widget = static_cast<QLabel*>(this->widget());
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // CaptionLabel::paintEvent reads this flag to choose between wrapping at words and not
        // wrapping.
        widget->setWordWrap(true);
        // By default QLabel guesses from the text whether it is rich text; captions and messages
        // are plain.
        widget->setTextFormat(Qt::PlainText);
    }

private:
    void syncState() override {
        auto* widget = static_cast<QLabel*>(this->widget());
        // A message takes the caption's place for as long as it is not empty.
        const QString caption =
            label_.message().empty() ? shownText(label_.caption()) : shown(label_.message());
        if (widget->text() != caption) {
            widget->setText(caption);
            // A label with a name of its own (the save's path) tells its caption as the description.
            if (!label_.look.accessibleName.empty()) {
                widget->setAccessibleDescription(caption);
            } else if (label_.look.toolTip.empty()) {
                // Reached only when the look has neither a name nor a tool tip; with a tool tip,
                // the name chosen in applyLook stays.
                widget->setAccessibleName(caption);
            }
        }
    }

    Label& label_;
};

// Copies the model's entries into the widget and remembers them untranslated in shown_, so that
// later syncs can tell growth from replacement.
class ComboBoxBinding final : public ControlBinding {
public:
    ComboBoxBinding(ComboBox& combo, QWidget* parent, Platform& platform)
        : ControlBinding(combo, new QComboBox(parent), platform), combo_(combo) {
        auto* widget = static_cast<QComboBox*>(this->widget());
        widget->setEditable(false);
        // Keep the drop-down at a usable length: the lists run to 31 entries.
        widget->setMaxVisibleItems(16);
        // activated comes from the user's choice only, not from setCurrentIndex, and also when the
        // same entry is chosen again.
        QObject::connect(widget, &QComboBox::activated, context(),
                         [this](int index) { forward([&] { combo_.pick(index); }); });
    }

private:
    // Whether the entries shown are the first of the model's (all of them, or fewer).
    bool entriesLead() const {
        // The size test comes first, as std::equal would otherwise read past the end of a shorter
        // model list.
        const auto& items = combo_.items();
        return shown_.size() <= items.size() && std::equal(shown_.begin(), shown_.end(), items.begin());
    }

    void syncState() override {
        auto* widget = static_cast<QComboBox*>(this->widget());
        const auto& items = combo_.items();
        const bool lead = entriesLead();
        // With A, B shown and A, B, C in the model, only C is added. With A, B, C shown and A, B
        // in the model, the shown entries do not lead, so the list is cleared and filled anew.
        if (!lead || shown_.size() != items.size()) {
            // The lists are filled one entry at a time: entries already shown stay.
            if (!lead) {
                widget->clear();
                shown_.clear();
            }
            for (std::size_t i = shown_.size(); i < items.size(); ++i) {
                widget->addItem(shownText(items[i]));
                shown_.push_back(items[i]);
            }
            // Qt selects the first entry added to an empty combo box; this undoes it before the
            // model's index is applied.
            widget->setCurrentIndex(-1);
        }
        if (widget->currentIndex() != combo_.listIndex()) {
            widget->setCurrentIndex(combo_.listIndex());
        }
        if (widget->placeholderText() != toQString(combo_.placeholder())) {
            // A name shown outside the entries reads like an entry, not like a faded hint.
            QPalette palette = widget->palette();
            // bindControl applies the look before the first sync, so the Text colour copied here
            // is already the look's.
            palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
            widget->setPalette(palette);
            widget->setPlaceholderText(toQString(combo_.placeholder()));
        }
    }

    ComboBox& combo_;
    std::vector<std::string> shown_;  // the model's entries the widget shows, in the model's English
};

// A check box drawn as a button that stays down, with a check mark, while checked.
class CheckBoxBinding final : public ControlBinding {
public:
    CheckBoxBinding(CheckBox& box, QWidget* parent, Platform& platform)
        : ControlBinding(box, new CheckButton(parent), platform), box_(box) {
        // The button has toggled itself by the time clicked arrives; the model decides in click,
        // and the sync in forward sets the button to the model's value.
        QObject::connect(static_cast<CheckButton*>(widget()), &QPushButton::clicked, context(),
                         [this] { forward([&] { box_.click(); }); });
    }

private:
    void syncState() override {
        auto* widget = static_cast<CheckButton*>(this->widget());
        widget->setCaption(shownText(box_.caption()));
        // Only the value 1 shows as checked; any other number shows as unchecked.
        const bool checked = box_.value() == 1;
        if (widget->isChecked() != checked) {
            widget->setChecked(checked);
        }
    }

    CheckBox& box_;
};

class OptionButtonBinding final : public ControlBinding {
public:
    // The caption is given to the widget once, here; syncState follows only the selection.
    OptionButtonBinding(OptionButton& option, QWidget* parent, Platform& platform)
        : ControlBinding(option, new QRadioButton(shownText(option.caption()), parent), platform),
          option_(option) {
        auto* widget = static_cast<QRadioButton*>(this->widget());
        // Exclusive, so that assistive tools present a radio button and the arrow keys move within
        // the group; the model's own group decides what is selected.
        widget->setAutoExclusive(true);
        QObject::connect(widget, &QRadioButton::clicked, context(),
                         [this] { forward([&] { option_.click(); }); });
    }

private:
    void syncState() override {
        auto* widget = static_cast<QRadioButton*>(this->widget());
        if (widget->isChecked() != option_.value()) {
            // An exclusive button refuses to be cleared; the model clears both Dead and Live.
            widget->setAutoExclusive(option_.value());
            // To clear, exclusivity is off for this one call. To select, it stays on, and Qt
            // clears the other buttons under the same parent itself.
            widget->setChecked(option_.value());
            widget->setAutoExclusive(true);
        }
    }

    OptionButton& option_;
};

// Wraps either a text button or a picture button; both are reached as QAbstractButton, so one
// clicked connection serves them.
class CommandButtonBinding final : public ControlBinding {
public:
    CommandButtonBinding(CommandButton& button, QWidget* parent, Platform& platform)
        : ControlBinding(button, makeWidget(button, parent), platform), button_(button) {
        auto* widget = static_cast<QAbstractButton*>(this->widget());
        QObject::connect(widget, &QAbstractButton::clicked, context(),
                         [this] { forward([&] { button_.click(); }); });
    }

private:
    static QWidget* makeWidget(CommandButton& button, QWidget* parent) {
        if (button.picture.empty()) {
            return new QPushButton(shownText(button.caption()), parent);
        }
        // The picture button is given no caption to draw; applyLook still uses the caption as its
        // name for assistive tools.
        auto* widget = new PictureButton(parent);
        widget->setPictures(toQString(button.picture), toQString(button.pressedPicture),
                            toQString(button.disabledPicture));
        return widget;
    }

    // Caption and pictures are fixed at creation, so only the common state in sync ever changes.
    void syncState() override {}

    CommandButton& button_;
};

class FrameBinding final : public ControlBinding {
public:
    FrameBinding(Frame& frame, QWidget* parent, Platform& platform)
        : ControlBinding(frame, new QGroupBox(shownText(frame.caption()), parent), platform) {}

private:
    void syncState() override {}
};

class ImageBoxBinding final : public ControlBinding {
public:
    ImageBoxBinding(ImageBox& image, QWidget* parent, Platform& platform)
        : ControlBinding(image, new PictureBox(parent), platform), image_(image) {}

private:
    void syncState() override {
        // The first source present wins: a file path, then a picture number above 0, then a
        // resource name. With none of them the source stays empty.
        QString source;
        if (!image_.filePath().empty()) {
            source = pictureFile(toQString(image_.filePath()));
        } else if (image_.listPicture() > 0) {
            // Picture number 3 becomes ImageList1/3.jpg.
            source = pictureResource(QStringLiteral("ImageList1/%1.jpg").arg(image_.listPicture()));
        } else if (!image_.resource.empty()) {
            source = pictureResource(toQString(image_.resource));
        }
        static_cast<PictureBox*>(widget())->setSource(source);
    }

    ImageBox& image_;
};

class ProgressBarBinding final : public ControlBinding {
public:
    ProgressBarBinding(ProgressBar& bar, QWidget* parent, Platform& platform)
        : ControlBinding(bar, new QProgressBar(parent), platform), bar_(bar) {
        static_cast<QProgressBar*>(widget())->setTextVisible(false);
    }

private:
    // Called once per scanned byte: only doubles and ints until the shown value really moves.
    void syncState() override {
        auto* widget = static_cast<QProgressBar*>(this->widget());
        // The range must be set before the value, because QProgressBar ignores a value outside its
        // range.
        if (scale_.minimum != bar_.minimum() || scale_.maximum != bar_.maximum()) {
            scale_ = {bar_.minimum(), bar_.maximum()};
            widget->setRange(scale_.widgetMinimum(), scale_.widgetMaximum());
        }
        // Comparing the mapped ints saves repaints: in a range of 0 to 1000000, both 250000 and
        // 250001 map to 2500, so the second sets nothing.
        const int value = scale_.widgetValue(bar_.value());
        if (widget->value() != value) {
            widget->setValue(value);
        }
    }

    ProgressBar& bar_;
    // The maximum lies below the minimum on purpose: no ordinary range equals it, so the first
    // sync sets the widget's range.
    ProgressScale scale_{0, -1};
};

// Gives applyLook its fallback for the accessible name. Kinds without a caption give an empty
// string, which leads on to the tool tip.
QString captionOf(const Control& control) {
    switch (control.kind()) {
        case ControlKind::CheckBox:
            return shownText(static_cast<const CheckBox&>(control).caption());
        case ControlKind::OptionButton:
            return shownText(static_cast<const OptionButton&>(control).caption());
        case ControlKind::CommandButton:
            return shownText(static_cast<const CommandButton&>(control).caption());
        case ControlKind::Frame:
            return shownText(static_cast<const Frame&>(control).caption());
        case ControlKind::Label:
            return shownText(static_cast<const Label&>(control).caption());
        default:
            return {};
    }
}

// The casts rely on kind() telling the control's real class. A new ControlKind needs a case here,
// because bindControl uses the result without testing for null.
std::unique_ptr<ControlBinding> makeBinding(Control& control, QWidget* parent, Platform& platform,
                                            BoxText holds) {
    switch (control.kind()) {
        case ControlKind::TextBox:
            return std::make_unique<TextBoxBinding>(static_cast<TextBox&>(control), parent, platform, holds);
        case ControlKind::Label:
            return std::make_unique<LabelBinding>(static_cast<Label&>(control), parent, platform);
        case ControlKind::ComboBox:
            return std::make_unique<ComboBoxBinding>(static_cast<ComboBox&>(control), parent, platform);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxBinding>(static_cast<CheckBox&>(control), parent, platform);
        case ControlKind::OptionButton:
            return std::make_unique<OptionButtonBinding>(static_cast<OptionButton&>(control), parent,
                                                         platform);
        case ControlKind::CommandButton:
            return std::make_unique<CommandButtonBinding>(static_cast<CommandButton&>(control), parent,
                                                          platform);
        case ControlKind::Frame:
            return std::make_unique<FrameBinding>(static_cast<Frame&>(control), parent, platform);
        case ControlKind::ImageBox:
            return std::make_unique<ImageBoxBinding>(static_cast<ImageBox&>(control), parent, platform);
        case ControlKind::ProgressBar:
            return std::make_unique<ProgressBarBinding>(static_cast<ProgressBar&>(control), parent, platform);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ControlBinding> bindControl(Control& control, QWidget* parent, Platform& platform,
                                            BoxText holds) {
    auto binding = makeBinding(control, parent, platform, holds);
    // The look must come before the sync. Applied afterwards, its font would wipe out the bold of
    // a marked control, while marked_ would say it was already shown.
    applyLook(binding->widget(), control, captionOf(control));
    binding->sync();
    return binding;
}

namespace {
// Beyond this many steps the bar's range is scaled down; the eye sees no finer steps anyway.
constexpr double kMaxWidgetSteps = 10000;

// True for whole-number ends, in order, at most 10000 apart and within int. 0 to 100 fits; 0 to
// 20000 and 0 to 0.5 do not and are scaled.
bool fitsDirectly(double minimum, double maximum) {
    return minimum == std::floor(minimum) && maximum == std::floor(maximum) && maximum >= minimum &&
           maximum - minimum <= kMaxWidgetSteps && minimum >= std::numeric_limits<int>::min() &&
           maximum <= std::numeric_limits<int>::max();
}
}  // namespace

// Both ends ask the same test, so the widget gets either the model's own range or 0 to 10000,
// never a mixture.
int ProgressScale::widgetMinimum() const {
    return fitsDirectly(minimum, maximum) ? static_cast<int>(minimum) : 0;
}

int ProgressScale::widgetMaximum() const {
    return fitsDirectly(minimum, maximum) ? static_cast<int>(maximum) : static_cast<int>(kMaxWidgetSteps);
}

// For a range of 0 to 40000, the value 10000 gives 0.25 * 10000 = 2500, and 40001 gives 10000.25,
// clamped to 10000. For 0 to 100 the value is used directly, and 101 becomes 100.
int ProgressScale::widgetValue(double value) const {
    const double low = widgetMinimum();
    const double high = widgetMaximum();
    double mapped = value;
    if (!fitsDirectly(minimum, maximum)) {
        const double span = maximum - minimum;
        // A reversed or empty range shows as 0 instead of being divided by.
        mapped = span > 0 ? (value - minimum) / span * kMaxWidgetSteps : 0;
    }
    // std::clamp lets a NaN through, and lround has no defined result for one.
    if (std::isnan(mapped)) {
        return static_cast<int>(low);
    }
    return static_cast<int>(std::lround(std::clamp(mapped, low, high)));
}

}  // namespace tv::ui::qt
