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
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

extern "C" int __real_fsync(int fd);                                                 // NOLINT
extern "C" ssize_t __real_pwrite(int fd, const void* data, size_t n, off_t offset);  // NOLINT
extern "C" int __real_rename(const char* from, const char* to);                      // NOLINT
extern "C" int __real_open(const char* path, int flags, ...);                        // NOLINT
extern "C" DIR* __real_opendir(const char* path);                                    // NOLINT

namespace tv::test {

int failSyncWith = 0;
int failJournalSyncWith = 0;
int failFolderSyncWith = 0;
int failSyncAtWith = 0;
int failSyncAt = 0;
int killAtSaveWrite = -1;
int failSaveWriteWith = 0;
int failSaveWriteAt = 0;
int pauseAtSaveWrite = 0;
std::string pauseFile;
int pauseMilliseconds = 10000;
int failRenameWith = 0;
int failRenameAt = 0;
int killAtRename = 0;
int failJournalListWith = 0;
int failSaveOpenForWritingWith = 0;

namespace {

int saveWrites = 0;
int syncs = 0;
int renames = 0;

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

void pauseHere() {
    std::ofstream(pauseFile + ".paused") << ::getpid();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(pauseMilliseconds);
    std::error_code ignored;
    while (!std::filesystem::exists(pauseFile + ".go", ignored) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

void clearFaults() {
    failSyncWith = failJournalSyncWith = failFolderSyncWith = failSyncAtWith = failSyncAt = 0;
    killAtSaveWrite = -1;
    failSaveWriteWith = failSaveWriteAt = pauseAtSaveWrite = 0;
    failRenameWith = failRenameAt = killAtRename = failJournalListWith = failSaveOpenForWritingWith = 0;
    saveWrites = syncs = renames = 0;
}

}  // namespace tv::test

extern "C" int __wrap_fsync(int fd) {  // NOLINT(bugprone-reserved-identifier)
    using namespace tv::test;
    int fail = inJournal(fd) ? failJournalSyncWith : failSyncWith;
    if (fail == 0 && isFolder(fd)) {
        fail = failFolderSyncWith;
    }
    if (++syncs == failSyncAt && failSyncAtWith != 0) {
        fail = failSyncAtWith;
    }
    if (fail != 0) {
        errno = fail;
        return -1;
    }
    return __real_fsync(fd);
}

extern "C" ssize_t __wrap_pwrite(int fd, const void* data, size_t n, off_t offset) {  // NOLINT
    using namespace tv::test;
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
    if (killAtSaveWrite > 0 && saveWrites == killAtSaveWrite) {
        std::raise(SIGKILL);
    }
    return put;
}

extern "C" int __wrap_rename(const char* from, const char* to) {  // NOLINT
    using namespace tv::test;
    if (++renames == killAtRename) {
        std::raise(SIGKILL);
    }
    if (renames == failRenameAt && failRenameWith != 0) {
        errno = failRenameWith;
        return -1;
    }
    return __real_rename(from, to);
}

extern "C" int __wrap_open(const char* path, int flags, ...) {  // NOLINT
    using namespace tv::test;
    mode_t mode = 0;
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
    return __real_open(path, flags, mode);
}

extern "C" DIR* __wrap_opendir(const char* path) {  // NOLINT
    using namespace tv::test;
    if (failJournalListWith != 0 && inJournal(path)) {
        errno = failJournalListWith;
        return nullptr;
    }
    return __real_opendir(path);
}
