// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/record_view.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/general_reader.h"
#include "engine/stage.h"
#include "engine/value_text.h"
#include "form/portraits.h"
#include "form/window_model.h"

namespace tv::ui {

namespace {

// Puts each value into its control the moment the read finds it, so a value a control refuses stops
// the read there with everything before it shown.
class WindowSink final : public RecordSink {
public:
    WindowSink(WindowModel& window, std::string generalName)
        : w_(window), generalName_(std::move(generalName)) {}

    void joinedByte(std::uint8_t value) override {
        // A general who already serves the player shows as joined: checked, and nothing to change.
        if (value == 1) {
            w_.joinCheck.setValue(1);
            w_.joinCheck.setEnabled(false);
        } else {
            w_.joinCheck.setEnabled(true);
            w_.joinCheck.setValue(0);
        }
    }

    void field(FieldId id, int value) override {
        const std::string text = std::to_string(value);
        if (TextBox* box = w_.boxFor(id)) {
            box->setText(text);
            return;
        }
        switch (id) {
            case FieldId::ArmyType:
                w_.armyTypeList.setListIndex(value);
                break;
            case FieldId::Alive:
                if (value != 0 && value != 1) {
                    throw UnshowableAliveByte(value);
                }
                w_.lifeButtons(value).setValue(true);
                break;
            case FieldId::CaptainCount:
                w_.captainCountLabel.setCaption(text);
                break;
            default:
                break;
        }
    }

    void biography(std::string_view bytes) override {
        w_.biographyBox.setText(generalName_ + "\r\n" + decodeWindows1252(bytes));
    }

