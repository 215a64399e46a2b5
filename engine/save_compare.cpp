// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_compare.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "castle.h"
#include "file_access.h"
#include "record_layout.h"
#include "roster_edit.h"
#include "scan.h"
#include "stage.h"
#include "value_text.h"

namespace tv {

namespace {

using Kind = SaveDifference::Kind;
using Bytes = SaveDifference::Bytes;

int widthBytes(Width width) {
    return width == Width::Byte ? 1 : 2;
}

// An empty value becomes a default-constructed ComparedValue, so a value missing on one side still
// compares and reports as different from a number.
ComparedValue valueOf(const std::optional<int>& value) {
    return value ? ComparedValue(*value) : ComparedValue();
}

// A general's value with the bytes it is read from, where an apply may write it.
struct GeneralValue {
    std::string field;
    std::optional<int> value;
    // Counted from 1 like the other file positions, which leaves 0 free to mean none.
    FilePos pos = 0;  // 0 for a value no apply writes
    int size = 0;
};

// Values come out in the order of comparedGeneralFields for any record, so two results can be
// compared index by index. The joined byte has its own branch because it is kept beside the
// record's fields, not among them.
std::vector<GeneralValue> generalValues(const RosterRecord& record) {
    std::vector<GeneralValue> values;
    const ReadResult& r = record.result;
    for (const std::string& name : comparedGeneralFields()) {
        if (name == "joined") {
            values.push_back({name, record.joinedByte ? std::optional<int>(*record.joinedByte) : std::nullopt,
                              r.joinedPos, 1});
        } else {
            const FieldEntry& field = *findField(name);
            // A field without a write entry gets position 0. Its difference is still reported, but
            // it carries no bytes for a restore to copy.
            const FilePos pos = field.write ? fieldPosition(field, r.troopsPos, r.abilityPos) : 0;
            values.push_back({name, r.record[field.id], pos, widthBytes(*field.read)});
        }
    }
    return values;
}

// Pairs the generals by index, which holds because readWholeRoster adds one record per roster row
// in roster order, whether or not the read succeeded. Differences of one general are therefore
// contiguous in the output, and refusedRestore relies on that when it groups them.
void compareGenerals(const RosterReading& save, const RosterReading& other,
                     std::vector<SaveDifference>& out) {
    for (std::size_t i = 0; i < save.generals.size(); ++i) {
        const RosterRecord& a = save.generals[i];
        const RosterRecord& b = other.generals[i];
        auto add = [&](std::string field, ComparedValue inSave, ComparedValue inOther,
                       std::optional<Bytes> bytes = {}) {
            out.push_back({Kind::General, a.row, std::string(a.row->name), std::move(field),
                           std::move(inSave), std::move(inOther), std::nullopt, bytes});
        };
        const RosterOutcome inSave = rosterOutcome(a);
        const RosterOutcome inOther = rosterOutcome(b);
        // A general read in one save only is one difference, not one per value.
        if (inSave.found != inOther.found) {
            // Without bytes, this difference ends up in planRestore's notRestored list instead of
            // being written.
            add("found", inSave.found, inOther.found);
        } else if (!inSave.found) {
            const std::string errorA = inSave.error ? english(*inSave.error) : "";
            const std::string errorB = inOther.error ? english(*inOther.error) : "";
            // Two unreadable generals are compared by the text of their messages. The same failure
            // in both saves is no difference; a missing record against a missing block is one.
            if (errorA != errorB) {
                add("error", errorA, errorB);
            }
        } else {
            const auto valuesA = generalValues(a);
            const auto valuesB = generalValues(b);
            for (std::size_t v = 0; v < valuesA.size(); ++v) {
                const GeneralValue& va = valuesA[v];
                const GeneralValue& vb = valuesB[v];
                if (va.value != vb.value) {
                    std::optional<Bytes> bytes;
                    // Bytes are attached when both sides have a position and a value. Code that
                    // later finds bytes on a general's difference can then take both compared
                    // values as int.
                    if (va.pos != 0 && vb.pos != 0 && va.value && vb.value) {
                        bytes = Bytes{va.pos, vb.pos, va.size};
                    }
                    add(va.field, valueOf(va.value), valueOf(vb.value), bytes);
                }
            }
        }
    }
}

// Each castle of the list as the `castle` command looks it up, with where its owner byte lies;
// nullopt where it finds none.
std::vector<std::optional<std::pair<std::uint8_t, FilePos>>> castleOwners(SaveFile& file) {
    SilentObserver observer;
    CastlePositions positions;
    std::vector<std::optional<std::pair<std::uint8_t, FilePos>>> owners;
    for (const std::string_view name : castleNames()) {
        const std::optional<std::uint8_t> owner = lookUpCastle(file, name, positions, observer);
        // The same positions object goes into each lookup, so the owner position is copied out
        // right after its own call, before the next castle's lookup can change it.
        owners.push_back(owner ? std::optional(std::pair{*owner, positions.castleOwnerPos}) : std::nullopt);
    }
    return owners;
}

void compareCastles(SaveFile& save, SaveFile& other, std::vector<SaveDifference>& out) {
    const auto ownersA = castleOwners(save);
    const auto ownersB = castleOwners(other);
    const auto names = castleNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& a = ownersA[i];
        const auto& b = ownersB[i];
        // A castle found in one save and not the other is reported without bytes. If neither save
        // has it, both branches are skipped and nothing is reported.
        if (a.has_value() != b.has_value()) {
            out.push_back({Kind::Castle, nullptr, std::string(names[i]), "found", a.has_value(),
                           b.has_value(), std::nullopt});
        } else if (a && a->first != b->first) {
            // The two owners are given as numbers and again as a raw byte pair, and one byte at
            // each position is enough to restore the owner.
            out.push_back({Kind::Castle, nullptr, std::string(names[i]), "owner", int{a->first},
                           int{b->first}, std::array<std::uint8_t, 2>{a->first, b->first},
                           Bytes{a->second, b->second, 1}});
        }
    }
}

// The stage record as the `stage` command finds it; nullopt where it finds none, also where the search
// or the record runs off the end of the file (there the command fails, a comparison goes on).
std::optional<std::pair<StageValues, FilePos>> stageValues(SaveFile& file) {
    SilentObserver observer;
    // Running off the end counts as finding no stage record. Other exceptions pass through and end
    // the comparison.
    try {
        // The apply command's anchor search, started at the castle base.
        FilePos castleBase = findCastleBase(file, observer);
        if (castleBase == 0) {
            return std::nullopt;
        }
        file.seekTo(castleBase);
        const FilePos stagePos = locateStageRecord(file, castleBase, castleBase, observer);
        if (stagePos != 0) {
            return std::pair{readStage(file, stagePos), stagePos};
        }
    } catch (const EndOfFileError&) {
    }
    return std::nullopt;
}

void compareStage(SaveFile& save, SaveFile& other, std::vector<SaveDifference>& out) {
    const auto a = stageValues(save);
    const auto b = stageValues(other);
    auto add = [&out](std::string field, ComparedValue inSave, ComparedValue inOther,
                      std::optional<Bytes> bytes = {}) {
        out.push_back({Kind::Stage, nullptr, "stage", std::move(field), std::move(inSave), std::move(inOther),
                       std::nullopt, bytes});
    };
    if (a.has_value() != b.has_value()) {
        add("found", a.has_value(), b.has_value());
    } else if (a) {
        // Reaching this branch means both saves have a record, since the presence flags are equal
        // and the first is set.
        const auto& [valuesA, posA] = *a;
        const auto& [valuesB, posB] = *b;
        if (valuesA.time != valuesB.time) {
            // The time is the two bytes at the start of the record, so its position is the
            // record's own; the stage number is one byte at kStageNumberOffset from there.
            add("time", int{valuesA.time}, int{valuesB.time}, Bytes{posA, posB, 2});
        }
        if (valuesA.number != valuesB.number) {
            add("stage", int{valuesA.number}, int{valuesB.number},
                Bytes{posA + kStageNumberOffset, posB + kStageNumberOffset, 1});
        }
    }
}

}  // namespace

