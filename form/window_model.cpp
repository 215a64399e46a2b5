// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_model.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/file_access.h"
#include "engine/roster.h"
#include "engine/stage.h"
#include "form/window_layout.h"

namespace tv::ui {

namespace {

// Drives the progress bar from a scan; called once per byte, so it does no allocation and no string
// work.
class ProgressObserver final : public ScanObserver {
public:
    ProgressObserver(ProgressBar& bar, Platform& platform) : bar_(bar), platform_(platform) {}
    void setProgressRange(double minimum, double maximum) override {
        bar_.setMinimum(minimum);
        bar_.setMaximum(maximum);
    }
    void setProgress(double value) override { bar_.setValue(value); }
    // Only the end of a run can be seen: nothing repaints between its values.
    void setProgressRun(double, double last) override { bar_.setValue(last); }
    void yieldToEvents() override { platform_.yieldToEvents(); }

private:
    ProgressBar& bar_;
    Platform& platform_;
};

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
    return std::string(fieldSpec(id).caption);
}

}  // namespace

WindowModel::WindowModel(Platform& platform)
    : platform_(platform), scanObserver_(std::make_unique<ProgressObserver>(progressBar, platform)) {
    buildControls();
    layOutControls();
    editable_ = editableControls();
    for (const Editable& editable : editable_) {
        editable.control->onChanged = [this] { refreshEdits(); };
    }
    applyButton.onChanged = [this] {
        if (applyButton.enabled()) {
            recordKeptThroughChange_ = false;
        }
        refreshEdits();
    };
}

WindowModel::~WindowModel() = default;

ScanObserver& WindowModel::scanObserver() {
    return *scanObserver_;
}

Control* WindowModel::findControl(const std::string& objectName) const {
    for (Control* c : controls_) {
        if (c->objectName() == objectName) {
            return c;
        }
    }
    for (const CommandButton* item : {&menu.callUp, &menu.rosterTable, &menu.goodLuck}) {
        if (item->objectName() == objectName) {
            return const_cast<CommandButton*>(item);  // NOLINT: the menu is owned by this window
        }
    }
    return nullptr;
}

void WindowModel::tellView() {
    if (windowObserver_ != nullptr) {
        windowObserver_->windowChanged();
    }
}

void WindowModel::setOuterWidth(int twips) {
    if (outerWidth_ != twips) {
        outerWidth_ = twips;
        tellView();
    }
}

void WindowModel::unload() {
    if (!unloaded_) {
        unloaded_ = true;
        if (onUnload) {
            onUnload();
        }
        tellView();
    }
}

