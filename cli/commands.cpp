// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <array>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/record_json.h"
#include "cli/values.h"
#include "engine/apply_plan.h"
#include "engine/castle.h"
#include "engine/general_writer.h"
#include "engine/message.h"
#include "engine/pattern.h"
#include "engine/roster.h"
#include "engine/roster_edit.h"
#include "engine/savefile.h"
#include "engine/scan.h"
#include "engine/stage.h"
#include "engine/value_text.h"

namespace tv::cli {

namespace {

// Carries out the commands that list generals, show a general, a castle or the stage, and set
// values in a save. Results go to the given stream as text or JSON; failures are thrown as
// UsageError, NotFound or EngineError. For a change, setGeneral checks the options, locates the
// general and any castle, and has planApply build one ApplyRequest; without a general,
// setWithoutGeneral does the same for castle, time and stage. Both end in runSet, which rehearses
// before it writes. This array sets the order in which showGeneral prints the single-valued
// fields.
constexpr std::array<FieldId, 10> kScalarFields{
    FieldId::Men,       FieldId::Horses, FieldId::Muskets, FieldId::ArmyType, FieldId::Leadership,
    FieldId::BirthYear, FieldId::Alive,  FieldId::Fb01,    FieldId::Fb02,     FieldId::Morale,
};

// Refuses, as the window's controls do, a record holding values they cannot show: its positions are
// not trusted for writing.
class ShowableValuesSink final : public RecordSink {
public:
    // setGeneral reads through this sink and showGeneral through a plain RecordSink, so a record
    // with odd values can still be displayed though not changed.
    void field(FieldId id, int value) override { requireShowable(id, value); }
};

// Plain output shows the biography's line breaks as lines and other control bytes as dots.
std::string plainText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\n';
            // A pair \r\n is one line break: "a\r\nb" becomes "a\nb", not two breaks. A lone \r
            // becomes a break as well.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
            // The cast in the condition matters where char is signed: bytes from 0x80 up would be
            // negative, hence below 0x20, and accented letters would turn into dots.
            out += '.';
        } else {
            out += c;
        }
    }
    return out;
}

// Turns the two outcomes that wrote nothing into exceptions; any other outcome passes. runSet
// calls it after the rehearsal and again after the real apply.
void requireApplied(const ApplyResult& result) {
    if (result.outcome == ApplyOutcome::StageNotFound) {
        throw NotFound(english(MessageId::StageNotFound));
    }
    if (result.outcome == ApplyOutcome::FileChanged) {
        throw EngineError(verbatim("the save file changed after it was read; nothing was written"));
    }
}

std::optional<int> optionalNumber(const std::optional<std::string>& text, std::string_view what, int minimum,
                                  int maximum) {
    // An option not given stays nullopt, so it is never confused with a given value.
    if (!text) {
        return std::nullopt;
    }
    return parseWholeNumber(*text, what, minimum, maximum);
}

}  // namespace

// Works from the built-in roster alone and needs no save.
void listGenerals(std::ostream& out, bool json) {
    if (json) {
        Json list = Json::array();
        for (const RosterRow& row : generalRoster()) {
            list.push_back({{"clan", clanName(row.clan)},
                            {"position", row.position},
                            {"number", row.number},
                            {"name", row.name}});
        }
        out << list.dump(2) << '\n';
        return;
    }
    out << std::left << std::setw(10) << "clan" << std::right << std::setw(8) << "position" << std::setw(8)
        << "number"
        << "  name\n";
    for (const RosterRow& row : generalRoster()) {
        // int{} prints the number as digits even if its type is a byte.
        out << std::left << std::setw(10) << clanName(row.clan) << std::right << std::setw(8) << row.position
            << std::setw(8) << int{row.number} << "  " << row.name << '\n';
    }
}