// Built once, on first use. The order set here is the order in which a general's differences are
// listed, with joined first. The other names are taken from the field table, so findField can
// resolve them again. The list has 12 + 2 * kAbilityRows names: joined, ten single fields, two
// runs of ability rows and the captain count.
const std::vector<std::string>& comparedGeneralFields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> all{"joined"};
        for (const FieldId id :
             {FieldId::Men, FieldId::Horses, FieldId::Muskets, FieldId::ArmyType, FieldId::Leadership,
              FieldId::BirthYear, FieldId::Alive, FieldId::Fb01, FieldId::Fb02, FieldId::Morale}) {
            all.emplace_back(fieldEntry(id).name);
        }
        for (int row = 0; row < kAbilityRows; ++row) {
            all.emplace_back(fieldEntry(outlookField(row)).name);
        }
        for (int row = 0; row < kAbilityRows; ++row) {
            all.emplace_back(fieldEntry(realholdField(row)).name);
        }
        all.emplace_back(fieldEntry(FieldId::CaptainCount).name);
        return all;
    }();
    return fields;
}

DifferenceCounts SaveComparison::counts() const {
    DifferenceCounts counts;
    for (const SaveDifference& d : differences) {
        // The conditional picks the counter itself, not its value, so the increment lands in
        // counts. A kind that is neither General nor Castle is counted under stage.
        ++(d.kind == Kind::General  ? counts.generals
           : d.kind == Kind::Castle ? counts.castles
                                    : counts.stage);
    }
    return counts;
}

