// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/castle_io.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <optional>
#include <vector>

#include "cli/record_json.h"
#include "cli/values.h"
#include "engine/castle.h"
#include "engine/castle_table.h"
#include "engine/message.h"

namespace tv::cli {

namespace {

// Lists, exports and imports the owners of castles as a two-column table. On import, importTable
// reads the file once and isCastleTable decides whether it goes to importCastles or to the
// roster's import. CSV and JSON are both turned into CastleInRow entries, so the later checks are
// shared. importCastles checks the rows, reads the save, keeps only the owners that differ and
// hands them over as one batch. These two names serve as CSV headers and JSON keys alike, on
// export and on import, which is what lets an exported table be read back.
constexpr const char* kCastleColumn = "castle";
constexpr const char* kOwnerColumn = "owner";

// Only meaningful for a row without an owner; the callers test that first.
std::string missingText(const CastleRow& row) {
    return terminalText(english(castleMissingReason(row.missing)));
}

// --- import ----------------------------------------------------------------------------------------

// One castle's row of the table, as given; an empty owner cell keeps the save's owner.
struct CastleInRow {
    std::string label;  // "row 3" (CSV, as a spreadsheet numbers it) or "entry 3" (JSON)
    std::string castle;
    // Kept as text so that importCastles can parse CSV and JSON owners in one place and name the
    // row in its error.
    std::optional<std::string> owner;
};

// Gives "row 3 (NAME)", or just "row 3" while no castle is known.
std::string rowLabel(const CastleInRow& row) {
    return row.castle.empty() ? row.label : row.label + " (" + row.castle + ")";
}

[[noreturn]] void refuseColumn(const std::string& where, const std::string& column) {
    throw UsageError(
        where + ", column \"" + column +
        "\": unknown column; a castles table has the columns castle, owner. Nothing was written.");
}

// Columns may come in either order, and the owner column may be missing altogether; then no row
// asks for a change.
std::vector<CastleInRow> castleRowsFromCsv(const std::string& text) {
    const auto records = parseCsv(text);
    const std::vector<std::string>& header = records.front();  // isCastleTable found "castle" there
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] != kCastleColumn && header[i] != kOwnerColumn) {
            refuseColumn("row 1 (the header)", header[i]);
        }
        // Searches only the headers before this one. With castle, owner, castle the third (i = 2)
        // is found again at index 0 and refused; otherwise a later cell would silently replace an
        // earlier one.
        if (std::find(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(i), header[i]) !=
            header.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw UsageError("row 1 (the header), column \"" + header[i] +
                             "\": the column is there twice. Nothing was written.");
        }
    }
    std::vector<CastleInRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        // Records count from 0 and the header is row 1, so the first data record, r = 1, is
        // labelled "row 2".
        CastleInRow row{.label = "row " + std::to_string(r + 1), .castle = {}, .owner = std::nullopt};
        // Surplus cells have no header, and header[c] below would run past its end. A short record
        // is accepted: its missing cells count as empty.
        if (records[r].size() > header.size()) {
            throw UsageError(row.label + ": " + std::to_string(records[r].size()) + " cells for " +
                             std::to_string(header.size()) + " columns. Nothing was written.");
        }
        bool blank = true;
        for (std::size_t c = 0; c < records[r].size(); ++c) {
            const std::string& cell = records[r][c];
            blank = blank && cell.empty();
            // The header check leaves only two possible columns, so the other branch must be the
            // owner.
            if (header[c] == kCastleColumn) {
                row.castle = cell;
            } else if (!cell.empty()) {
                row.owner = cell;
            }
        }
        // A row with an owner but no castle is not blank: it is kept here and refused by
        // importCastles, so a forgotten name does not go unnoticed.
        if (!blank) {  // spreadsheets leave blank rows behind
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Takes either a bare array of entries or an object holding it under "castles". The "save" key is
// accepted because exportCastles writes it, but its value is not used: the file to change comes
// from the options.
std::vector<CastleInRow> castleRowsFromJson(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which is neither
    // object nor array and so ends in the "no list of castles" refusal.
    const Json document = Json::parse(text, nullptr, false);
    Json castles = document;
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            if (key != "save" && key != "castles") {
                throw UsageError(
                    "the import file's key \"" + key +
                    "\" is unknown; a castles table holds save and castles. Nothing was written.");
            }
        }
        // The document is const, so operator[] needs a key that exists; importTable comes here
        // only after isCastleTable has found "castles" in the object.
        castles = document["castles"];
    }
    if (!castles.is_array()) {
        throw UsageError("the import file holds no list of castles; nothing was written");
    }
    std::vector<CastleInRow> rows;
    for (std::size_t i = 0; i < castles.size(); ++i) {
        CastleInRow row{.label = "entry " + std::to_string(i + 1), .castle = {}, .owner = std::nullopt};
        const Json& entry = castles[i];
        if (!entry.is_object()) {
            throw UsageError(row.label +
                             ": not an object with the keys castle and owner. Nothing was written.");
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != kCastleColumn && key != kOwnerColumn) {
                refuseColumn(row.label, key);
            }
        }
        // The default is null, so a missing key and an explicit null are treated alike. The name
        // then stays empty and importCastles refuses the row.
        if (const Json& castle = entry.value(kCastleColumn, Json()); castle.is_string()) {
            row.castle = castle.get<std::string>();
        } else if (!castle.is_null()) {
            throw UsageError(row.label + ", castle: not a castle's name. Nothing was written.");
        }
        if (const Json& owner = entry.value(kOwnerColumn, Json()); owner.is_string()) {
            row.owner = owner.get<std::string>();
        } else if (!owner.is_null()) {
            // dump turns the number 7 into the text "7", the same form a CSV cell has.
            row.owner = owner.dump();  // a number; anything else is refused as not one
        }
        // An empty string means the same as an empty CSV cell: leave the owner alone.
        if (row.owner && row.owner->empty()) {
            row.owner.reset();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Decides by the first character that is not blank, without parsing. Empty or blank text counts as
// CSV.
bool looksLikeJson(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

std::string castleList() {
    std::string names;
    for (const std::string_view name : castleNames()) {
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}

// A castle's wanted owner, checked against the castle list and the values an owner byte can hold.
struct WantedOwner {
    // Points into the `rows` vector of importCastles, which must outlive this and must not grow
    // while it is in use.
    const CastleInRow* row = nullptr;
    int owner = 0;
};

}  // namespace

// Castles that were not found stay in the output with the reason, so one missing castle does not
// hide the others.
void listCastles(std::ostream& out, const CastleOptions& options) {
    SilentObserver observer;
    const CastleTable table = readCastleTable(options.save, observer);
    if (options.json) {
        Json document;
        document["castleBase"] = table.castleBase != 0 ? Json(table.castleBase) : Json(nullptr);
        document["castles"] = Json::array();
        for (const CastleRow& row : table.castles) {
            Json castle;
            castle["castle"] = row.name;
            castle["owner"] = row.owner ? Json(*row.owner) : Json(nullptr);
            castle["clan"] = row.owner ? Json(ownerText(*row.owner)) : Json(nullptr);
            castle["ownerPos"] = row.owner ? Json(row.ownerPos) : Json(nullptr);
            // Either the owner or the error is null, never both, so a reader can test either one.
            castle["error"] = row.owner ? Json(nullptr) : Json(english(castleMissingReason(row.missing)));
            document["castles"].push_back(std::move(castle));
        }
        out << document.dump(2) << '\n';
        return;
    }
    out << std::left << std::setw(14) << "castle" << std::right << std::setw(5) << "owner"
        << "  " << std::left << std::setw(12) << "clan" << std::right << std::setw(8) << "ownerPos" << '\n';
    for (const CastleRow& row : table.castles) {
        // setw applies to the next item only, so this width falls on whichever comes next, the
        // owner or the "-".
        out << std::left << std::setw(14) << row.name << std::right << std::setw(5);
        if (row.owner) {
            // int{} makes the owner print as a number; a plain byte type would print as a
            // character.
            out << int{*row.owner} << "  " << std::left << std::setw(12) << ownerText(*row.owner)
                << std::right << std::setw(8) << row.ownerPos << '\n';
        } else {
            out << "-"
                << "  not found: " << missingText(row) << '\n';
        }
    }
}

// A castle that was not found is exported with a null or empty owner, which the import reads as
// "no change". Importing an unedited export into the same save therefore writes nothing.
void exportCastles(std::ostream& out, const ExportOptions& options) {
    SilentObserver observer;
    const CastleTable table = readCastleTable(options.save, observer);
    if (!options.csv) {
        Json document;
        document["save"] = options.save;
        document["castles"] = Json::array();
        for (const CastleRow& row : table.castles) {
            document["castles"].push_back(
                {{kCastleColumn, row.name}, {kOwnerColumn, row.owner ? Json(*row.owner) : Json(nullptr)}});
        }
        out << document.dump(2) << '\n';
        return;
    }
    writeCsvRow(out, {kCastleColumn, kOwnerColumn});
    for (const CastleRow& row : table.castles) {
        writeCsvRow(out, {row.name, row.owner ? std::to_string(*row.owner) : std::string()});
    }
}

bool isCastleTable(const std::string& text) {
    if (looksLikeJson(text)) {
        // Malformed JSON is neither object nor array, so it yields false and goes to the roster's
        // import, as does an empty array.
        const Json document = Json::parse(text, nullptr, false);
        if (document.is_object()) {
            return document.contains("castles");
        }
        // Only the first entry is looked at; castleRowsFromJson checks the rest.
        return document.is_array() && !document.empty() && document.front().is_object() &&
               document.front().contains(kCastleColumn);
    }
    try {
        const auto records = parseCsv(text);
        return !records.empty() && std::find(records.front().begin(), records.front().end(), kCastleColumn) !=
                                       records.front().end();
    } catch (const UsageError&) {
        return false;  // the roster's import says what is wrong with it
    }
}

void importCastles(std::ostream& out, const ImportOptions& options, const std::string& text,
                   const BeforeFirstWrite& beforeFirstWrite) {
    const std::vector<CastleInRow> rows =
        looksLikeJson(text) ? castleRowsFromJson(text) : castleRowsFromCsv(text);
    std::vector<WantedOwner> wanted;
    // Serves twice: to find a castle named in two rows, and to trace a refused handover back to
    // its row.
    std::map<std::string, const CastleInRow*> rowOf;
    for (const CastleInRow& row : rows) {
        if (row.castle.empty()) {
            throw UsageError(row.label + ", castle: no castle is named. Nothing was written.");
        }
        const auto names = castleNames();
        if (std::find(names.begin(), names.end(), row.castle) == names.end()) {
            throw UsageError(row.label + ", castle: unknown castle \"" + row.castle + "\"; the castles are " +
                             castleList() + ". Nothing was written.");
        }
        // emplace leaves an existing entry alone, so `it` still points to the earlier row and the
        // message can name both.
        if (const auto [it, added] = rowOf.emplace(row.castle, &row); !added) {
            throw UsageError(rowLabel(row) + ", castle: the castle is in " + it->second->label +
                             " too. Nothing was written.");
        }
        // Comes after the name and duplicate checks, so a row that changes nothing must still be
        // valid.
        if (!row.owner) {
            continue;
        }
        // Any owner the save can hold may come back unchanged; a new one must be a clan of the list.
        try {
            wanted.push_back({&row, parseWholeNumber(*row.owner, kOwnerColumn, 0, 255)});
        } catch (const UsageError& e) {
            throw UsageError(rowLabel(row) + ", owner: " + e.what() + " Nothing was written.");
        }
    }

    SilentObserver observer;
    const CastleTable table = readCastleTable(options.save, observer);
    CastleHandoverBatch batch{.path = options.save,
                              .castles = {},
                              .expectedHash = table.contentHash,
                              .dryRun = options.dryRun,
                              .beforeFirstWrite = beforeFirstWrite,
                              .gameTime = std::nullopt,
                              .stageNumber = std::nullopt,
                              .stagePos = 0};
    for (const WantedOwner& w : wanted) {
        const auto stored = std::find_if(table.castles.begin(), table.castles.end(),
                                         [&](const CastleRow& r) { return r.name == w.row->castle; });
        // Stored 3 and wanted 3 is skipped; stored 3 and wanted 5 is kept. An empty optional is
        // unequal to any number, so a castle without a found owner is kept too, and its failure is
        // reported instead of passed over.
        if (stored->owner != w.owner) {
            batch.castles.push_back({.castle = w.row->castle, .owner = w.owner});
        }
    }
    // Returns before the handover is called at all, so beforeFirstWrite is not passed on either.
    if (batch.castles.empty()) {
        out << "nothing to write: the save holds every value already\n";
        return;
    }

    CastleHandoverResult result;
    try {
        result = handOverCastles(batch, observer);
    } catch (const CastleHandoverRefused& e) {
        // The batch holds only castles taken from `rows`, so the refused castle has an entry here.
        const std::string message = rowLabel(*rowOf.at(e.castle())) + ": " + terminalText(e.what());
        if (e.reason() == CastleHandoverRefused::Reason::NotFound) {
            throw NotFound(message);
        }
        throw UsageError(message);
    }
    if (result.fileChanged) {
        throw EngineError(verbatim("the save file changed after it was read; nothing was written"));
    }
    // The i-th write belongs to the i-th castle; the loop stops at the shorter list. A dry run
    // prints these lines too and then returns.
    for (std::size_t i = 0; i < result.castles.size() && i < result.writes.size(); ++i) {
        const SaveFile::WriteEntry& write = result.writes[i];
        out << result.castles[i].castle << ": write " << write.pos << ": " << hexBytes(write.before) << " -> "
            << hexBytes(write.after) << '\n';
    }
    if (options.dryRun) {
        return;
    }
    out << terminalText(english(MessageId::Applied)) << '\n';
    warnUnrecorded(result.unrecorded);
}

void importTable(std::ostream& out, const ImportOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    const std::string text = readImportFile(options.file);
    // The decision rests on the content alone, not on the file's name or an option.
    if (isCastleTable(text)) {
        importCastles(out, options, text, beforeFirstWrite);
    } else {
        importRoster(out, options, beforeFirstWrite);  // which reads the file again, as it always has
    }
}

}  // namespace tv::cli
