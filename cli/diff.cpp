// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "cli/record_json.h"
#include "cli/roster_io.h"
#include "engine/castle.h"
#include "engine/record_layout.h"
#include "engine/roster_reader.h"
#include "engine/savefile.h"
#include "engine/scan.h"
#include "engine/stage.h"

namespace tv::cli {

namespace {

enum class Kind { General, Castle, Stage };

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
};

// The export's columns that are values of the general (not positions, keys or the biography), in
// the export's order, with each value as the export reads it.
std::vector<std::pair<std::string, std::optional<int>>> generalValues(const RosterRecord& record) {
    std::vector<std::pair<std::string, std::optional<int>>> values;
    for (const std::string& column : exportCsvColumns()) {
        if (column == "joined") {
            values.emplace_back(column,
                                record.joinedByte ? std::optional<int>(*record.joinedByte) : std::nullopt);
        } else if (const FieldSpec* field = findField(column); field != nullptr && field->read) {
            values.emplace_back(column, record.result.record[field->id]);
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
        auto add = [&](std::string field, Json inSave, Json inOther) {
            out.push_back({Kind::General, a.row, std::string(a.row->name), std::move(field),
                           std::move(inSave), std::move(inOther), std::nullopt});
        };
        const RosterOutcome inSave = outcomeOf(a);
        const RosterOutcome inOther = outcomeOf(b);
        // A general read in one save only is one difference, not one per value.
        if (inSave.found != inOther.found) {
            add("found", inSave.found, inOther.found);
        } else if (!inSave.found) {
            if (inSave.error != inOther.error) {
                add("error", *inSave.error, *inOther.error);
            }
        } else {
            const auto valuesA = generalValues(a);
            const auto valuesB = generalValues(b);
            for (std::size_t v = 0; v < valuesA.size(); ++v) {
                if (valuesA[v].second != valuesB[v].second) {
                    add(valuesA[v].first, valueJson(valuesA[v].second), valueJson(valuesB[v].second));
                }
            }
        }
    }
}

// Each castle of the list as the `castle` command looks it up; nullopt where it finds none.
std::vector<std::optional<std::uint8_t>> castleOwners(SaveFile& file) {
    SilentObserver observer;
    CastlePositions positions;
    std::vector<std::optional<std::uint8_t>> owners;
    for (const std::string_view name : castleNames()) {
        owners.push_back(lookUpCastle(file, name, positions, observer));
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
        } else if (a && *a != *b) {
            out.push_back({Kind::Castle, nullptr, std::string(names[i]), "owner", int{*a}, int{*b},
                           std::array<std::uint8_t, 2>{*a, *b}});
        }
    }
}

// The stage record as the `stage` command finds it; nullopt where it finds none, also where the search
// or the record runs off the end of the file (there the command fails, a comparison goes on).
std::optional<StageValues> stageValues(SaveFile& file) {
    SilentObserver observer;
    try {
        const StageLookup found = lookUpStage(file, observer);
        if (found.stagePos != 0) {
            return readStage(file, found.stagePos);
        }
    } catch (const EndOfFileError&) {
    }
    return std::nullopt;
}

void compareStage(SaveFile& save, SaveFile& other, std::vector<Difference>& out) {
    const auto a = stageValues(save);
    const auto b = stageValues(other);
    auto add = [&out](std::string field, Json inSave, Json inOther) {
        out.push_back({Kind::Stage, nullptr, "stage", std::move(field), std::move(inSave), std::move(inOther),
                       std::nullopt});
    };
    if (a.has_value() != b.has_value()) {
        add("found", a.has_value(), b.has_value());
    } else if (a) {
        if (a->time != b->time) {
            add("time", a->time, b->time);
        }
        if (a->number != b->number) {
            add("stage", int{a->number}, int{b->number});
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

}  // namespace

bool diffSaves(std::ostream& out, const DiffOptions& options) {
    SilentObserver observer;
    const RosterReading generalsA = readWholeRoster(options.save, observer);
    const RosterReading generalsB = readWholeRoster(options.other, observer);
    SaveFile save(options.save);
    SaveFile other(options.other);

    std::vector<Difference> differences;
    compareGenerals(generalsA, generalsB, differences);
    compareCastles(save, other, differences);
    compareStage(save, other, differences);

    if (options.json) {
        printJson(out, options, differences);
    } else if (options.csv) {
        printCsv(out, differences);
    } else if (!differences.empty()) {
        printTable(out, differences);
    }
    return !differences.empty();
}

}  // namespace tv::cli
