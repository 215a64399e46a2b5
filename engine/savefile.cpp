// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tv {

namespace {

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

[[noreturn]] void throwOpenError(const std::string& path, int error) {
    const std::string name = quoted(path);
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            throw EngineError("The save file " + name + " does not exist. Choose an existing save file.");
        case EISDIR:
            throw EngineError(name + " is a folder, not a save file. Choose a save file inside it.");
        case EACCES:
        case EPERM:
        case EROFS:
            throw EngineError("The save file " + name +
                              " cannot be opened for reading and writing (no permission). Make the file "
                              "writable or copy it to a folder where you may change it.");
        default:
            throw EngineError("The save file " + name + " cannot be opened: " + std::strerror(error) + ".");
    }
}

// Reads the whole descriptor; false on a read error (errno set).
bool readAll(int fd, std::vector<std::uint8_t>& out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            // The file shrank between fstat and read; keep what is there.
            out.resize(done);
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::uint64_t rotl(std::uint64_t v, int r) {
    return (v << r) | (v >> (64 - r));
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        throw EngineError("No save file is chosen. Choose a save file first.");
    }
    // Non-blocking, so that a named pipe or a device cannot hold the window at open; anything but
    // an ordinary file is refused right after.
    int fd = -1;
    do {
        fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throwOpenError(path_, errno);
    }
    fd_ = fd;
    // From here on the destructor does not run if we throw, so close by hand.
    auto fail = [this](const std::string& message) {
        ::close(fd_);
        fd_ = -1;
        throw EngineError(message);
    };
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        fail("The save file " + quoted(path_) + " cannot be examined: " + std::strerror(errno) + ".");
    }
    if (!S_ISREG(info.st_mode)) {
        fail(quoted(path_) + " is not an ordinary file (a pipe, device or socket). Choose a save file.");
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        fail("The save file " + quoted(path_) + " cannot be prepared for reading: " + std::strerror(errno) +
             ".");
    }
    if (info.st_size > kMaxLength) {
        fail("The save file " + quoted(path_) + " is " + std::to_string(info.st_size) +
             " bytes long, too long to be a save of the game. Choose another file.");
    }
    bytes_.resize(static_cast<std::size_t>(info.st_size));
    if (!readAll(fd_, bytes_)) {
        fail("The save file " + quoted(path_) + " cannot be read: " + std::strerror(errno) + ".");
    }
}

SaveFile::~SaveFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

SaveFile::SaveFile(SaveFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      bytes_(std::move(other.bytes_)),
      current_(other.current_),
      dryRun_(other.dryRun_),
      unsynced_(std::exchange(other.unsynced_, false)),
      writeLog_(std::move(other.writeLog_)) {}

SaveFile& SaveFile::operator=(SaveFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        bytes_ = std::move(other.bytes_);
        current_ = other.current_;
        dryRun_ = other.dryRun_;
        unsynced_ = std::exchange(other.unsynced_, false);
        writeLog_ = std::move(other.writeLog_);
    }
    return *this;
}

bool SaveFile::fits(FilePos pos, int n) const {
    if (pos < 1 || n < 0) {
        return false;
    }
    return static_cast<std::int64_t>(pos) - 1 + n <= static_cast<std::int64_t>(bytes_.size());
}

std::uint8_t SaveFile::readByte(FilePos pos) {
    return static_cast<std::uint8_t>(readText(pos, 1)[0]);
}