    void stage(const StageValues& values) override { showStage(w_, values.time, values.number); }

private:
    WindowModel& w_;
    std::string generalName_;
};

// A castle looked up in other content than this read's is looked up again, so the owner shown is
// the one the save holds now; a castle that is gone empties both boxes.
void refreshCastle(WindowModel& w, std::uint64_t contentHash) {
    const std::optional<ShownCastle>& castle = w.session.castle();
    if (!castle || contentHash == 0 || castle->owner.contentHash == contentHash) {
        return;
    }
    const std::string name = castle->name;
    const std::optional<std::uint8_t> owner = w.session.lookUpCastle(name, w.scanObserver());
    if (owner) {
        w.showCastleOwner(*owner, WindowModel::CastleShown::Again);
    } else {
        w.castleList.selectLast();
    }
}

// The captain buttons offer the captains the record has; without a whole record, none.
void offerCaptains(WindowModel& w, const ReadResult& result) {
    if (result.outcome != ReadOutcome::Found) {
        w.withdrawCaptains();
        return;
    }
    const int count = result.record[FieldId::CaptainCount].value_or(0);
    for (const auto& [i, button] : w.captainButtons.members()) {
        button->setEnabled(i < count);
    }
}

// The outcome decides what the user may do next: only a whole record can be applied.
void finishRead(WindowModel& w, const ReadResult& result) {
    if (w.saveChangedOnDisk() && !w.session.changedOnDisk()) {
        w.saveReadAgain();
    }
    refreshCastle(w, result.contentHash);
    offerCaptains(w, result);
    switch (result.outcome) {
        case ReadOutcome::Found:
            w.applyButton.setEnabled(true);
            // A captain is read without his biography: the box holds the general's before him.
            w.bioButton.setEnabled(result.biography.has_value());
            if (!result.biography) {
                w.biographyBox.setVisible(false);
                w.biographyBox.setText({});
            }
            w.takeReadValues();
            return;
        case ReadOutcome::CastleReached:
            w.platform().showMessage(Message(MessageId::RecordNotFound), Platform::MessageIcon::None);
            break;
        case ReadOutcome::TroopsMissing:
        case ReadOutcome::AbilitiesMissing:
            w.platform().showMessage(Message(MessageId::BlockMissing), Platform::MessageIcon::None);
            break;
    }
    w.applyButton.setEnabled(false);
    w.bioButton.setEnabled(false);
}

// Every read goes through one sink that shows the values under the name of the list's general, and
// hands back what the read itself returns. A read in content the stage was not found in forgets it;
// the boxes then show the stage as the save holds it now.
template <class Read>
auto readIntoWindow(WindowModel& w, Read&& read) {
    w.applyButton.setEnabled(false);
    w.bioButton.setEnabled(false);
    const std::string name = w.shownListBox().text();
    WindowSink sink(w, name);
    const bool hadStage = w.session.stage().has_value();
    auto result = std::forward<Read>(read)(name, sink);
    if (hadStage && !w.session.stage()) {
        showStoredStage(w);
    }
    return result;
}

// A record no list entry names (a captain's, a search's find): his name in the list box, and his
// portrait where the roster knows him.
void showWhoseRecord(WindowModel& w, const ReadResult& read, bool rosterNameFirst) {
    std::string name = read.storedName ? decodeWindows1252(*read.storedName) : std::string();
    if (rosterNameFirst && read.rosterRow != nullptr) {
        name = read.rosterRow->name;
    }
    w.shownListBox().showOutsideEntries(std::move(name));
    if (read.rosterRow != nullptr) {
        showRosterPortrait(w, *read.rosterRow);
    } else {
        showDefaultPortrait(w);
    }
}

bool otherClans(const WindowModel& w) {
    return w.shownList() == RosterList::OtherClans;
}

}  // namespace

void readListedGeneral(WindowModel& w) {
    finishRead(w, readIntoWindow(w, [&w](const std::string& name, RecordSink& sink) {
                   return w.session.readFromList(otherClans(w), name, sink, w.scanObserver());
               }));
}

void readSearchedGeneral(WindowModel& w) {
    const SearchResult found = readIntoWindow(w, [&w](const std::string& name, RecordSink& sink) {
        return w.session.searchByName(otherClans(w), name, encodeWindows1252(trimSpaces(w.searchBox.text())),
                                      w.exactCaseCheck.value() == 1, sink, w.scanObserver());
    });
    if (found.outcome != SearchOutcome::Read) {
        w.platform().showMessage(
            Message(found.outcome == SearchOutcome::NameNotFound ? MessageId::NameNotFound
                                                                 : MessageId::NoFurtherMatch),
            Platform::MessageIcon::Information);
        w.clearShownRecord(RosterList::None);
        return;
    }
    finishRead(w, found.read);
    // The general found, under the name his record stores.
    showWhoseRecord(w, found.read, false);
}

void readCaptain(WindowModel& w, int captain) {
    const ReadResult read = readIntoWindow(w, [&w, captain](const std::string& name, RecordSink& sink) {
        return w.session.readCaptain(captain, otherClans(w), name, sink, w.scanObserver());
    });
    finishRead(w, read);
    // The record shown is the captain's: his roster name where the general's stood.
    if (read.outcome == ReadOutcome::Found) {
        showWhoseRecord(w, read, true);
    }
}

void rereadShownRecord(WindowModel& w) {
    // The castle first: its learned position stays good, but the owner shown may be the undone one.
    if (const std::optional<ShownCastle>& castle = w.session.castle()) {
        const std::string name = castle->name;
        if (const std::optional<std::uint8_t> owner = w.session.lookUpCastle(name, w.scanObserver())) {
            w.showCastleOwner(*owner, WindowModel::CastleShown::Again);
        } else {
            w.castleList.selectLast();
        }
    }
    if (!w.session.record()) {
        showStoredStage(w);
        w.takeReadValues();
        return;
    }
    const std::optional<ReadResult> read = readIntoWindow(w, [&w](const std::string&, RecordSink& sink) {
        return w.session.rereadShown(sink, w.scanObserver());
    });
    if (read) {
        finishRead(w, *read);
    }
}

void showStoredStage(WindowModel& w) {
    try {
        if (const std::optional<StageValues> stage = w.session.findStage(w.scanObserver())) {
            showStage(w, stage->time, stage->number);
            return;
        }
    } catch (const std::exception&) {
    }
    w.stageList.setNote({});
    w.showStoredValue(w.timeBox, {}, [&w] { w.timeBox.setText({}); });
    const int empty = w.stageList.count() - 1;
    w.showStoredValue(w.stageList, std::to_string(empty), [&w] { w.stageList.selectLast(); });
}

void showStage(WindowModel& w, std::int16_t time, std::uint8_t number) {
    const std::string shownTime = std::to_string(time);
    w.showStoredValue(w.timeBox, shownTime, [&w, &shownTime] { w.timeBox.setText(shownTime); });
    // 1..8 show their entry, 9 the empty one; any other has none, and the tip says what the save
    // holds. The stage is written only when the player picks one.
    const bool listed = number >= 1 && static_cast<int>(number) <= w.stageList.count();
    const int index = listed ? number - 1 : -1;
    w.stageList.setNote(
        number >= 1 && number <= kStageCount ? Message() : Message(MessageId::StoredStageUnknown, {number}));
    w.showStoredValue(w.stageList, std::to_string(index), [&w, index] { w.stageList.setListIndex(index); });
}

ApplyEdits gatherEdits(WindowModel& w) {
    ApplyEdits edits;
    // With no general read, what his boxes hold is no one's: only the castle and the stage are written.
    const bool recordShown = w.session.record().has_value();
    for (const FieldEntry& field : fieldTable()) {
        const TextBox* box = w.boxFor(field.id);
        if (!recordShown || box == nullptr || box->text().empty()) {
            continue;
        }
        // A value the player did not touch goes back as the save stores it, even outside the range
        // a player may type (a negative count the game wrote).
        const std::optional<int> value = w.changedFields.changed(field.id)
                                             ? parseWholeNumber(box->text(), field.minimum, field.maximum)
                                             : parseWholeNumber(box->text(), field.write.value());
        if (!value) {
            throw EngineError(fieldValueMessage(field));
        }
        edits.values[field.id] = value;
    }
    // Entry i of the army type list stands for type i; the empty entry after them writes nothing.
    const int armyType = w.armyTypeList.listIndex();
    if (recordShown && armyType >= 0 &&
        armyType < static_cast<int>(fieldEntry(FieldId::ArmyType).choices.size())) {
        edits.values[FieldId::ArmyType] = armyType;
    }
    // The time and stage shown since the save was opened or read are written only when edited: an
    // apply that leaves them alone neither searches for the stage record nor congratulates.
    if (w.changedFields.timeChanged() && !w.timeBox.text().empty()) {
        const std::optional<int> time =
            parseWholeNumber(w.timeBox.text(), kGameTimeMinimum, kGameTimeMaximum);
        if (!time) {
            throw EngineError(wholeNumberMessage(word(kGameTimeCaption), kGameTimeMinimum, kGameTimeMaximum));
        }
        edits.gameTime = static_cast<std::int16_t>(*time);
    }
    // Entry i of the stage list stands for stage i + 1; the empty entry after them writes nothing.
    const int stage = w.stageList.listIndex();
    if (w.changedFields.stageChanged() && stage >= 0 && stage < kStageCount) {
        edits.stageNumber = static_cast<std::uint8_t>(stage + 1);
    }
    // The owner entries stand for clans 1..8 in order; "other" and the empty entry write nothing.
    const int owner = w.ownerList.listIndex() + 1;
    if (!w.castleList.text().empty() && owner >= 1 && owner <= kClanCount) {
        edits.castleOwner = static_cast<std::uint8_t>(owner);
    }
    edits.joinPlayer = w.joinCheck.enabled() && w.joinCheck.value() == 1;
    edits.generalName = w.shownListBox().text();
    edits.otherClan = otherClans(w);
    edits.dead = w.lifeButtons(0).value();
    return edits;
}

}  // namespace tv::ui
