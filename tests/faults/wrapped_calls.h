// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fault tests link with fsync and pwrite wrapped (-Wl,--wrap), so a test can make the kernel's
// sync fail or have the process killed in the middle of an apply, the way a power cut would.
namespace tv::test {

// errno for the next fsync calls of files outside the journal folder (the save, the backups);
// 0 lets them through.
extern int failSyncWith;
// errno for the next fsync calls of the journal's entries and its folder; 0 lets them through.
extern int failJournalSyncWith;
// -1: never. 0: SIGKILL at the first pwrite, before it writes. N: SIGKILL right after the Nth
// pwrite returned. Only the save is written with pwrite.
extern int killAtSaveWrite;

}  // namespace tv::test
