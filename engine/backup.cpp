// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "data_files.h"
#include "file_access.h"
#include "save_lock.h"

namespace tv {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view kAppFolder = "tavrin-velmor";
constexpr std::size_t kTimeLength = 16;  // 20250612T143005Z
constexpr std::string_view kIndexFormat = "tavrin-velmor backups";
constexpr int kIndexVersion = 1;
// Every hidden file this program writes into a save's backup folder before giving it its name.
constexpr std::string_view kIncompletePrefix = ".incomplete-";

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

struct SplitName {
    std::string stem;
    std::string extension;  // with its dot, or empty
};

SplitName splitName(const std::string& fileName) {
    const fs::path path = files::nativePath(fileName);
    return {files::utf8Path(path.stem()), files::utf8Path(path.extension())};
}

// A copy's place among its save's copies: by time, then by copy number. The index knows copies by it,
// so a file name the index cannot spell in JSON still finds its entry.
using CopyKey = std::pair<std::string, int>;

// nullopt for files that are not one of that save name's copies.
std::optional<CopyKey> backupOrder(const SplitName& save, const std::string& name) {
    const std::string prefix = save.stem + ".";
    if (name.size() < prefix.size() + kTimeLength + save.extension.size() || !name.starts_with(prefix) ||
        !name.ends_with(save.extension)) {
        return std::nullopt;
    }
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - save.extension.size());
    const std::string time = middle.substr(0, kTimeLength);
    for (std::size_t i = 0; i < kTimeLength; ++i) {
        const bool digit = time[i] >= '0' && time[i] <= '9';
        if ((i == 8 && time[i] != 'T') || (i == 15 && time[i] != 'Z') || (i != 8 && i != 15 && !digit)) {
            return std::nullopt;
        }
    }
    if (middle.size() == kTimeLength) {
        return CopyKey{time, 1};
    }
    const std::string copy = middle.substr(kTimeLength);
    if (copy.size() < 2 || copy.size() > 6 || copy[0] != '-' ||
        !std::all_of(copy.begin() + 1, copy.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return CopyKey{time, std::stoi(copy.substr(1))};
}

struct FoundCopy {
    CopyKey key;
    std::string path;
};

// The save name's copies in the folder, newest first.
std::vector<FoundCopy> findCopies(const std::string& folder, const std::string& saveFileName) {
    const SplitName save = splitName(saveFileName);
    std::vector<FoundCopy> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files::nativePath(folder), error)) {
        if (const auto key = backupOrder(save, files::utf8Path(entry.path().filename()))) {
            found.push_back({*key, files::utf8Path(entry.path())});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const FoundCopy& a, const FoundCopy& b) { return a.key > b.key; });
    return found;
}

std::optional<BackupReason> parseReason(const std::string& name) {
    for (const BackupReason reason :
         {BackupReason::Original, BackupReason::Apply, BackupReason::Restore, BackupReason::Undo,
          BackupReason::Redo, BackupReason::Snapshot, BackupReason::Unknown}) {
        if (backupReasonName(reason) == name) {
            return reason;
        }
    }
    return std::nullopt;
}

// What cannot be read in a save folder's index: the reason, for a message.
class UnreadableIndex : public std::runtime_error {
public:
    explicit UnreadableIndex(MessageId why) : std::runtime_error(english(Message(why))), why_(why) {}
    MessageId why() const { return why_; }

private:
    MessageId why_;
};

struct Marks {
    BackupReason reason = BackupReason::Unknown;
    bool kept = false;
};

struct Index {
    std::map<CopyKey, Marks> marks;
    // The editor's first backup of the save was made (perhaps removed since): later ones are not the
    // original. Only a folder that began with a snapshot lacks it.
    bool originalMade = true;
};

// The index of a save's folder, or nullopt when the folder has none. Throws UnreadableIndex.
std::optional<Index> readIndex(const std::string& folder) {
    const fs::path path = files::nativePath(folder) / kBackupIndexName;
    std::error_code error;
    if (!fs::exists(path, error) && !error) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UnreadableIndex(MessageId::IndexNotOpened);
    }
    std::stringstream text;
    text << in.rdbuf();
    Index index;
    std::map<CopyKey, Marks>& marks = index.marks;
    try {
        const Json document = Json::parse(text.str());
        if (document.at("format").get<std::string>() != kIndexFormat) {
            throw UnreadableIndex(MessageId::IndexOfSomethingElse);
        }
        if (document.at("version").get<int>() > kIndexVersion) {
            throw UnreadableIndex(MessageId::IndexNewer);
        }
        for (const Json& entry : document.at("backups")) {
            const std::optional<BackupReason> reason = parseReason(entry.at("reason").get<std::string>());
            if (!reason) {
                throw UnreadableIndex(MessageId::IndexUnknownReason);
            }
            marks[{entry.at("time").get<std::string>(), entry.at("copy").get<int>()}] = {
                *reason, entry.at("kept").get<bool>()};
        }
        index.originalMade = document.value("originalMade", true);
    } catch (const Json::exception&) {
        throw UnreadableIndex(MessageId::IndexNotOurs);
    }
    return index;
}

