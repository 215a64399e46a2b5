// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "cli/record_json.h"
#include "cli/roster_io.h"
#include "cli/values.h"
#include "cli/who.h"
#include "engine/castle.h"
#include "engine/file_access.h"
#include "engine/journaled_write.h"
#include "engine/save_compare.h"
#include "engine/savefile.h"

namespace tv::cli {

namespace {

using Kind = SaveDifference::Kind;
using Difference = SaveDifference;

// A compared value as the companion prints it: a read's failure as a terminal shows it.
Json jsonOf(const ComparedValue& value) {
    // get_if matches the exact alternative held, so a bool stays true or false and never turns
    // into 1 or 0. Whatever is none of the three types becomes null, which the table shows as "-"
    // and the CSV as an empty cell.
    if (const bool* b = std::get_if<bool>(&value)) {
        return *b;
    }
    if (const int* n = std::get_if<int>(&value)) {
        return *n;
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return terminalText(*text);
    }
    return nullptr;
}

// An owner byte with the clan the `castle` command names for it: "4 Hojo", "0", "9 other".
std::string ownerCell(std::uint8_t owner) {
    std::string clan = ownerText(owner);
    // In 1..kClanCount the text of ownerText stands alone. Outside it the byte goes in front, so
    // an unexpected owner still shows its number; an empty text adds no trailing blank.
    if (owner >= 1 && owner <= kClanCount) {
        return clan;
    }
    return std::to_string(owner) + (clan.empty() ? "" : " " + clan);
}

// A value as a CSV cell, as the export writes it: nothing for null, yes or no, numbers as digits.
std::string csvText(const Difference& d, bool inSave) {
    // An owner difference is written from its raw bytes, index 0 for the save and 1 for the other
    // file, and not from the compared values.
    if (d.owners) {
        return ownerCell((*d.owners)[inSave ? 0 : 1]);
    }
    const Json value = jsonOf(inSave ? d.inSave : d.inOther);
    if (value.is_null()) {
        return "";
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "yes" : "no";
    }
    if (value.is_string()) {
        // Only text goes through inertText; numbers are dumped as plain digits.
        return inertText(value.get<std::string>());
    }
    return value.dump();
}

// A value as a table cell: one line, "-" for a value that was not read, as `show` prints it.
std::string tableText(const Difference& d, bool inSave) {
    const Json value = jsonOf(inSave ? d.inSave : d.inOther);
    if (value.is_null()) {
        return "-";
    }
    // Text is taken directly, without the inertText step meant for CSV cells. The rest goes
    // through csvText, so the table shows the same yes, no and owner texts as the CSV.
    std::string text = value.is_string() ? value.get<std::string>() : csvText(d, inSave);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Columns line up by characters, not bytes: a path in an error text may hold any letter.
std::size_t displayWidth(const std::string& text) {
    // Counts each byte that is not a UTF-8 continuation byte (binary 10xxxxxx). The letter é is
    // the bytes C3 A9: the first counts, the second does not, so its width is 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Two passes: the widths must be known from all rows, the heading included, before the first row
// can be printed.
void printTable(std::ostream& out, const std::vector<Difference>& differences) {
    std::vector<std::array<std::string, 4>> rows{{"what", "field", "save", "other"}};
    for (const Difference& d : differences) {
        rows.push_back({d.what, d.field, tableText(d, true), tableText(d, false)});
    }
    // Three widths for four columns: the last column is not padded, so lines don't end in blanks.
    std::array<std::size_t, 3> widths{};
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // Pads to the column's width plus two blanks: a text of 4 characters in a column 10
            // wide is followed by 8.
            out << row[c] << std::string(widths[c] - displayWidth(row[c]) + 2, ' ');
        }
        out << row[3] << '\n';
    }
}

void printJson(std::ostream& out, const DiffOptions& options, const std::vector<Difference>& differences) {
    Json document;
    document["save"] = options.save;
    document["other"] = options.other;
    // The three lists are created up front, so a reader finds each of them, empty if need be, even
    // when the saves agree.
    document["generals"] = Json::array();
    document["castles"] = Json::array();
    document["stage"] = Json::array();
    for (const Difference& d : differences) {
        Json entry;
        // d.general is followed only for this kind. A stage entry needs no key to tell whose it
        // is, because its list already says so.
        if (d.kind == Kind::General) {
            entry["clan"] = clanName(d.general->clan);
            entry["position"] = d.general->position;
            entry["name"] = d.general->name;
            entry["number"] = d.general->number;
        } else if (d.kind == Kind::Castle) {
            entry["castle"] = d.what;
        }
        entry["field"] = d.field;
        entry["save"] = jsonOf(d.inSave);
        entry["other"] = jsonOf(d.inOther);
        // The clan texts come in addition to the numbers in "save" and "other", so a script can
        // still compare the plain values.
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

void printDifferences(std::ostream& out, const DiffOptions& options,
                      const std::vector<Difference>& differences) {
    // JSON wins when both flags are set. With no differences the table prints nothing, while JSON
    // still gives its empty lists and CSV its heading row.
    if (options.json) {
        printJson(out, options, differences);
    } else if (options.csv) {
        printCsv(out, differences);
    } else if (!differences.empty()) {
        printTable(out, differences);
    }
}

// "Tavrin Sadaharu, armyType in "b.sav": ", "castle Odawara, owner in ...", "stage, time in ..."
std::string refusalLabel(const std::string& what, const std::string& field, const std::string& path) {
    return what + ", " + field + " in \"" + path + "\": ";
}

// Refuses, before anything is written, a value of the backup that `import` or `set` would refuse; a value
// the save holds already is no difference.
void refuseWhatNoApplyTakes(const SaveComparison& c, const RestoreOptions& options) {
    const std::optional<RestoreRefusal> refused = refusedRestore(c);
    if (!refused) {
        return;
    }
    const std::string message =
        refusalLabel(refused->what, refused->field, refused->inOther ? options.backup : options.save) +
        english(refused->why);
    // Three endings: a refused value that is known is quoted in a UsageError; a refusal on the
    // backup's side without one is a UsageError too; a refusal on the save's side is an
    // EngineError. The first two exit with 2, the last with 3.
    if (refused->value) {
        throw UsageError(message + " Got \"" + std::to_string(*refused->value) + "\". Nothing was written.");
    }
    if (refused->inOther) {
        throw UsageError(message + " Nothing was written.");
    }
    throw EngineError(verbatim(message + "\nNothing was written."));
}

}  // namespace

bool diffSaves(std::ostream& out, const DiffOptions& options) {
    const SaveComparison comparison = compareSaves(options.save, options.other);
    printDifferences(out, options, comparison.differences);
    return !comparison.differences.empty();
}

void restoreSave(std::ostream& out, const RestoreOptions& options,
                 const std::function<void(const SaveFile&)>& beforeFirstWrite,
                 const std::function<void()>& afterComparing) {
    // BACKUP is read here once: the table, the checks and the bytes written all come from that copy.
    const SaveComparison comparison = compareSaves(options.save, options.backup);
    const std::vector<Difference>& differences = comparison.differences;
    if (differences.empty()) {
        out << "nothing to restore: the save holds every value of the backup\n";
        return;
    }
    // Comes before the table, so a refused restore prints no differences that might be taken for
    // changes made.
    refuseWhatNoApplyTakes(comparison, options);
    printDifferences(out, {options.save, options.backup, false, false}, differences);
    if (afterComparing) {
        afterComparing();
    }

    SaveFile save(options.save);
    // The differences came from an earlier reading of the save. If its content hash is no longer
    // the same, the plan would rest on stale values and could overwrite newer progress, so the
    // restore stops here.
    if (save.contentHash() != comparison.save.contentHash()) {
        throw EngineError(
            verbatim("The save file \"" + options.save +
                     "\" changed while it was being compared (the game or another tool saved it). "
                     "Nothing was written; try again."));
    }
    const RestorePlan plan = planRestore(comparison, save, "restore from " + files::fileName(options.backup));
    // A difference that can't be put back doesn't stop the restore: it is named here, and the
    // other values are still written.
    for (const Difference* d : plan.notRestored) {
        out << "not restored: " << d->what << ' ' << d->field
            << (d->unread() ? " (not read in both saves)\n" : " (the editor never writes it)\n");
    }
    const PlannedChange& change = plan.change;
    for (const SaveFile::WriteEntry& write : change.writes) {
        out << "write " << write.pos << ": " << hexBytes(write.before) << " -> " << hexBytes(write.after)
            << '\n';
    }
    // The dry run ends after the table, the values left out and the planned writes are printed,
    // and before a Journal is created.
    if (options.dryRun) {
        return;
    }
    Journal journal;
    // Throws on failure, so the closing line with the number of values is printed only once the
    // write has gone through.
    writeThroughJournal(save, change, beforeFirstWrite, journal);
    out << "restored " << change.writes.size() << " value(s) from \"" << options.backup << "\"\n";
}

}  // namespace tv::cli
