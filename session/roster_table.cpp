// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/roster_table.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <span>

#include "engine/file_access.h"
#include "engine/roster_edit.h"
#include "engine/value_text.h"
#include "session/flag_scope.h"

namespace tv::ui {

// Lays out the roster as columns over the generals' records and carries typing, reading and
// applying between the table and the edit session. read() fills the records and the content hash;
// type() checks a whole selection and hands it to the pending edits, which value() shows over the
// stored values; apply() gathers those edits by general and sends them as one batch with that
// hash. Cells name a column by its place in the list built here once, so the order must not change
// while edits are held.
const std::vector<RosterColumn>& rosterColumns() {
    static const std::vector<RosterColumn> columns = [] {
        using K = RosterColumn::Kind;
        std::vector<RosterColumn> all{{K::Clan, TV_TEXT("Window", "clan"), std::nullopt},
                                      {K::Name, TV_TEXT("Window", "name"), std::nullopt}};
        auto add = [&all](FieldId id) { all.push_back({K::Field, std::string(fieldEntry(id).caption), id}); };
        for (const FieldId id : {FieldId::Men, FieldId::Horses, FieldId::Muskets, FieldId::ArmyType,
                                 FieldId::Leadership, FieldId::BirthYear, FieldId::Alive}) {
            add(id);
        }
        all.push_back({K::Joined, std::string(kJoinedCaption), std::nullopt});
        for (int row = 0; row < kAbilityRows; ++row) {
            add(outlookField(row));
        }
        for (int row = 0; row < kAbilityRows; ++row) {
            add(realholdField(row));
        }
        for (const FieldId id : {FieldId::Fb01, FieldId::Fb02, FieldId::Morale}) {
            add(id);
        }
        return all;
    }();
    return columns;
}

namespace {

const RosterColumn& columnAt(int column) {
    // A negative column becomes a huge index in the cast, so at() throws std::out_of_range for it
    // just as for one past the end.
    return rosterColumns().at(static_cast<std::size_t>(column));
}

// The range a player may type into the column's cells.
std::pair<int, int> rangeOf(const RosterColumn& column) {
    if (column.field) {
        const FieldEntry& field = fieldEntry(*column.field);
        return {field.minimum, field.maximum};
    }
    return {1, 1};  // joined: a general can only join the Tavrin clan
}

Message rangeMessage(const RosterColumn& column) {
    return column.field ? fieldValueMessage(fieldEntry(*column.field)) : Message(MessageId::JoinedOnlyOne);
}

// The names the main window shows a field's values by ("4-musket", "Live"); none for a number field.
std::span<const std::string_view> choicesOf(const RosterColumn& column) {
    return column.field ? fieldEntry(*column.field).choices : std::span<const std::string_view>();
}

// The value a typed name stands for, in any letter case.
std::optional<int> choiceNamed(const RosterColumn& column, std::string_view typed) {
    const auto lower = [](std::string_view text) {
        std::string folded(text);
        // std::tolower is defined only for unsigned char values and EOF; a plain char above 127
        // could arrive negative, hence the lambda's parameter type.
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return folded;
    };
    const std::span<const std::string_view> choices = choicesOf(column);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (lower(choices[i]) == lower(typed)) {
            // A name's place in the list is its value, which is what rosterValueText() turns back
            // into the name.
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

Message RosterColumn::heading() const {
    return {MessageId::Verbatim, {field ? fieldCaption(fieldEntry(*field).name) : word(title)}};
}

std::string rosterValueText(int column, int value) {
    const std::span<const std::string_view> choices = choicesOf(columnAt(column));
    // A number field has no names, so its values fall through to digits, as does a stored value
    // past the last name.
    if (value >= 0 && value < static_cast<int>(choices.size())) {
        return std::string(choices[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

void RosterTable::read(ScanObserver& observer) {
    // Read into a local first: when readRoster() throws, the records, the hash and the edits are
    // still those of the reading before.
    RosterReading reading = session_.readRoster(observer);
    // Has to be compared before path_ is overwritten. With the same path the edits survive and are
    // checked against the new records below.
    if (session_.path() != path_) {
        dropEdits();  // typed for the save read before
    }
    path_ = session_.path();
    // The new records must be in place before readAgain(), whose callback looks up the stored
    // values in them.
    records_ = std::move(reading.generals);
    contentHash_ = reading.contentHash;
    stale_ = false;
    // An edit typed over a value another program has changed since is kept, and marked.
    edits_.readAgain([this](const Cell& cell) { return stored(cell.first, cell.second); });
    changed();
}

RosterTable::ReadReport RosterTable::readOpenSave(ScanObserver& observer) {
    if (session_.path().empty()) {
        return {.result = ReadReport::Result::NotNow, .message = Message(MessageId::TableNoSaveOpen)};
    }
    if (session_.busy()) {
        return {.result = ReadReport::Result::NotNow, .message = Message(MessageId::TableBusy)};
    }
    try {
        read(observer);
    } catch (const EngineError& e) {
        // Caught ahead of std::exception so that the engine's own Message is passed on rather than
        // the plain text of what().
        return {.result = ReadReport::Result::Refused, .message = e.message()};
    } catch (const std::exception& e) {
        return {.result = ReadReport::Result::Refused, .message = verbatim(e.what())};
    }
    return {.result = ReadReport::Result::Read, .message = summary()};
}

bool RosterTable::showsOldSave() const {
    return isRead() && path_ != session_.path();
}

Message RosterTable::title(std::string_view program) const {
    return path_.empty() ? Message(MessageId::RosterTitleUnread, {program})
                         : Message(MessageId::RosterTitle, {program, files::fileName(path_)});
}

Message RosterTable::summary() const {
    if (showsOldSave()) {
        return {MessageId::TableStillShowsOther, {files::fileName(path_)}};
    }
    if (!isRead()) {
        return {};
    }
    const int found = foundCount();
    return found == rowCount() ? Message(MessageId::TableAllRead, {found})
                               : Message(MessageId::TableSomeFound, {found, rowCount()});
}

int RosterTable::foundCount() const {
    int count = 0;
    for (int row = 0; row < rowCount(); ++row) {
        count += found(row) ? 1 : 0;
    }
    return count;
}

void RosterTable::openSaveChangedOnDisk() {
    // A change to the open save says nothing about a table still showing another one. Once set,
    // stale_ makes applyEdits() refuse until read() clears it.
    if (isRead() && !showsOldSave()) {
        stale_ = true;
        changed();
    }
}

void RosterTable::readAfterOwnWrite(ScanObserver& observer) {
    // While applying_ is set, apply() is still using the edits and will bring the records up to
    // date itself; a reading started here would replace them under it.
    if (!isRead() || showsOldSave() || applying_) {
        return;
    }
    // The write is done whatever this read meets; a table that cannot follow it applies nothing.
    try {
        read(observer);
    } catch (const std::exception&) {
        stale_ = true;
        changed();
    }
}

bool RosterTable::found(int row) const {
    return rosterOutcome(records_.at(static_cast<std::size_t>(row))).found;
}

std::optional<Message> RosterTable::missingReason(int row) const {
    return rosterOutcome(records_.at(static_cast<std::size_t>(row))).error;
}

std::optional<int> RosterTable::stored(int row, int column) const {
    const RosterRecord& record = records_.at(static_cast<std::size_t>(row));
    const RosterColumn& c = columnAt(column);
    // A general not found has no stored value in any column, so an edit left on one by an earlier
    // reading is marked as a conflict.
    if (!found(row)) {
        return std::nullopt;
    }
    if (c.kind == RosterColumn::Kind::Joined) {
        return record.joinedByte ? std::optional<int>(*record.joinedByte) : std::nullopt;
    }
    return c.field ? record.result.record[*c.field] : std::nullopt;
}

std::optional<int> RosterTable::value(int row, int column) const {
    if (const std::optional<int> edit = edits_.value({row, column})) {
        return edit;
    }
    return stored(row, column);
}

std::string RosterTable::text(int row, int column) const {
    const RosterColumn& c = columnAt(column);
    if (c.kind == RosterColumn::Kind::Clan) {
        return std::string(clanName(general(row).clan));
    }
    if (c.kind == RosterColumn::Kind::Name) {
        return std::string(general(row).name);
    }
    const std::optional<int> shown = value(row, column);
    // What counts is whether checked() has a value, not which one: an unchecked box leaves the
    // text empty too. A joined byte of 5 has no check state and is shown as "5".
    return !shown || checked(row, column) ? std::string() : rosterValueText(column, *shown);
}

std::optional<bool> RosterTable::checked(int row, int column) const {
    if (columnAt(column).kind != RosterColumn::Kind::Joined) {
        return std::nullopt;
    }
    const std::optional<int> shown = value(row, column);
    if (shown == 0 || shown == 1) {
        return shown == 1;
    }
    return std::nullopt;
}

// type() asks this for each row, and one refusal stops the whole selection. The joined case looks
// at the stored byte and not at an edit over it, so a join typed but not yet applied can still be
// taken back.
bool RosterTable::editable(int row, int column) const {
    const RosterColumn& c = columnAt(column);
    if (showsOldSave() || !found(row) || c.kind == RosterColumn::Kind::Clan ||
        c.kind == RosterColumn::Kind::Name) {
        return false;
    }
    // The joined byte is read only for the other clans' generals, and once joined stays so.
    return c.kind != RosterColumn::Kind::Joined || stored(row, column) == 0;
}

// Each row is checked and collected in planned before edits_ is touched. A refusal on the last row
// therefore leaves all cells as they were, and a selection that passes becomes a single step.
void RosterTable::type(const std::vector<int>& rows, int column, const std::string& text) {
    if (showsOldSave()) {
        throw CellRefused(MessageId::TableOtherSaveOpen);
    }
    const RosterColumn& c = columnAt(column);
    // A leading sign makes the typing relative: over 50, "+10" gives 60 and "-5" gives 45. A
    // leading "=" is cut off and turns this off, so what follows it is taken as the value itself.
    const bool relative = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string number = !text.empty() && text.front() == '=' ? text.substr(1) : text;
    // The sign of a relative typing is cut off here and put back when wanted is worked out. The
    // lower limit leaves out -2147483648, whose negation would not fit an int.
    std::optional<int> typed =
        parseWholeNumber(relative ? number.substr(1) : number, -2147483647, 2147483647);
    if (!typed && !relative) {
        typed = choiceNamed(c, number);
    }
    if (!typed) {
        throw CellRefused(MessageId::CellNotANumber, {text, rangeMessage(c)});
    }
    const auto [minimum, maximum] = rangeOf(c);
    std::map<Cell, PendingEdits::Typed> planned;
    for (const int row : rows) {
        const std::string who(general(row).name);
        if (!editable(row, column)) {
            if (found(row)) {
                throw CellRefused(MessageId::CellNotEditable, {who, c.heading()});
            }
            throw CellRefused(
                MessageId::CellNotEditableBecause,
                {who, c.heading(), missingReason(row).value_or(Message(MessageId::GeneralNotInSave))});
        }
        // Summed as long long, since 50 + 2147483647 overflows an int and the range check needs
        // the true sum. The base is the value shown, edits included: stored 50, "+10" typed twice
        // gives 70.
        const long long wanted = relative ? static_cast<long long>(value(row, column).value_or(0)) +
                                                (number.front() == '-' ? -*typed : *typed)
                                          : *typed;
        // The stored value may be typed back even when it lies outside the range. The joined
        // column takes only 1, yet 0 typed over a stored 0 passes here, and PendingEdits then
        // drops the edit.
        const bool storedBack = wanted == stored(row, column);
        if (!storedBack && (wanted < minimum || wanted > maximum)) {
            throw CellRefused(MessageId::CellOutOfRange, {who, rangeMessage(c), wanted});
        }
        // The cast loses nothing, as wanted is within the column's range or equal to a stored int.
        // A row listed twice gives the same number for the same key, because value() does not
        // change before edits_.type().
        planned[{row, column}] = {.value = static_cast<int>(wanted), .stored = stored(row, column)};
    }
    edits_.type(planned);
    changed();
}

Message RosterTable::undoTyping() {
    if (!edits_.undo()) {
        return Message(MessageId::TableNothingToUndo);
    }
    changed();
    // An empty message tells the caller that a step was taken back; redoTyping() answers the same
    // way.
    return {};
}

Message RosterTable::redoTyping() {
    if (!edits_.redo()) {
        return Message(MessageId::TableNothingToRedo);
    }
    changed();
    return {};
}

void RosterTable::discardEdits() {
    dropEdits();
    changed();
}

// Gives no notice, unlike discardEdits(): read() calls this halfway through its update and reports
// the change once, at its end.
void RosterTable::dropEdits() {
    edits_.clear();
}

void RosterTable::changed() {
    if (onChanged) {
        onChanged();
    }
}

std::vector<RosterTable::Change> RosterTable::changes() const {
    std::vector<Change> all;
    all.reserve(edits_.size());
    for (const auto& [cell, wanted] : edits_) {
        // An edit whose general the latest reading did not find has no stored value and is listed
        // with 0 as the old one.
        all.push_back({cell.first, cell.second, stored(cell.first, cell.second).value_or(0), wanted});
    }
    return all;
}

Message RosterTable::describe(const Change& change) const {
    return {MessageId::ReviewLine,
            {std::string(general(change.row).name), columnAt(change.column).heading(), change.oldValue,
             change.newValue}};
}

// Groups the edited cells by general, has planRosterEdit() turn each group into a request and
// sends the requests together. A CellRefused leaves before the batch is sent, so one refused field
// keeps the other generals from being written too.
ApplyOutcome RosterTable::apply(const std::function<void(const SaveFile&)>& beforeFirstWrite,
                                ScanObserver& observer) {
    std::map<int, std::pair<GeneralRecord, std::optional<int>>> wanted;  // by row: values, joined
    for (const auto& [cell, value] : edits_) {
        const RosterColumn& c = columnAt(cell.second);
        // The first cell of a row creates an empty pair; later cells of that row fill the same
        // one, so a general gets one request however many columns were typed.
        auto& [values, joined] = wanted[cell.first];
        if (c.field) {
            values[*c.field] = value;
        } else {
            // Only the joined column gets here without a field, since editable() turns down clan
            // and name.
            joined = value;
        }
    }
    ApplyBatch batch;
    // The hash of the content the records stand for, from the last reading or from the last apply
    // that wrote.
    batch.expectedHash = contentHash_;
    batch.beforeFirstWrite = beforeFirstWrite;
    for (const auto& [row, values] : wanted) {
        const RosterRecord& record = records_.at(static_cast<std::size_t>(row));
        try {
            if (auto request = planRosterEdit(record, values.first, values.second, "")) {
                batch.generals.push_back(std::move(*request));
            }
        } catch (const RosterEditRefused& e) {
            throw CellRefused(MessageId::TableFieldRefused,
                              {std::string(general(row).name), fields({e.field()}), e.message()});
        }
    }
    // With nothing to write the session is not called and beforeFirstWrite does not run, so the
    // result is Written without a backup having been made.
    if (batch.generals.empty()) {
        discardEdits();
        return ApplyOutcome::Written;
    }
    const FlagScope applying(applying_);  // its own write, which it needs not read back
    const BatchResult result = session_.applyBatch(std::move(batch), observer);
    // Returns with the edits and records untouched, so the typing is still there after the table
    // is read again.
    if (result.outcome == ApplyOutcome::FileChanged) {
        return result.outcome;
    }
    // The save now holds exactly the values typed: no second reading of the whole file.
    for (const auto& [cell, value] : edits_) {
        RosterRecord& record = records_.at(static_cast<std::size_t>(cell.first));
        if (const std::optional<FieldId> field = columnAt(cell.second).field) {
            record.result.record[*field] = value;
        } else {
            // Fits the byte, as the range lets only 1 be typed over a stored 0.
            record.joinedByte = static_cast<std::uint8_t>(value);
        }
    }
    // The next apply is measured against the content just written, which lets edits be applied
    // again with no reading in between.
    contentHash_ = result.contentHash;
    // Must follow the loop above, which still walks the edits; the cells then show the same
    // numbers as before, now as stored values.
    discardEdits();
    return result.outcome;
}

RosterTable::ApplyReport RosterTable::applyEdits(BackupKeeper& backups, ScanObserver& observer) {
    ApplyReport report;
    if (session_.busy()) {
        report.result = ApplyReport::Result::Busy;
        return report;
    }
    if (!isRead() || showsOldSave()) {
        report.refusal = Message(MessageId::TableOtherSaveOpen);
        return report;
    }
    if (stale_) {
        report.refusal = Message(MessageId::TableSaveChangedOnDisk);
        return report;
    }
    // Counted now, because apply() empties the edits when it succeeds.
    const std::size_t values = edits_.size();
    try {
        // The backup goes into the report as soon as it is made, so a write that fails after it
        // still returns a report that names it.
        const auto backUp = [&backups, &report](const SaveFile& save) {
            report.backup = backups.backUp(save);
        };
        if (apply(backUp, observer) == ApplyOutcome::FileChanged) {
            // Blocks further attempts with the old hash until read() has taken in the new content.
            stale_ = true;
            changed();
            report.refusal = Message(MessageId::TableChangedSinceRead);
            return report;
        }
    } catch (const EngineError& e) {
        report.refusal = e.message();
        return report;
    } catch (const std::exception& e) {
        report.refusal = verbatim(e.what());
        return report;
    }
    report.result = ApplyReport::Result::Written;
    report.values = values;
    return report;
}

}  // namespace tv::ui