// Differences are appended as generals, then castles, then stage. Both files stay in the result
// together with SAVE's roster reading, because refusedRestore checks against that reading and
// planRestore copies bytes out of the other file.
SaveComparison compareSaves(const std::string& savePath, const std::string& otherPath) {
    SilentObserver observer;
    // Both are only read here; a restore opens SAVE again to write it.
    SaveComparison c{
        SaveFile(savePath, files::Access::ReadOnly), SaveFile(otherPath, files::Access::ReadOnly), {}, {}};
    c.saveGenerals = readWholeRoster(c.save, observer);
    const RosterReading otherGenerals = readWholeRoster(c.other, observer);
    compareGenerals(c.saveGenerals, otherGenerals, c.differences);
    compareCastles(c.save, c.other, c.differences);
    compareStage(c.save, c.other, c.differences);
    return c;
}

// Returns the first refusal, trying generals before castles and stage. It changes nothing: a
// general's differences are gathered into one edit and planned just to see whether planRosterEdit
// throws.
std::optional<RestoreRefusal> refusedRestore(const SaveComparison& c) {
    struct Wanted {
        const RosterRow* general = nullptr;
        GeneralRecord values;
        std::optional<int> joined;
        std::string firstField;
    };
    std::vector<Wanted> generals;
    for (const SaveDifference& d : c.differences) {
        if (!d.bytes || d.kind != Kind::General) {
            continue;
        }
        // Comparing with the last entry is enough because one general's differences are adjacent.
        // The field that opens the entry becomes the firstField a refusal for an unread general
        // would name.
        if (generals.empty() || generals.back().general != d.general) {
            generals.push_back({d.general, {}, std::nullopt, d.field});
        }
        Wanted& wanted = generals.back();
        const int value = std::get<int>(d.inOther);
        if (d.field == "joined") {
            wanted.joined = value;
        } else {
            wanted.values[findField(d.field)->id] = value;
        }
    }
    for (const Wanted& wanted : generals) {
        const auto& records = c.saveGenerals.generals;
        // The search finds its record: the row pointer in each general's difference was copied
        // from this same reading.
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const RosterRecord& r) { return r.row == wanted.general; });
        try {
            planRosterEdit(*record, wanted.values, wanted.joined, wanted.firstField);
        } catch (const RosterEditRefused& e) {
            using Reason = RosterEditRefused::Reason;
            // An unshowable value is one SAVE holds: no apply writes into that record.
            const bool otherValue = e.reason() == Reason::OutOfRange || e.reason() == Reason::JoinedNotOne;
            // The last member stays empty because the message already carries the refused number.
            // For castles and the stage, the message gives the range and the value is passed
            // separately.
            return RestoreRefusal{std::string(wanted.general->name), e.field(), otherValue, e.message(),
                                  std::nullopt};
        }
    }
    for (const SaveDifference& d : c.differences) {
        if (!d.bytes || d.kind == Kind::General) {
            continue;
        }
        // The ranges `set` takes for a castle's owner, the time and the stage.
        const bool owner = d.kind == Kind::Castle;
        const bool time = d.kind == Kind::Stage && d.field == "time";
        const std::string_view caption = owner  ? kCastleOwnerCaption
                                         : time ? kGameTimeCaption
                                                : kStageCaption;
        // An owner is a clan number from 1 to kClanCount, so with eight clans 8 is accepted while
        // 0 and 9 are refused.
        const int minimum = owner ? 1 : time ? kGameTimeMinimum : 1;
        const int maximum = owner ? kClanCount : time ? kGameTimeMaximum : kStageCount;
        const int value = std::get<int>(d.inOther);
        if (value < minimum || value > maximum) {
            return RestoreRefusal{owner ? "castle " + d.what : d.what, d.field, true,
                                  wholeNumberMessage(caption, minimum, maximum), value};
        }
    }
    return std::nullopt;
}

