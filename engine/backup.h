// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "savefile.h"

namespace tv {

// Copies of saves as they were before this program first wrote into them in one run, kept in the
// user's data folder (never beside the save), in a folder of each save's own: two saves of one name in
// different folders never share copies. The first copy of a save (the save before the editor first
// wrote it) is kept for good; of the others the newest kKeptBackups stay.
inline constexpr int kKeptBackups = 20;
// Snapshots are counted apart: a game that saves often never pushes the editor's backups out.
inline constexpr int kKeptSnapshots = 20;

// $XDG_DATA_HOME/tavrin-velmor/backups when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/tavrin-velmor/backups. Throws EngineError when neither is set.
std::string defaultBackupFolder();

// "demo.sav" backed up at 2025-06-12 14:30:05 UTC -> "demo.20250612T143005Z.sav"; a second copy in
// the same second gets "-2" after the time, and so on.
std::string backupFileName(const std::string& saveFileName, const std::string& utcTime, int copy);

// One save name's copies in the folder, newest first; none when the folder cannot be read. In the
// backups folder itself these are the copies of earlier versions, which named them after the save's
// file name only (so they may belong to another save of that name).
struct BackupCopy {
    std::string path;
    std::string utcTime;  // 20250612T143005Z
};
std::vector<BackupCopy> listBackups(const std::string& folder, const std::string& saveFileName);

// Why a copy was made: before the editor's first write into the save, or before a later apply,
// restore, undo or redo; or a snapshot, the save as another program (the game) wrote it. Unknown for a
// copy its folder's index does not list (cut short by a crash).
enum class BackupReason { Original, Apply, Restore, Undo, Redo, Snapshot, Unknown };
std::string_view backupReasonName(BackupReason reason);  // "original", "apply", ...

// The folder of one save's copies: "<backups>/demo.sav-HHHHHHHHHHHHHHHH", named like the journal's
// entries after saveKey(saveIdentity(savePath)). Beside the copies, its index kBackupIndexName says
// why each was made and which are kept (docs/cli.md describes it).
inline constexpr std::string_view kBackupIndexName = "backups.json";
std::string saveBackupFolder(const std::string& backupsFolder, const std::string& savePath);

struct SaveBackup {
    std::string path;
    std::string utcTime;  // 20250612T143005Z
    BackupReason reason = BackupReason::Unknown;
    bool kept = false;  // never removed to make room
};
// The save's copies, newest first; none when it has none. Throws EngineError naming the index when it
// cannot be read.
std::vector<SaveBackup> listSaveBackups(const std::string& backupsFolder, const std::string& savePath);

// Marks one of the save's copies kept, or lets it be removed like the others again, or removes it,
// under the save's write lock. Returns false, changing nothing, when backupPath is not one of the
// save's copies. Throws EngineError when the index cannot be read or written, or another program
// writes the save past the lock's wait.
enum class BackupChange { Keep, Unkeep, Remove };
bool changeSaveBackup(const std::string& backupsFolder, const std::string& savePath,
                      const std::string& backupPath, BackupChange change);

// Keeps content, the save as another program just wrote it, as a snapshot in the save's backup folder
// (named by time like the backups), then removes the oldest snapshots that are not kept beyond
// kKeptSnapshots. Under the save's write lock. Returns the snapshot's path. Throws EngineError naming
// the save and the folder when no complete copy could be made and recorded; the save is never touched.
std::string keepSnapshot(const std::string& backupsFolder, const std::string& savePath,
                         std::span<const std::uint8_t> content);

// The per-run record of saves already backed up, and the copying itself.
class BackupKeeper {
public:
    // An empty folder means defaultBackupFolder(), looked up at the first backup.
    explicit BackupKeeper(std::string folder = {}) : folder_(std::move(folder)) {}

    // Copies the save's content as the engine read it into the save's backup folder, the first time
    // this save is met in this run, and records why in the folder's index (the folder's first copy is
    // the original, kept); then removes the oldest copies that are not kept beyond kKeptBackups. Runs
    // under the save's write lock (as writeThroughJournal's beforeFirstWrite), so no other program
    // writes into that folder meanwhile. Returns the new copy's path, or nullopt when the save was
    // backed up earlier in this run. Throws EngineError naming the save and the folder when no complete
    // copy could be made and recorded; the save is never touched.
    std::optional<std::string> backUp(const SaveFile& save, BackupReason reason = BackupReason::Apply);

    bool backedUp(const std::string& savePath) const;
    // The folder the save folders go in (looks it up when it was left empty).
    std::string folder();

private:
    std::string folder_;
    std::set<std::string> done_;  // saves backed up in this run, by identity
};

}  // namespace tv
