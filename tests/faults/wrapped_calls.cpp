// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/faults/wrapped_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

// Stands between the program and the disk calls it makes: the linker sends each wrapped call to a
// __wrap_ function below, which reaches the system through its __real_ twin. The shared switches
// tell a wrapper to fail with a chosen errno, pause or kill the process, while counters pick out
// the nth call. When a folder is being recorded, changes and syncs that succeed inside it are also
// appended to one log, in call order. A test sets the switches or starts the recording, runs the
// work, reads the log and then clears both.
extern "C" int __real_fsync(int fd);                                                 // NOLINT
extern "C" ssize_t __real_pwrite(int fd, const void* data, size_t n, off_t offset);  // NOLINT
extern "C" int __real_rename(const char* from, const char* to);                      // NOLINT
extern "C" int __real_open(const char* path, int flags, ...);                        // NOLINT
extern "C" DIR* __real_opendir(const char* path);                                    // NOLINT
extern "C" ssize_t __real_write(int fd, const void* data, size_t n);                 // NOLINT
extern "C" int __real_link(const char* existing, const char* name);                  // NOLINT
extern "C" int __real_unlink(const char* path);                                      // NOLINT
extern "C" int __real_mkdir(const char* path, mode_t mode);                          // NOLINT
extern "C" int __real_mkstemp(char* pattern);                                        // NOLINT