std::int16_t SaveFile::readWord(FilePos pos) {
    const std::string_view w = readText(pos, 2);
    const auto low = static_cast<std::uint8_t>(w[0]);
    const auto high = static_cast<std::uint8_t>(w[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::string_view SaveFile::readText(FilePos pos, int n) {
    if (pos < 1 || n < 0) {
        throw EngineError("Position " + std::to_string(pos) + " (" + std::to_string(n) +
                          " bytes) does not name bytes of the save file " + quoted(path_) + ".");
    }
    if (!fits(pos, n)) {
        throw EndOfFileError("The end of the save file " + quoted(path_) + " (" + std::to_string(length()) +
                             " bytes) was reached while reading " + std::to_string(n) +
                             " bytes at position " + std::to_string(pos) +
                             ". The file may not be a save of the game, or it is damaged.");
    }
    current_ = pos + n;
    return {reinterpret_cast<const char*>(bytes_.data()) + (pos - 1), static_cast<std::size_t>(n)};
}

void SaveFile::writeByte(FilePos pos, std::uint8_t value) {
    writeBytes(pos, &value, 1);
}

void SaveFile::writeWord(FilePos pos, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    const std::array<std::uint8_t, 2> le{static_cast<std::uint8_t>(u & 0xFF),
                                         static_cast<std::uint8_t>(u >> 8)};
    writeBytes(pos, le.data(), 2);
}

void SaveFile::write(FilePos pos, std::span<const std::uint8_t> data) {
    writeBytes(pos, data.data(), static_cast<int>(data.size()));
}

void SaveFile::forgetDryRunWrites() {
    if (!dryRun_) {
        throw std::logic_error("only a dry run's writes can be taken back from the copy alone");
    }
    for (std::size_t i = writeLog_.size(); i-- > 0;) {
        const WriteEntry& entry = writeLog_[i];
        std::memcpy(bytes_.data() + (entry.pos - 1), entry.before.data(), entry.before.size());
    }
    writeLog_.clear();
    current_ = 1;
}

void SaveFile::writeBytes(FilePos pos, const std::uint8_t* data, int n) {
    // Writing past the end would grow the save with bytes the game never wrote; the positions
    // come from an earlier read, so the file has changed since.
    if (!fits(pos, n)) {
        throw EngineError("Cannot write " + std::to_string(n) + " bytes at position " + std::to_string(pos) +
                          ": the save file " + quoted(path_) + " has only " + std::to_string(length()) +
                          " bytes. It may have changed since the general was read; read the general again.");
    }
    const auto offset = static_cast<std::ptrdiff_t>(pos) - 1;
    WriteEntry entry{pos, {bytes_.begin() + offset, bytes_.begin() + offset + n}, {data, data + n}};
    if (!dryRun_) {
        if (fd_ < 0) {
            throw EngineError("The save file " + quoted(path_) + " is closed; nothing was written.");
        }
        int done = 0;
        while (done < n) {
            const ssize_t put = ::pwrite(fd_, data + done, static_cast<std::size_t>(n - done),
                                         static_cast<off_t>(offset) + done);
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                const int error = put < 0 ? errno : EIO;
                if (done > 0) {
                    // Part of the value reached the file: the copy and the log say so.
                    unsynced_ = true;
                    entry.before.resize(static_cast<std::size_t>(done));
                    entry.after.resize(static_cast<std::size_t>(done));
                    std::memcpy(bytes_.data() + offset, data, static_cast<std::size_t>(done));
                    writeLog_.push_back(std::move(entry));
                }
                throw EngineError("Writing to the save file " + quoted(path_) + " at position " +
                                  std::to_string(pos + done) + " failed: " + std::strerror(error) +
                                  ". The file may be only partly changed; restore it from a copy.");
            }
            done += static_cast<int>(put);
        }
        unsynced_ = true;
    }
    std::memcpy(bytes_.data() + offset, data, static_cast<std::size_t>(n));
    current_ = pos + n;
    writeLog_.push_back(std::move(entry));
}

std::uint64_t SaveFile::contentHash() const {
    // Four independent multiply-rotate lanes over 32-byte blocks keep the CPU busy; the tail and the
    // size are folded in at the end so that files differing only in length differ.
    constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
    constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
    constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;
    const std::uint8_t* p = bytes_.data();
    const std::size_t size = bytes_.size();
    std::size_t i = 0;
    std::array<std::uint64_t, 4> lane{kP1 + kP2, kP2, 0, 0 - kP1};
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            lane[k] = rotl(lane[k] + load64(p + i + std::size_t{8} * k) * kP2, 31) * kP1;
        }
    }
    std::uint64_t h = rotl(lane[0], 1) + rotl(lane[1], 7) + rotl(lane[2], 12) + rotl(lane[3], 18);
    h ^= static_cast<std::uint64_t>(size) * kP3;
    for (; i + 8 <= size; i += 8) {
        h = rotl(h ^ (load64(p + i) * kP2), 27) * kP1 + kP3;
    }
    for (; i < size; ++i) {
        h = rotl(h ^ (p[i] * kP3), 11) * kP1;
    }
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

void SaveFile::close() {
    if (fd_ < 0) {
        return;
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        throw EngineError("Closing the save file " + quoted(path_) + " failed: " + std::strerror(errno) +
                          ". Its last changes may not have been saved.");
    }
}

void SaveFile::commit() {
    if (fd_ >= 0 && unsynced_) {
        int synced = -1;
        do {
            synced = ::fsync(fd_);
        } while (synced != 0 && errno == EINTR);
        if (synced != 0) {
            const int error = errno;
            ::close(std::exchange(fd_, -1));
            throw EngineError("The changes to the save file " + quoted(path_) +
                              " may not have reached the disk: " + std::strerror(error) +
                              ". Check the disk and the file, then apply again.");
        }
        unsynced_ = false;
    }
    close();
}

}  // namespace tv
