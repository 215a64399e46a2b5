// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_model.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <span>
#include <string>

#include "engine/file_access.h"
#include "engine/roster.h"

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

}  // namespace

WindowModel::WindowModel(Platform& platform)
    : platform_(platform), scanObserver_(std::make_unique<ProgressObserver>(progressBar, platform)) {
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
    for (const FieldControls& field : fieldControls()) {
        if (field.editable) {
            for (Control* control : field.shownIn) {
                editable.push_back({control, EditGroup::Record});
            }
        }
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
    return std::string(kTitle) + " — " + files::fileName(path) + (unappliedEdits_ ? "*" : "");
}

bool WindowModel::groupApplies(EditGroup group) const {
    switch (group) {
        case EditGroup::Record:
            return (applyButton.enabled() && !applyForHandover_) || recordKeptThroughChange_;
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
    // Apply is the hand-over's only while no record is shown and nothing else turned it off.
    if (session.record() || !applyButton.enabled()) {
        applyForHandover_ = false;
    }
    bool any = false;
    bool handover = false;
    for (const Editable& editable : editable_) {
        const bool changed = edited(editable);
        editable.control->setMarked(changed);
        changedFields.note(*editable.control, changed);
        any = any || changed;
        handover = handover || (changed && editable.group != EditGroup::Record);
    }
    // With no general read, a castle hand-over or a time or stage edited is an apply of its own.
    if (!session.record() && !session.busy()) {
        if (handover && !applyButton.enabled()) {
            applyForHandover_ = true;
            applyButton.setEnabled(true);
        } else if (!handover && applyForHandover_) {
            applyForHandover_ = false;
            applyButton.setEnabled(false);
        }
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
    const bool roster = rosterTable.hasEditsForOpenSave();
    const bool castles = castlesTab.hasEditsForOpenSave();
    if (!roster && !castles) {
        return true;
    }
    switch (platform_.askAboutUnappliedEdits()) {
        case Platform::EditsChoice::Apply: {
            // The generals' change, then the castles': each its own undo step, as from their tabs.
            const auto written = [this](const RosterTable::ApplyReport& report) {
                if (!report.refusal.empty()) {
                    platform_.showMessage(report.refusal, Platform::MessageIcon::Exclamation);
                }
                return report.result == RosterTable::ApplyReport::Result::Written;
            };
            if (roster && !written(rosterTable.applyEdits(backups, scanObserver()))) {
                return false;
            }
            return !castles || written(castlesTab.applyEdits(backups, scanObserver()));
        }
        case Platform::EditsChoice::Discard:
            rosterTable.discardEdits();
            castlesTab.discardEdits();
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

namespace {

enum class OptionButtons { Kept, Cleared };

// Shows nothing in the fields chosen: their boxes empty, then their lists on the empty entry, then,
// when cleared, none of their option buttons chosen.
void emptyFields(std::span<const FieldControls> fields,
                 const std::function<bool(const FieldControls&)>& chosen, OptionButtons options) {
    for (const FieldControls& field : fields) {
        if (field.box != nullptr && chosen(field)) {
            field.box->setText({});
        }
    }
    for (const FieldControls& field : fields) {
        if (field.list != nullptr && chosen(field)) {
            field.list->selectLast();
        }
    }
    if (options == OptionButtons::Kept) {
        return;
    }
    for (const FieldControls& field : fields) {
        for (Control* control : field.shownIn) {
            if (control->kind() == ControlKind::OptionButton && chosen(field)) {
                static_cast<OptionButton*>(control)->setValue(false);
            }
        }
    }
}

}  // namespace

void WindowModel::checkSaveOnDisk() {
    // A read or an apply running now learns the new content itself.
    if (session.busy() || !session.changedOnDisk()) {
        return;
    }
    showNotice(Message(MessageId::SaveChangedOnDisk));
    const bool recordShown = (applyButton.enabled() && !applyForHandover_) || recordKeptThroughChange_;
    applyButton.setEnabled(false);
    recordKeptThroughChange_ = recordShown;
    refreshEdits();
    if (onSaveChangedOnDisk) {
        onSaveChangedOnDisk();
    }
}

void WindowModel::snapshotKept(const std::optional<Message>& failure) {
    const std::string name = files::fileName(session.path());
    showNotice(failure ? Message(MessageId::SnapshotNotKept, {name, *failure})
                       : Message(MessageId::SnapshotKeptNotice, {name}));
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
    // A failed read leaves live/dead as it was.
    emptyFields(
        fieldControls(), [](const FieldControls&) { return true; }, OptionButtons::Kept);
    otherClansCheck.setEnabled(true);
    searchButton.setEnabled(true);
    withdrawCaptains();
    applyButton.setEnabled(false);
    bioButton.setEnabled(false);
}

void WindowModel::clearGeneralFields() {
    recordKeptThroughChange_ = false;
    emptyFields(
        fieldControls(), [](const FieldControls& field) { return field.emptiedWithRoster; },
        OptionButtons::Cleared);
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
