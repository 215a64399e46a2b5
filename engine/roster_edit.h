// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "general_writer.h"
#include "record_layout.h"
#include "roster_reader.h"

namespace tv {

// Editing the whole roster as a table (the companion's export and import, the window's roster
// table): which fields a player may set, and the apply that gives one general the values wanted.

// The fields a player sets from a box or a cell: written by the apply, not the captain count, and
// not bonusJoined, which follows joining.
bool settable(const FieldEntry& field);

// Throws EngineError, as the window's controls refuse it, for a stored value they cannot show: a
// record holding one is not trusted for writing.
void requireShowable(FieldId id, int value);

// Whether the general was read whole, and the window's message for why not (raw, as the engine
// words it).
struct RosterOutcome {
    bool found = false;
    std::optional<Message> error;
};
RosterOutcome rosterOutcome(const RosterRecord& record);

// Why a general cannot be given the values wanted; the message says it without naming him.
class RosterEditRefused : public EngineError {
public:
    enum class Reason {
        NotRead,     // his record is not (wholly) in the save; message: the read's failure
        OutOfRange,  // a new value outside what a player may set
        JoinedNotOne,
        Unshowable,  // his record holds a value the window cannot show
    };
    RosterEditRefused(Reason reason, std::string field, Message what)
        : EngineError(std::move(what)), reason_(reason), field_(std::move(field)) {}
    Reason reason() const { return reason_; }
    const std::string& field() const { return field_; }  // "men", "joined", …

private:
    Reason reason_;
    std::string field_;
};

// The apply that gives the general the wanted values (and joined, which can only become 1) that
// differ from his record, through the apply the window uses; nullopt when he holds them all already.
// The request is planned by planApply on the record's target, named and marked as one of another
// clan; its path is left to the caller.
// firstField names the field a refusal for an unread general mentions. Throws RosterEditRefused.
std::optional<ApplyRequest> planRosterEdit(const RosterRecord& record, const GeneralRecord& values,
                                           std::optional<int> joined, const std::string& firstField);

}  // namespace tv
