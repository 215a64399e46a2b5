// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "cli/record_json.h"
#include "cli/roster_io.h"
#include "cli/values.h"
#include "engine/castle.h"
#include "engine/file_access.h"
#include "engine/journaled_write.h"
#include "engine/record_layout.h"
#include "engine/roster_edit.h"
#include "engine/roster_reader.h"
#include "engine/savefile.h"
#include "engine/scan.h"
#include "engine/stage.h"
#include "engine/value_text.h"

namespace tv::cli {

namespace {

enum class Kind { General, Castle, Stage };

struct ValueBytes {
    FilePos inSave = 0;
    FilePos inOther = 0;
    int size = 0;
};

int widthBytes(Width width) {
    return width == Width::Byte ? 1 : 2;
}

// One value that differs: as SAVE holds it against as OTHER holds it.
struct Difference {
    Kind kind = Kind::General;
    const RosterRow* general = nullptr;
    std::string what;  // the general's roster name, the castle's name or "stage"
    std::string field;
    Json save;
    Json other;
    // A castle's owner also as the clan the `castle` command names.
    std::optional<std::array<std::uint8_t, 2>> owners;
    // Where the value lies in each file, for a restore; unset for what no apply writes (a general or
    // castle found in one save only, the captain count).
    std::optional<ValueBytes> bytes{};
};

// The export's columns that are values of the general (not positions, keys or the biography), in
// the export's order, with each value as the export reads it.
// Each with the bytes it is read from, where an apply may write it.
struct GeneralValue {
    std::string column;
    std::optional<int> value;
    FilePos pos = 0;  // 0 for a value no apply writes
    int size = 0;
};

std::vector<GeneralValue> generalValues(const RosterRecord& record) {
    std::vector<GeneralValue> values;
    const ReadResult& r = record.result;
    for (const std::string& column : exportCsvColumns()) {
        if (column == "joined") {
            values.push_back({column,
                              record.joinedByte ? std::optional<int>(*record.joinedByte) : std::nullopt,
                              r.joinedPos, 1});
        } else if (const FieldSpec* field = findField(column); field != nullptr && field->read) {
            const FilePos pos = field->write ? fieldPosition(*field, r.troopsPos, r.abilityPos) : 0;
            values.push_back({column, r.record[field->id], pos, widthBytes(*field->read)});
        }
    }
    return values;
}

Json valueJson(const std::optional<int>& value) {
    return value ? Json(*value) : Json(nullptr);
}

void compareGenerals(const RosterReading& save, const RosterReading& other, std::vector<Difference>& out) {
    for (std::size_t i = 0; i < save.generals.size(); ++i) {
        const RosterRecord& a = save.generals[i];
        const RosterRecord& b = other.generals[i];
        auto add = [&](std::string field, Json inSave, Json inOther, std::optional<ValueBytes> bytes = {}) {
            out.push_back({Kind::General, a.row, std::string(a.row->name), std::move(field),
                           std::move(inSave), std::move(inOther), std::nullopt, bytes});
        };
        const RosterOutcome inSave = outcomeOf(a);
        const RosterOutcome inOther = outcomeOf(b);
        // A general read in one save only is one difference, not one per value.
        if (inSave.found != inOther.found) {
            add("found", inSave.found, inOther.found);
        } else if (!inSave.found) {
            if (inSave.error != inOther.error) {
                add("error", inSave.error.value_or(""), inOther.error.value_or(""));
            }
        } else {
            const auto valuesA = generalValues(a);
            const auto valuesB = generalValues(b);
            for (std::size_t v = 0; v < valuesA.size(); ++v) {
                const GeneralValue& va = valuesA[v];
                const GeneralValue& vb = valuesB[v];
                if (va.value != vb.value) {
                    std::optional<ValueBytes> bytes;
                    if (va.pos != 0 && vb.pos != 0 && va.value && vb.value) {
                        bytes = ValueBytes{va.pos, vb.pos, va.size};
                    }
                    add(va.column, valueJson(va.value), valueJson(vb.value), bytes);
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
        owners.push_back(owner ? std::optional(std::pair{*owner, positions.castleOwnerPos}) : std::nullopt);
    }
    return owners;
}

void compareCastles(SaveFile& save, SaveFile& other, std::vector<Difference>& out) {
    const auto ownersA = castleOwners(save);
    const auto ownersB = castleOwners(other);
    const auto names = castleNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& a = ownersA[i];
        const auto& b = ownersB[i];
        if (a.has_value() != b.has_value()) {
            out.push_back({Kind::Castle, nullptr, std::string(names[i]), "found", a.has_value(),
                           b.has_value(), std::nullopt});
        } else if (a && a->first != b->first) {
            out.push_back({Kind::Castle, nullptr, std::string(names[i]), "owner", int{a->first},
                           int{b->first}, std::array<std::uint8_t, 2>{a->first, b->first},
                           ValueBytes{a->second, b->second, 1}});
        }
    }
}

// The stage record as the `stage` command finds it; nullopt where it finds none, also where the search
// or the record runs off the end of the file (there the command fails, a comparison goes on).
std::optional<std::pair<StageValues, FilePos>> stageValues(SaveFile& file) {
    SilentObserver observer;
    try {
        const StageLookup found = lookUpStage(file, observer);
        if (found.stagePos != 0) {
            return std::pair{readStage(file, found.stagePos), found.stagePos};
        }
    } catch (const EndOfFileError&) {
    }
    return std::nullopt;
}

void compareStage(SaveFile& save, SaveFile& other, std::vector<Difference>& out) {
    const auto a = stageValues(save);
    const auto b = stageValues(other);
    auto add = [&out](std::string field, Json inSave, Json inOther, std::optional<ValueBytes> bytes = {}) {
        out.push_back({Kind::Stage, nullptr, "stage", std::move(field), std::move(inSave), std::move(inOther),
                       std::nullopt, bytes});
    };
    if (a.has_value() != b.has_value()) {
        add("found", a.has_value(), b.has_value());
    } else if (a) {
        const auto& [valuesA, posA] = *a;
        const auto& [valuesB, posB] = *b;
        if (valuesA.time != valuesB.time) {
            add("time", valuesA.time, valuesB.time, ValueBytes{posA, posB, 2});
        }
        if (valuesA.number != valuesB.number) {
            add("stage", int{valuesA.number}, int{valuesB.number},
                ValueBytes{posA + kStageNumberOffset, posB + kStageNumberOffset, 1});
        }
    }
}

// An owner byte with the clan the `castle` command names for it: "4 Hojo", "0", "9 other".
std::string ownerCell(std::uint8_t owner) {
    std::string clan = ownerText(owner);
    if (owner >= 1 && owner <= kClanCount) {
        return clan;
    }
    return std::to_string(owner) + (clan.empty() ? "" : " " + clan);
}

// A value as a CSV cell, as the export writes it: nothing for null, yes or no, numbers as digits.
std::string csvText(const Difference& d, bool inSave) {
    if (d.owners) {
        return ownerCell((*d.owners)[inSave ? 0 : 1]);
    }
    const Json& value = inSave ? d.save : d.other;
    if (value.is_null()) {
        return "";
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "yes" : "no";
    }
    if (value.is_string()) {
        return inertText(value.get<std::string>());
    }
    return value.dump();
}

// A value as a table cell: one line, "-" for a value that was not read, as `show` prints it.
std::string tableText(const Difference& d, bool inSave) {
    const Json& value = inSave ? d.save : d.other;
    if (value.is_null()) {
        return "-";
    }
    std::string text = value.is_string() ? value.get<std::string>() : csvText(d, inSave);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Columns line up by characters, not bytes: a path in an error text may hold any letter.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void printTable(std::ostream& out, const std::vector<Difference>& differences) {
    std::vector<std::array<std::string, 4>> rows{{"what", "field", "save", "other"}};
    for (const Difference& d : differences) {
        rows.push_back({d.what, d.field, tableText(d, true), tableText(d, false)});
    }
    std::array<std::size_t, 3> widths{};
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            out << row[c] << std::string(widths[c] - displayWidth(row[c]) + 2, ' ');
        }
        out << row[3] << '\n';
    }
}

void printJson(std::ostream& out, const DiffOptions& options, const std::vector<Difference>& differences) {
    Json document;
    document["save"] = options.save;
    document["other"] = options.other;
    document["generals"] = Json::array();
    document["castles"] = Json::array();
    document["stage"] = Json::array();
    for (const Difference& d : differences) {
        Json entry;
        if (d.kind == Kind::General) {
            entry["clan"] = clanName(d.general->clan);
            entry["position"] = d.general->position;
            entry["name"] = d.general->name;
            entry["number"] = d.general->number;
        } else if (d.kind == Kind::Castle) {
            entry["castle"] = d.what;
        }
        entry["field"] = d.field;
        entry["save"] = d.save;
        entry["other"] = d.other;
        if (d.owners) {
            entry["saveClan"] = ownerText((*d.owners)[0]);
            entry["otherClan"] = ownerText((*d.owners)[1]);
        }
        const char* list = d.kind == Kind::General  ? "generals"
                           : d.kind == Kind::Castle ? "castles"
                                                    : "stage";
        document[list].push_back(std::move(entry));
    }
    out << document.dump(2) << '\n';
}

void printCsv(std::ostream& out, const std::vector<Difference>& differences) {
    writeCsvRow(out, {"kind", "name", "field", "save", "other"});
    for (const Difference& d : differences) {
        const char* kind = d.kind == Kind::General ? "general" : d.kind == Kind::Castle ? "castle" : "stage";
        writeCsvRow(out, {kind, d.what, d.field, csvText(d, true), csvText(d, false)});
    }
}

// Two saves as one comparison reads them: each opened once, and every value compared, printed and
// restored comes from these copies in memory, whatever happens to the files meanwhile.
struct Comparison {
    SaveFile save;
    SaveFile other;
    RosterReading saveGenerals;
    std::vector<Difference> differences;
};

Comparison compareSaves(const std::string& savePath, const std::string& otherPath) {
    SilentObserver observer;
    // Both are only read here; restore opens SAVE again to write it.
    Comparison c{
        SaveFile(savePath, files::Access::ReadOnly), SaveFile(otherPath, files::Access::ReadOnly), {}, {}};
    c.saveGenerals = readWholeRoster(c.save, observer);
    const RosterReading otherGenerals = readWholeRoster(c.other, observer);
    compareGenerals(c.saveGenerals, otherGenerals, c.differences);
    compareCastles(c.save, c.other, c.differences);
    compareStage(c.save, c.other, c.differences);
    return c;
}

void printDifferences(std::ostream& out, const DiffOptions& options,
                      const std::vector<Difference>& differences) {
    if (options.json) {
        printJson(out, options, differences);
    } else if (options.csv) {
        printCsv(out, differences);
    } else if (!differences.empty()) {
        printTable(out, differences);
    }
}

// "Tavrin Sadaharu: men", "castle Odawara: owner", "stage: time"
std::string restoreLabel(const Difference& d) {
    return d.kind == Kind::Castle ? "castle " + d.what + ": " + d.field : d.what + ": " + d.field;
}

// "Tavrin Sadaharu, armyType in "b.sav": ", "castle Odawara, owner in ...", "stage, time in ..."
std::string refusalLabel(const std::string& what, const std::string& field, const std::string& path) {
    return what + ", " + field + " in \"" + path + "\": ";
}

// Refuses, before anything is written, a value of the backup that `import` (a general's) or `set` (a
// castle's owner, the time, the stage) would refuse; a value the save holds already is no difference.
void refuseWhatNoApplyTakes(const Comparison& c, const RestoreOptions& options) {
    struct Wanted {
        const RosterRow* general = nullptr;
        GeneralRecord values;
        std::optional<int> joined;
        std::string firstField;
    };
    std::vector<Wanted> generals;
    for (const Difference& d : c.differences) {
        if (!d.bytes || d.kind != Kind::General) {
            continue;
        }
        if (generals.empty() || generals.back().general != d.general) {
            generals.push_back({d.general, {}, std::nullopt, d.field});
        }
        Wanted& wanted = generals.back();
        if (d.field == "joined") {
            wanted.joined = d.other.get<int>();
        } else {
            wanted.values[findField(d.field)->id] = d.other.get<int>();
        }
    }
    for (const Wanted& wanted : generals) {
        const auto& records = c.saveGenerals.generals;
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const RosterRecord& r) { return r.row == wanted.general; });
        try {
            planRosterEdit(*record, wanted.values, wanted.joined, wanted.firstField);
        } catch (const RosterEditRefused& e) {
            using Reason = RosterEditRefused::Reason;
            const bool backupValue = e.reason() == Reason::OutOfRange || e.reason() == Reason::JoinedNotOne;
            // An unshowable value is one SAVE holds: no apply writes into that record.
            const std::string message = refusalLabel(std::string(wanted.general->name), e.field(),
                                                     backupValue ? options.backup : options.save) +
                                        e.what();
            if (backupValue) {
                throw UsageError(message + " Nothing was written.");
            }
            throw EngineError(verbatim(message + "\nNothing was written."));
        }
    }
    for (const Difference& d : c.differences) {
        if (!d.bytes || d.kind == Kind::General) {
            continue;
        }
        // The ranges `set` takes for --clan, --time and --stage.
        const bool owner = d.kind == Kind::Castle;
        const bool time = d.kind == Kind::Stage && d.field == "time";
        const std::string_view caption = owner  ? kCastleOwnerCaption
                                         : time ? kGameTimeCaption
                                                : kStageCaption;
        const int minimum = owner ? 1 : time ? kGameTimeMinimum : 1;
        const int maximum = owner ? kClanCount : time ? kGameTimeMaximum : kStageCount;
        const int value = d.other.get<int>();
        if (value < minimum || value > maximum) {
            throw UsageError(refusalLabel(owner ? "castle " + d.what : d.what, d.field, options.backup) +
                             english(wholeNumberMessage(caption, minimum, maximum)) + " Got \"" +
                             std::to_string(value) + "\". Nothing was written.");
        }
    }
}

}  // namespace

