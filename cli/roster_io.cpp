// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/roster_io.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "cli/commands.h"
#include "cli/record_json.h"
#include "cli/values.h"
#include "engine/file_access.h"
#include "engine/general_writer.h"
#include "engine/message.h"
#include "engine/roster_edit.h"
#include "engine/roster_reader.h"
#include "engine/value_text.h"

namespace tv::cli {

namespace {

// Spreadsheets keep a text that starts with a letter as it is; bare hex digits could turn into a number.
std::string hashText(std::uint64_t hash) {
    // The buffer must hold the letter, 16 zero-padded hex digits and the closing NUL, 18
    // characters in all. A hash of 0x2a gives h000000000000002a, so equal hashes give equal texts
    // and import can compare the strings.
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "h%016" PRIx64, hash);
    return text.data();
}

// These names must match the keys exportRow() sets itself, ahead of those it takes from
// recordJson().
const std::vector<std::string>& identityColumns() {
    static const std::vector<std::string> columns{"clan", "position", "name", "number", "found", "error"};
    return columns;
}

}  // namespace

// The list is built once, on first use, from a record without a result, so a key added to
// recordJson() becomes a column here without another edit. Export writes its cells in this order
// and import accepts no other names.
const std::vector<std::string>& exportCsvColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> all = identityColumns();
        const Json shape = recordJson(nullptr, std::nullopt, std::nullopt);
        for (const auto& [key, value] : shape.items()) {
            // An array has its full length even without a result, so its size gives the number of
            // columns: three values under key k become k0, k1 and k2.
            if (value.is_array()) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    all.push_back(key + std::to_string(i));
                }
            } else if (key == "captainKeys") {
                // captainKeys is null without a result and has no length to read, so its six
                // columns are spelled out. They must agree with captainKeys0 to captainKeys5 in
                // readOnlyColumns().
                for (int i = 0; i < 6; ++i) {
                    all.push_back(key + std::to_string(i));
                }
            } else {
                all.push_back(key);
            }
        }
        // The fingerprint is no key of recordJson() or exportRow(); exportRoster() fills this
        // column for each row.
        all.emplace_back("saveHash");
        return all;
    }();
    return columns;
}