struct Listed {
    CopyKey key;
    SaveBackup backup;
};

struct SaveFolder {
    bool indexed = false;        // the folder has an index
    bool originalMade = false;   // the editor's first backup of the save was made
    std::vector<Listed> copies;  // newest first
};

// The folder's copies with what its index says of each. Copies are the files that are there: an entry
// whose file is gone is left out, a file without an entry is Unknown. Throws UnreadableIndex.
SaveFolder readSaveFolder(const std::string& folder, const std::string& saveFileName) {
    SaveFolder found;
    const std::optional<Index> index = readIndex(folder);
    found.indexed = index.has_value();
    for (FoundCopy& copy : findCopies(folder, saveFileName)) {
        Marks marks;
        if (index) {
            if (const auto it = index->marks.find(copy.key); it != index->marks.end()) {
                marks = it->second;
            }
        }
        found.copies.push_back({copy.key, {std::move(copy.path), copy.key.first, marks.reason, marks.kept}});
    }
    // Copies without an index: a crash came between the folder's first copy and its index, before the
    // save was written, so its oldest copy is the save as the editor found it.
    if (!index && !found.copies.empty()) {
        found.copies.back().backup.reason = BackupReason::Original;
        found.copies.back().backup.kept = true;
    }
    found.originalMade = index ? index->originalMade : !found.copies.empty();
    return found;
}

// Writes the index of these copies durably (a synced temporary renamed over the old one); the reason
// it could not, or none.
std::optional<SystemError> writeIndex(const std::string& folder, const std::string& identity,
                                      const std::vector<Listed>& copies, bool originalMade) {
    Json entries = Json::array();
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        const Listed& copy = *it;
        entries.push_back({{"time", copy.key.first},
                           {"copy", copy.key.second},
                           {"file", files::fileName(copy.backup.path)},
                           {"reason", backupReasonName(copy.backup.reason)},
                           {"kept", copy.backup.kept}});
    }
    Json document{
        {"format", kIndexFormat}, {"version", kIndexVersion}, {"save", identity}, {"backups", entries}};
    // Written only where it says something: an index without it reads as it always did.
    if (!originalMade) {
        document["originalMade"] = false;
    }
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::string temporary;
    try {
        temporary =
            writeSyncedTemporary(folder, std::string(kIncompletePrefix) + "index-",
                                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const std::system_error& e) {
        return systemError(e.code());
    }
    const std::string target = files::utf8Path(files::nativePath(folder) / kBackupIndexName);
    if (const std::error_code error = files::replaceFile(temporary, target)) {
        static_cast<void>(files::removeFile(temporary));
        return systemError(error);
    }
    return std::nullopt;
}

std::string indexPath(const std::string& folder) {
    return files::utf8Path(files::nativePath(folder) / kBackupIndexName);
}

std::string fileNameOf(const std::string& identity) {
    return files::fileName(identity);
}

std::string folderOf(const std::string& backupsFolder, const std::string& identity) {
    return files::utf8Path(files::nativePath(backupsFolder) / files::nativePath(saveKey(identity)));
}

[[noreturn]] void fail(const std::string& save, const std::string& folder, MessageArg why) {
    throw EngineError(MessageId::BackupFailed, {inQuotes(save), inQuotes(folder), std::move(why)});
}

// What could not be done because the index is unreadable: listing, changing or making a backup.
[[noreturn]] void failUnreadable(MessageId what, const std::string& save, const std::string& folder,
                                 const UnreadableIndex& e) {
    throw EngineError(what, {inQuotes(save), inQuotes(indexPath(folder)), Message(e.why())});
}

// Hidden files a crash left behind. Writers of this folder hold the save's lock, so none is being
// written now; one that cannot be removed is tried again at the next backup.
void removeTemporaries(const std::string& folder) {
    std::vector<fs::path> left;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files::nativePath(folder), error)) {
        if (files::utf8Path(entry.path().filename()).starts_with(kIncompletePrefix)) {
            left.push_back(entry.path());
        }
    }
    for (const fs::path& path : left) {
        static_cast<void>(files::removeFile(files::utf8Path(path)));
    }
}

// Writes the bytes to a fresh hidden file in the folder and syncs it; returns its path.
std::string writeTemporary(const std::string& folder, const std::string& save,
                           std::span<const std::uint8_t> bytes) {
    try {
        return writeSyncedTemporary(folder, std::string(kIncompletePrefix) + "backup-", bytes);
    } catch (const std::system_error& e) {
        fail(save, folder, systemError(e.code()));
    }
}