// The pictures, the captions and the design-time states; where each control sits and how it looks
// comes from the layout table.
void WindowModel::buildControls() {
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

    addArrayMembers();
    for (int type = 0; type < static_cast<int>(fieldSpec(FieldId::ArmyType).choices.size()); ++type) {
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
    withdrawCaptains();
}

// The members of the control arrays, each with its caption.
void WindowModel::addArrayMembers() {
    // The buttons show the first six letters of each clan's name, each caption marked for the window
    // to show the clan in its own script.
    static constexpr std::array<const char*, kClanCount - 1> kClanCaptions{
        TV_TEXT("Window", "Uesugi"), TV_TEXT("Window", "Imagaw"), TV_TEXT("Window", "Hojo"),
        TV_TEXT("Window", "Oda"),    TV_TEXT("Window", "Tokuga"), TV_TEXT("Window", "Mouri"),
        TV_TEXT("Window", "Muraka")};
    for (int i = 0; i < kClanCount - 1; ++i) {
        addMember(arrayMembers_, clanButtons, i, kClanCaptions[static_cast<std::size_t>(i)]);
    }
    const std::span<const std::string_view> lifeStates = fieldSpec(FieldId::Alive).choices;
    for (int i = 0; i < static_cast<int>(lifeStates.size()); ++i) {
        addMember(arrayMembers_, lifeButtons, i, std::string(lifeStates[static_cast<std::size_t>(i)]));
    }
    groupTogether(clanButtons);
    groupTogether(lifeButtons);
    clanButtons(0).setValue(true);
    lifeButtons(0).setValue(true);

    int label = 0;
    for (const char* caption : {TV_TEXT("Window", "soldiers:"), TV_TEXT("Window", "horses:"),
                                TV_TEXT("Window", "muskets:"), TV_TEXT("Window", "default army type:"),
                                TV_TEXT("Window", "leadership:"), TV_TEXT("Window", "birth year:")}) {
        addMember(arrayMembers_, fieldLabels, label++).setCaption(caption);
    }
    addMember(arrayMembers_, fieldLabels, label).setCaption(TV_TEXT("Window", "General name:"));

    const std::span<const std::string_view> rows = abilityRowNames();
    for (int row = 0; row < kAbilityRows; ++row) {
        addMember(arrayMembers_, gridLabels, row)
            .setCaption(std::string(rows[static_cast<std::size_t>(row)]));
        addMember(arrayMembers_, outlookBoxes, row);
        addMember(arrayMembers_, realholdBoxes, row);
    }
    int heading = kAbilityRows;
    for (const std::string& caption :
         {std::string(TV_TEXT("Window", "outlook")), std::string(TV_TEXT("Window", "realhold")),
          std::string(TV_TEXT("Window", "Morale:")),
          std::string(TV_TEXT("Window", "The castle   -->  The clan")), captionOf(FieldId::Fb01),
          captionOf(FieldId::Fb02), std::string(TV_TEXT("Window", "common general name:")),
          std::string(TV_TEXT("Window", "Captains:"))}) {
        addMember(arrayMembers_, gridLabels, heading++).setCaption(caption);
    }
    // One "top" button for each troop row of the grid, bow to spear.
    for (int k = 0; k < 5; ++k) {
        addMember(arrayMembers_, topButtons, k, TV_TEXT("Window", "top"));
    }
    for (int i = 0; i < 3; ++i) {
        addMember(arrayMembers_, captainButtons, i, std::to_string(i + 1));
    }
}

// Places every control as the layout table says, in its z-order.
void WindowModel::layOutControls() {
    std::map<std::string, Control*> byName;
    auto add = [&byName](Control& c) { byName[c.objectName()] = &c; };
    for (Control* c : std::initializer_list<Control*>{
             &leftPicture,  &rightPicture,   &openButton,        &savePathLabel,  &aboutButton,
             &generalList,  &rivalList,      &otherClansCheck,   &clanFrame,      &portrait,
             &joinCheck,    &armyTypeList,   &campaignFrame,     &timeBox,        &stageList,
             &progressBar,  &bioButton,      &applyButton,       &exitButton,     &menBox,
             &horsesBox,    &musketsBox,     &leadershipBox,     &birthYearBox,   &fb01Box,
             &fb02Box,      &moraleBox,      &searchButton,      &topBuildButton, &topBaseButton,
             &searchBox,    &exactCaseCheck, &captainCountLabel, &castleList,     &ownerList,
             &rosterButton, &guideBox,       &biographyBox,      &noticeLabel}) {
        add(*c);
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
    // Each box's tip tells the values it takes.
    const auto tellRange = [](Control& box, int minimum, int maximum) {
        box.look.toolTip = box.look.toolTip.empty()
                               ? Message(MessageId::TipRange, {minimum, maximum})
                               : Message(MessageId::TipWithRange, {box.look.toolTip, minimum, maximum});
    };
    for (const FieldSpec& field : fieldTable()) {
        if (TextBox* box = boxFor(field.id)) {
            tellRange(*box, field.minimum, field.maximum);
        }
    }
    tellRange(timeBox, kGameTimeMinimum, kGameTimeMaximum);

    nameForAssistiveTools();
}

// Names each control for assistive tools by the captions around it.
void WindowModel::nameForAssistiveTools() {
    auto name = [](Control& c, std::string_view text) { c.look.accessibleName = windowText(text); };
    name(openButton, TV_TEXT("Window", "open"));
    name(savePathLabel, TV_TEXT("Window", "save file"));
    name(aboutButton, TV_TEXT("Window", "about"));
    name(generalList, TV_TEXT("Window", "General name"));
    name(rivalList, TV_TEXT("Window", "General name"));
    name(portrait, TV_TEXT("Window", "portrait"));
    name(armyTypeList, captionOf(FieldId::ArmyType));
    name(timeBox, TV_TEXT("Window", "Time(years)"));
    name(stageList, std::string(kStageCaption));
    name(progressBar, TV_TEXT("Window", "progress"));
    name(bioButton, TV_TEXT("Window", "biography"));
    name(applyButton, TV_TEXT("Window", "apply"));
    name(exitButton, TV_TEXT("Window", "exit"));
    name(moraleBox, TV_TEXT("Window", "Morale"));
    name(searchBox, TV_TEXT("Window", "common general name"));
    name(exactCaseCheck, TV_TEXT("Window", "exact case"));
    name(castleList, TV_TEXT("Window", "The castle"));
    name(ownerList, TV_TEXT("Window", "The clan"));
    name(guideBox, TV_TEXT("Window", "guide"));
    name(biographyBox, TV_TEXT("Window", "biography"));
    for (const auto& [i, option] : clanButtons.members()) {
        name(*option, std::string(clanName(static_cast<Clan>(i + 1))));
    }
    // Each field is told by the label beside it; a grid box by its row and its column.
    int label = 0;
    for (Control* box : std::initializer_list<Control*>{&menBox, &horsesBox, &musketsBox, &armyTypeList,
                                                        &leadershipBox, &birthYearBox, &generalList}) {
        fieldLabels(label++).buddy = box;
    }
    name(menBox, captionOf(FieldId::Men));
    name(horsesBox, captionOf(FieldId::Horses));
    name(musketsBox, captionOf(FieldId::Muskets));
    name(leadershipBox, captionOf(FieldId::Leadership));
    name(birthYearBox, captionOf(FieldId::BirthYear));
    for (int row = 0; row < kAbilityRows; ++row) {
        const std::string& rowName = gridLabels(row).caption();
        outlookBoxes(row).look.accessibleName = {MessageId::GridBoxName,
                                                 {word(rowName), word(gridLabels(8).caption())}};
        realholdBoxes(row).look.accessibleName = {MessageId::GridBoxName,
                                                  {word(rowName), word(gridLabels(9).caption())}};
        gridLabels(row).buddy = &outlookBoxes(row);
    }
    for (const auto& [k, button] : topButtons.members()) {
        button->look.accessibleName = {MessageId::TopButtonName, {word(gridLabels(k + 3).caption())}};
    }
    name(fb01Box, gridLabels(12).caption());
    name(fb02Box, gridLabels(13).caption());
    gridLabels(12).buddy = &fb01Box;
    gridLabels(13).buddy = &fb02Box;
    gridLabels(10).buddy = &moraleBox;
    gridLabels(11).buddy = &castleList;
    gridLabels(14).buddy = &searchBox;
    for (const auto& [i, button] : captainButtons.members()) {
        button->look.accessibleName = {MessageId::CaptainName, {button->caption()}};
    }
}

TextBox* WindowModel::boxFor(FieldId id) {
    switch (id) {
        case FieldId::Men:
            return &menBox;
        case FieldId::Horses:
            return &horsesBox;
        case FieldId::Muskets:
            return &musketsBox;
        case FieldId::Leadership:
            return &leadershipBox;
        case FieldId::BirthYear:
            return &birthYearBox;
        case FieldId::Fb01:
            return &fb01Box;
        case FieldId::Fb02:
            return &fb02Box;
        case FieldId::Morale:
            return &moraleBox;
        default:
            break;
    }
    for (int row = 0; row < kAbilityRows; ++row) {
        if (id == outlookField(row)) {
            return &outlookBoxes(row);
        }
        if (id == realholdField(row)) {
            return &realholdBoxes(row);
        }
    }
    return nullptr;
}

// --- edits not yet applied -------------------------------------------------------------------------

namespace {

std::string valueOf(const Control& control) {
    switch (control.kind()) {
        case ControlKind::TextBox:
            return static_cast<const TextBox&>(control).text();
        case ControlKind::ComboBox:
            return std::to_string(static_cast<const ComboBox&>(control).listIndex());
        case ControlKind::CheckBox:
            return std::to_string(static_cast<const CheckBox&>(control).value());
        case ControlKind::OptionButton:
            return std::to_string(static_cast<int>(static_cast<const OptionButton&>(control).value()));
        default:
            return {};
    }
}

}  // namespace

std::vector<WindowModel::Editable> WindowModel::editableControls() {
    std::vector<Editable> editable;
    for (Control* control :
         std::initializer_list<Control*>{&menBox, &horsesBox, &musketsBox, &armyTypeList, &leadershipBox,
                                         &birthYearBox, &joinCheck, &fb01Box, &fb02Box, &moraleBox}) {
        editable.push_back({control, EditGroup::Record});
    }
    for (const auto& [i, button] : lifeButtons.members()) {
        editable.push_back({button, EditGroup::Record});
    }
    for (int row = 0; row < kAbilityRows; ++row) {
        editable.push_back({&outlookBoxes(row), EditGroup::Record});
        editable.push_back({&realholdBoxes(row), EditGroup::Record});
    }
    editable.push_back({&timeBox, EditGroup::Stage});
    editable.push_back({&stageList, EditGroup::Stage});
    // The castle chosen only says whose owner is shown; the owner chosen is the edit.
    editable.push_back({&ownerList, EditGroup::CastleOwner});
    return editable;
}

std::string WindowModel::title() const {
    const std::string& path = session.path();
    if (path.empty()) {
        return kTitle;
    }
    // The file's name by the platform's own separators (Windows takes '\\' as well as '/').
    return std::string(kTitle) + " — " + files::utf8Path(files::nativePath(path).filename()) +
           (unappliedEdits_ ? "*" : "");
}

bool WindowModel::groupApplies(EditGroup group) const {
    switch (group) {
        case EditGroup::Record:
            return applyButton.enabled() || recordKeptThroughChange_;
        case EditGroup::Stage:
            return !session.path().empty();
        case EditGroup::CastleOwner:
            return session.castle().has_value();
    }
    return false;
}

bool WindowModel::edited(const Editable& editable) const {
    const auto read = readValues_.find(editable.control);
    return groupApplies(editable.group) && read != readValues_.end() &&
           read->second != valueOf(*editable.control);
}

bool WindowModel::hasEditsIn(EditScope scope) const {
    return std::any_of(editable_.begin(), editable_.end(), [&](const Editable& editable) {
        switch (scope) {
            case EditScope::ShownRecord:
                return editable.group == EditGroup::Record && edited(editable);
            case EditScope::ChosenCastle:
                return editable.group == EditGroup::CastleOwner && edited(editable);
            case EditScope::Window:
            case EditScope::Everything:
                return edited(editable);
        }
        return false;
    });
}

void WindowModel::takeReadValues() {
    for (const Editable& editable : editable_) {
        if (editable.group == EditGroup::Record) {
            readValues_[editable.control] = valueOf(*editable.control);
        }
    }
    refreshEdits();
}

void WindowModel::takeAppliedValues() {
    for (const Editable& editable : editable_) {
        readValues_[editable.control] = valueOf(*editable.control);
    }
    refreshEdits();
}

void WindowModel::showStoredValue(Control& control, const std::string& stored,
                                  const std::function<void()>& show) {
    const auto editable = std::find_if(editable_.begin(), editable_.end(), [&](const Editable& candidate) {
        return candidate.control == &control;
    });
    const bool keep = editable != editable_.end() && edited(*editable);
    readValues_[&control] = stored;
    if (!keep) {
        show();
    }
    refreshEdits();
}

// Marks each value changed since the save showed it while it can be applied, and tells the view when
// the title changes with it.
void WindowModel::refreshEdits() {
    bool any = false;
    for (const Editable& editable : editable_) {
        const bool changed = edited(editable);
        editable.control->setMarked(changed);
        any = any || changed;
    }
    if (any != unappliedEdits_) {
        unappliedEdits_ = any;
        tellView();
    }
}

bool WindowModel::mayDropEdits(EditScope scope) {
    // Only quitting and another save drop the roster table's edits; it asks about them on its own.
    const auto andTheTable = [this, scope] { return scope != EditScope::Everything || mayDropRosterEdits(); };
    if (!hasEditsIn(scope)) {
        return andTheTable();
    }
    switch (platform_.askAboutUnappliedEdits()) {
        case Platform::EditsChoice::Apply:
            state.lastApplyWritten = false;
            if (applyButton.enabled()) {
                applyButton.click();
            } else if (applyButton.onClick && (recordKeptThroughChange_ || !session.record())) {
                // The apply itself says why it writes nothing: the save changed under the record, or
                // no general was read. The edits stay.
                applyButton.onClick();
            } else {
                platform_.showMessage(Message(MessageId::ChooseGeneralFirst),
                                      Platform::MessageIcon::Exclamation);
            }
            return state.lastApplyWritten && andTheTable();
        case Platform::EditsChoice::Discard:
            dropEdits(scope);
            return andTheTable();
        case Platform::EditsChoice::Cancel:
            break;
    }
    return false;
}

bool WindowModel::mayDropRosterEdits() {
    if (!rosterTable.hasEditsForOpenSave()) {
        return true;
    }
    switch (platform_.askAboutUnappliedEdits()) {
        case Platform::EditsChoice::Apply: {
            const RosterTable::ApplyReport report = rosterTable.applyEdits(backups, scanObserver());
            if (!report.refusal.empty()) {
                platform_.showMessage(report.refusal, Platform::MessageIcon::Exclamation);
            }
            return report.result == RosterTable::ApplyReport::Result::Written;
        }
        case Platform::EditsChoice::Discard:
            rosterTable.discardEdits();
            return true;
        case Platform::EditsChoice::Cancel:
            break;
    }
    return false;
}

// The time, the stage and a castle's owner outlive reads: discarded, they show what the save holds.
// A general's values are read again by the command that drops them.
void WindowModel::dropEdits(EditScope scope) {
    for (const Editable& editable : editable_) {
        const bool inScope = scope == EditScope::Window || scope == EditScope::Everything ||
                             (scope == EditScope::ChosenCastle && editable.group == EditGroup::CastleOwner);
        if (!inScope || editable.group == EditGroup::Record || !edited(editable)) {
            continue;
        }
        const std::string& read = readValues_.at(editable.control);
        if (editable.control->kind() == ControlKind::TextBox) {
            static_cast<TextBox*>(editable.control)->setText(read);
        } else if (editable.control->kind() == ControlKind::ComboBox) {
            static_cast<ComboBox*>(editable.control)->setListIndex(std::stoi(read));
        }
    }
    refreshEdits();
}

// --- operations the handlers share ------------------------------------------------------------------

void WindowModel::checkSaveOnDisk() {
    // A read or an apply running now learns the new content itself.
    if (session.busy() || !session.changedOnDisk()) {
        return;
    }
    showNotice(Message(MessageId::SaveChangedOnDisk));
    const bool recordShown = applyButton.enabled() || recordKeptThroughChange_;
    applyButton.setEnabled(false);
    recordKeptThroughChange_ = recordShown;
    refreshEdits();
    if (onSaveChangedOnDisk) {
        onSaveChangedOnDisk();
    }
}

void WindowModel::saveReadAgain() {
    showNotice({});
}

void WindowModel::showNotice(const Message& notice) {
    noticeLabel.showMessage(notice);
    noticeLabel.setVisible(!notice.empty());
    progressBar.setVisible(notice.empty());
}

void WindowModel::showCastleOwner(std::uint8_t owner, CastleShown shown) {
    if (shown == CastleShown::NewlyChosen) {
        readValues_.erase(&ownerList);
    }
    int index = kClanCount;  // "other"
    if (owner == 0) {
        index = -1;
    } else if (owner <= kClanCount) {
        index = owner - 1;
    }
    showStoredValue(ownerList, std::to_string(index), [this, index] { ownerList.setListIndex(index); });
}

RosterList WindowModel::shownList() const {
    return otherClansCheck.value() == 1 ? RosterList::OtherClans : RosterList::Tavrin;
}

ComboBox& WindowModel::shownListBox() {
    return shownList() == RosterList::OtherClans ? rivalList : generalList;
}

void WindowModel::lockSelection(RosterList list) {
    recordKeptThroughChange_ = false;
    if (list == RosterList::Tavrin) {
        generalList.setEnabled(false);
    } else if (list == RosterList::OtherClans) {
        rivalList.setEnabled(false);
        clanFrame.setEnabled(false);
    }
    otherClansCheck.setEnabled(false);
    searchButton.setEnabled(false);
    for (const auto& [i, button] : captainButtons.members()) {
        button->setEnabled(false);
    }
    applyButton.setEnabled(false);
}

void WindowModel::unlockSelection(RosterList list) {
    if (list == RosterList::Tavrin) {
        generalList.setEnabled(true);
    } else if (list == RosterList::OtherClans) {
        rivalList.setEnabled(true);
        clanFrame.setEnabled(true);
    }
    otherClansCheck.setEnabled(true);
    searchButton.setEnabled(true);
}

void WindowModel::clearShownRecord(RosterList list) {
    recordKeptThroughChange_ = false;
    if (list == RosterList::Tavrin) {
        generalList.setEnabled(true);
        generalList.selectLast();
    } else if (list == RosterList::OtherClans) {
        rivalList.setEnabled(true);
        rivalList.selectLast();
        clanFrame.setEnabled(true);
    }
    portrait.showListPicture(kDefaultPortrait);
    for (const FieldSpec& field : fieldTable()) {
        if (TextBox* box = boxFor(field.id)) {
            box->setText({});
        }
    }
    armyTypeList.selectLast();
    otherClansCheck.setEnabled(true);
    searchButton.setEnabled(true);
    withdrawCaptains();
    applyButton.setEnabled(false);
    bioButton.setEnabled(false);
}

void WindowModel::clearGeneralFields() {
    recordKeptThroughChange_ = false;
    for (TextBox* box : {&menBox, &horsesBox, &musketsBox, &leadershipBox, &birthYearBox}) {
        box->setText({});
    }
    armyTypeList.selectLast();
    lifeButtons(0).setValue(false);
    lifeButtons(1).setValue(false);
}

void WindowModel::withdrawCaptains() {
    for (const auto& [i, button] : captainButtons.members()) {
        button->setEnabled(false);
    }
    captainCountLabel.setCaption({});
}

// The castle and stage found in the last save belong to it; the record is found again by every read.
void WindowModel::openSave(const std::string& path) {
    try {
        if (const std::optional<Message> report = session.open(path)) {
            platform_.showMessage(*report, Platform::MessageIcon::Information);
        }
    } catch (const EngineError& e) {
        platform_.showMessage(e.message(), Platform::MessageIcon::Exclamation);
    }
    savePathLabel.setCaption(path);
    showNotice({});
    recordKeptThroughChange_ = false;
    // Nothing shown belongs to the new save until it is read from it; what the time, stage and owner
    // boxes show now is no edit of it.
    readValues_.clear();
    stageList.setNote({});
    castleList.selectLast();
    ownerList.selectLast();
    for (const Editable& editable : editable_) {
        if (editable.group != EditGroup::Record) {
            readValues_[editable.control] = valueOf(*editable.control);
        }
    }
    refreshEdits();
    tellView();  // the title names the save
}

void WindowModel::runCommand(const std::function<void()>& command, const std::function<void()>& recover,
                             AliveFailure alive) {
    if (session.busy()) {
        return;
    }
    if (reportingFailure_) {
        // The recovery of a failure runs a list's handling again (its empty entry); should that
        // fail too (a missing "Default.jpg"), the one message already shown is enough.
        try {
            command();
        } catch (const std::exception&) {
        }
        return;
    }
    try {
        command();
        return;
    } catch (const UnshowableAliveByte& e) {
        if (alive == AliveFailure::AskToChangeInGame) {
            platform_.showMessage(Message(MessageId::LocatingException), Platform::MessageIcon::Information);
        } else {
            platform_.showMessage(e.message(), Platform::MessageIcon::Exclamation);
        }
    } catch (const std::exception& e) {
        platform_.showMessage(messageOf(e), Platform::MessageIcon::Exclamation);
    }
    if (recover) {
        const FlagScope recovering(reportingFailure_);
        recover();
    }
}

UnshowableAliveByte::UnshowableAliveByte(int value) : EngineError(MessageId::UnshowableAliveByte, {value}) {}

}  // namespace tv::ui
