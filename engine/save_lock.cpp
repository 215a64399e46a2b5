// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_lock.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "backup.h"
#include "data_files.h"
#include "types.h"

namespace tv {

namespace {

struct Held {
    bool exclusive = false;
    int count = 0;
};

// The saves this program holds locked. Two opens of one lock file conflict even within one program,
// so a lock taken inside another (recovery reading the save it locked) must reuse the outer one.
std::map<std::string, Held>& heldLocks() {
    static std::map<std::string, Held> held;
    return held;
}

Message refusal(const std::string& name, LockPurpose purpose) {
    switch (purpose) {
        case LockPurpose::Write:
            return {MessageId::AnotherWriter, {name}};
        case LockPurpose::Read:
            return {MessageId::AnotherWriterNotRead, {name}};
        case LockPurpose::Recover:
            break;
    }
    return {MessageId::AnotherWriterNothingDone, {name}};
}

}  // namespace

std::function<void(const std::string&)>& waitNotice() {
    static std::function<void(const std::string&)> notice;
    return notice;
}

std::string SaveLock::folder() {
    return files::utf8Path(files::nativePath(defaultBackupFolder()).parent_path() / "locks");
}

SaveLock::SaveLock(const std::string& savePath, LockPurpose purpose) : identity_(saveIdentity(savePath)) {
    const bool exclusive = purpose != LockPurpose::Read;
    if (auto it = heldLocks().find(identity_); it != heldLocks().end()) {
        if (exclusive && !it->second.exclusive) {
            throw std::logic_error("a save locked for reading is locked again for writing");
        }
        ++it->second.count;
        counted_ = true;
        return;
    }
    const std::string name = files::fileName(savePath);
    std::string where;
    std::error_code error;
    try {
        where = folder();
        // Durable like every folder of the data folder: the journal's and the backups' rest on it.
        error = makeDurableFolders(where);
        if (!error) {
            file_ = files::openLockFile(
                files::utf8Path(files::nativePath(where) / files::nativePath(saveKey(identity_) + ".lock")),
                error);
        }
    } catch (const EngineError& e) {
        if (purpose == LockPurpose::Write) {
            throw;
        }
        return;  // no data folder: no journal either, so no writer of ours to wait for
    }
    if (error) {
        if (purpose == LockPurpose::Write) {
            throw EngineError(MessageId::LockNotMade, {name, where, systemError(error)});
        }
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    bool announced = false;
    while ((error = file_.tryLock(exclusive)) == std::errc::resource_unavailable_try_again) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= kLockWait) {
            file_ = files::File();
            throw EngineError(refusal(name, purpose));
        }
        if (!announced && waited >= kLockNotice) {
            announced = true;
            if (waitNotice()) {
                waitNotice()(name);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (error) {
        // A file system without locks: nobody can hold one there, so there is nothing to wait for.
        file_ = files::File();
        if (purpose == LockPurpose::Write && error != std::errc::operation_not_supported &&
            error != std::errc::function_not_supported) {
            throw EngineError(MessageId::LockNotTaken, {name, systemError(error)});
        }
        return;
    }
    heldLocks()[identity_] = {exclusive, 1};
    counted_ = true;
}

SaveLock::~SaveLock() {
    if (!counted_) {
        return;
    }
    auto it = heldLocks().find(identity_);
    if (it != heldLocks().end() && --it->second.count == 0) {
        heldLocks().erase(it);
    }
    // Closing the file lets go of the system's lock.
}

}  // namespace tv
