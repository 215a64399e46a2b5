// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_form.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/roster.h"
#include "engine/stage.h"
#include "form/window_layout.h"

namespace tv::ui {

namespace {

template <class T, class... Args>
T& addMember(std::vector<std::unique_ptr<Control>>& owned, ControlArray<T>& array, int index,
             Args&&... args) {
    auto member = std::make_unique<T>(array.name(), index, std::forward<Args>(args)...);
    T* raw = member.get();
    owned.push_back(std::move(member));
    return array.add(index, raw);
}

void groupTogether(const ControlArray<OptionButton>& buttons) {
    std::vector<OptionButton*> group;
    for (const auto& [index, button] : buttons.members()) {
        group.push_back(button);
    }
    for (OptionButton* button : group) {
        button->group = group;
    }
}

std::string captionOf(FieldId id) {
    return std::string(fieldEntry(id).caption);
}

// What assistive tools call a field: what players call it.
Message nameOf(FieldId id) {
    return windowText(fieldEntry(id).caption);
}

}  // namespace

WindowForm::WindowForm() {
    addArrayMembers();
    tableTheFields();
    setDesignStates();
    layOutControls();
    tellRanges();
    nameForAssistiveTools();
}

WindowForm::~WindowForm() = default;

Control* WindowForm::findControl(const std::string& objectName) const {
    for (Control* c : controls_) {
        if (c->objectName() == objectName) {
            return c;
        }
    }
    for (const CommandButton* item : {&menu.callUp, &menu.rosterTable, &menu.history, &menu.goodLuck}) {
        if (item->objectName() == objectName) {
            return const_cast<CommandButton*>(item);  // NOLINT: the menu is owned by this window
        }
    }
    return nullptr;
}

const FieldControls& WindowForm::controlsOf(FieldId id) const {
    return fields_[static_cast<std::size_t>(id)];
}

// The members of the control arrays other than the captions, each with its caption.
void WindowForm::addArrayMembers() {
    // The buttons show the first six letters of each clan's name, each caption marked for the window
    // to show the clan in its own script.
    static constexpr std::array<const char*, kClanCount - 1> kClanCaptions{
        TV_TEXT("Window", "Uesugi"), TV_TEXT("Window", "Imagaw"), TV_TEXT("Window", "Hojo"),
        TV_TEXT("Window", "Oda"),    TV_TEXT("Window", "Tokuga"), TV_TEXT("Window", "Mouri"),
        TV_TEXT("Window", "Muraka")};
    for (int i = 0; i < kClanCount - 1; ++i) {
        addMember(arrayMembers_, clanButtons, i, kClanCaptions[static_cast<std::size_t>(i)]);
    }
    const std::span<const std::string_view> lifeStates = fieldEntry(FieldId::Alive).choices;
    for (int i = 0; i < static_cast<int>(lifeStates.size()); ++i) {
        addMember(arrayMembers_, lifeButtons, i, std::string(lifeStates[static_cast<std::size_t>(i)]));
    }
    groupTogether(clanButtons);
    groupTogether(lifeButtons);
    clanButtons(0).setValue(true);
    lifeButtons(0).setValue(true);

    for (int row = 0; row < kAbilityRows; ++row) {
        addMember(arrayMembers_, outlookBoxes, row);
        addMember(arrayMembers_, realholdBoxes, row);
    }
    for (int k = 0; k < kAbilityRows - kFirstTroopRow; ++k) {
        addMember(arrayMembers_, topButtons, k, TV_TEXT("Window", "top"));
    }
    for (int i = 0; i < 3; ++i) {
        addMember(arrayMembers_, captainButtons, i, std::to_string(i + 1));
    }
}

// A caption of the window: its place in the labels array is its objectName, which the layout table
// places; names is the control it tells assistive tools about.
Label& WindowForm::addCaption(ControlArray<Label>& labels, int index, std::string caption, Control* names) {
    Label& label = addMember(arrayMembers_, labels, index);
    label.setCaption(std::move(caption));
    label.buddy = names;
    return label;
}

// Each field of the record with the controls that show it and the caption beside them.
void WindowForm::tableTheFields() {
    const auto add = [this](FieldControls row) { fields_.push_back(std::move(row)); };

    // The left half: each field beside the caption that names it. A new save or the other roster
    // empties them all.
    const auto leftBox = [&](FieldId id, TextBox& box, int label, const char* caption) {
        add({.field = id,
             .shownIn = {&box},
             .box = &box,
             .label = &addCaption(fieldLabels, label, caption, &box),
             .accessibleName = nameOf(id),
             .editable = true,
             .emptiedWithRoster = true});
    };
    leftBox(FieldId::Men, menBox, 0, TV_TEXT("Window", "soldiers:"));
    leftBox(FieldId::Horses, horsesBox, 1, TV_TEXT("Window", "horses:"));
    leftBox(FieldId::Muskets, musketsBox, 2, TV_TEXT("Window", "muskets:"));
    add({.field = FieldId::ArmyType,
         .shownIn = {&armyTypeList},
         .list = &armyTypeList,
         .label = &addCaption(fieldLabels, 3, TV_TEXT("Window", "default army type:"), &armyTypeList),
         .accessibleName = nameOf(FieldId::ArmyType),
         .editable = true,
         .emptiedWithRoster = true});
    leftBox(FieldId::Leadership, leadershipBox, 4, TV_TEXT("Window", "leadership:"));
    leftBox(FieldId::BirthYear, birthYearBox, 5, TV_TEXT("Window", "birth year:"));
    // One button per stored byte, each named by its own caption.
    FieldControls alive{.field = FieldId::Alive, .editable = true, .emptiedWithRoster = true};
    for (const auto& [value, button] : lifeButtons.members()) {
        alive.shownIn.push_back(button);
    }
    add(std::move(alive));
    // Join in me shows the joined byte; applied to another clan's general, it writes this field too.
    add({.field = FieldId::BonusJoined, .shownIn = {&joinCheck}, .editable = true});
    // Shown, never typed: the captain buttons offer as many captains.
    add({.field = FieldId::CaptainCount, .shownIn = {&captainCountLabel}});

    // The right half: FB01, FB02 and morale beside their captions.
    const auto rightBox = [&](FieldId id, TextBox& box, int label, std::string caption, Message name) {
        add({.field = id,
             .shownIn = {&box},
             .box = &box,
             .label = &addCaption(gridLabels, label, std::move(caption), &box),
             .accessibleName = std::move(name),
             .editable = true});
    };
    rightBox(FieldId::Fb01, fb01Box, 12, captionOf(FieldId::Fb01), nameOf(FieldId::Fb01));
    rightBox(FieldId::Fb02, fb02Box, 13, captionOf(FieldId::Fb02), nameOf(FieldId::Fb02));
    rightBox(FieldId::Morale, moraleBox, 10, TV_TEXT("Window", "Morale:"),
             windowText(TV_TEXT("Window", "Morale")));

    // The ability grid: a row's caption names its outlook box; each box is told by its row and column.
    const Label& outlook = addCaption(gridLabels, 8, TV_TEXT("Window", "outlook"));
    const Label& realhold = addCaption(gridLabels, 9, TV_TEXT("Window", "realhold"));
    const std::span<const std::string_view> rows = abilityRowNames();
    for (int row = 0; row < kAbilityRows; ++row) {
        Label& rowLabel =
            addCaption(gridLabels, row, std::string(rows[static_cast<std::size_t>(row)]), &outlookBoxes(row));
        const auto inColumn = [&rowLabel](const Label& column) {
            return Message(MessageId::GridBoxName, {word(rowLabel.caption()), word(column.caption())});
        };
        add({.field = outlookField(row),
             .shownIn = {&outlookBoxes(row)},
             .box = &outlookBoxes(row),
             .label = &rowLabel,
             .accessibleName = inColumn(outlook),
             .editable = true});
        add({.field = realholdField(row),
             .shownIn = {&realholdBoxes(row)},
             .box = &realholdBoxes(row),
             .accessibleName = inColumn(realhold),
             .editable = true});
    }

    // controlsOf finds a field's row by its place: one row for each field, in the field table's order.
    std::stable_sort(fields_.begin(), fields_.end(),
                     [](const FieldControls& a, const FieldControls& b) { return a.field < b.field; });
    bool eachOnce = fields_.size() == static_cast<std::size_t>(kFieldCount);
    for (std::size_t i = 0; eachOnce && i < fields_.size(); ++i) {
        eachOnce = static_cast<std::size_t>(fields_[i].field) == i;
    }
    if (!eachOnce) {
        throw std::logic_error("the window shows a field of the record twice, or not at all");
    }

    // The captions of no field.
    addCaption(fieldLabels, 6, TV_TEXT("Window", "General name:"), &generalList);
    addCaption(gridLabels, 11, TV_TEXT("Window", "The castle   -->  The clan"), &castleList);
    addCaption(gridLabels, 14, TV_TEXT("Window", "common general name:"), &searchBox);
    addCaption(gridLabels, 15, TV_TEXT("Window", "Captains:"));
}

// The pictures, the fixed entries and the design-time states; where each control sits and how it
// looks comes from the layout table.
void WindowForm::setDesignStates() {
    leftPicture.resource = "Image1.bmp";
    rightPicture.resource = "Image2.jpg";
    openButton.picture = "Command1.jpg";
    openButton.pressedPicture = "Command1_down.jpg";
    aboutButton.picture = "about.jpg";
    bioButton.picture = "bio.jpg";
    bioButton.pressedPicture = "bio_down.jpg";
    bioButton.disabledPicture = "bio_disabled.jpg";
    applyButton.picture = "Command2.jpg";
    applyButton.pressedPicture = "Command2_down.jpg";
    applyButton.disabledPicture = "Command2_disabled.jpg";
    exitButton.picture = "Command3.jpg";

    for (int type = 0; type < static_cast<int>(fieldEntry(FieldId::ArmyType).choices.size()); ++type) {
        armyTypeList.addItem(std::to_string(type));
    }
    for (int number = 1; number <= kStageCount; ++number) {
        stageList.addItem(std::to_string(number));
    }
    guideBox.setText("guide\r\n");

    for (const auto& [i, button] : clanButtons.members()) {
        button->container = &clanFrame;
    }
    timeBox.container = &campaignFrame;
    stageList.container = &campaignFrame;

    generalList.setEnabled(false);
    rivalList.setVisible(false);
    otherClansCheck.setEnabled(false);
    clanFrame.setVisible(false);
    joinCheck.setVisible(false);
    bioButton.setEnabled(false);
    applyButton.setEnabled(false);
    biographyBox.setVisible(false);
    noticeLabel.setVisible(false);
    // No general is read yet: no captain to offer.
    for (const auto& [i, button] : captainButtons.members()) {
        button->setEnabled(false);
    }
}

// Places every control as the layout table says, in its z-order.
void WindowForm::layOutControls() {
    std::map<std::string, Control*> byName;
    auto add = [&byName](Control& c) { byName[c.objectName()] = &c; };
    // The controls of no field; the fields' own come from their table, an array's members after them.
    for (Control* c : std::initializer_list<Control*>{
             &leftPicture,    &rightPicture,    &openButton,   &savePathLabel,  &aboutButton,   &generalList,
             &rivalList,      &otherClansCheck, &clanFrame,    &portrait,       &campaignFrame, &timeBox,
             &stageList,      &progressBar,     &bioButton,    &applyButton,    &exitButton,    &searchButton,
             &topBuildButton, &topBaseButton,   &searchBox,    &exactCaseCheck, &castleList,    &ownerList,
             &rosterButton,   &guideBox,        &biographyBox, &noticeLabel}) {
        add(*c);
    }
    for (const FieldControls& field : fields_) {
        for (Control* c : field.shownIn) {
            add(*c);
        }
    }
    for (const std::unique_ptr<Control>& member : arrayMembers_) {
        add(*member);
    }
    for (const ControlLayout& row : windowLayout()) {
        const auto found = byName.find(std::string(row.objectName));
        if (found == byName.end()) {
            throw std::logic_error("the layout places no control " + std::string(row.objectName));
        }
        Control& c = *found->second;
        c.look.geometry = row.geometry;
        c.look.tabIndex = row.tabIndex;
        c.look.toolTip = row.toolTip.empty() ? Message() : windowText(row.toolTip);
        c.look.back = row.back;
        c.look.fore = row.fore;
        if (row.font != FontStyle::Default) {
            c.look.font = fontOf(row.font);
        }
        c.look.transparent = row.transparent;
        controls_.push_back(&c);
        byName.erase(found);
    }
    if (!byName.empty()) {
        throw std::logic_error("the layout does not place " + byName.begin()->first);
    }
}

// Each box's tip tells the values it takes.
void WindowForm::tellRanges() {
    const auto tellRange = [](Control& box, int minimum, int maximum) {
        box.look.toolTip = box.look.toolTip.empty()
                               ? Message(MessageId::TipRange, {minimum, maximum})
                               : Message(MessageId::TipWithRange, {box.look.toolTip, minimum, maximum});
    };
    for (const FieldControls& field : fields_) {
        if (field.box != nullptr) {
            const FieldEntry& entry = fieldEntry(field.field);
            tellRange(*field.box, entry.minimum, entry.maximum);
        }
    }
    tellRange(timeBox, kGameTimeMinimum, kGameTimeMaximum);
}

// Names each control for assistive tools by the captions around it.
void WindowForm::nameForAssistiveTools() {
    auto name = [](Control& c, std::string_view text) { c.look.accessibleName = windowText(text); };
    name(openButton, TV_TEXT("Window", "open"));
    name(savePathLabel, TV_TEXT("Window", "save file"));
    name(aboutButton, TV_TEXT("Window", "about"));
    name(generalList, TV_TEXT("Window", "General name"));
    name(rivalList, TV_TEXT("Window", "General name"));
    name(portrait, TV_TEXT("Window", "portrait"));
    name(timeBox, TV_TEXT("Window", "Time(years)"));
    name(stageList, std::string(kStageCaption));
    name(progressBar, TV_TEXT("Window", "progress"));
    name(bioButton, TV_TEXT("Window", "biography"));
    name(applyButton, TV_TEXT("Window", "apply"));
    name(exitButton, TV_TEXT("Window", "exit"));
    name(searchBox, TV_TEXT("Window", "common general name"));
    name(exactCaseCheck, TV_TEXT("Window", "exact case"));
    name(castleList, TV_TEXT("Window", "The castle"));
    name(ownerList, TV_TEXT("Window", "The clan"));
    name(guideBox, TV_TEXT("Window", "guide"));
    name(biographyBox, TV_TEXT("Window", "biography"));
    for (const auto& [i, option] : clanButtons.members()) {
        name(*option, std::string(clanName(static_cast<Clan>(i + 1))));
    }
    for (const FieldControls& field : fields_) {
        if (!field.accessibleName.empty()) {
            for (Control* c : field.shownIn) {
                c->look.accessibleName = field.accessibleName;
            }
        }
    }
    // A top button by the row it fills.
    for (const auto& [k, button] : topButtons.members()) {
        const Label& row = *controlsOf(outlookField(kFirstTroopRow + k)).label;
        button->look.accessibleName = {MessageId::TopButtonName, {word(row.caption())}};
    }
    for (const auto& [i, button] : captainButtons.members()) {
        button->look.accessibleName = {MessageId::CaptainName, {button->caption()}};
    }
}

}  // namespace tv::ui
