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
    const Json document{{"format", kFormatName},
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
    return document.dump(2) + "\n";
}

// nullopt for files that are no entry of a version this program knows.
std::optional<JournalEntry> readEntry(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const Json document = Json::parse(text.str());
        if (document.at("format").get<std::string>() != kFormatName ||
            document.at("version").get<int>() != kJournalVersion) {
            return std::nullopt;
        }
        JournalEntry entry;
        entry.state = parseState(document.at("state").get<std::string>());
        entry.savePath = document.at("save").get<std::string>();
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

// All entries of one save share this prefix: its name for people, a hash of its absolute path so
// that two saves of the same name in different folders never mix.
std::string entryPrefix(const std::string& absoluteSave) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : absoluteSave) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return files::utf8Path(files::nativePath(absoluteSave).filename()) + "-" + hex64(h) + ".";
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
        files::removeFile(temporary);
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
    const std::string save = absolutePath(savePath);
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
    entry.savePath = absolutePath(entry.savePath);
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
            files::removeFile(target);  // an entry not known to be stored must not be undone later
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
    files::syncFolder(folder());
}

// Housekeeping: an old entry that cannot be removed does not stop the apply.
void Journal::prune(const std::string& savePath) {
    // Counting the save's files first spares reading every entry on each apply.
    const std::string prefix = entryPrefix(absolutePath(savePath));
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

std::optional<std::string> recoverInterruptedApply(const std::string& savePath, Journal& journal) {
    if (savePath.empty()) {
        return std::nullopt;
    }
    std::vector<JournalEntry> entries = journal.entriesFor(savePath);
    std::optional<std::string> report;
    const std::string name = files::utf8Path(files::nativePath(savePath).filename());
    // Newest first: an older pending entry can only be undone once the newer one is.
    for (std::size_t i = entries.size(); i-- > 0;) {
        JournalEntry& entry = entries[i];
        if (entry.state != JournalState::Pending) {
            continue;
        }
        SaveFile file(savePath);
        if (file.length() == entry.saveSize && file.contentHash() == entry.hashBefore) {
            journal.drop(entry);  // the crash came before the first byte reached the save
            continue;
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
            report = "The last change to " + name + " was interrupted; it has been undone.";
        } else {
            journal.mark(entry, JournalState::Abandoned);
            std::string backups;
            try {
                backups = " A copy from before the editor's first change to it is in " +
                          inQuotes(defaultBackupFolder()) + ".";
            } catch (const EngineError&) {
            }
            report = "The last change to " + name +
                     " was interrupted, but the file has changed since, so it was left as it is." + backups;
        }
    }
    return report;
}

std::optional<std::string> recoverInterruptedApply(const std::string& savePath) {
    Journal journal;
    return recoverInterruptedApply(savePath, journal);
}

bool hasInterruptedApply(const std::string& savePath) {
    Journal journal;
    const std::vector<JournalEntry> entries = journal.entriesFor(savePath);
    return std::any_of(entries.begin(), entries.end(),
                       [](const JournalEntry& e) { return e.state == JournalState::Pending; });
}

}  // namespace tv