namespace {

// Quotes a cell that holds either separator parseCsv() knows, a quote or a line break, or that
// starts or ends with a space. The text a"b comes out as "a""b".
std::string csvCell(const std::string& text) {
    const bool plain =
        text.find_first_of(",;\"\r\n") == std::string::npos && !text.starts_with(' ') && !text.ends_with(' ');
    if (plain) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

// Only the first character decides: =1+1 becomes '=1+1, while a=1 stays as it is. The empty check
// must come first, because front() on an empty string is undefined.
std::string inertText(const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos
               ? "'" + text
               : text;
}

void writeCsvRow(std::ostream& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out << (i == 0 ? "" : ",") << csvCell(cells[i]);
    }
    out << '\n';
}

// Turns the engine's outcome into this namespace's type of the same name, with the message already
// made into text for the terminal. The tv:: prefix is needed because the local RosterOutcome hides
// the engine's.
RosterOutcome outcomeOf(const RosterRecord& record) {
    const tv::RosterOutcome outcome = rosterOutcome(record);
    return {outcome.found,
            outcome.error ? std::optional(terminalText(english(*outcome.error))) : std::nullopt};
}

namespace {

// Null becomes an empty cell, which import takes as "not given". Strings are returned without
// their JSON quotes; numbers keep their JSON spelling, so 1.5 stays 1.5 and is refused later by
// rowNumber().
std::string cellText(const Json& value) {
    if (value.is_null()) {
        return "";
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "yes" : "no";
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.dump();
}

// The row's cells by CSV column name (the arrays spread out as in exportCsvColumns()).
std::map<std::string, std::string> spreadRow(const Json& row) {
    // The map sorts by column name, so the order of the JSON keys is lost. Callers that need the
    // export's order must go through exportCsvColumns().
    std::map<std::string, std::string> cells;
    for (const auto& [key, value] : row.items()) {
        if (value.is_array()) {
            // One counter runs through nested arrays too, so [[1,2],[3,4]] under key k becomes
            // k0=1, k1=2, k2=3 and k3=4.
            std::size_t i = 0;
            for (const Json& item : value) {
                if (item.is_array()) {
                    for (const Json& inner : item) {
                        cells[key + std::to_string(i++)] = cellText(inner);
                    }
                } else {
                    cells[key + std::to_string(i++)] = cellText(item);
                }
            }
        } else {
            cells[key] = cellText(value);
        }
    }
    return cells;
}

// Builds the general's own keys first and then appends those of recordJson(); the ordered JSON
// type keeps that order in the output. record.row must be set, as it is dereferenced at once.
Json exportRow(const RosterRecord& record) {
    const RosterRow& row = *record.row;
    const RosterOutcome outcome = outcomeOf(record);
    Json json;
    json["clan"] = clanName(row.clan);
    json["position"] = row.position;
    json["name"] = row.name;
    json["number"] = row.number;
    json["found"] = outcome.found;
    json["error"] = outcome.error ? Json(english(*outcome.error)) : Json(nullptr);
    // Starting from the empty record gives a general that was not found the same keys as the
    // others, with no values from the save.
    Json fields = recordJson(nullptr, std::nullopt, std::nullopt);
    if (outcome.found) {
        std::optional<std::string> biography;
        if (record.result.biography) {
            // JSON strings must be UTF-8, and dump() throws on invalid bytes, so the save's
            // Windows-1252 text is decoded before it goes in.
            biography = decodeWindows1252(*record.result.biography);
        }
        std::optional<int> joined;
        if (record.joinedByte) {
            joined = *record.joinedByte;
        }
        fields = recordJson(&record.result, joined, biography);
    }
    for (const auto& [key, value] : fields.items()) {
        json[key] = value;
    }
    return json;
}

// --- import ----------------------------------------------------------------------------------------

// One general's row of the import, by column name; empty cells are left out.
struct InRow {
    std::string label;  // "row 3" (CSV, as a spreadsheet numbers it) or "entry 3" (JSON)
    std::vector<std::pair<std::string, std::string>> cells;
};

// The common form both parsers produce, so the checks after them need not know the file format.
// Wanted::row points into rows, so the table must outlive the checked rows and must not grow once
// they exist.
struct InTable {
    std::vector<InRow> rows;
};

std::string rowLabel(const InRow& row, const std::string& name = "") {
    return row.label + (name.empty() ? "" : " (" + name + ")");
}

// Lists every accepted column in the message, in export order.
[[noreturn]] void refuseColumn(const std::string& where, const std::string& column) {
    std::string names;
    for (const std::string& c : exportCsvColumns()) {
        names += (names.empty() ? "" : ", ") + c;
    }
    throw UsageError(where + ", column \"" + column + "\": unknown column; the columns are " + names +
                     ". Nothing was written.");
}

bool knownColumn(const std::string& column) {
    const auto& columns = exportCsvColumns();
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// Takes the first record as the header and pairs each later cell with the header name at the same
// index. Columns may come in any order and may be left out, except name.
InTable tableFromCsv(std::string_view text) {
    const auto records = parseCsv(text);
    InTable table;
    // This catches a file with no text at all. A file with just one blank line yields one empty
    // record and is refused further down for its missing name column.
    if (records.empty()) {
        throw UsageError("the import file is empty; nothing was written");
    }
    const std::vector<std::string>& header = records.front();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!knownColumn(header[i])) {
            refuseColumn("row 1 (the header)", header[i]);
        }
        // Searches only the columns to the left of this one. Reaching the end of that range means
        // there is no earlier twin. A repeated column would leave it open which of two values
        // counts.
        if (std::find(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(i), header[i]) !=
            header.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw UsageError("row 1 (the header), column \"" + header[i] +
                             "\": the column is there twice. "
                             "Nothing was written.");
        }
    }
    if (std::find(header.begin(), header.end(), "name") == header.end()) {
        throw UsageError(
            "row 1 (the header): there is no \"name\" column, so no row names its general. "
            "Nothing was written.");
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        // Index 0 is the header and spreadsheets count from 1, so the first general, at r = 1, is
        // labelled "row 2".
        InRow row{"row " + std::to_string(r + 1), {}};
        // A longer row has cells without a column name and is refused. A shorter one is accepted,
        // and its missing cells count as not given.
        if (records[r].size() > header.size()) {
            throw UsageError(row.label + ": " + std::to_string(records[r].size()) + " cells for " +
                             std::to_string(header.size()) + " columns. Nothing was written.");
        }
        for (std::size_t c = 0; c < records[r].size(); ++c) {
            // An empty cell leaves the save's value alone; it is not read as zero.
            if (!records[r][c].empty()) {
                row.cells.emplace_back(header[c], records[r][c]);
            }
        }
        if (!row.cells.empty()) {  // spreadsheets leave blank rows behind
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

// Accepts either a bare array of generals or the object exportRoster() writes, and spreads each
// entry into the same columns a CSV row has.
InTable tableFromJson(const std::string& text) {
    // The last argument turns parse exceptions off; bad input comes back as a discarded value,
    // tested next.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        throw UsageError("the import file is neither valid JSON nor CSV; nothing was written");
    }
    Json generals = document;
    std::optional<std::string> saveHash;
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            if (key == "saveHash" && value.is_string()) {
                saveHash = value.get<std::string>();
            } else if (key != "save" && key != "generals") {
                throw UsageError("the import file's key \"" + key +
                                 "\" is unknown; an export holds save, "
                                 "saveHash and generals. Nothing was written.");
            }
        }
        // The contains() test is required, because operator[] on a const object must not be given
        // a missing key. Without the list, the null value fails the array check below.
        generals = document.contains("generals") ? document["generals"] : Json();
    }
    if (!generals.is_array()) {
        throw UsageError("the import file holds no list of generals; nothing was written");
    }
    InTable table;
    for (std::size_t i = 0; i < generals.size(); ++i) {
        InRow row{"entry " + std::to_string(i + 1), {}};
        if (!generals[i].is_object()) {
            throw UsageError(row.label + ": not an object with the general's keys. Nothing was written.");
        }
        // Keys are tested before spreading, when an array still has its plain name: captainKeys is
        // no column, but captainKeys0 is, so the key passes.
        for (const auto& [key, value] : generals[i].items()) {
            if (!knownColumn(key) && !knownColumn(key + "0")) {
                refuseColumn(row.label, key);
            }
        }
        for (const auto& [column, cell] : spreadRow(generals[i])) {
            // Nulls are dropped before the column check, so an array that is too long is refused
            // only if a surplus place holds a value. A seventh captain key would become
            // captainKeys6, which no column has.
            if (cell.empty()) {
                continue;
            }
            if (!knownColumn(column)) {
                throw UsageError(rowLabel(row) + ", " + column +
                                 ": more values than the export has. "
                                 "Nothing was written.");
            }
            row.cells.emplace_back(column, cell);
        }
        // Copies the document's fingerprint to each entry without its own, so importRoster() can
        // check JSON and CSV rows alike. An entry's own value is kept, and a disagreement shows up
        // there.
        if (saveHash && std::none_of(row.cells.begin(), row.cells.end(),
                                     [](const auto& c) { return c.first == "saveHash"; })) {
            row.cells.emplace_back("saveHash", *saveHash);
        }
        // An empty object is kept, unlike a blank CSV row, and checkRow() then refuses it for its
        // missing name.
        table.rows.push_back(std::move(row));
    }
    return table;
}

// What the rows ask for one general, checked against the roster and the fields' ranges.
struct Wanted {
    const InRow* row = nullptr;
    const RosterRow* general = nullptr;
    GeneralRecord values;                             // writable fields given
    std::vector<std::string> valueColumns;            // their columns, in row order
    std::optional<int> joined;                        // joined given
    std::vector<std::pair<std::string, long>> fixed;  // read-only columns given, to compare
};

// readOnlyValue() must be able to answer for each name here. A new name needs a branch there, or
// its last character would be taken for a captain index.
const std::vector<std::string>& readOnlyColumns() {
    static const std::vector<std::string> columns{
        "recordPos",    "troopsPos",    "abilityPos",   "captainCount", "captainKeys0",
        "captainKeys1", "captainKeys2", "captainKeys3", "captainKeys4", "captainKeys5"};
    return columns;
}

// Values are whole numbers as `set` takes them; the message names the row, the general and the field.
int rowNumber(const InRow& row, const std::string& name, const std::string& column, const std::string& text,
              int minimum, int maximum) {
    try {
        return parseWholeNumber(text, column, minimum, maximum);
    } catch (const UsageError& e) {
        // Catches the plain message of parseWholeNumber() and puts the row, general and column in
        // front, keeping the same exception type.
        throw UsageError(rowLabel(row, name) + ", " + column + ": " + e.what() + " Nothing was written.");
    }
}

// Checks what can be judged without the save and sorts each cell into values to write, joined, or
// read-only numbers to compare. The result points at the row and the roster entry instead of
// copying them.
Wanted checkRow(const InRow& row) {
    Wanted wanted;
    wanted.row = &row;
    const auto nameCell =
        std::find_if(row.cells.begin(), row.cells.end(), [](const auto& c) { return c.first == "name"; });
    if (nameCell == row.cells.end()) {
        throw UsageError(row.label + ", name: no general is named. Nothing was written.");
    }
    const std::string& name = nameCell->second;
    const auto roster = generalRoster();
    // The name must match the roster exactly, including case and spaces.
    const auto it =
        std::find_if(roster.begin(), roster.end(), [&](const RosterRow& r) { return r.name == name; });
    if (it == roster.end()) {
        throw UsageError(row.label + ", name: unknown general \"" + name +
                         "\"; `generals` lists the roster names. Nothing was written.");
    }
    wanted.general = &*it;
    // Holds the roster's values as the text export writes. The comparison is between texts, so 03
    // is refused where the roster number is 3.
    const std::map<std::string, std::string> identity{{"clan", std::string(clanName(it->clan))},
                                                      {"position", std::to_string(it->position)},
                                                      {"number", std::to_string(int{it->number})}};
    for (const auto& [column, text] : row.cells) {
        if (const auto known = identity.find(column); known != identity.end()) {
            if (text != known->second) {
                throw UsageError(rowLabel(row, name) + ", " + column + ": \"" + text + "\" is not his " +
                                 column + " (" + known->second +
                                 "); the roster cannot be changed. Nothing was written.");
            }
        } else if (const auto field = settableField(column)) {
            // Any value the save can hold may come back unchanged; a new one must also be one the
            // apply takes (checked once the save is read).
            const Width stored = field->entry->read.value_or(field->entry->write.value());
            wanted.values[field->entry->id] =
                rowNumber(row, name, column, text, minValue(stored), maxValue(stored));
            wanted.valueColumns.push_back(column);
        } else if (column == "joined") {
            wanted.joined = rowNumber(row, name, column, text, 0, maxValue(Width::Byte));
        } else if (std::find(readOnlyColumns().begin(), readOnlyColumns().end(), column) !=
                   readOnlyColumns().end()) {
            // These numbers are kept only for comparison; planGeneral() needs the save to tell
            // whether they were edited.
            wanted.fixed.emplace_back(column, rowNumber(row, name, column, text, 0, 2147483647));
        }
        // name, found, error, biography and saveHash: read, never written.
    }
    return wanted;
}

// Expects a name from readOnlyColumns(). An empty result means the save reading has no such value.
std::optional<long> readOnlyValue(const RosterRecord& record, const std::string& column) {
    const ReadResult& r = record.result;
    if (column == "recordPos") {
        return r.recordPos;
    }
    if (column == "troopsPos") {
        return r.troopsPos;
    }
    if (column == "abilityPos") {
        return r.abilityPos;
    }
    if (column == "captainCount") {
        return r.record[FieldId::CaptainCount];
    }
    // Whatever is left is a captain key, and its last digit is the index: captainKeys4 gives '4' -
    // '0' = 4. Without keys in the result, a value-initialized set stands in.
    const CaptainKeys keys = r.captainKeys.value_or(CaptainKeys{});
    return keys[static_cast<std::size_t>(column.back() - '0')];
}

struct PlannedGeneral {
    const RosterRow* general = nullptr;
    ApplyRequest request;
};

// The request for one general's changes, or nullopt when the save already holds every value.
std::optional<PlannedGeneral> planGeneral(const Wanted& wanted, const RosterRecord& record) {
    const std::string name(wanted.general->name);
    const std::string where = rowLabel(*wanted.row, name);
    const bool asksSomething = !wanted.valueColumns.empty() || wanted.joined || !wanted.fixed.empty();
    // An export also lists generals that were not found, with empty field cells. Such a row asks
    // for nothing and is skipped, so one of them does not stop the whole import.
    if (!rosterOutcome(record).found && !asksSomething) {
        return std::nullopt;
    }
    // With no record there is nothing to compare. A general not found whose row does ask for
    // something goes on to planRosterEdit() with its first column.
    if (rosterOutcome(record).found) {
        for (const auto& [column, value] : wanted.fixed) {
            const std::optional<long> stored = readOnlyValue(record, column);
            // An empty optional differs from any number, so a read-only value given where the save
            // has none is refused too; the message then shows 0 for the save.
            if (stored != value) {
                throw UsageError(where + ", " + column + ": the save holds " +
                                 std::to_string(stored.value_or(0)) +
                                 " and this value is only read, never written. Nothing was written.");
            }
        }
    }
    // Gives planRosterEdit() a column to blame: the first value, else joined, else the first
    // read-only column. "name" remains only for a row that asks for nothing. For JSON rows, first
    // means first by alphabet, as spreadRow() sorts them.
    const std::string firstColumn = !wanted.valueColumns.empty() ? wanted.valueColumns.front()
                                    : wanted.joined              ? std::string("joined")
                                    : !wanted.fixed.empty()      ? wanted.fixed.front().first
                                                                 : std::string("name");
    try {
        std::optional<ApplyRequest> request =
            planRosterEdit(record, wanted.values, wanted.joined, firstColumn);
        // No request means that nothing differs from the save, so this general adds no write to
        // the batch.
        if (!request) {
            return std::nullopt;
        }
        return PlannedGeneral{wanted.general, std::move(*request)};
    } catch (const RosterEditRefused& e) {
        using Reason = RosterEditRefused::Reason;
        const std::string message = where + ", " + e.field() + ": " + terminalText(e.what());
        switch (e.reason()) {
            // A refusal because the record was not read is an engine error if reading failed, and
            // NotFound otherwise.
            case Reason::NotRead:
                if (record.failure) {
                    throw EngineError(verbatim(message + "\nNothing was written."));
                }
                throw NotFound(message + "\nNothing was written.");
            case Reason::OutOfRange:
            case Reason::JoinedNotOne:
                throw UsageError(message + " Nothing was written.");
            // Leaves the switch for the EngineError below it, which also takes any reason without
            // a case of its own.
            case Reason::Unshowable:
                break;
        }
        throw EngineError(verbatim(message + "\nNothing was written."));
    }
}

}  // namespace

// Binary mode keeps the bytes as they are, so parseCsv() sees the real line ends. An empty file
// gives an empty string here, not an error; tableFromCsv() refuses it.
std::string readImportFile(const std::string& path) {
    std::ifstream in(files::nativePath(path), std::ios::binary);
    if (!in) {
        throw UsageError("the import file \"" + path + "\" cannot be read; nothing was written");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// Prints one line per write, in the form NAME: write 120: 45 03 -> 46 03, with the position in
// decimal and the bytes in hex.
void listWrites(std::ostream& out, const RosterRow& general,
                const std::vector<SaveFile::WriteEntry>& writes) {
    for (const SaveFile::WriteEntry& write : writes) {
        out << general.name << ": write " << write.pos << ": " << hexBytes(write.before) << " -> "
            << hexBytes(write.after) << '\n';
    }
}

// where is put straight before the message, so it is either empty or ends with its own ": ".
[[noreturn]] void throwChanged(const std::string& save, const std::string& where) {
    throw EngineError(
        verbatim(where + "the save file \"" + save +
                 "\" has changed since the export (the game or another tool saved it). Nothing was "
                 "written. Export it again and redo the edits there."));
}

}  // namespace

// Walks the text once, with quoted telling whether separators and line ends are data or structure.
// Each record keeps its own number of cells; comparing that with the header is left to
// tableFromCsv().
std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    // Left in place, the mark would become part of the first header cell, and that column would be
    // unknown.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // The header decides the separator: a header without commas but with semicolons uses ';'.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    // The raw first line is searched without regard to quotes, so a comma anywhere in it selects
    // ','. A header with neither character, such as a single name column, also gets ','.
    const char separator =
        firstLine.find(',') == std::string_view::npos && firstLine.find(';') != std::string_view::npos ? ';'
                                                                                                       : ',';
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    // This tells a line holding just "", a record with one empty cell, from a blank line, a record
    // with none.
    bool any = false;  // the current record has started
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Must be tested before the closing quote: a doubled quote stands for one, and
            // skipping its second half keeps the cell open. "a""b" reads as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            record.push_back(std::move(cell));
            // A moved-from string has an unspecified value, so it is cleared before the next cell
            // is collected.
            cell.clear();
            // A separator promises another cell, so "a," ends as two cells, the second empty.
            any = true;
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one line end; taken singly, the LF would add an empty record and
            // shift the numbers of the rows after it. A lone CR ends a row too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            if (any || !cell.empty()) {
                record.push_back(std::move(cell));
                records.push_back(std::move(record));
            } else {
                records.emplace_back();  // an empty line is an empty record, so rows keep their numbers
            }
            record.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (quoted) {
        // The unfinished record is not in records yet, hence the + 1.
        throw UsageError("row " + std::to_string(records.size() + 1) +
                         ": a quoted cell is never closed. Nothing was written.");
    }
    // Stores a last row that has no line end. After a final line end nothing has started, so no
    // extra record appears.
    if (any || !cell.empty()) {
        record.push_back(std::move(cell));
        records.push_back(std::move(record));
    }
    return records;
}

