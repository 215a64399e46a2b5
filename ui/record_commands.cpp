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

// Carries a general between the save and the main window's controls. A read goes through runRead,
// which turns the apply and biography buttons off, lets the session push values into a WindowSink,
// and has finishRead turn the buttons on only for a whole record. An apply starts at Command2:
// gatherEdits turns the controls into edits, the session writes them, and showApplied sets the
// window for the outcome. Both directions pair fields with the same boxes, so a change to one
// mapping must be made in the other.
const std::string kFileChanged =
    "The save file has changed since this general was read (the game or another tool may have saved it). "
    "Nothing was written. Please choose the general again.";

// Puts each value into its control the moment the read finds it, so a value a control refuses stops
// the read there with everything before it shown.
class WindowSink final : public RecordSink {
public:
    WindowSink(MainWindow& window, std::string listText) : w_(window), listText_(std::move(listText)) {}

    void joinedByte(std::uint8_t value) override {
        if (value == 1) {
            w_.join.setEnabled(false);
        } else {
            w_.join.setEnabled(true);
            // Clears a tick left from an earlier general, which gatherEdits would otherwise pass
            // on as a join for this one.
            w_.join.setValue(0);
        }
    }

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
                if (value != 0 && value != 1) {
                    // Only bytes 0 and 1 have an option button. The exception ends the read before
                    // finishRead, so Command2 stays off for a record shown in part.
                    throw UnshowableAliveByte(value);
                }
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
                // The ability boxes are found by distance from the first id of each group:
                // Outlook0 + 3 gives outlook 3 and goes to ability1(3). Realhold is tested first,
                // which relies on the realhold ids coming after the outlook ids; such an id also
                // has an outlook distance of 0 or more.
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
        // The list entry's text makes the first line, and the stored bytes are decoded from
        // Windows-1252 below it.
        w_.biotext.setText(listText_ + "\r\n" + decodeWindows1252(bytes));
    }

    void stage(const StageValues& values) override { w_.showStage(values.time, values.number); }

private:
    MainWindow& w_;
    std::string listText_;
};

// The caption a user knows each box by, for the message about a value that cannot be stored.
std::string boxCaption(FieldId id) {
    // Indexed by ability row, in the order of the ability1 and ability2 boxes.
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
    // The upper bound keeps ids past the eight rows from indexing outside kRows. Realhold0 + 3
    // gives "realhold bow".
    if (realhold >= 0 && realhold < 8) {
        return "realhold " + std::string(kRows[realhold]);
    }
    if (outlook >= 0 && outlook < 8) {
        return "outlook " + std::string(kRows[outlook]);
    }
    // Ids without a caption of their own fall back to the name in the field table.
    return std::string(fieldSpec(id).name);
}

// The boxes that hold a general's writable values, in the order of the writes.
struct Box {
    FieldId id;
    // Points into the window's own controls, so a list of these is good only while the window
    // exists.
    const TextBox* box;
};

std::vector<Box> valueBoxes(MainWindow& w) {
    // gatherEdits checks the boxes in this order, so it also decides which bad value is reported
    // first when there are several.
    std::vector<Box> boxes{
        {FieldId::Men, &w.Text2(0)},       {FieldId::Horses, &w.Text2(1)},
        {FieldId::Muskets, &w.Text2(2)},   {FieldId::Leadership, &w.Text1(1)},
        {FieldId::BirthYear, &w.Text1(2)}, {FieldId::Fb01, &w.ability3(0)},
        {FieldId::Fb02, &w.ability3(1)},   {FieldId::Morale, &w.morale},
    };
    for (int i = 0; i < 8; ++i) {
        // Counts up from the first id, so the eight outlook ids must be consecutive and in the
        // order of the boxes; the realhold loop below needs the same.
        boxes.push_back({static_cast<FieldId>(static_cast<int>(FieldId::Outlook0) + i), &w.ability1(i)});
    }
    for (int i = 0; i < 8; ++i) {
        boxes.push_back({static_cast<FieldId>(static_cast<int>(FieldId::Realhold0) + i), &w.ability2(i)});
    }
    return boxes;
}

// The edits the boxes ask for. Throws EngineError naming the first box whose text cannot be stored.
ApplyEdits gatherEdits(MainWindow& w) {
    ApplyEdits edits;
    for (const Box& box : valueBoxes(w)) {
        const std::string& text = box.box->text();
        if (text.empty()) {
            // An empty box asks for no change: its field is left out of the edits instead of being
            // sent as 0.
            continue;
        }
        // The width is taken without a check, so each id in valueBoxes must have a write width in
        // the field table.
        const Width width = *fieldSpec(box.id).write;
        const std::optional<int> value = parseWholeNumber(text, width);
        if (!value) {
            throw EngineError(wholeNumberMessage(boxCaption(box.id), width));
        }
        edits.values[box.id] = *value;
    }
    // The army type is the leading digit of the chosen entry ("2-bow" -> 2).
    const std::string armyType = w.Combo2.text();
    // Text that does not begin with a digit, the empty one included, leaves the army type out of
    // the edits.
    if (!armyType.empty() && armyType[0] >= '0' && armyType[0] <= '9') {
        edits.values[FieldId::ArmyType] = armyType[0] - '0';
    }
    // Time and stage are each optional: an empty control leaves its edit unset, while text that
    // does not fit the width stops the whole apply.
    if (!w.Text3.text().empty()) {
        const std::optional<int> time = parseWholeNumber(w.Text3.text(), Width::Word);
        if (!time) {
            throw EngineError(wholeNumberMessage("game time", Width::Word));
        }
        edits.gameTime = static_cast<std::int16_t>(*time);
    }
    if (!w.Combo1.text().empty()) {
        const std::optional<int> number = parseWholeNumber(w.Combo1.text(), Width::Byte);
        if (!number) {
            throw EngineError(wholeNumberMessage("campaign stage", Width::Byte));
        }
        edits.stageNumber = static_cast<std::uint8_t>(*number);
    }
    // Without a castle chosen there is nothing the owner could belong to, so the clan text is not
    // even looked at.
    if (!w.castle.text().empty()) {
        edits.castleOwner = ownerFromClanText(w.clan.text());
    }
    edits.joinChecked = w.join.value() == 1;
    edits.otherChecked = w.other.value() == 1;
    // Button 0 is the one the sink selects for an alive byte of 0.
    edits.deadSelected = w.Option1(0).value();
    return edits;
}

