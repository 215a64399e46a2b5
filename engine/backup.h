// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "savefile.h"

namespace tv {

// Copies of saves as they were before this program first wrote into them in one run, kept in the
// user's data folder (never beside the save), the newest kKeptBackups per save name.
inline constexpr int kKeptBackups = 20;

// $XDG_DATA_HOME/tavrin-velmor/backups when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/tavrin-velmor/backups. Throws EngineError when neither is set.
std::string defaultBackupFolder();

// "demo.sav" backed up at 2025-06-12 14:30:05 UTC -> "demo.20250612T143005Z.sav"; a second copy in
// the same second gets "-2" after the time, and so on.
std::string backupFileName(const std::string& saveFileName, const std::string& utcTime, int copy);

// One save name's copies in the folder, newest first; none when the folder cannot be read.
struct BackupCopy {
    std::string path;
    std::string utcTime;  // 20250612T143005Z
};
std::vector<BackupCopy> listBackups(const std::string& folder, const std::string& saveFileName);

// The per-run record of saves already backed up, and the copying itself.
class BackupKeeper {
public:
    // An empty folder means defaultBackupFolder(), looked up at the first backup.
    explicit BackupKeeper(std::string folder = {}) : folder_(std::move(folder)) {}

    // Copies the save's content as the engine read it into the folder, the first time this save is
    // met in this run, then removes that save name's copies beyond the newest kKeptBackups. Returns
    // the new copy's path, or nullopt when the save was backed up earlier in this run. Throws
    // EngineError naming the save and the folder when no complete copy could be made; the save is
    // never touched.
    std::optional<std::string> backUp(const SaveFile& save);

    bool backedUp(const std::string& savePath) const;
    // The folder copies go to (looks it up when it was left empty).
    std::string folder();

private:
    std::string folder_;
    std::set<std::string> done_;  // saves backed up in this run, by absolute normal path
};

}  // namespace tv
