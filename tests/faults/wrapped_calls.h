// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fault tests link with the calls that change files and folders wrapped (-Wl,--wrap: fsync, pwrite,
// write, rename, link, unlink, mkdir, mkstemp, open) and opendir, so a test can make the kernel's sync, a
// write or a listing fail, have the process killed or held in the middle of an apply, the way a failing
// disk or a slow machine would, or log what a power cut would act on. Only the save and the state of a
// journal entry are written with pwrite.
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

// The save's writes are the pwrite calls outside the journal's folder.
// -1: never. 0: SIGKILL at the first write of the save, before it writes. N: SIGKILL right after the
// Nth write of the save returned.
extern int killAtSaveWrite;
// The Nth write of the save fails with this errno without writing (N counted from the last
// clearFaults()); 0: none fails.
extern int failSaveWriteWith;
extern int failSaveWriteAt;
// Before the Nth write of the save (counted from the last clearFaults()) the process creates
// "<pauseFile>.paused" and waits until "<pauseFile>.go" exists, or pauseMilliseconds have passed; 0: no
// pause.
extern int pauseAtSaveWrite;
extern std::string pauseFile;
extern int pauseMilliseconds;

// The Nth rename fails with this errno (N counted from the last clearFaults()); 0: none fails.
extern int failRenameWith;
extern int failRenameAt;
// N: SIGKILL right before the Nth rename (counted from the last clearFaults()); 0: never.
extern int killAtRename;

// errno for the pwrite calls into the journal's entries (marking one complete); 0 lets them through.
extern int failJournalWriteWith;

// N: SIGKILL right before the Nth link (counted from the last clearFaults()); 0: never.
extern int killAtLink;

// errno for listing the journal's folder; 0 lets it through.
extern int failJournalListWith;

// errno for opening a file ending in ".sav" for writing; 0 lets it through.
extern int failSaveOpenForWritingWith;

// true: every fsync succeeds at once, without waiting for the disk (for work on files that are thrown
// away, such as the power-cut model's recoveries).
extern bool skipSyncs;

// Puts every fault above back to none and restarts the counts.
void clearFaults();

// One call that changed what lies in a folder, once it succeeded: what a power cut acts on
// (tests/faults/power_cut.h).
struct DiskCall {
    enum class Kind {
        MakeFolder,  // path
        Create,      // path: a new file's first name
        Link,        // path: another name of file
        Rename,      // from -> path, of file
        Remove,      // path
        Write,       // bytes at offset into file
        SyncFile,    // file
        SyncFolder,  // path
    };
    Kind kind = Kind::Write;
    std::string path;
    std::string from;
    std::uint64_t file = 0;  // its inode number
    std::int64_t offset = 0;
    std::vector<std::uint8_t> bytes;
};

// Logs, from now on and afresh, each call that changes something under the folder (an absolute, normal
// path); an empty folder stops. clearFaults() leaves the log alone.
void recordDiskCalls(const std::string& folder);
const std::vector<DiskCall>& recordedDiskCalls();

}  // namespace tv::test
