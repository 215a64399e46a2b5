// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster_edit.h"

#include "apply_plan.h"
#include "value_text.h"

namespace tv {

bool settable(const FieldEntry& field) {
    return field.write.has_value() && field.id != FieldId::BonusJoined;
}

// Two fields are tested and any other id passes. Alive must be 0 or 1, so a stored 2 throws; army
// type 5 passes, while 6 throws with the number in the message.
void requireShowable(FieldId id, int value) {
    if (id == FieldId::Alive && value != 0 && value != 1) {
        throw EngineError(Message(MessageId::LocatingException));
    }
    if (id == FieldId::ArmyType && value > 5) {
        throw EngineError(Message(MessageId::StoredArmyTypeUnknown, {value}));
    }
}

RosterOutcome rosterOutcome(const RosterRecord& record) {
    // The failure goes first: when a read throws, its result is never assigned in readWholeRoster,
    // so the outcome there is not the read's verdict.
    if (record.failure) {
        return {false, record.failure};
    }
    switch (record.result.outcome) {
        case ReadOutcome::Found:
            return {true, std::nullopt};
        case ReadOutcome::CastleReached:
            return {false, Message(MessageId::RecordNotFound)};
        case ReadOutcome::TroopsMissing:
        case ReadOutcome::AbilitiesMissing:
            return {false, Message(MessageId::BlockMissing)};
    }
    return {false, Message(MessageId::RecordNotFound)};
}

std::optional<ApplyRequest> planRosterEdit(const RosterRecord& record, const GeneralRecord& values,
                                           std::optional<int> joined, const std::string& firstField) {
    using Reason = RosterEditRefused::Reason;
    const RosterOutcome outcome = rosterOutcome(record);
    if (!outcome.found) {
        throw RosterEditRefused(
            Reason::NotRead, firstField,
            Message(MessageId::TableGeneralUnreadable, {outcome.error.value_or(Message())}));
    }
    ApplyEdits edits;
    bool changes = false;
    for (const FieldEntry& entry : fieldTable()) {
        const std::optional<int>& value = values[entry.id];
        // An empty wanted value leaves the field alone. One equal to the stored value is skipped
        // before the range check, so restating an out-of-range stored value is not refused.
        if (value && value != record.result.record[entry.id]) {
            if (!settable(entry) || *value < entry.minimum || *value > entry.maximum) {
                throw RosterEditRefused(Reason::OutOfRange, std::string(entry.name),
                                        Message(MessageId::ValueGot, {fieldValueMessage(entry), *value}));
            }
            edits.values[entry.id] = value;
            changes = true;
        }
    }
    // Wanting 0 where 0 is stored is no change, but 0 against a stored 1 is refused. If no joined
    // byte was read, a wanted 1 still counts as a change.
    if (joined && joined != record.joinedByte) {
        if (*joined != 1) {
            throw RosterEditRefused(Reason::JoinedNotOne, "joined",
                                    Message(MessageId::JoinedOnlyOneNot, {*joined}));
        }
        edits.joinPlayer = true;
        changes = true;
    }
    // Returning before the showable check means a general with nothing to change gives nullopt
    // even when his record holds an unshowable value.
    if (!changes) {
        return std::nullopt;
    }
    // No write into a record the window refuses to show.
    for (const FieldId id : {FieldId::Alive, FieldId::ArmyType}) {
        try {
            // A missing value is tested as 0, which passes both checks.
            requireShowable(id, record.result.record[id].value_or(0));
        } catch (const EngineError& e) {
            throw RosterEditRefused(Reason::Unshowable, std::string(fieldEntry(id).name), e.message());
        }
    }
    RecordTarget target = recordTarget(record.result, true).value();
    // The same split lookUpGeneralSignature makes: Tavrin rows go with false, the other clans'
    // rows with true.
    target.otherClan = record.row->clan != Clan::Tavrin;
    target.generalName = record.row->name;
    target.generalNumber = record.row->number;
    return planApply({}, target, edits, {});
}

}  // namespace tv
