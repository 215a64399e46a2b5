// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "backup.h"
#include "data_files.h"
#include "file_access.h"
#include "save_lock.h"

namespace tv {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view kFormatName = "tavrin-velmor journal";
constexpr std::string_view kExtension = ".json";

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

std::string hex64(std::uint64_t value) {
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
    return text.data();
}

std::uint64_t parseHex64(const std::string& text) {
    if (text.size() != 16) {
        throw std::invalid_argument("not a 64-bit hash");
    }
    return std::stoull(text, nullptr, 16);
}

std::string hexBytes(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    return text;
}

std::vector<std::uint8_t> parseBytes(const std::string& text) {
    if (text.size() % 2 != 0) {
        throw std::invalid_argument("odd number of hex digits");
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string_view stateName(JournalState state) {
    switch (state) {
        case JournalState::Pending:
            return "pending";
        case JournalState::Complete:
            return "complete";
        case JournalState::Abandoned:
            return "abandoned";
    }
    return "pending";
}

JournalState parseState(const std::string& name) {
    for (const JournalState s : {JournalState::Pending, JournalState::Complete, JournalState::Abandoned}) {
        if (stateName(s) == name) {
            return s;
        }
    }
    throw std::invalid_argument("unknown state");
}

JournalKind parseKind(const std::string& name) {
    for (const JournalKind k : {JournalKind::Apply, JournalKind::Undo, JournalKind::Redo}) {
        if (kindName(k) == name) {
            return k;
        }
    }
    throw std::invalid_argument("unknown kind");
}

// Whether the text is well-formed UTF-8; a POSIX path need not be.
bool isUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80           ? 1
                                   : (c >> 5) == 0x6  ? 2
                                   : (c >> 4) == 0xE  ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string toText(const JournalEntry& entry) {
    Json writes = Json::array();
    for (std::size_t i = 0; i < entry.writes.size(); ++i) {
        const SaveFile::WriteEntry& w = entry.writes[i];
        Json write{{"pos", w.pos}, {"before", hexBytes(w.before)}, {"after", hexBytes(w.after)}};
        if (i < entry.labels.size()) {
            write["field"] = entry.labels[i];
        }
        writes.push_back(std::move(write));
    }
    Json document{{"format", kFormatName},
                  {"version", kJournalVersion},
                  {"state", stateName(entry.state)},
                  {"save", entry.savePath},
                  {"size", entry.saveSize},
                  {"hashBefore", hex64(entry.hashBefore)},
                  {"hashAfter", hex64(entry.hashAfter)},
                  {"time", entry.utcTime},
                  {"description", entry.description},
                  {"kind", kindName(entry.kind)},
                  {"reverts", entry.reverts},
                  {"writes", writes}};
    // JSON text is UTF-8: a path that is not keeps its exact bytes here; "save" is then for people.
    if (!isUtf8(entry.savePath)) {
        document["saveBytes"] = hexBytes({entry.savePath.begin(), entry.savePath.end()});
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// nullopt for files that are no entry of a version this program knows.
std::optional<JournalEntry> readEntry(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const Json document = Json::parse(text.str());
        const int version = document.at("version").get<int>();
        if (document.at("format").get<std::string>() != kFormatName || version < 1 ||
            version > kJournalVersion) {
            return std::nullopt;
        }
        JournalEntry entry;
        entry.state = parseState(document.at("state").get<std::string>());
        entry.savePath = document.at("save").get<std::string>();
        if (document.contains("saveBytes")) {
            const std::vector<std::uint8_t> bytes = parseBytes(document.at("saveBytes").get<std::string>());
            entry.savePath.assign(bytes.begin(), bytes.end());
        }
        entry.saveSize = document.at("size").get<std::int64_t>();
        entry.hashBefore = parseHex64(document.at("hashBefore").get<std::string>());
        entry.hashAfter = parseHex64(document.at("hashAfter").get<std::string>());
        entry.utcTime = document.at("time").get<std::string>();
        entry.description = document.at("description").get<std::string>();
        entry.kind = parseKind(document.value("kind", std::string(kindName(JournalKind::Apply))));
        entry.reverts = document.value("reverts", 0L);
        bool labelled = true;
        for (const Json& w : document.at("writes")) {
            entry.writes.push_back({w.at("pos").get<FilePos>(), parseBytes(w.at("before").get<std::string>()),
                                    parseBytes(w.at("after").get<std::string>())});
            if (entry.writes.back().before.size() != entry.writes.back().after.size()) {
                return std::nullopt;
            }
            labelled = labelled && w.contains("field");
            entry.labels.push_back(w.value("field", std::string()));
        }
        if (!labelled) {
            entry.labels.clear();
        }
        entry.file = files::utf8Path(file);
        return entry;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// All entries of one save share this prefix: its name for people, a hash of its identity so that two
// saves of the same name in different folders never mix.
std::string entryPrefix(const std::string& identity) {
    return saveKey(identity) + ".";
}

// The entry's number from its file name, or nullopt for other files.
std::optional<long> entryNumber(const std::string& prefix, const std::string& name) {
    if (!name.starts_with(prefix) || !name.ends_with(kExtension)) {
        return std::nullopt;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - kExtension.size());
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stol(digits);
}

// Writes the text to a fresh file, syncs it, gives it the target name (replacing an older version
// of the entry) and syncs the folder; the error text (empty on success).
std::string writeDurably(const std::string& folder, const std::string& target, const std::string& text) {
    std::string temporary;
    try {
        temporary =
            writeSyncedTemporary(folder, ".incomplete-entry-",
                                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::system_error& e) {
        return e.code().message();
    }
    if (const std::error_code error = files::replaceFile(temporary, target)) {
        static_cast<void>(files::removeFile(temporary));
        return error.message();
    }
    return {};
}

}  // namespace

std::string_view kindName(JournalKind kind) {
    switch (kind) {
        case JournalKind::Apply:
            return "apply";
        case JournalKind::Undo:
            return "undo";
        case JournalKind::Redo:
            return "redo";
    }
    return "apply";
}

std::string defaultJournalFolder() {
    return files::utf8Path(files::nativePath(defaultBackupFolder()).parent_path() / "journal");
}

std::string Journal::folder() {
    if (folder_.empty()) {
        folder_ = defaultJournalFolder();
    }
    return folder_;
}

std::vector<JournalEntry> Journal::entriesFor(const std::string& savePath) {
    const std::string save = saveIdentity(savePath);
    const std::string prefix = entryPrefix(save);
    std::vector<std::pair<long, JournalEntry>> found;
    std::string where;
    try {
        where = folder();
    } catch (const EngineError&) {
        return {};  // no data folder: no apply was ever journalled
    }
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(files::nativePath(where), error)) {
        if (const auto number = entryNumber(prefix, files::utf8Path(file.path().filename()))) {
            if (auto entry = readEntry(file.path()); entry && entry->savePath == save) {
                entry->number = *number;
                found.emplace_back(*number, std::move(*entry));
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<JournalEntry> entries;
    entries.reserve(found.size());
    for (auto& [number, entry] : found) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

void Journal::begin(JournalEntry& entry) {
    entry.savePath = saveIdentity(entry.savePath);
    entry.utcTime = utcNow("%Y-%m-%dT%H:%M:%SZ");
    entry.state = JournalState::Pending;
    std::string target;
    long next = 1;
    try {
        const std::string where = folder();
        std::error_code error;
        fs::create_directories(files::nativePath(where), error);
        if (error) {
            throw EngineError(error.message());
        }
        const std::string prefix = entryPrefix(entry.savePath);
        for (const fs::directory_entry& file : fs::directory_iterator(files::nativePath(where), error)) {
            if (const auto number = entryNumber(prefix, files::utf8Path(file.path().filename()))) {
                next = std::max(next, *number + 1);
            }
        }
        std::array<char, 16> digits{};
        std::snprintf(digits.data(), digits.size(), "%06ld", next);
        target = files::utf8Path(files::nativePath(where) /
                                 files::nativePath(prefix + digits.data() + std::string(kExtension)));
        if (const std::string why = writeDurably(where, target, toText(entry)); !why.empty()) {
            throw EngineError(why);
        }
    } catch (const EngineError& e) {
        if (!target.empty()) {
            // An entry not known to be stored must not be undone later.
            static_cast<void>(files::removeFile(target));
        }
        throw EngineError("The change to " + inQuotes(entry.savePath) +
                          " could not be recorded in the journal " + inQuotes(folder_) + ": " + e.what() +
                          ". Nothing was written. Make that folder writable (or free some space) and try "
                          "again.");
    }
    entry.file = target;
    entry.number = next;
}

void Journal::mark(JournalEntry& entry, JournalState state) {
    entry.state = state;
    if (const std::string why = writeDurably(folder(), entry.file, toText(entry)); !why.empty()) {
        throw EngineError("The journal entry " + inQuotes(entry.file) + " could not be updated: " + why +
                          ".");
    }
    if (state == JournalState::Complete) {
        prune(entry.savePath);
    }
}

void Journal::drop(const JournalEntry& entry) {
    if (const std::error_code error = files::removeFile(entry.file);
        error && error != std::errc::no_such_file_or_directory) {
        throw EngineError("The journal entry " + inQuotes(entry.file) +
                          " could not be removed: " + error.message() + ".");
    }
    static_cast<void>(files::syncFolder(folder()));
}

// Housekeeping: an old entry that cannot be removed does not stop the apply.
void Journal::prune(const std::string& savePath) {
    // Counting the save's files first spares reading every entry on each apply.
    const std::string prefix = entryPrefix(saveIdentity(savePath));
    std::size_t files = 0;
    std::error_code listing;
    for (const fs::directory_entry& file : fs::directory_iterator(tv::files::nativePath(folder()), listing)) {
        files += entryNumber(prefix, tv::files::utf8Path(file.path().filename())).has_value() ? 1 : 0;
    }
    if (files <= static_cast<std::size_t>(kKeptJournalEntries)) {
        return;
    }
    std::vector<JournalEntry> entries = entriesFor(savePath);
    std::erase_if(entries, [](const JournalEntry& e) { return e.state != JournalState::Complete; });
    if (entries.size() <= static_cast<std::size_t>(kKeptJournalEntries)) {
        return;
    }
    std::error_code error;
    for (std::size_t i = 0; i + kKeptJournalEntries < entries.size(); ++i) {
        fs::remove(files::nativePath(entries[i].file), error);
    }
}

namespace {

bool anyPending(const std::vector<JournalEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const JournalEntry& e) { return e.state == JournalState::Pending; });
}

// What recovery does with one pending entry whose writer is gone; the report for the player, if any.
std::optional<std::string> recoverEntry(const std::string& savePath, Journal& journal, JournalEntry& entry) {
    const std::string name = files::utf8Path(files::nativePath(savePath).filename());
    SaveFile file(savePath);
    if (file.length() == entry.saveSize && file.contentHash() == entry.hashBefore) {
        journal.drop(entry);  // the crash came before the first byte reached the save
        return std::nullopt;
    }
    if (file.length() == entry.saveSize && file.contentHash() == entry.hashAfter) {
        // Every byte is in: the change is whole, and may have been reported as done. It stays.
        std::string kept =
            "The last change to " + name + " was written in full but not recorded as done; it was kept.";
        try {
            journal.mark(entry, JournalState::Complete);
        } catch (const EngineError& e) {
            return kept + " " + e.what();
        }
        return kept;
    }
    bool undoable = file.length() == entry.saveSize;
    file.setDryRun(true);
    for (std::size_t k = entry.writes.size(); undoable && k-- > 0;) {
        const SaveFile::WriteEntry& w = entry.writes[k];
        undoable = file.fits(w.pos, static_cast<int>(w.before.size()));
        if (undoable) {
            file.write(w.pos, w.before);
        }
    }
    if (undoable && file.contentHash() == entry.hashBefore) {
        file.forgetDryRunWrites();
        file.setDryRun(false);
        for (std::size_t k = entry.writes.size(); k-- > 0;) {
            file.write(entry.writes[k].pos, entry.writes[k].before);
        }
        file.commit();
        journal.drop(entry);
        return "The last change to " + name + " was interrupted; it has been undone.";
    }
    journal.mark(entry, JournalState::Abandoned);
    std::string backups;
    try {
        backups = " A copy from before the editor's first change to it is in " +
                  inQuotes(defaultBackupFolder()) + ".";
    } catch (const EngineError&) {
    }
    return "The last change to " + name +
           " was interrupted, but the file has changed since, so it was left as it is." + backups;
}

}  // namespace

std::optional<std::string> recoverInterruptedApply(const std::string& savePath, Journal& journal,
                                                   LockPurpose purpose) {
    if (savePath.empty() || !anyPending(journal.entriesFor(savePath))) {
        return std::nullopt;
    }
    // A pending entry may be a write that still runs: once its writer lets go of the lock, what is
    // still pending belongs to a writer that is gone.
    const SaveLock lock(savePath, purpose);
    std::vector<JournalEntry> entries = journal.entriesFor(savePath);
    std::optional<std::string> report;
    // Newest first: an older pending entry can only be undone once the newer one is.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i].state == JournalState::Pending) {
            if (std::optional<std::string> said = recoverEntry(savePath, journal, entries[i])) {
                report = std::move(said);
            }
        }
    }
    return report;
}

std::optional<std::string> recoverInterruptedApply(const std::string& savePath, LockPurpose purpose) {
    Journal journal;
    return recoverInterruptedApply(savePath, journal, purpose);
}

bool hasInterruptedApply(const std::string& savePath) {
    Journal journal;
    if (!anyPending(journal.entriesFor(savePath))) {
        return false;
    }
    // Not a write that is still running: wait for its end.
    const SaveLock lock(savePath, LockPurpose::Read);
    return anyPending(journal.entriesFor(savePath));
}

}  // namespace tv