// A castle's label gets the word castle in front of its name. The stage is already called stage in
// what, so its time reads "stage: time".
std::string restoreLabel(const SaveDifference& d) {
    return d.kind == Kind::Castle ? "castle " + d.what + ": " + d.field : d.what + ": " + d.field;
}

// Works out the restore as a dry run on the given save: each difference with bytes is written from
// the other file, and the resulting log becomes the plan. The plan's notRestored list points into
// comparison.differences, so the comparison must outlive the plan.
RestorePlan planRestore(const SaveComparison& comparison, SaveFile& save, std::string description) {
    RestorePlan plan;
    save.setDryRun(true);
    std::vector<std::string> labels;
    for (const SaveDifference& d : comparison.differences) {
        if (!d.bytes) {
            plan.notRestored.push_back(&d);
            continue;
        }
        const Bytes& at = *d.bytes;
        // Both positions were read in these very copies; a miss would be a fault of the comparison.
        if (!comparison.other.fits(at.inOther, at.size) || !save.fits(at.inSave, at.size)) {
            // Dry-run state is undone before throwing, so the caller gets the save back without
            // the pending writes.
            save.forgetDryRunWrites();
            save.setDryRun(false);
            throw std::logic_error(restoreLabel(d) + " lies past the end of a save");
        }
        // Positions count from 1 and the span from 0, so position 1 is index 0.
        const auto bytes = comparison.other.bytes().subspan(static_cast<std::size_t>(at.inOther - 1),
                                                            static_cast<std::size_t>(at.size));
        save.write(at.inSave, bytes);
        labels.push_back(restoreLabel(d));
    }
    // The write log and the hash must be taken here, while the dry-run writes are still held;
    // after forgetDryRunWrites they would no longer describe the restored save.
    plan.change = PlannedChange{.writes = save.writeLog(),
                                .labels = std::move(labels),
                                .hashAfter = save.contentHash(),
                                .description = std::move(description),
                                .kind = JournalKind::Apply,
                                .reverts = 0,
                                .subjects = {}};
    save.forgetDryRunWrites();
    save.setDryRun(false);
    return plan;
}

}  // namespace tv
