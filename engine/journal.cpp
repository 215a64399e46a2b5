// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>

#include "backup.h"
#include "data_files.h"
#include "file_access.h"
#include "save_lock.h"
#include "undo.h"

namespace tv {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view kFormatName = "tavrin-velmor journal";
constexpr std::string_view kExtension = ".json";
constexpr std::string_view kTemporaryPrefix = ".incomplete-entry-";
// Temporaries named before they carried their save's key: whoever made one has long finished by then.
constexpr auto kUnkeyedTemporaryAge = std::chrono::minutes(10);
constexpr MessageId kTooLarge = MessageId::EntryTooLarge;
constexpr MessageId kNoEntry = MessageId::EntryUnreadable;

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

// Where the state's value begins in an entry's text: its key comes before any text of the entry's own,
// so the first match is the key.
std::size_t stateAt(const std::string& text) {
    constexpr std::string_view kKey = "\"state\": ";
    return text.find(kKey) + kKey.size();
}

// The pending state as an entry's text holds it: the space after it makes room for "complete", which is
// written over it in place (see Journal::complete).
constexpr std::string_view kPendingText = "\"pending\" ";
constexpr std::string_view kCompleteText = "\"complete\"";
static_assert(kPendingText.size() == kCompleteText.size());

// The keys in the order people read them; the state comes third, so that it lies at the same place in
// every entry this program writes, within the file's first disk sector.
std::string toText(const JournalEntry& entry) {
    using OrderedJson = nlohmann::ordered_json;
    OrderedJson writes = OrderedJson::array();
    for (std::size_t i = 0; i < entry.writes.size(); ++i) {
        const SaveFile::WriteEntry& w = entry.writes[i];
        OrderedJson write{{"pos", w.pos}, {"before", hexBytes(w.before)}, {"after", hexBytes(w.after)}};
        if (i < entry.labels.size()) {
            write["field"] = entry.labels[i];
        }
        if (i < entry.subjects.size()) {
            const WriteSubject& subject = entry.subjects[i];
            switch (subject.record) {
                case WriteSubject::Record::General:
                    write["general"] = {
                        {"number", subject.generalNumber == 0 ? OrderedJson(nullptr)
                                                              : OrderedJson(subject.generalNumber)},
                        {"name", subject.name}};
                    break;
                case WriteSubject::Record::Castle:
                    write["castle"] = subject.name;
                    break;
                case WriteSubject::Record::Stage:
                    write["stage"] = true;
                    break;
            }
            write["fieldId"] = subject.field;
        }
        writes.push_back(std::move(write));
    }
    OrderedJson document{
        {"format", kFormatName}, {"version", kJournalVersion}, {"state", stateName(entry.state)}};
    if (entry.rollingBack) {
        document["rollingBack"] = true;
    }
    document["save"] = entry.savePath;
    // JSON text is UTF-8: a path that is not keeps its exact bytes here; "save" is then for people.
    if (!isUtf8(entry.savePath)) {
        document["saveBytes"] = hexBytes({entry.savePath.begin(), entry.savePath.end()});
    }
    document["size"] = entry.saveSize;
    document["hashBefore"] = hex64(entry.hashBefore);
    document["hashAfter"] = hex64(entry.hashAfter);
    document["time"] = entry.utcTime;
    document["description"] = entry.description;
    document["kind"] = kindName(entry.kind);
    document["reverts"] = entry.reverts;
    document["writes"] = std::move(writes);
    std::string text = document.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
    if (entry.state == JournalState::Pending) {
        text.insert(stateAt(text) + kPendingText.size() - 1, " ");
    }
    return text;
}

// What a file named like one of the save's entries turned out to be.
struct EntryFile {
    enum class Kind {
        Entry,    // one of the save's entries
        Ignored,  // not to be used, nor touched: unreadable now, another save's, a later version's
        Damaged,  // never an entry: too large, or not one this program can read
    };
    Kind kind = Kind::Ignored;
    JournalEntry entry;
    MessageId why = MessageId::Verbatim;  // of a damaged file
};

EntryFile damaged(MessageId why) {
    EntryFile read;
    read.kind = EntryFile::Kind::Damaged;
    read.why = why;
    return read;
}

// Whose the write is, when the entry says (an earlier program's does not). A subject this program cannot
// read leaves the entry with its stored words, as an earlier program's: it is no reason to set it aside.
std::optional<WriteSubject> parseSubject(const Json& write) {
    if (!write.contains("fieldId")) {
        return std::nullopt;
    }
    try {
        WriteSubject subject;
        subject.field = write.at("fieldId").get<std::string>();
        if (write.contains("general")) {
            const Json& general = write.at("general");
            subject.name = general.at("name").get<std::string>();
            subject.generalNumber = general.at("number").is_null() ? 0 : general.at("number").get<int>();
        } else if (write.contains("castle")) {
            subject.record = WriteSubject::Record::Castle;
            subject.name = write.at("castle").get<std::string>();
        } else if (write.value("stage", false)) {
            subject.record = WriteSubject::Record::Stage;
        } else {
            return std::nullopt;
        }
        return subject;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// The entry in a file's text, for the save of that identity.
EntryFile parseEntry(const std::string& text, const std::string& identity) {
    EntryFile read;
    try {
        const Json document = Json::parse(text);
        if (document.at("format").get<std::string>() != kFormatName) {
            return damaged(kNoEntry);
        }
        const int version = document.at("version").get<int>();
        if (version > kJournalVersion) {
            return read;  // a later program's: never undone, never set aside
        }
        if (version < 1) {
            return damaged(kNoEntry);
        }
        JournalEntry& entry = read.entry;
        entry.state = parseState(document.at("state").get<std::string>());
        entry.rollingBack = document.value("rollingBack", false);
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
        entry.reverts = document.value("reverts", std::int64_t{0});
        bool labelled = true;
        bool subjected = true;
        for (const Json& w : document.at("writes")) {
            entry.writes.push_back({w.at("pos").get<FilePos>(), parseBytes(w.at("before").get<std::string>()),
                                    parseBytes(w.at("after").get<std::string>())});
            if (entry.writes.back().before.size() != entry.writes.back().after.size()) {
                return damaged(kNoEntry);
            }
            labelled = labelled && w.contains("field");
            entry.labels.push_back(w.value("field", std::string()));
            if (subjected) {
                std::optional<WriteSubject> subject = parseSubject(w);
                subjected = subject.has_value();
                if (subject) {
                    entry.subjects.push_back(std::move(*subject));
                }
            }
        }
        if (!labelled) {
            entry.labels.clear();
        }
        if (!subjected) {
            entry.subjects.clear();  // an earlier program's entry: its stored words stand
        }
    } catch (const std::exception&) {
        return damaged(kNoEntry);
    }
    // Another save's whose key is the same: not this save's, and not damaged either.
    read.kind = read.entry.savePath == identity ? EntryFile::Kind::Entry : EntryFile::Kind::Ignored;
    return read;
}

// Reads no more than kMaxJournalEntryBytes and a little: a file of any size with an entry's name costs
// no more than an entry.
EntryFile readEntry(const std::string& file, const std::string& identity) {
    files::OpenedFile opened = files::openExistingFile(file, files::Access::ReadOnly);
    if (opened.failure != files::OpenedFile::Failure::None) {
        return {};  // in use, no permission, a folder: left alone, it may be readable next time
    }
    if (opened.size > kMaxJournalEntryBytes) {
        return damaged(kTooLarge);
    }
    std::string text;
    std::vector<std::uint8_t> chunk(std::size_t{64} << 10);
    for (;;) {
        std::size_t got = 0;
        if (opened.file.readAt(static_cast<std::int64_t>(text.size()), chunk, got)) {
            return {};
        }
        if (got == 0) {
            break;
        }
        text.append(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (static_cast<std::int64_t>(text.size()) > kMaxJournalEntryBytes) {
            return damaged(kTooLarge);  // it grew since it was opened
        }
    }
    EntryFile read = parseEntry(text, identity);
    read.entry.file = file;
    return read;
}

// All entries of one save share this prefix: its name for people, a hash of its identity so that two
// saves of the same name in different folders never mix.
std::string entryPrefix(const std::string& identity) {
    return saveKey(identity) + ".";
}

// The digits of an entry's file name: at least six, so that the first million sort by name too.
std::string entryDigits(std::int64_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 6) {
        digits.insert(0, 6 - digits.size(), '0');
    }
    return digits;
}

// The entry's number from its file name: any number of digits within a 64-bit number, spelt as the
// journal spells it (so one number has one name); nullopt for other files.
std::optional<std::int64_t> entryNumber(const std::string& prefix, const std::string& name) {
    if (name.size() <= prefix.size() + kExtension.size() || !name.starts_with(prefix) ||
        !name.ends_with(kExtension)) {
        return std::nullopt;
    }
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kExtension.size());
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        entryDigits(number) != digits) {
        return std::nullopt;
    }
    return number;
}

std::string inFolder(const std::string& folder, const std::string& name) {
    return files::utf8Path(files::nativePath(folder) / files::nativePath(name));
}

// The names in the journal's folder; none while it is not made yet.
std::vector<std::string> journalNames(const std::string& folder) {
    std::vector<std::string> names;
    const std::error_code error = files::listFolder(folder, names);
    if (error == std::errc::no_such_file_or_directory) {
        return {};
    }
    if (error) {
        throw JournalUnreadable(folder, error);
    }
    return names;
}

// The save's entry files by number, oldest first.
std::vector<std::pair<std::int64_t, std::string>> entryNames(const std::vector<std::string>& names,
                                                             const std::string& prefix) {
    std::vector<std::pair<std::int64_t, std::string>> found;
    for (const std::string& name : names) {
        if (const auto number = entryNumber(prefix, name)) {
            found.emplace_back(*number, name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Temporaries carry the hash of their save's identity, so that a writer can tell its save's own.
std::string temporaryPrefix(const std::string& identity) {
    const std::string key = saveKey(identity);
    return std::string(kTemporaryPrefix) + key.substr(key.size() - 16) + "-";
}

// A kill between making an entry's temporary file and renaming it leaves the temporary behind. This
// save's are removed: its lock is held, so none of its writers is making one. Other saves' may belong
// to a write that runs now, and are left to their own save's next write; temporaries named before they
// carried their save's key go once they are older than any write lasts.
void removeLeftTemporaries(const std::string& folder, const std::vector<std::string>& names,
                           const std::string& identity) {
    const std::string ours = temporaryPrefix(identity);
    constexpr std::size_t kUnkeyedLength = kTemporaryPrefix.size() + 6;  // the prefix, then mkstemp's six
    for (const std::string& name : names) {
        if (!name.starts_with(kTemporaryPrefix)) {
            continue;
        }
        const std::string path = inFolder(folder, name);
        bool remove = name.starts_with(ours);
        if (!remove && name.size() == kUnkeyedLength) {
            std::error_code error;
            const auto written = fs::last_write_time(files::nativePath(path), error);
            remove = !error && fs::file_time_type::clock::now() - written > kUnkeyedTemporaryAge;
        }
        if (remove) {
            static_cast<void>(files::removeFile(path));
        }
    }
}

// Writes the text to a fresh file, syncs it, gives it the target name (replacing an older version
// of the entry) and syncs the folder; the system's failure, none on success.
std::error_code writeDurably(const std::string& folder, const std::string& target, const std::string& text,
                             const std::string& identity) {
    std::string temporary;
    try {
        temporary =
            writeSyncedTemporary(folder, temporaryPrefix(identity),
                                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::system_error& e) {
        return e.code();
    }
    if (const std::error_code error = files::replaceFile(temporary, target)) {
        static_cast<void>(files::removeFile(temporary));
        return error;
    }
    return {};
}

// Gives the synced temporary the first free entry name from `next` on, never replacing a file, and syncs
// the folder; the entry's number. Throws EngineError with the reason; the temporary is gone either way.
std::int64_t placeEntry(const std::string& folder, const std::string& prefix, const std::string& temporary,
                        const std::set<std::string>& taken, std::int64_t next, std::string& target) {
    std::error_code error;
    for (;; ++next) {
        const std::string name = prefix + entryDigits(next) + std::string(kExtension);
        target = inFolder(folder, name);
        if (taken.contains(name)) {
            error = std::make_error_code(std::errc::file_exists);
        } else {
            error = files::linkFile(temporary, target);
            // Folders without hard links (some network and FAT folders): a rename after a look, under the
            // save's lock.
            if ((error == std::errc::operation_not_permitted || error == std::errc::not_supported ||
                 error == std::errc::operation_not_supported)) {
                std::error_code looked;
                error = fs::exists(fs::symlink_status(files::nativePath(target), looked))
                            ? std::make_error_code(std::errc::file_exists)
                            : files::renameFile(temporary, target);
                if (!error) {
                    break;
                }
            } else if (!error) {
                static_cast<void>(files::removeFile(temporary));
                break;
            }
        }
        if (error != std::errc::file_exists || next == std::numeric_limits<std::int64_t>::max()) {
            static_cast<void>(files::removeFile(temporary));
            target.clear();
            throw EngineError(error == std::errc::file_exists
                                  ? Message(MessageId::NoEntryNumberLeft)
                                  : Message(MessageId::Verbatim, {systemError(error)}));
        }
    }
    if (const std::error_code synced = files::syncFolder(folder)) {
        // Not known to be stored, so it must not be undone later; the name is the one just made.
        static_cast<void>(files::removeFile(target));
        target.clear();
        throw EngineError(Message(MessageId::Verbatim, {systemError(synced)}));
    }
    return next;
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

namespace {

// One general's part of a change: his fields, then a castle and the stage, as one apply writes them.
struct ChangeGroup {
    std::optional<std::pair<std::string, int>> general;  // name, number
    bool pastRecord = false;  // a castle's or the stage's write came: the next general's is another apply
    std::vector<std::string> fields;
    std::vector<std::string> castles;  // each castle handed over, once; "" when the change did not name it
    bool stage = false;
};

Message ofGeneral(const std::string& name, MessageArg what) {
    return name.empty() ? Message(MessageId::Verbatim, {std::move(what)})
                        : Message(MessageId::ChangeOfGeneral, {name, std::move(what)});
}

Message joined(std::vector<Message> items, MessageId separator) {
    if (items.size() == 1) {
        return std::move(items.front());
    }
    return {MessageId::Verbatim, {list(std::move(items), separator)}};
}

Message describeGroup(const ChangeGroup& group) {
    const std::string name = group.general ? group.general->first : std::string();
    std::vector<Message> parts;
    if (!group.fields.empty()) {
        parts.push_back(ofGeneral(name, fields(group.fields)));
    }
    for (const std::string& castle : group.castles) {
        parts.push_back(castle.empty() ? Message(MessageId::ChangeCastleUnnamed)
                                       : Message(MessageId::ChangeCastle, {castle}));
    }
    if (group.stage) {
        parts.emplace_back(MessageId::ChangeStage);
    }
    if (parts.empty()) {
        return name.empty() ? Message(MessageId::ChangeNoValue)
                            : Message(MessageId::ChangeOfGeneral, {name, Message(MessageId::ChangeNoValue)});
    }
    return joined(std::move(parts), MessageId::ChangePartSeparator);
}

}  // namespace

Message describeWrites(const std::vector<SaveFile::WriteEntry>& writes,
                       const std::vector<WriteSubject>& subjects) {
    std::vector<ChangeGroup> groups;
    for (std::size_t i = 0; i < writes.size() && i < subjects.size(); ++i) {
        const WriteSubject& subject = subjects[i];
        const bool changed = writes[i].before != writes[i].after;
        if (subject.record == WriteSubject::Record::General) {
            const std::pair<std::string, int> general{subject.name, subject.generalNumber};
            if (groups.empty() || groups.back().pastRecord ||
                (groups.back().general && *groups.back().general != general)) {
                groups.emplace_back();
            }
            groups.back().general = general;
            if (changed) {
                groups.back().fields.push_back(subject.field);
            }
            continue;
        }
        if (groups.empty()) {
            groups.emplace_back();
        }
        ChangeGroup& group = groups.back();
        group.pastRecord = true;
        if (changed && subject.record == WriteSubject::Record::Castle) {
            if (std::find(group.castles.begin(), group.castles.end(), subject.name) == group.castles.end()) {
                group.castles.push_back(subject.name);
            }
        } else if (changed) {
            group.stage = true;
        }
    }
    if (groups.empty()) {
        return Message(MessageId::ChangeNoValue);
    }
    std::vector<Message> described;
    described.reserve(groups.size());
    for (const ChangeGroup& group : groups) {
        described.push_back(describeGroup(group));
    }
    return joined(std::move(described), MessageId::ChangeGeneralSeparator);
}

Message describeChange(const JournalEntry& entry) {
    if (entry.writes.empty() || entry.subjects.size() != entry.writes.size()) {
        return verbatim(entry.description);
    }
    if (entry.kind != JournalKind::Undo) {
        return describeWrites(entry.writes, entry.subjects);
    }
    // An undo writes what it takes back newest first: told in the order the change made it.
    return describeWrites({entry.writes.rbegin(), entry.writes.rend()},
                          {entry.subjects.rbegin(), entry.subjects.rend()});
}

Message describeWrite(const WriteSubject& subject) {
    switch (subject.record) {
        case WriteSubject::Record::General:
            return ofGeneral(subject.name, fields({subject.field}));
        case WriteSubject::Record::Castle:
            return {MessageId::WroteCastleOwner,
                    {subject.name.empty() ? std::string("owner") : subject.name}};
        case WriteSubject::Record::Stage:
            return Message(subject.field == "time" ? MessageId::WroteStageTime : MessageId::WroteStageNumber);
    }
    return {};
}

Message describeWrite(const JournalEntry& entry, std::size_t index) {
    if (entry.subjects.size() == entry.writes.size() && index < entry.subjects.size()) {
        return describeWrite(entry.subjects[index]);
    }
    if (index < entry.labels.size() && !entry.labels[index].empty()) {
        return verbatim(entry.labels[index]);
    }
    return {MessageId::WrotePosition, {index < entry.writes.size() ? entry.writes[index].pos : FilePos{0}}};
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

JournalUnreadable::JournalUnreadable(const std::string& folder, const std::error_code& reason)
    : EngineError(Message(MessageId::JournalUnreadable, {inQuotes(folder), systemError(reason)})),
      folder_(folder),
      reason_(systemError(reason)) {}

JournalContents Journal::contentsOf(const std::string& savePath) {
    const std::string save = saveIdentity(savePath);
    std::string where;
    try {
        where = folder();
    } catch (const EngineError&) {
        return {};  // no data folder: no apply was ever journalled
    }
    JournalContents contents;
    for (const auto& [number, name] : entryNames(journalNames(where), entryPrefix(save))) {
        const std::string file = inFolder(where, name);
        EntryFile read = readEntry(file, save);
        if (read.kind == EntryFile::Kind::Entry) {
            read.entry.number = number;
            contents.entries.push_back(std::move(read.entry));
        } else if (read.kind == EntryFile::Kind::Damaged) {
            contents.damaged.push_back({file, Message(read.why)});
        }
    }
    return contents;
}

std::vector<JournalEntry> Journal::entriesFor(const std::string& savePath) {
    return contentsOf(savePath).entries;
}

Message Journal::setAside(const DamagedJournalFile& damaged) {
    std::string aside = damaged.file + ".damaged";
    std::error_code looked;
    for (int copy = 2; copy < 100 && fs::exists(fs::symlink_status(files::nativePath(aside), looked));
         ++copy) {
        aside = damaged.file + ".damaged-" + std::to_string(copy);
    }
    if (const std::error_code error = files::renameFile(damaged.file, aside)) {
        return {MessageId::JournalFileIgnored, {inQuotes(damaged.file), damaged.why, systemError(error)}};
    }
    static_cast<void>(files::syncFolder(folder()));
    return {MessageId::JournalFileSetAside, {inQuotes(damaged.file), inQuotes(aside), damaged.why}};
}

void Journal::begin(JournalEntry& entry) {
    entry.savePath = saveIdentity(entry.savePath);
    entry.utcTime = utcNow("%Y-%m-%dT%H:%M:%SZ");
    entry.state = JournalState::Pending;
    entry.rollingBack = false;
    const std::string prefix = entryPrefix(entry.savePath);
    std::string target;
    std::int64_t number = 0;
    try {
        const std::string where = folder();
        const std::vector<std::string> names = journalNames(where);
        if (names.empty()) {
            if (const std::error_code error = makeDurableFolders(where)) {
                throw EngineError(Message(MessageId::Verbatim, {systemError(error)}));
            }
        }
        removeLeftTemporaries(where, names, entry.savePath);
        // Numbered after the newest entry of this save; a file that is none shifts nothing.
        const std::vector<std::pair<std::int64_t, std::string>> entries = entryNames(names, prefix);
        std::int64_t next = 1;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const auto& [number, name] = *it;
            if (readEntry(inFolder(where, name), entry.savePath).kind == EntryFile::Kind::Entry) {
                if (number == std::numeric_limits<std::int64_t>::max()) {
                    throw EngineError(Message(MessageId::NoEntryNumberLeft));
                }
                next = number + 1;
                break;
            }
        }
        std::string temporary;
        const std::string text = toText(entry);
        try {
            temporary = writeSyncedTemporary(
                where, temporaryPrefix(entry.savePath),
                std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        } catch (const std::system_error& e) {
            throw EngineError(Message(MessageId::Verbatim, {systemError(e.code())}));
        }
        number = placeEntry(where, prefix, temporary, {names.begin(), names.end()}, next, target);
    } catch (const JournalUnreadable&) {
        throw;
    } catch (const EngineError& e) {
        throw EngineError(Message(MessageId::JournalEntryNotMade,
                                  {inQuotes(entry.savePath), inQuotes(folder_), e.message()}));
    }
    entry.file = target;
    entry.number = number;
}

void Journal::mark(JournalEntry& entry, JournalState state) {
    entry.state = state;
    if (const std::error_code error = writeDurably(folder(), entry.file, toText(entry), entry.savePath)) {
        throw EngineError(
            Message(MessageId::JournalEntryNotUpdated, {inQuotes(entry.file), systemError(error)}));
    }
    if (state == JournalState::Complete) {
        prune(entry.savePath);
    }
}

void Journal::complete(JournalEntry& entry) {
    // Every entry this program writes has its state at this place.
    static const std::size_t at = stateAt(toText(JournalEntry{}));
    const auto offset = static_cast<std::int64_t>(at);
    std::optional<MessageArg> why;
    files::OpenedFile opened = files::openExistingFile(entry.file);
    if (opened.failure != files::OpenedFile::Failure::None) {
        why = opened.error ? MessageArg(systemError(opened.error))
                           : MessageArg(Message(MessageId::EntryNotOrdinaryFile));
    } else {
        std::array<std::uint8_t, kPendingText.size()> now{};
        std::size_t got = 0;
        if (const std::error_code error = opened.file.readAt(offset, now, got)) {
            why = systemError(error);
        } else if (got != now.size() || !std::equal(now.begin(), now.end(), kPendingText.begin())) {
            why = Message(MessageId::EntryOverwritten);
        } else {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(kCompleteText.data());
            for (std::size_t done = 0; !why && done < kCompleteText.size();) {
                std::size_t put = 0;
                const std::error_code error =
                    opened.file.writeAt(offset + static_cast<std::int64_t>(done),
                                        std::span(bytes + done, kCompleteText.size() - done), put);
                if (error || put == 0) {
                    why = systemError(error ? error : std::make_error_code(std::errc::io_error));
                }
                done += put;
            }
            if (const std::error_code error = opened.file.close(); !why && error) {
                why = systemError(error);
            }
        }
    }
    if (why) {
        throw EngineError(
            Message(MessageId::JournalEntryNotUpdated, {inQuotes(entry.file), std::move(*why)}));
    }
    entry.state = JournalState::Complete;
    prune(entry.savePath);
}

void Journal::drop(const JournalEntry& entry) {
    if (const std::error_code error = files::removeFile(entry.file);
        error && error != std::errc::no_such_file_or_directory) {
        throw EngineError(
            Message(MessageId::JournalEntryNotRemoved, {inQuotes(entry.file), systemError(error)}));
    }
    static_cast<void>(files::syncFolder(folder()));
}

// Housekeeping: an old entry that cannot be removed, or a journal that cannot be read now, does not
// stop the apply.
void Journal::prune(const std::string& savePath) {
    try {
        // Counting the save's files first spares reading every entry on each apply.
        if (entryNames(journalNames(folder()), entryPrefix(saveIdentity(savePath))).size() <=
            static_cast<std::size_t>(kKeptJournalEntries)) {
            return;
        }
        const std::vector<JournalEntry> entries = entriesFor(savePath);
        const std::size_t kept = firstKeptEntry(entries, kKeptJournalEntries);
        for (std::size_t i = 0; i < kept; ++i) {
            if (entries[i].state == JournalState::Complete) {
                static_cast<void>(files::removeFile(entries[i].file));
            }
        }
    } catch (const EngineError&) {
    }
}

namespace {

bool anyPending(const std::vector<JournalEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const JournalEntry& e) { return e.state == JournalState::Pending; });
}

// Whether a later entry was planned on the save as this one left it: it was read under the lock after
// this one's writer let go, so every byte of this one was in the save, and synced before that.
bool followedByItsResult(const std::vector<JournalEntry>& entries, std::size_t i) {
    return std::any_of(
        entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(), [&](const JournalEntry& later) {
            return later.saveSize == entries[i].saveSize && later.hashBefore == entries[i].hashAfter;
        });
}

// Whether a later entry was planned on the save as it was before this one: none of this one's bytes were
// in it then (the crash came before the first, or the rollback was whole), and the changes after it stand.
bool followedByItsStart(const std::vector<JournalEntry>& entries, std::size_t i) {
    return std::any_of(
        entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(), [&](const JournalEntry& later) {
            return later.saveSize == entries[i].saveSize && later.hashBefore == entries[i].hashBefore;
        });
}

// What recovery does with one pending entry whose writer is gone; the report for the player, if any.
std::optional<Message> recoverEntry(const std::string& savePath, Journal& journal, JournalEntry& entry,
                                    bool followed, bool followedByStart) {
    if (followed && !entry.rollingBack) {
        // A whole change whose mark as complete a power cut lost; the changes after it rest on it.
        try {
            journal.mark(entry, JournalState::Complete);
        } catch (const EngineError& e) {
            return e.message();
        }
        return std::nullopt;
    }
    if (followedByStart) {
        // Nothing of it is left to take back: taking it back now would take back the changes made since.
        journal.drop(entry);
        return std::nullopt;
    }
    const std::string name = files::fileName(savePath);
    Message undone(MessageId::InterruptedUndone, {name});
    SaveFile file(savePath);
    if (file.length() == entry.saveSize && file.contentHash() == entry.hashBefore) {
        journal.drop(entry);
        // The crash came before the first byte reached the save, or after a rollback the player may
        // never have heard of.
        return entry.rollingBack ? std::optional(undone) : std::nullopt;
    }
    if (!entry.rollingBack && file.length() == entry.saveSize && file.contentHash() == entry.hashAfter) {
        // Every byte is in: the change is whole, and may have been reported as done. It stays.
        try {
            journal.mark(entry, JournalState::Complete);
        } catch (const EngineError& e) {
            return Message(MessageId::InterruptedKeptUnrecorded, {name, e.message()});
        }
        return Message(MessageId::InterruptedKept, {name});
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
        // Said in the entry before the first byte goes back: killed after it, the next open still tells.
        entry.rollingBack = true;
        try {
            journal.mark(entry, JournalState::Pending);
        } catch (const EngineError&) {
        }
        for (std::size_t k = entry.writes.size(); k-- > 0;) {
            file.write(entry.writes[k].pos, entry.writes[k].before);
        }
        file.commit();
        journal.drop(entry);
        return undone;
    }
    entry.rollingBack = false;
    journal.mark(entry, JournalState::Abandoned);
    try {
        return Message(MessageId::InterruptedLeftOriginalKept,
                       {name, inQuotes(saveBackupFolder(defaultBackupFolder(), savePath))});
    } catch (const EngineError&) {
    }
    return Message(MessageId::InterruptedLeft, {name});
}

}  // namespace

std::optional<Message> recoverInterruptedApply(const std::string& savePath, Journal& journal,
                                               LockPurpose purpose) {
    if (savePath.empty()) {
        return std::nullopt;
    }
    std::vector<Message> reports;
    try {
        if (const JournalContents seen = journal.contentsOf(savePath);
            !anyPending(seen.entries) && seen.damaged.empty()) {
            return std::nullopt;
        }
        // A pending entry may be a write that still runs: once its writer lets go of the lock, what is
        // still pending belongs to a writer that is gone.
        const SaveLock lock(savePath, purpose);
        JournalContents contents = journal.contentsOf(savePath);
        // Newest first: an older pending entry can only be undone once the newer one is.
        for (std::size_t i = contents.entries.size(); i-- > 0;) {
            if (contents.entries[i].state == JournalState::Pending) {
                if (std::optional<Message> said = recoverEntry(savePath, journal, contents.entries[i],
                                                               followedByItsResult(contents.entries, i),
                                                               followedByItsStart(contents.entries, i))) {
                    reports.push_back(std::move(*said));
                }
            }
        }
        for (const DamagedJournalFile& damaged : contents.damaged) {
            reports.push_back(journal.setAside(damaged));
        }
    } catch (const JournalUnreadable& e) {
        const std::string name = files::fileName(savePath);
        return Message(MessageId::RecoveryUnknown, {name, inQuotes(e.folder()), e.reason()});
    }
    if (reports.empty()) {
        return std::nullopt;
    }
    if (reports.size() == 1) {
        return reports.front();
    }
    return Message(MessageId::Verbatim, {list(std::move(reports), MessageId::LineBreak)});
}

std::optional<Message> recoverInterruptedApply(const std::string& savePath, LockPurpose purpose) {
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