// Reads the save once and writes either one JSON document or one CSV row per general. Both forms
// take their values from exportRow() and carry the same fingerprint for import to check.
void exportRoster(std::ostream& out, const ExportOptions& options) {
    SilentObserver observer;
    const RosterReading reading = readWholeRoster(options.save, observer);
    const std::string saveHash = hashText(reading.contentHash);
    if (!options.csv) {
        Json document;
        document["save"] = options.save;
        document["saveHash"] = saveHash;
        document["generals"] = Json::array();
        for (const RosterRecord& record : reading.generals) {
            document["generals"].push_back(exportRow(record));
        }
        out << document.dump(2) << '\n';
        return;
    }
    const auto& columns = exportCsvColumns();
    writeCsvRow(out, columns);
    for (const RosterRecord& record : reading.generals) {
        auto cells = spreadRow(exportRow(record));
        // JSON states the fingerprint once for the document. CSV repeats it on each row, so it
        // survives when rows are sorted or deleted.
        cells["saveHash"] = saveHash;
        // Both columns are ignored on import, so the mark never comes back.
        cells["biography"] = inertText(cells["biography"]);
        cells["error"] = inertText(cells["error"]);
        std::vector<std::string> row;
        row.reserve(columns.size());
        // Puts the sorted cells back into header order. A column the general has no cell for is
        // created empty by operator[], so rows always match the header's length.
        for (const std::string& column : columns) {
            row.push_back(cells[column]);
        }
        writeCsvRow(out, row);
    }
}