bool diffSaves(std::ostream& out, const DiffOptions& options) {
    const Comparison comparison = compareSaves(options.save, options.other);
    printDifferences(out, options, comparison.differences);
    return !comparison.differences.empty();
}

void restoreSave(std::ostream& out, const RestoreOptions& options,
                 const std::function<void(const SaveFile&)>& beforeFirstWrite,
                 const std::function<void()>& afterComparing) {
    // BACKUP is read here once: the table, the checks and the bytes written all come from that copy.
    const Comparison comparison = compareSaves(options.save, options.backup);
    const std::vector<Difference>& differences = comparison.differences;
    if (differences.empty()) {
        out << "nothing to restore: the save holds every value of the backup\n";
        return;
    }
    refuseWhatNoApplyTakes(comparison, options);
    printDifferences(out, {options.save, options.backup, false, false}, differences);
    if (afterComparing) {
        afterComparing();
    }

    SaveFile save(options.save);
    if (save.contentHash() != comparison.save.contentHash()) {
        throw EngineError(
            verbatim("The save file \"" + options.save +
                     "\" changed while it was being compared (the game or another tool saved it). "
                     "Nothing was written; try again."));
    }
    save.setDryRun(true);
    std::vector<std::string> labels;
    std::vector<const Difference*> left;
    for (const Difference& d : differences) {
        if (!d.bytes) {
            left.push_back(&d);
            continue;
        }
        const ValueBytes& at = *d.bytes;
        // Both positions were read in these very copies; a miss would be a fault of the comparison.
        if (!comparison.other.fits(at.inOther, at.size) || !save.fits(at.inSave, at.size)) {
            throw EngineError(verbatim("Internal error: " + restoreLabel(d) +
                                       " lies past the end of a save. " + "Nothing was written."));
        }
        const auto bytes = comparison.other.bytes().subspan(static_cast<std::size_t>(at.inOther - 1),
                                                            static_cast<std::size_t>(at.size));
        save.write(at.inSave, bytes);
        labels.push_back(restoreLabel(d));
    }
    for (const Difference* d : left) {
        const bool unread = d->field == "found" || d->field == "error";
        out << "not restored: " << d->what << ' ' << d->field
            << (unread ? " (not read in both saves)\n" : " (the editor never writes it)\n");
    }
    const PlannedChange change{
        .writes = save.writeLog(),
        .labels = labels,
        .hashAfter = save.contentHash(),
        .description = "restore from " + files::utf8Path(files::nativePath(options.backup).filename()),
        .kind = JournalKind::Apply,
        .reverts = 0,
        .subjects = {}};
    for (const SaveFile::WriteEntry& write : change.writes) {
        out << "write " << write.pos << ": " << hexBytes(write.before) << " -> " << hexBytes(write.after)
            << '\n';
    }
    if (options.dryRun) {
        return;
    }
    save.forgetDryRunWrites();
    save.setDryRun(false);
    Journal journal;
    writeThroughJournal(save, change, beforeFirstWrite, journal);
    out << "restored " << change.writes.size() << " value(s) from \"" << options.backup << "\"\n";
}

}  // namespace tv::cli
