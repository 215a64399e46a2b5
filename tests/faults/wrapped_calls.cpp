// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/faults/wrapped_calls.h"

#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

extern "C" int __real_fsync(int fd);                                                 // NOLINT
extern "C" ssize_t __real_pwrite(int fd, const void* data, size_t n, off_t offset);  // NOLINT

namespace tv::test {

int failSyncWith = 0;
int failJournalSyncWith = 0;
int killAtSaveWrite = -1;

namespace {

int saveWrites = 0;

bool inJournal(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::array<char, 4096> target{};
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size() - 1);
    return n > 0 &&
           std::string_view(target.data(), static_cast<std::size_t>(n)).find("/tavrin-velmor/journal") !=
               std::string_view::npos;
}

}  // namespace
}  // namespace tv::test

extern "C" int __wrap_fsync(int fd) {  // NOLINT(bugprone-reserved-identifier)
    const int fail = tv::test::inJournal(fd) ? tv::test::failJournalSyncWith : tv::test::failSyncWith;
    if (fail != 0) {
        errno = fail;
        return -1;
    }
    return __real_fsync(fd);
}

extern "C" ssize_t __wrap_pwrite(int fd, const void* data, size_t n, off_t offset) {  // NOLINT
    using tv::test::killAtSaveWrite;
    if (killAtSaveWrite == 0) {
        std::raise(SIGKILL);
    }
    const ssize_t put = __real_pwrite(fd, data, n, offset);
    if (killAtSaveWrite > 0 && ++tv::test::saveWrites == killAtSaveWrite) {
        std::raise(SIGKILL);
    }
    return put;
}
