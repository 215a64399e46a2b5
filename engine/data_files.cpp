// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace tv {

namespace {

int syncOrErrno(int fd) {
    int synced = -1;
    do {
        synced = ::fsync(fd);
    } while (synced != 0 && errno == EINTR);
    return synced == 0 ? 0 : errno;
}

[[noreturn]] void failWith(int error, const std::string& unlinkFirst) {
    ::unlink(unlinkFirst.c_str());
    throw std::system_error(error, std::generic_category());
}

}  // namespace

std::string utcNow(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), format, &parts);
    return text.data();
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    return std::filesystem::absolute(path, error).lexically_normal().string();
}

std::string writeSyncedTemporary(const std::string& folder, const std::string& prefix,
                                 std::span<const std::uint8_t> bytes) {
    std::string path = (std::filesystem::path(folder) / (prefix + "XXXXXX")).string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            const int error = put < 0 ? errno : EIO;
            ::close(fd);
            failWith(error, path);
        }
        done += static_cast<std::size_t>(put);
    }
    if (const int error = syncOrErrno(fd); error != 0) {
        ::close(fd);
        failWith(error, path);
    }
    if (::close(fd) != 0) {
        failWith(errno, path);
    }
    return path;
}

int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = syncOrErrno(fd);
    ::close(fd);
    return error;
}

}  // namespace tv