// Goes from text to table, from rows to checked wishes, then reads the save, plans each general
// and applies all plans as one batch. An exception at any stage before the apply leaves the save
// untouched.
void importRoster(std::ostream& out, const ImportOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    // Every row and value is checked before the save is even read.
    const std::string text = readImportFile(options.file);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // The first character that is not blank picks the parser: { or [ means JSON, anything else is
    // tried as CSV, including a blank file.
    const bool json = first != std::string::npos && (text[first] == '{' || text[first] == '[');
    const InTable table = json ? tableFromJson(text) : tableFromCsv(text);

    std::vector<Wanted> wanted;
    std::map<const RosterRow*, std::string> rowOf;
    std::optional<std::pair<std::string, std::string>> saveHash;  // where, value
    for (const InRow& row : table.rows) {
        wanted.push_back(checkRow(row));
        const std::string name(wanted.back().general->name);
        // emplace() leaves an existing entry alone, so it->second is still the label of the
        // earlier row. Two rows for one general could ask for different values of the same field.
        if (const auto [it, added] = rowOf.emplace(wanted.back().general, row.label); !added) {
            throw UsageError(rowLabel(row, name) + ", name: the general is in " + it->second +
                             " too. Nothing was written.");
        }
        for (const auto& [column, value] : row.cells) {
            if (column != "saveHash") {
                continue;
            }
            // The first fingerprint found is kept with its place, and later ones must equal it.
            // Rows without one are accepted.
            if (saveHash && saveHash->second != value) {
                throw UsageError(rowLabel(row, name) + ", saveHash: differs from " + saveHash->first +
                                 "; the rows come from two exports. Nothing was written.");
            }
            if (!saveHash) {
                saveHash = std::pair{rowLabel(row, name), value};
            }
        }
    }

    SilentObserver observer;
    const RosterReading reading = readWholeRoster(options.save, observer);
    // Without any fingerprint in the file this check is skipped, and the values are compared with
    // the save as it is now.
    if (saveHash && saveHash->second != hashText(reading.contentHash)) {
        throwChanged(options.save, saveHash->first + ", saveHash: ");
    }
    std::map<const RosterRow*, const RosterRecord*> records;
    for (const RosterRecord& record : reading.generals) {
        // Records are keyed by the address of their roster row, so the at() below relies on
        // checkRow() and the reading pointing at the same roster objects. The stored pointers stay
        // valid as long as reading lives.
        records[record.row] = &record;
    }
    std::vector<PlannedGeneral> plans;
    for (const Wanted& w : wanted) {
        if (auto plan = planGeneral(w, *records.at(w.general))) {
            plans.push_back(std::move(*plan));
        }
    }
    // A file with a header and no generals ends here as well.
    if (plans.empty()) {
        out << "nothing to write: the save holds every value already\n";
        return;
    }

    // One change for all: planned whole before the first byte, journaled once, undone in one step.
    ApplyBatch batch{.path = options.save,
                     .generals = {},
                     .expectedHash = reading.contentHash,
                     .dryRun = options.dryRun,
                     .beforeFirstWrite = beforeFirstWrite,
                     .description = {}};
    // The requests go in the order of plans; the listing below pairs results with generals by
    // index.
    for (const PlannedGeneral& plan : plans) {
        batch.generals.push_back(plan.request);
    }
    const BatchResult applied = applyGeneralRecords(batch, observer);
    // The hash handed over is that of the reading the plans were made from, so a save changed
    // after that reading is reported here.
    if (applied.outcome == ApplyOutcome::FileChanged) {
        throwChanged(options.save, "");
    }
    // The listing comes before the dry-run exit, so a dry run shows the planned writes but not the
    // message that they were applied.
    for (std::size_t i = 0; i < plans.size(); ++i) {
        listWrites(out, *plans[i].general, applied.generals[i].writes);
    }
    if (options.dryRun) {
        return;
    }
    out << terminalText(english(MessageId::Applied)) << '\n';
    warnUnrecorded(applied.unrecorded);
}

}  // namespace tv::cli