// Gathers the joined byte, biography and captain keys first, then prints them as JSON or text, so
// both forms rest on the same values.
void showGeneral(std::ostream& out, const ShowOptions& options) {
    RecordSink sink;  // shows every value as stored, also those the window cannot
    const WhoRead read = readWho(options.save, options.who, sink);
    const ReadResult& result = read.result;

    std::optional<int> joined;
    if (result.joined) {
        joined = *result.joined;
    } else {
        // The engine looks at this byte only for a general of another clan; the companion always shows it.
        const FilePos pos = result.joinedPos;
        SaveFile file(options.save);
        // Position 0 or one beyond the file's end leaves `joined` empty, which the text output
        // shows as "-", instead of failing the whole command.
        if (pos >= 1 && file.fits(pos, 1)) {
            joined = file.readByte(pos);
        }
    }
    std::optional<std::string> biography;
    // When a captain was read the biography is left out, even if the result holds one.
    if (!read.captainRead && result.biography) {
        biography = decodeWindows1252(*result.biography);
    }
    // Without captain keys in the result, default ones are printed in the text form, so the line
    // keeps its six numbers.
    const CaptainKeys keys = result.captainKeys.value_or(CaptainKeys{});

    if (options.json) {
        const Json record = recordJson(&result, joined, biography);
        out << record.dump(2) << '\n';
        return;
    }

    // A field the record does not hold prints as "-", which keeps it distinct from a stored 0.
    auto text = [](const std::optional<int>& value) {
        return value ? std::to_string(*value) : std::string("-");
    };
    out << "recordPos: " << result.recordPos << '\n'
        << "troopsPos: " << result.troopsPos << '\n'
        << "abilityPos: " << result.abilityPos << '\n'
        << "joined: " << text(joined) << '\n';
    for (const FieldId id : kScalarFields) {
        out << fieldEntry(id).name << ": " << text(result.record[id]) << '\n';
    }
    out << "outlook:";
    for (int row = 0; row < kAbilityRows; ++row) {
        out << ' ' << text(result.record[outlookField(row)]);
    }
    out << "\nrealhold:";
    for (int row = 0; row < kAbilityRows; ++row) {
        out << ' ' << text(result.record[realholdField(row)]);
    }
    out << "\ncaptainCount: " << text(result.record[FieldId::CaptainCount]) << '\n'
        << "captainKeys: " << int{keys[0]} << ' ' << int{keys[1]} << ", " << int{keys[2]} << ' '
        << int{keys[3]} << ", " << int{keys[4]} << ' ' << int{keys[5]} << '\n';
    if (biography) {
        out << "biography: " << plainText(*biography) << '\n';
    }
}

// Runs after the save has been written, so it only warns and does not throw. The text goes to
// stderr, apart from the results on stdout.
void warnUnrecorded(const std::optional<Message>& unrecorded) {
    if (unrecorded) {
        std::cerr << "tavrin-velmor-cli: " << terminalText(english(*unrecorded)) << '\n';
    }
}

