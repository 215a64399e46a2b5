// The record commands: reading a general into the controls and applying the edited values.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/castle.h"
#include "engine/general_reader.h"
#include "engine/general_writer.h"
#include "engine/messages.h"
#include "engine/value_text.h"
#include "ui/main_window.h"
#include "ui/record_commands.h"

namespace tv::ui {

namespace {

const std::string kFileChanged =
    "The save file has changed since this general was read (the game or another tool may have saved it). "
    "Nothing was written. Please choose the general again.";

// Puts each value into its control the moment the read finds it, so a value a control refuses stops
// the read there with everything before it shown, and the positions learned so far remembered.
class WindowSink final : public RecordSink {
public:
    WindowSink(MainWindow& window, std::string listText) : w_(window), listText_(std::move(listText)) {}

    void recordFound(FilePos recordPos) override { w_.state.recordPos = recordPos; }
    void joinedPosition(FilePos joinedPos) override { w_.state.joinedPos = joinedPos; }

    void joinedByte(std::uint8_t value) override {
        if (value == 1) {
            w_.join.setEnabled(false);
        } else {
            w_.join.setEnabled(true);
            w_.join.setValue(0);
        }
    }

    void troopsFound(FilePos troopsPos) override { w_.state.troopsPos = troopsPos; }

    void field(FieldId id, int value) override {
        const std::string text = std::to_string(value);
        switch (id) {
            case FieldId::Men:
                w_.Text2(0).setText(text);
                break;
            case FieldId::Horses:
                w_.Text2(1).setText(text);
                break;
            case FieldId::Muskets:
                w_.Text2(2).setText(text);
                break;
            case FieldId::ArmyType:
                w_.Combo2.setListIndex(value);
                break;
            case FieldId::Leadership:
                w_.Text1(1).setText(text);
                break;
            case FieldId::BirthYear:
                w_.Text1(2).setText(text);
                break;
            case FieldId::Alive:
                w_.Option1(value).setValue(true);
                break;
            case FieldId::CaptainCount:
                w_.capnum.setCaption(text);
                break;
            case FieldId::Fb01:
                w_.ability3(0).setText(text);
                break;
            case FieldId::Fb02:
                w_.ability3(1).setText(text);
                break;
            case FieldId::Morale:
                w_.morale.setText(text);
                break;
            case FieldId::BonusJoined:
                break;
            default: {
                const int outlook = static_cast<int>(id) - static_cast<int>(FieldId::Outlook0);
                const int realhold = static_cast<int>(id) - static_cast<int>(FieldId::Realhold0);
                if (realhold >= 0) {
                    w_.ability2(realhold).setText(text);
                } else if (outlook >= 0) {
                    w_.ability1(outlook).setText(text);
                }
                break;
            }
        }
    }

    void biography(std::string_view bytes) override {
        w_.biotext.setText(listText_ + "\r\n" + decodeWindows1252(bytes));
    }

    void stage(const StageValues& values) override { w_.showStage(values.time, values.number); }

    void abilitiesFound(FilePos abilityPos) override { w_.state.abilityPos = abilityPos; }

