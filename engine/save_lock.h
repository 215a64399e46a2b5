// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "file_access.h"

namespace tv {

// One program writes a save at a time, and nobody reads it or recovers it while a write runs: the
// writer holds an exclusive advisory lock on the save's lock file in the data folder from the check
// before its first byte until its journal entry is complete; readers take it shared. The system lets
// go of a lock when its holder ends, so a crashed writer never blocks anyone.
inline constexpr std::chrono::milliseconds kLockWait{5000};
// After this long waiting, the wait is announced (waitNotice()).
inline constexpr std::chrono::milliseconds kLockNotice{500};

enum class LockPurpose {
    Read,     // shared: reads never see a save mid-write
    Write,    // exclusive: apply, undo, redo, restore
    Recover,  // exclusive, taken before a read: recovery never touches a running write
};

class SaveLock {
public:
    // Waits up to kLockWait, then throws EngineError ("Another program is writing NAME.sav; nothing
    // was written." for a write). Within one program a lock already held for the save is reused. A
    // read goes on unlocked where no lock file can be made (no data folder, a read-only one); a write
    // is refused there.
    SaveLock(const std::string& savePath, LockPurpose purpose);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // The lock files' folder: $XDG_DATA_HOME/tavrin-velmor/locks, beside the journal.
    static std::string folder();

private:
    std::string identity_;
    files::File file_;  // open only where this lock took the system's lock itself
    bool counted_ = false;
};

// Called once per wait longer than kLockNotice with the save's file name; the companion prints it.
// Empty by default (the window shows its busy cursor).
std::function<void(const std::string& saveName)>& waitNotice();

}  // namespace tv
