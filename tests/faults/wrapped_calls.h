// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The fault tests link with fsync, pwrite, rename, open and opendir wrapped (-Wl,--wrap), so a test can
// make the kernel's sync, a write or a listing fail, or have the process killed or held in the middle of
// an apply, the way a failing disk, a power cut or a slow machine would. Only the save is written with
// pwrite.
namespace tv::test {

// errno for the next fsync calls of files outside the journal folder (the save, the backups);
// 0 lets them through.
extern int failSyncWith;
// errno for the next fsync calls of the journal's entries and its folder; 0 lets them through.
extern int failJournalSyncWith;
// errno for the next fsync calls of any folder; 0 lets them through.
extern int failFolderSyncWith;
// errno for the Nth fsync call of any kind (failSyncAt = N, counted from the last clearFaults());
// 0 lets it through.
extern int failSyncAtWith;
extern int failSyncAt;

// -1: never. 0: SIGKILL at the first pwrite, before it writes. N: SIGKILL right after the Nth
// pwrite returned.
extern int killAtSaveWrite;
// The Nth pwrite fails with this errno without writing (N counted from the last clearFaults());
// 0: none fails.
extern int failSaveWriteWith;
extern int failSaveWriteAt;
// Before the Nth pwrite (counted from the last clearFaults()) the process creates "<pauseFile>.paused"
// and waits until "<pauseFile>.go" exists, or pauseMilliseconds have passed; 0: no pause.
extern int pauseAtSaveWrite;
extern std::string pauseFile;
extern int pauseMilliseconds;

// The Nth rename fails with this errno (N counted from the last clearFaults()); 0: none fails.
extern int failRenameWith;
extern int failRenameAt;
// N: SIGKILL right before the Nth rename (counted from the last clearFaults()); 0: never.
extern int killAtRename;

// errno for listing the journal's folder; 0 lets it through.
extern int failJournalListWith;

// errno for opening a file ending in ".sav" for writing; 0 lets it through.
extern int failSaveOpenForWritingWith;

// Puts every fault above back to none and restarts the counts.
void clearFaults();

}  // namespace tv::test