namespace {

// The apply's rehearsal, then (unless only rehearsed) the apply itself.
void runSet(std::ostream& out, ApplyRequest request, bool dryRunOnly,
            const BeforeFirstWrite& beforeFirstWrite) {
    // `request` is this function's own copy, so switching dryRun below does not touch the
    // caller's.
    SilentObserver observer;
    // A rehearsal first, so that a stage record that cannot be found leaves the file as it was.
    request.dryRun = true;
    const ApplyResult rehearsal = applyGeneralRecord(request, observer);
    requireApplied(rehearsal);
    if (dryRunOnly) {
        // The bytes come from the rehearsal, so the lines show what would be replaced at each
        // position without anything having been written.
        for (const SaveFile::WriteEntry& write : rehearsal.writes) {
            out << "write " << write.pos << ": " << hexBytes(write.before) << " -> " << hexBytes(write.after)
                << '\n';
        }
        return;
    }

    request.dryRun = false;
    // Attached only once the rehearsal has passed, so the hook is not handed over for a dry run or
    // a request already refused.
    request.beforeFirstWrite = beforeFirstWrite;
    const ApplyResult applied = applyGeneralRecord(request, observer);
    // Checked again, because the file can change between the rehearsal and this second pass.
    requireApplied(applied);
    out << terminalText(applied.outcome == ApplyOutcome::WrittenWithStage
                            ? english(MessageId::AppliedWithStage)
                            : english(MessageId::Applied))
        << '\n';
    warnUnrecorded(applied.unrecorded);
}

// No general named: a castle handed over and the time and stage, through the same plan as with one.
// The castle's new owner, the time and the stage as the edits of an apply; each only when given.
ApplyEdits castleAndStageEdits(std::optional<int> owner, std::optional<int> gameTime,
                               std::optional<int> stageNumber) {
    // An edit left empty means that value is not to be changed. The numbers were range-checked in
    // setGeneral before the casts below narrow them.
    ApplyEdits edits;
    if (owner) {
        edits.castleOwner = static_cast<std::uint8_t>(*owner);
    }
    if (gameTime) {
        edits.gameTime = static_cast<std::int16_t>(*gameTime);
    }
    if (stageNumber) {
        edits.stageNumber = static_cast<std::uint8_t>(*stageNumber);
    }
    return edits;
}

// Reached from setGeneral once the numbers are checked. It refuses options that make no sense
// without a general, then plans the castle, time and stage edits.
void setWithoutGeneral(std::ostream& out, const SetOptions& options, std::optional<int> owner,
                       std::optional<int> gameTime, std::optional<int> stageNumber,
                       const BeforeFirstWrite& beforeFirstWrite) {
    // These options act on a general's record or his captains, and no record is selected here.
    if (!options.assignments.empty() || options.join || !options.who.captains.empty()) {
        throw UsageError("FIELD=VALUE, --join and --captain need --general or --search");
    }
    // setGeneral has already refused a clan without a castle, so past this check the two are
    // either both given or both absent.
    if (options.castle && !owner) {
        throw UsageError("--castle without a general needs --clan");
    }
    if (!owner && !gameTime && !stageNumber) {
        throw UsageError(
            "nothing to set: name a general (--general or --search), or give --castle NAME --clan N, "
            "--time or --stage");
    }
    SilentObserver observer;
    CastlePositions castle;
    // Stays at its defaults when only the time or stage is set, since no castle was looked up.
    ApplyPlaces places;
    if (options.castle) {
        if (!lookUpCastle(options.save, *options.castle, castle, observer)) {
            throw NotFound(english(MessageId::RecordNotFound));
        }
        places.castle = CastleTarget{.name = *options.castle, .ownerPos = castle.castleOwnerPos};
        places.castleBase = castle.castleBase;
        // Passes on the hash of the content in which the castle was found, tying the plan to that
        // state of the file.
        places.contentHash = castle.contentHash;
    }
    runSet(out,
           planApply(options.save, std::nullopt, castleAndStageEdits(owner, gameTime, stageNumber), places),
           options.dryRun, beforeFirstWrite);
}

}  // namespace

// Options are checked first, then the general and castle are located, then one request is built
// for all the edits. A castle that is not found therefore stops the general's values from being
// written too.
void setGeneral(std::ostream& out, const SetOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    // Every value is checked before the file is even read.
    const GeneralRecord values = parseAssignments(options.assignments);
    const auto owner = optionalNumber(options.clan, "--clan", 1, kClanCount);
    const auto gameTime = optionalNumber(options.time, "--time: " + std::string(kGameTimeCaption),
                                         kGameTimeMinimum, kGameTimeMaximum);
    const auto stageNumber = optionalNumber(options.stage, "--stage", 1, kStageCount);
    if (options.castle && options.castle->empty()) {
        throw UsageError("--castle needs a castle name");
    }
    // The reverse is allowed with a general: --castle alone has the castle looked up and its place
    // passed to the plan, but no owner edit is made.
    if (owner && !options.castle) {
        throw UsageError("--clan needs --castle");
    }
    if (!options.who.byGeneral && !options.who.bySearch) {
        setWithoutGeneral(out, options, owner, gameTime, stageNumber, beforeFirstWrite);
        return;
    }

    // Declared before the read because readWho reports the fields to it; a value that cannot be
    // shown stops the command here, before anything is planned.
    ShowableValuesSink sink;
    const WhoRead read = readWho(options.save, options.who, sink);
    SilentObserver observer;

    CastlePositions castle;
    if (options.castle && !lookUpCastle(options.save, *options.castle, castle, observer)) {
        throw NotFound(english(MessageId::RecordNotFound));
    }
    // The second argument is true for a record reached by name or as a captain, and false for one
    // a search found.
    RecordTarget target = recordTarget(read.result, options.who.byGeneral || read.captainRead).value();
    target.otherClan = read.otherClan;
    // The journal names the general whose record is written: the captain read last, the one a search found.
    const RosterRow* row = read.result.rosterRow;
    const std::string stored =
        read.result.storedName ? decodeWindows1252(*read.result.storedName) : std::string();
    // The name given on the command line wins unless a captain was read, since that name would
    // then be the commander's. Next comes the roster's name, and last the name stored in the save.
    target.generalName = options.who.byGeneral && !read.captainRead ? options.who.general
                         : row != nullptr                           ? std::string(row->name)
                                                                    : stored;
    // 0 marks a general without a roster row.
    target.generalNumber = row != nullptr ? row->number : 0;

    ApplyEdits edits = castleAndStageEdits(owner, gameTime, stageNumber);
    edits.values = values;
    edits.joinPlayer = options.join;
    ApplyPlaces places;
    if (options.castle) {
        places.castle = CastleTarget{.name = *options.castle, .ownerPos = castle.castleOwnerPos};
    }
    // Without --castle this is just the default of an untouched CastlePositions.
    places.castleBase = castle.castleBase;
    ApplyRequest request = planApply(options.save, target, edits, places);

    runSet(out, request, options.dryRun, beforeFirstWrite);
}