namespace tv::test {

// The switches ending in With hold the errno to report, and 0 turns them off.
int failSyncWith = 0;
int failJournalSyncWith = 0;
int failFolderSyncWith = 0;
int failSyncAtWith = 0;
// Names one sync by its count from 1, over journal, save and folder syncs together. It works only
// while failSyncAtWith is set too.
int failSyncAt = 0;
// -1 kills nowhere, 0 kills before the first save write, and n above 0 kills once the nth write
// has been made.
int killAtSaveWrite = -1;
int failSaveWriteWith = 0;
int failSaveWriteAt = 0;
int pauseAtSaveWrite = 0;
std::string pauseFile;
int pauseMilliseconds = 10000;
int failRenameWith = 0;
int failRenameAt = 0;
int killAtRename = 0;
int failJournalWriteWith = 0;
int killAtLink = 0;
int failJournalListWith = 0;
int failSaveOpenForWritingWith = 0;
// Syncs then report success without reaching the disk, but they are still counted, can still be
// made to fail and are still recorded.
bool skipSyncs = false;

namespace {

// Each counter is raised before it is compared, so the first call is number 1 and a switch left at
// 0 matches none.
int saveWrites = 0;
int syncs = 0;
int renames = 0;
int links = 0;

std::string recordedFolder;  // empty: nothing is recorded
std::vector<DiskCall> diskLog;

// The wrappers of descriptor calls get no path, so it is read back from /proc. readlink adds no
// terminator, hence the explicit length; a failure gives an empty path, which counts as neither
// journal nor recorded.
std::string linkTarget(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::array<char, 4096> target{};
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return n > 0 ? std::string(target.data(), static_cast<std::size_t>(n)) : std::string();
}

bool inJournal(const std::string& path) {
    return path.find("/tavrin-velmor/journal") != std::string::npos;
}

bool inJournal(int fd) {
    return inJournal(linkTarget(fd));
}

bool isFolder(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// The added slash keeps out neighbours that share a prefix: with /tmp/a recorded, /tmp/a/x matches
// and /tmp/ab does not.
bool recording(const std::string& path) {
    return !recordedFolder.empty() && (path == recordedFolder || path.starts_with(recordedFolder + "/"));
}

// The path, absolute and normal, when it lies in the recorded folder; empty otherwise.
std::string recordedPath(const char* path) {
    if (recordedFolder.empty()) {
        return {};
    }
    std::error_code ignored;
    std::string normal = std::filesystem::absolute(path, ignored).lexically_normal().string();
    return recording(normal) ? normal : std::string();
}

// The inode identifies a file across renames and links, which a path cannot do; 0 stands for a
// file that could not be examined.
std::uint64_t inodeOf(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
}

std::uint64_t inodeAt(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
}

void logCall(DiskCall::Kind kind, std::string path, std::uint64_t file = 0) {
    DiskCall call;
    call.kind = kind;
    call.path = std::move(path);
    call.file = file;
    diskLog.push_back(std::move(call));
}

// A write of the bytes at the offset into the open file, when it lies in the recorded folder.
void logWrite(int fd, std::int64_t offset, const void* data, ssize_t put) {
    if (put <= 0 || recordedFolder.empty() || !recording(linkTarget(fd))) {
        return;
    }
    DiskCall call;
    call.kind = DiskCall::Kind::Write;
    call.file = inodeOf(fd);
    call.offset = offset;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    call.bytes.assign(bytes, bytes + put);
    diskLog.push_back(std::move(call));
}

// Tells another process where this one stands by writing its process id to the .paused file, then
// waits for the .go file. If that never appears, the write goes on after pauseMilliseconds.
void pauseHere() {
    std::ofstream(pauseFile + ".paused") << ::getpid();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(pauseMilliseconds);
    std::error_code ignored;
    while (!std::filesystem::exists(pauseFile + ".go", ignored) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

// Also restarts the counters, so the next nth call is counted from here. A recording goes on;
// recordDiskCalls ends it.
void clearFaults() {
    failSyncWith = failJournalSyncWith = failFolderSyncWith = failSyncAtWith = failSyncAt = 0;
    killAtSaveWrite = -1;
    failSaveWriteWith = failSaveWriteAt = pauseAtSaveWrite = 0;
    failRenameWith = failRenameAt = killAtRename = failJournalListWith = failSaveOpenForWritingWith = 0;
    failJournalWriteWith = killAtLink = 0;
    skipSyncs = false;
    saveWrites = syncs = renames = links = 0;
}

// Starts a new log, or stops recording when the folder is empty. Both discard the old log, so copy
// it first. The folder must be absolute, with links resolved and no trailing slash, because it is
// compared with paths from /proc.
void recordDiskCalls(const std::string& folder) {
    recordedFolder = folder;
    diskLog.clear();
}

const std::vector<DiskCall>& recordedDiskCalls() {
    return diskLog;
}

}  // namespace tv::test

extern "C" int __wrap_fsync(int fd) {  // NOLINT(bugprone-reserved-identifier)
    using namespace tv::test;
    // The journal has its own switch, so failSyncWith leaves its syncs alone. The folder switch
    // comes second and covers journal folders too.
    int fail = inJournal(fd) ? failJournalSyncWith : failSyncWith;
    if (fail == 0 && isFolder(fd)) {
        fail = failFolderSyncWith;
    }
    // The chosen sync overrides the other switches. With failSyncAt 2 and failSyncAtWith EIO, the
    // first sync passes, the second returns -1 and the third passes again.
    if (++syncs == failSyncAt && failSyncAtWith != 0) {
        fail = failSyncAtWith;
    }
    if (fail != 0) {
        errno = fail;
        return -1;
    }
    const int synced = skipSyncs ? 0 : __real_fsync(fd);
    if (synced == 0 && !recordedFolder.empty()) {
        if (std::string path = linkTarget(fd); recording(path)) {
            // A folder is logged by path, a file by inode, since its name may change between its
            // writes and its sync.
            isFolder(fd) ? logCall(DiskCall::Kind::SyncFolder, std::move(path))
                         : logCall(DiskCall::Kind::SyncFile, {}, inodeOf(fd));
        }
    }
    return synced;
}

extern "C" ssize_t __wrap_pwrite(int fd, const void* data, size_t n, off_t offset) {  // NOLINT
    using namespace tv::test;
    // Journal writes return from this branch, so they don't advance the count of save writes.
    if (inJournal(fd)) {
        if (failJournalWriteWith != 0) {
            errno = failJournalWriteWith;
            return -1;
        }
        const ssize_t put = __real_pwrite(fd, data, n, offset);
        logWrite(fd, offset, data, put);
        return put;
    }
    if (killAtSaveWrite == 0) {
        std::raise(SIGKILL);
    }
    ++saveWrites;
    if (saveWrites == pauseAtSaveWrite) {
        pauseHere();
    }
    if (saveWrites == failSaveWriteAt && failSaveWriteWith != 0) {
        errno = failSaveWriteWith;
        return -1;
    }
    const ssize_t put = __real_pwrite(fd, data, n, offset);
    logWrite(fd, offset, data, put);
    // The kill comes after the real write, so the nth write is in the file and the next one never
    // happens.
    if (killAtSaveWrite > 0 && saveWrites == killAtSaveWrite) {
        std::raise(SIGKILL);
    }
    return put;
}

extern "C" ssize_t __wrap_write(int fd, const void* data, size_t n) {  // NOLINT
    using namespace tv::test;
    if (recordedFolder.empty()) {
        return __real_write(fd, data, n);
    }
    // The offset must be read before the write moves it: 4 bytes written at position 10 are logged
    // at 10. Pipes and terminals have no position and are not logged.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    const ssize_t put = __real_write(fd, data, n);
    if (at >= 0) {
        logWrite(fd, at, data, put);
    }
    return put;
}

extern "C" int __wrap_rename(const char* from, const char* to) {  // NOLINT
    using namespace tv::test;
    // Dies before the real call, so the nth rename does not take place.
    if (++renames == killAtRename) {
        std::raise(SIGKILL);
    }
    if (renames == failRenameAt && failRenameWith != 0) {
        errno = failRenameWith;
        return -1;
    }
    // Looked up first, because the old name is gone once the rename succeeds.
    const std::uint64_t file = recordedFolder.empty() ? 0 : inodeAt(from);
    const int renamed = __real_rename(from, to);
    if (std::string path = recordedPath(to); renamed == 0 && !path.empty()) {
        logCall(DiskCall::Kind::Rename, std::move(path), file);
        diskLog.back().from = recordedPath(from);
    }
    return renamed;
}

extern "C" int __wrap_link(const char* existing, const char* name) {  // NOLINT
    using namespace tv::test;
    if (++links == killAtLink) {
        std::raise(SIGKILL);
    }
    const int linked = __real_link(existing, name);
    if (std::string path = recordedPath(name); linked == 0 && !path.empty()) {
        logCall(DiskCall::Kind::Link, std::move(path), inodeAt(name));
    }
    return linked;
}

extern "C" int __wrap_unlink(const char* path) {  // NOLINT
    using namespace tv::test;
    const int removed = __real_unlink(path);
    if (std::string name = recordedPath(path); removed == 0 && !name.empty()) {
        logCall(DiskCall::Kind::Remove, std::move(name));
    }
    return removed;
}

extern "C" int __wrap_mkdir(const char* path, mode_t mode) {  // NOLINT
    using namespace tv::test;
    const int made = __real_mkdir(path, mode);
    if (std::string folder = recordedPath(path); made == 0 && !folder.empty()) {
        logCall(DiskCall::Kind::MakeFolder, std::move(folder));
    }
    return made;
}

extern "C" int __wrap_mkstemp(char* pattern) {  // NOLINT
    using namespace tv::test;
    const int fd = __real_mkstemp(pattern);
    if (std::string path = recordedPath(pattern); fd >= 0 && !path.empty()) {
        logCall(DiskCall::Kind::Create, std::move(path), inodeOf(fd));
    }
    return fd;
}

extern "C" int __wrap_open(const char* path, int flags, ...) {  // NOLINT
    using namespace tv::test;
    mode_t mode = 0;
    // The mode argument is only sure to be passed with O_CREAT; reading it otherwise would be
    // undefined.
    if ((flags & O_CREAT) != 0) {
        va_list rest;
        va_start(rest, flags);
        mode = static_cast<mode_t>(va_arg(rest, int));
        va_end(rest);
    }
    if (failSaveOpenForWritingWith != 0 && (flags & O_ACCMODE) != O_RDONLY &&
        std::string_view(path).ends_with(".sav")) {
        errno = failSaveOpenForWritingWith;
        return -1;
    }
    // Logged when it makes the file.
    std::string made = (flags & O_CREAT) != 0 ? recordedPath(path) : std::string();
    // Must be checked before the real open, after which the file exists either way. Opening an
    // existing file is not a creation and is not logged.
    if (!made.empty() && inodeAt(path) != 0) {
        made.clear();
    }
    const int fd = __real_open(path, flags, mode);
    if (fd >= 0 && !made.empty()) {
        logCall(DiskCall::Kind::Create, std::move(made), inodeOf(fd));
    }
    return fd;
}

extern "C" DIR* __wrap_opendir(const char* path) {  // NOLINT
    using namespace tv::test;
    if (failJournalListWith != 0 && inJournal(path)) {
        errno = failJournalListWith;
        return nullptr;
    }
    return __real_opendir(path);
}