// Gives the complete copy its final name without replacing any file. Its number follows every copy
// of the same second already there: a number freed by a removed copy would sort the new one as old.
Listed publish(const std::string& temporary, const std::string& folder, const std::string& save,
               const std::string& saveFileName, const std::vector<Listed>& existing) {
    const std::string time = utcNow("%Y%m%dT%H%M%SZ");
    int first = 1;
    for (const Listed& copy : existing) {
        if (copy.key.first == time) {
            first = std::max(first, copy.key.second + 1);
        }
    }
    for (int copy = first; copy < 1000; ++copy) {
        std::string target = files::utf8Path(files::nativePath(folder) /
                                             files::nativePath(backupFileName(saveFileName, time, copy)));
        std::error_code error = files::linkFile(temporary, target);
        if (!error) {
            static_cast<void>(files::removeFile(temporary));
            return {{time, copy}, {std::move(target), time}};
        }
        if (error == std::errc::file_exists) {
            continue;
        }
        // Folders without hard links (some network and FAT folders): a rename after a look.
        if ((error == std::errc::operation_not_permitted || error == std::errc::not_supported ||
             error == std::errc::operation_not_supported) &&
            !fs::exists(files::nativePath(target))) {
            error = files::renameFile(temporary, target);
            if (!error) {
                return {{time, copy}, {std::move(target), time}};
            }
        }
        static_cast<void>(files::removeFile(temporary));
        fail(save, folder, systemError(error));
    }
    static_cast<void>(files::removeFile(temporary));
    fail(save, folder, Message(MessageId::TooManyBackupsInOneSecond));
}

}  // namespace

std::string defaultBackupFolder() {
    if (const std::optional<std::string> dataFolder = files::userDataFolder()) {
        return files::utf8Path(files::nativePath(*dataFolder) / kAppFolder / "backups");
    }
    throw EngineError(files::kNoUserDataFolder);
}

std::vector<BackupCopy> listBackups(const std::string& folder, const std::string& saveFileName) {
    std::vector<BackupCopy> copies;
    for (FoundCopy& copy : findCopies(folder, saveFileName)) {
        copies.push_back({std::move(copy.path), copy.key.first});
    }
    return copies;
}

std::string backupFileName(const std::string& saveFileName, const std::string& utcTime, int copy) {
    const SplitName save = splitName(saveFileName);
    return save.stem + "." + utcTime + (copy > 1 ? "-" + std::to_string(copy) : "") + save.extension;
}

std::string_view backupReasonName(BackupReason reason) {
    switch (reason) {
        case BackupReason::Original:
            return "original";
        case BackupReason::Apply:
            return "apply";
        case BackupReason::Restore:
            return "restore";
        case BackupReason::Undo:
            return "undo";
        case BackupReason::Redo:
            return "redo";
        case BackupReason::Snapshot:
            return "snapshot";
        case BackupReason::Unknown:
            return "unknown";
    }
    return "unknown";
}

std::string saveBackupFolder(const std::string& backupsFolder, const std::string& savePath) {
    return folderOf(backupsFolder, saveIdentity(savePath));
}

std::vector<SaveBackup> listSaveBackups(const std::string& backupsFolder, const std::string& savePath) {
    const std::string identity = saveIdentity(savePath);
    const std::string folder = folderOf(backupsFolder, identity);
    std::vector<SaveBackup> backups;
    try {
        for (Listed& copy : readSaveFolder(folder, fileNameOf(identity)).copies) {
            backups.push_back(std::move(copy.backup));
        }
    } catch (const UnreadableIndex& e) {
        failUnreadable(MessageId::BackupsNotListed, savePath, folder, e);
    }
    return backups;
}

bool changeSaveBackup(const std::string& backupsFolder, const std::string& savePath,
                      const std::string& backupPath, BackupChange change) {
    // The keeper writes the index under the same lock.
    const SaveLock lock(savePath, LockPurpose::Write);
    const std::string identity = saveIdentity(savePath);
    const std::string folder = folderOf(backupsFolder, identity);
    SaveFolder found;
    try {
        found = readSaveFolder(folder, fileNameOf(identity));
    } catch (const UnreadableIndex& e) {
        failUnreadable(MessageId::BackupsNotChanged, savePath, folder, e);
    }
    const auto it = std::find_if(found.copies.begin(), found.copies.end(), [&](const Listed& copy) {
        std::error_code error;
        return fs::equivalent(files::nativePath(backupPath), files::nativePath(copy.backup.path), error);
    });
    if (it == found.copies.end()) {
        return false;
    }
    if (change == BackupChange::Remove) {
        if (const std::error_code error = files::removeFile(it->backup.path)) {
            throw EngineError(MessageId::BackupNotRemoved, {inQuotes(it->backup.path), systemError(error)});
        }
        found.copies.erase(it);
    } else {
        it->backup.kept = change == BackupChange::Keep;
    }
    // The index of a folder that had none also records the original the reader recognised.
    if (const std::optional<SystemError> why =
            writeIndex(folder, identity, found.copies, found.originalMade)) {
        throw EngineError(change == BackupChange::Remove ? MessageId::IndexNotWrittenBackupRemoved
                                                         : MessageId::IndexNotWrittenNothingChanged,
                          {inQuotes(indexPath(folder)), *why});
    }
    return true;
}