// The outcome decides what the user may do next: only a whole record can be applied.
void finishRead(MainWindow& w, const ReadResult& result) {
    switch (result.outcome) {
        case ReadOutcome::Found:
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
    // Reached by the outcomes that break out of the switch; Found has returned above with both
    // buttons on.
    w.Command2.setEnabled(false);
    w.bio.setEnabled(false);
}

// Until a read has shown a whole record, Command2 and bio stay off.
template <class Read>
void runRead(MainWindow& w, Read&& read) {
    // Done before the read because the read can throw. finishRead would then not run, and the
    // buttons of the general shown before would still be on over half-replaced values.
    w.Command2.setEnabled(false);
    w.bio.setEnabled(false);
    finishRead(w, std::forward<Read>(read)());
}

// The list the record's name comes from: the one `other` shows.
std::string listText(const MainWindow& w) {
    // A copy is returned, so the name stays the same through a read even if the list's text
    // changes meanwhile.
    return w.other.value() == 1 ? w.selecttwo.text() : w.selectone.text();
}

void showApplied(MainWindow& w, ApplyOutcome outcome) {
    switch (outcome) {
        case ApplyOutcome::Written:
            w.platform().showMessage(std::string(messages::kApplied), Platform::MessageIcon::None);
            break;
        case ApplyOutcome::WrittenWithStage:
            w.Command2.setEnabled(false);
            w.bio.setEnabled(false);
            // Once a stage is written the general is no longer kept on show: his fields are
            // cleared and the list he came from goes to its last entry before the message appears.
            w.clearGeneralFields();
            (w.other.value() == 1 ? w.selecttwo : w.selectone).selectLast();
            w.platform().showMessage(std::string(messages::kAppliedWithStage), Platform::MessageIcon::None);
            break;
        case ApplyOutcome::StageNotFound:
            // The message comes first. Both buttons and both lists are turned off before openSave
            // is called, so whatever that call sets has the last word.
            w.platform().showMessage(std::string(messages::kStageNotFound), Platform::MessageIcon::None);
            w.Command2.setEnabled(false);
            w.bio.setEnabled(false);
            w.selectone.setEnabled(false);
            w.selecttwo.setEnabled(false);
            w.openSave("");
            break;
        case ApplyOutcome::FileChanged:
            w.platform().showMessage(kFileChanged, Platform::MessageIcon::Exclamation);
            // Another apply needs a new whole read, which turns the button on again. The fields
            // are left alone, so the user can still see what was typed.
            w.Command2.setEnabled(false);
            break;
    }
}

void onCommand2Click(MainWindow& w) {
    // Runs before the session is asked for anything: a value that cannot be stored throws here,
    // with no backup made and no byte written.
    const ApplyEdits edits = gatherEdits(w);
    // A backup that cannot be made fails the apply before its first byte, with the keeper's message.
    const auto backUp = [&w](const SaveFile& save) { w.backups.backUp(save); };
    ApplyResult result;
    try {
        result = w.session.apply(edits, backUp, w.scanObserver());
    } catch (const CastleGone&) {
        w.castle.selectLast();  // the castle shown is no longer in the save
        // Thrown on after the castle list is reset, so showApplied is skipped and the error
        // reaches runCommand.
        throw;
    }
    showApplied(w, result.outcome);
}

}  // namespace

void wireRecordCommands(MainWindow& w) {
    // The handler keeps a reference to the window, so the window must stay in place as long as its
    // button can be clicked.
    w.Command2.onClick = [&w] { w.runCommand([&w] { onCommand2Click(w); }); };
}

void MainWindow::readListedGeneral() {
    runRead(*this, [this] {
        // One name serves both the session's lookup and the biography's first line, so the two
        // cannot differ.
        const std::string name = listText(*this);
        WindowSink sink(*this, name);
        return session.readFromList(other.value() == 1, name, sink, scanObserver());
    });
}

void MainWindow::readSearchedGeneral() {
    runRead(*this, [this] {
        const std::string name = listText(*this);
        WindowSink sink(*this, name);
        // The search text loses its outer spaces and becomes Windows-1252 bytes. The biography is
        // still headed by the list's text, not by the name searched for.
        return session.readBySearch(other.value() == 1, name, encodeWindows1252(trimSpaces(Text4.text())),
                                    sink, scanObserver());
    });
}

void MainWindow::readCaptain(int captain) {
    runRead(*this, [this, captain] {
        // The list still names the general, so a captain's biography, if the read delivers one,
        // stands under the general's name.
        const std::string name = listText(*this);
        WindowSink sink(*this, name);
        return session.readCaptain(captain, other.value() == 1, name, sink, scanObserver());
    });
}

}  // namespace tv::ui