// An empty name is a usage error and is refused before the save is opened; a name that is not
// found is reported as NotFound.
void showCastle(std::ostream& out, const CastleOptions& options) {
    if (options.name.empty()) {
        throw UsageError("the castle name is empty");
    }
    SilentObserver observer;
    CastlePositions positions;
    // The lookup returns the owner and fills `positions` as it goes, so those are read only after
    // the owner is known to be there.
    const auto owner = lookUpCastle(options.save, options.name, positions, observer);
    if (!owner) {
        throw NotFound(english(MessageId::RecordNotFound));
    }
    if (options.json) {
        Json castle;
        castle["castle"] = options.name;
        castle["owner"] = *owner;
        castle["clan"] = ownerText(*owner);
        castle["ownerPos"] = positions.castleOwnerPos;
        castle["castleBase"] = positions.castleBase;
        out << castle.dump(2) << '\n';
        return;
    }
    out << "castle: " << options.name << '\n'
        << "owner: " << int{*owner} << '\n'
        << "clan: " << ownerText(*owner) << '\n'
        << "ownerPos: " << positions.castleOwnerPos << '\n'
        << "castleBase: " << positions.castleBase << '\n';
}

// Tells two failures apart: castleSection false means no castle base was found, while
// castleSection true with stagePos 0 means the stage record was not. showStage gives each its own
// message.
StageLookup lookUpStage(SaveFile& file, ScanObserver& observer) {
    StageLookup found;
    FilePos castleBase = findCastleBase(file, observer);
    found.castleSection = castleBase != 0;
    if (found.castleSection) {
        // The apply command's anchor search, started at the castle base.
        file.seekTo(castleBase);
        found.stagePos = locateStageRecord(file, castleBase, castleBase, observer);
    }
    return found;
}

void showStage(std::ostream& out, const StageOptions& options) {
    SilentObserver observer;
    // The same open file serves the lookup and the reading of the values below.
    SaveFile file(options.save);
    const StageLookup found = lookUpStage(file, observer);
    if (!found.castleSection) {
        throw NotFound(english(MessageId::RecordNotFound));
    }
    const FilePos stagePos = found.stagePos;
    if (stagePos == 0) {
        throw NotFound(english(MessageId::StageNotFound));
    }
    // Reached only with a position other than 0, as 0 stands for "not found" and is no place to
    // read from.
    const StageValues stage = readStage(file, stagePos);
    if (options.json) {
        Json json;
        json["stagePos"] = stagePos;
        json["time"] = stage.time;
        json["stage"] = stage.number;
        out << json.dump(2) << '\n';
        return;
    }
    out << "stagePos: " << stagePos << '\n'
        << "time: " << stage.time << '\n'
        << "stage: " << int{stage.number} << '\n';
}

}  // namespace tv::cli
