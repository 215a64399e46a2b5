// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "data_files.h"
#include "file_access.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAppFolder = "tavrin-velmor";
constexpr std::size_t kTimeLength = 16;  // 20250612T143005Z

std::string quoted(const std::string& text) {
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

// The order of one save name's copies: by time, then by copy number; nullopt for other files.
std::optional<std::pair<std::string, int>> backupOrder(const SplitName& save, const std::string& name) {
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
        return std::pair{time, 1};
    }
    const std::string copy = middle.substr(kTimeLength);
    if (copy.size() < 2 || copy.size() > 6 || copy[0] != '-' ||
        !std::all_of(copy.begin() + 1, copy.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::pair{time, std::stoi(copy.substr(1))};
}

[[noreturn]] void fail(const std::string& save, const std::string& folder, const std::string& why) {
    throw EngineError("No backup of the save file " + quoted(save) + " could be made in " + quoted(folder) +
                      ": " + why +
                      ". Nothing was written. Make that folder writable (or free some space) "
                      "and try again.");
}

// Writes the bytes to a fresh hidden file in the folder and syncs it; returns its path.
std::string writeTemporary(const std::string& folder, const std::string& save,
                           std::span<const std::uint8_t> bytes) {
    try {
        return writeSyncedTemporary(folder, ".incomplete-backup-", bytes);
    } catch (const std::system_error& e) {
        fail(save, folder, e.code().message());
    }
}

// Gives the complete copy its final name without replacing any file; returns that name.
std::string publish(const std::string& temporary, const std::string& folder, const std::string& save,
                    const std::string& saveFileName) {
    const std::string time = utcNow("%Y%m%dT%H%M%SZ");
    for (int copy = 1; copy < 1000; ++copy) {
        std::string target = files::utf8Path(files::nativePath(folder) /
                                             files::nativePath(backupFileName(saveFileName, time, copy)));
        std::error_code error = files::linkFile(temporary, target);
        if (!error) {
            static_cast<void>(files::removeFile(temporary));
            return target;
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
                return target;
            }
        }
        static_cast<void>(files::removeFile(temporary));
        fail(save, folder, error.message());
    }
    static_cast<void>(files::removeFile(temporary));
    fail(save, folder, "too many copies in the same second");
}

// Removing old copies is housekeeping: a copy that cannot be removed does not stop the write.
void prune(const std::string& folder, const std::string& saveFileName) {
    const std::vector<BackupCopy> copies = listBackups(folder, saveFileName);
    std::error_code error;
    for (std::size_t i = kKeptBackups; i < copies.size(); ++i) {
        fs::remove(files::nativePath(copies[i].path), error);
    }
}

}  // namespace

std::string defaultBackupFolder() {
    if (const std::optional<std::string> dataFolder = files::userDataFolder()) {
        return files::utf8Path(files::nativePath(*dataFolder) / kAppFolder / "backups");
    }
    throw EngineError(std::string("No backup of the save file can be made: ") + files::kUserDataFolderUnset +
                      ". Nothing was written. " + files::kUserDataFolderRemedy + " and try again.");
}

std::vector<BackupCopy> listBackups(const std::string& folder, const std::string& saveFileName) {
    const SplitName save = splitName(saveFileName);
    std::vector<std::pair<std::pair<std::string, int>, fs::path>> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files::nativePath(folder), error)) {
        if (const auto order = backupOrder(save, files::utf8Path(entry.path().filename()))) {
            found.emplace_back(*order, entry.path());
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<BackupCopy> copies;
    copies.reserve(found.size());
    for (const auto& [order, path] : found) {
        copies.push_back({files::utf8Path(path), order.first});
    }
    return copies;
}

std::string backupFileName(const std::string& saveFileName, const std::string& utcTime, int copy) {
    const SplitName save = splitName(saveFileName);
    return save.stem + "." + utcTime + (copy > 1 ? "-" + std::to_string(copy) : "") + save.extension;
}

std::string BackupKeeper::folder() {
    if (folder_.empty()) {
        folder_ = defaultBackupFolder();
    }
    return folder_;
}

bool BackupKeeper::backedUp(const std::string& savePath) const {
    return done_.count(absolutePath(savePath)) != 0;
}

std::optional<std::string> BackupKeeper::backUp(const SaveFile& save) {
    const fs::path savePath = files::nativePath(absolutePath(save.path()));
    if (done_.count(files::utf8Path(savePath)) != 0) {
        return std::nullopt;
    }
    const std::string target = folder();
    std::error_code error;
    fs::create_directories(files::nativePath(target), error);
    if (error) {
        fail(save.path(), target, error.message());
    }
    if (fs::equivalent(files::nativePath(target), savePath.parent_path(), error)) {
        fail(save.path(), target, "that is the save's own folder");
    }
    const std::string saveFileName = files::utf8Path(savePath.filename());
    const std::string temporary = writeTemporary(target, save.path(), save.bytes());
    std::string copy = publish(temporary, target, save.path(), saveFileName);
    // The copy itself is synced; a folder that refuses its own sync does not stop the write.
    static_cast<void>(files::syncFolder(target));
    done_.insert(files::utf8Path(savePath));
    prune(target, saveFileName);
    return copy;
}

}  // namespace tv