std::string BackupKeeper::folder() {
    if (folder_.empty()) {
        folder_ = defaultBackupFolder();
    }
    return folder_;
}

bool BackupKeeper::backedUp(const std::string& savePath) const {
    return done_.count(saveIdentity(savePath)) != 0;
}

namespace {

// Adds a copy of the bytes to the save's backup folder, with its reason in the index, and removes the
// oldest copies of its kind that are not kept beyond their bound. The caller holds the save's lock.
// Returns the new copy's path.
std::string addCopy(const std::string& root, const std::string& identity, const std::string& savePath,
                    std::span<const std::uint8_t> bytes, BackupReason reason) {
    const std::string target = folderOf(root, identity);
    std::error_code error;
    // Checked before any folder is made in it.
    if (fs::equivalent(files::nativePath(root), files::nativePath(identity).parent_path(), error)) {
        fail(savePath, root, Message(MessageId::BackupFolderIsSaveFolder));
    }
    if (error = makeDurableFolders(target); error) {
        fail(savePath, target, systemError(error));
    }
    removeTemporaries(target);
    const std::string saveFileName = fileNameOf(identity);
    SaveFolder found;
    try {
        found = readSaveFolder(target, saveFileName);
    } catch (const UnreadableIndex& e) {
        failUnreadable(MessageId::BackupNotMade, savePath, target, e);
    }
    // The editor's first copy of a save: the save as it was before the editor first wrote it. A
    // snapshot is never the original, however early it came.
    const bool original = reason != BackupReason::Snapshot && !found.originalMade;
    const std::string temporary = writeTemporary(target, savePath, bytes);
    Listed made = publish(temporary, target, savePath, saveFileName, found.copies);
    // The copy itself is synced; a folder that refuses its own sync does not stop the write.
    static_cast<void>(files::syncFolder(target));
    made.backup.reason = original ? BackupReason::Original : reason;
    made.backup.kept = original;
    std::string copyPath = made.backup.path;
    found.copies.push_back(std::move(made));
    std::sort(found.copies.begin(), found.copies.end(),
              [](const Listed& a, const Listed& b) { return a.key > b.key; });

    // Kept copies stay whatever their number; of the others the newest kKeptBackups backups and the
    // newest kKeptSnapshots snapshots.
    std::vector<Listed> staying;
    std::vector<std::string> removed;
    int backups = 0;
    int snapshots = 0;
    for (Listed& copy : found.copies) {
        const bool snapshot = copy.backup.reason == BackupReason::Snapshot;
        if (!copy.backup.kept && (snapshot ? ++snapshots > kKeptSnapshots : ++backups > kKeptBackups)) {
            removed.push_back(std::move(copy.backup.path));
        } else {
            staying.push_back(std::move(copy));
        }
    }
    // Without its entry the copy would not be known for what it is (an original could be removed
    // later), so the save is not written. The copy stays: with no index yet, it is read as the original.
    if (const std::optional<SystemError> why =
            writeIndex(target, identity, staying, found.originalMade || original)) {
        fail(savePath, target, Message(MessageId::IndexNotWritten, {*why}));
    }
    // Removing old copies is housekeeping: a copy that cannot be removed does not stop the write.
    for (const std::string& path : removed) {
        static_cast<void>(files::removeFile(path));
    }
    return copyPath;
}

}  // namespace

std::optional<std::string> BackupKeeper::backUp(const SaveFile& save, BackupReason reason) {
    const std::string identity = saveIdentity(save.path());
    if (done_.count(identity) != 0) {
        return std::nullopt;
    }
    std::string copyPath = addCopy(folder(), identity, save.path(), save.bytes(), reason);
    done_.insert(identity);
    return copyPath;
}

std::string keepSnapshot(const std::string& backupsFolder, const std::string& savePath,
                         std::span<const std::uint8_t> content) {
    // The keeper adds its copies under the same lock.
    const SaveLock lock(savePath, LockPurpose::Write);
    return addCopy(backupsFolder, saveIdentity(savePath), savePath, content, BackupReason::Snapshot);
}

}  // namespace tv