    void captainKeys(const CaptainKeys& keys) override { w_.state.captainKeys = keys; }

private:
    MainWindow& w_;
    std::string listText_;
};

// The caption a user knows each box by, for the message about a value that cannot be stored.
std::string boxCaption(FieldId id) {
    static constexpr std::string_view kRows[] = {"FB1", "FB2", "FE", "bow", "cav", "sword", "fire", "spear"};
    const int outlook = static_cast<int>(id) - static_cast<int>(FieldId::Outlook0);
    const int realhold = static_cast<int>(id) - static_cast<int>(FieldId::Realhold0);
    switch (id) {
        case FieldId::Men:
            return "soldiers";
        case FieldId::Horses:
            return "horses";
        case FieldId::Muskets:
            return "muskets";
        case FieldId::Leadership:
            return "leadership";
        case FieldId::BirthYear:
            return "birth year";
        case FieldId::Fb01:
            return "FB01";
        case FieldId::Fb02:
            return "FB02";
        case FieldId::Morale:
            return "morale";
        default:
            break;
    }
    if (realhold >= 0 && realhold < 8) {
        return "realhold " + std::string(kRows[realhold]);
    }
    if (outlook >= 0 && outlook < 8) {
        return "outlook " + std::string(kRows[outlook]);
    }
    return std::string(fieldSpec(id).name);
}

// The boxes that hold a general's writable values, in the order of the writes.
struct Box {
    FieldId id;
    const TextBox* box;
};

std::vector<Box> valueBoxes(MainWindow& w) {
    std::vector<Box> boxes{
        {FieldId::Men, &w.Text2(0)},       {FieldId::Horses, &w.Text2(1)},
        {FieldId::Muskets, &w.Text2(2)},   {FieldId::Leadership, &w.Text1(1)},
        {FieldId::BirthYear, &w.Text1(2)}, {FieldId::Fb01, &w.ability3(0)},
        {FieldId::Fb02, &w.ability3(1)},   {FieldId::Morale, &w.morale},
    };
    for (int i = 0; i < 8; ++i) {
        boxes.push_back({static_cast<FieldId>(static_cast<int>(FieldId::Outlook0) + i), &w.ability1(i)});
    }
    for (int i = 0; i < 8; ++i) {
        boxes.push_back({static_cast<FieldId>(static_cast<int>(FieldId::Realhold0) + i), &w.ability2(i)});
    }
    return boxes;
}

// The request from the controls, or the message that names the first box that cannot be stored.
struct Gathered {
    ApplyRequest request;
    std::optional<std::string> error;
};

Gathered gatherApply(MainWindow& w) {
    Gathered g;
    ApplyRequest& r = g.request;
    for (const Box& box : valueBoxes(w)) {
        const std::string& text = box.box->text();
        if (text.empty()) {
            continue;
        }
        const Width width = *fieldSpec(box.id).write;
        const std::optional<int> value = parseWholeNumber(text, width);
        if (!value) {
            g.error = wholeNumberMessage(boxCaption(box.id), width);
            return g;
        }
        r.values[box.id] = *value;
    }
    // The army type is the leading digit of the chosen entry ("2-bow" -> 2).
    const std::string armyType = w.Combo2.text();
    if (!armyType.empty() && armyType[0] >= '0' && armyType[0] <= '9') {
        r.values[FieldId::ArmyType] = armyType[0] - '0';
    }
    if (!w.Text3.text().empty()) {
        const std::optional<int> time = parseWholeNumber(w.Text3.text(), Width::Word);
        if (!time) {
            g.error = wholeNumberMessage("game time", Width::Word);
            return g;
        }
        r.gameTime = static_cast<std::int16_t>(*time);
    }
    if (!w.Combo1.text().empty()) {
        const std::optional<int> number = parseWholeNumber(w.Combo1.text(), Width::Byte);
        if (!number) {
            g.error = wholeNumberMessage("campaign stage", Width::Byte);
            return g;
        }
        r.stageNumber = static_cast<std::uint8_t>(*number);
    }
    if (!w.castle.text().empty()) {
        r.castleOwner = ownerFromClanText(w.clan.text());
    }

    r.path = w.Label1.caption();
    r.recordPos = w.state.recordPos;
    r.troopsPos = w.state.troopsPos;
    r.abilityPos = w.state.abilityPos;
    r.joinedPos = w.state.joinedPos;
    r.joinChecked = w.join.value() == 1;
    r.otherChecked = w.other.value() == 1;
    r.deadSelected = w.Option1(0).value();
    r.castleOwnerPos = w.state.castleOwnerPos;
    r.castleBase = w.state.castleBase;
    r.stagePos = w.state.stagePos;
    r.expectedHash = w.state.contentHash;
    return g;
}

// Positions were taken as the read learned them; the outcome decides what the user may do next.
void finishRead(MainWindow& w, const ReadResult& result) {
    switch (result.outcome) {
        case ReadOutcome::Found:
            w.state.contentHash = result.contentHash;
            w.Command2.setEnabled(true);
            w.bio.setEnabled(true);
            return;
        case ReadOutcome::CastleReached:
            w.platform().showMessage(std::string(messages::kRecordNotFound), Platform::MessageIcon::None);
            break;
        case ReadOutcome::TroopsMissing:
        case ReadOutcome::AbilitiesMissing:
            w.platform().showMessage(std::string(messages::kBlockMissing), Platform::MessageIcon::None);
            break;
    }
    w.Command2.setEnabled(false);
    w.bio.setEnabled(false);
}

// Runs one read with the window busy. Until the read has shown a whole record, Command2 and bio stay
// off, so an apply can never write with positions mixed from two generals.
template <class Read>
void runRead(MainWindow& w, Read&& read) {
    if (w.state.busy) {
        return;
    }
    w.Command2.setEnabled(false);
    w.bio.setEnabled(false);
    ReadResult result;
    {
        const FlagScope busy(w.state.busy);
        result = std::forward<Read>(read)();
    }
    finishRead(w, result);
}

void showApplied(MainWindow& w, ApplyOutcome outcome) {
    switch (outcome) {
        case ApplyOutcome::Written:
            w.platform().showMessage(std::string(messages::kApplied), Platform::MessageIcon::None);
            break;
        case ApplyOutcome::WrittenWithStage:
            w.Command2.setEnabled(false);
            w.bio.setEnabled(false);
            w.clearGeneralFields();
            (w.other.value() == 1 ? w.selecttwo : w.selectone).selectLast();
            w.platform().showMessage(std::string(messages::kAppliedWithStage), Platform::MessageIcon::None);
            break;
        case ApplyOutcome::StageNotFound:
            w.platform().showMessage(std::string(messages::kStageNotFound), Platform::MessageIcon::None);
            w.Command2.setEnabled(false);
            w.bio.setEnabled(false);
            w.selectone.setEnabled(false);
            w.selecttwo.setEnabled(false);
            w.Label1.setCaption("");
            break;
        case ApplyOutcome::FileChanged:
            w.platform().showMessage(kFileChanged, Platform::MessageIcon::Exclamation);
            w.Command2.setEnabled(false);
            break;
    }
}

void onCommand2Click(MainWindow& w) {
    if (w.state.busy) {
        return;
    }
    Gathered gathered = gatherApply(w);
    if (gathered.error) {
        w.platform().showMessage(*gathered.error, Platform::MessageIcon::Exclamation);
        return;
    }
    // A backup that cannot be made fails the apply before its first byte, with the keeper's message.
    gathered.request.beforeFirstWrite = [&w](const SaveFile& save) { w.backups.backUp(save); };
    ApplyResult result;
    {
        const FlagScope busy(w.state.busy);
        try {
            result = tv::applyGeneralRecord(gathered.request, w.scanObserver());
        } catch (const ApplyInterrupted& e) {
            // The writes made before the failure are this program's own: the next apply must not
            // take them for another program's.
            w.state.contentHash = e.contentHash();
            w.platform().showMessage(e.what(), Platform::MessageIcon::Exclamation);
            return;
        } catch (const EngineError& e) {
            w.platform().showMessage(e.what(), Platform::MessageIcon::Exclamation);
            return;
        }
        if (result.outcome != ApplyOutcome::FileChanged) {
            w.state.contentHash = result.contentHash;
            w.state.castleBase = result.castleBase;
        }
        if (result.outcome == ApplyOutcome::WrittenWithStage) {
            w.state.stagePos = result.stagePos;
        }
    }
    showApplied(w, result.outcome);
}

}  // namespace

void wireRecordCommands(MainWindow& w) {
    w.Command2.onClick = [&w] { onCommand2Click(w); };
}

void MainWindow::readGeneralRecord() {
    runRead(*this, [this] {
        const bool otherChecked = other.value() == 1;
        const std::string listText = otherChecked ? selecttwo.text() : selectone.text();
        WindowSink sink(*this, listText);
        if (state.rosterMode) {
            const RosterReadRequest request{Label1.caption(), otherChecked, listText, state.stagePos};
            return readRosterGeneral(request, state.bonusKey, sink, scanObserver());
        }
        ReadRequest request;
        request.path = Label1.caption();
        request.rosterMode = false;
        request.pattern = encodeWindows1252(trimSpaces(Text4.text()));
        request.otherChecked = otherChecked;
        request.listText = listText;
        request.stagePos = state.stagePos;
        return tv::readGeneralRecord(request, sink, scanObserver());
    });
}

void MainWindow::readGeneralByKey(int selector) {
    if (selector < 0 || selector > 3) {
        return;
    }
    runRead(*this, [this, selector] {
        KeyReadRequest request;
        request.path = Label1.caption();
        if (selector == 0) {
            request.key = state.bonusKey;
        } else {
            const auto pair = static_cast<std::size_t>(selector - 1) * 2;
            request.key = {state.captainKeys[pair], state.captainKeys[pair + 1]};
        }
        request.withBiography = selector == 0;
        request.otherChecked = other.value() == 1;
        request.listText = request.otherChecked ? selecttwo.text() : selectone.text();
        request.stagePos = state.stagePos;
        WindowSink sink(*this, request.listText);
        return tv::readGeneralByKey(request, sink, scanObserver());
    });
}

}  // namespace tv::ui
