// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls on Linux and other POSIX systems. The fault tests wrap the calls that change files and
// folders at link time (and opendir), so each is made here by its plain name: the save and an entry's
// state are written with ::pwrite, every sync is an ::fsync and every listing an ::opendir.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/file_access.h"

namespace tv::files {

namespace {

// Carries out the engine's file operations with POSIX calls on the descriptor that a File owns.
// Success is an empty error code; a failure is errno, wrapped straight after the call that set it,
// before another call can change it. Reads, writes, syncs and locks go round again while a signal
// interrupts them. The functions that open a file hand the descriptor to a File, so an early
// return closes it, and replacing a file ends by syncing its folder through a File as well.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The member is wide enough for a Windows HANDLE; here it holds an int descriptor or -1, so
// narrowing it loses nothing.
int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

}  // namespace

std::filesystem::path nativePath(const std::string& utf8) {
    return utf8;
}

std::string utf8Path(const std::filesystem::path& path) {
    return path.string();
}

File::~File() {
    if (handle_ >= 0) {
        ::close(descriptor(handle_));
    }
}

// Leaves -1 in the source, so that a single File closes the descriptor.
File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

File& File::operator=(File&& other) noexcept {
    // Without this check a self-move would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (handle_ >= 0) {
            ::close(descriptor(handle_));
        }
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

bool File::isOpen() const {
    return handle_ >= 0;
}

std::error_code File::readAt(std::int64_t offset, std::span<std::uint8_t> into, std::size_t& done) {
    ssize_t got = -1;
    do {
        // pread takes its own offset and leaves the file position alone, so it does not disturb a
        // sequence of write() calls; pwrite below does the same.
        got = ::pread(descriptor(handle_), into.data(), into.size(), static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    // A failed call returned -1, which would become a huge count as a size_t.
    done = got < 0 ? 0 : static_cast<std::size_t>(got);
    return got < 0 ? lastError() : std::error_code();
}

std::error_code File::writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes, std::size_t& done) {
    ssize_t put = -1;
    do {
        put = ::pwrite(descriptor(handle_), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    } while (put < 0 && errno == EINTR);
    done = put < 0 ? 0 : static_cast<std::size_t>(put);
    return put < 0 ? lastError() : std::error_code();
}

std::error_code File::write(std::span<const std::uint8_t> bytes, std::size_t& done) {
    ssize_t put = -1;
    do {
        put = ::write(descriptor(handle_), bytes.data(), bytes.size());
    } while (put < 0 && errno == EINTR);
    done = put < 0 ? 0 : static_cast<std::size_t>(put);
    return put < 0 ? lastError() : std::error_code();
}

std::error_code File::sync() {
    int synced = -1;
    do {
        synced = ::fsync(descriptor(handle_));
    } while (synced != 0 && errno == EINTR);
    return synced != 0 ? lastError() : std::error_code();
}

std::error_code File::close() {
    if (handle_ < 0) {
        return {};
    }
    // After EINTR the descriptor is gone on Linux; only other failures are reported.
    if (::close(descriptor(std::exchange(handle_, -1))) != 0 && errno != EINTR) {
        return lastError();
    }
    return {};
}

std::error_code File::tryLock(bool exclusive) {
    int locked = -1;
    do {
        // flock ties the lock to the open file, not to the process: a second open of the same path
        // conflicts even within one program.
        locked = ::flock(descriptor(handle_), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        return std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    return locked != 0 ? lastError() : std::error_code();
}

std::error_code File::isFileAt(const std::string& path, bool& same) {
    struct stat mine {};
    struct stat named {};
    same = false;
    if (::fstat(descriptor(handle_), &mine) != 0) {
        return lastError();
    }
    if (::stat(path.c_str(), &named) != 0) {
        // A path that names nothing is an answer, not a failure: same stays false and the error is
        // empty.
        return errno == ENOENT || errno == ENOTDIR ? std::error_code() : lastError();
    }
    // Inode numbers are unique within one device, so both must agree.
    same = mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
    return {};
}

File openLockFile(const std::string& path, std::error_code& error) {
    int fd = -1;
    do {
        // Close-on-exec matters for the lock: a program started from here would otherwise inherit
        // the descriptor and could keep the lock held after this File is closed.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    error = fd < 0 ? lastError() : std::error_code();
    return File(fd);
}

OpenedFile openExistingFile(const std::string& path, Access access) {
    OpenedFile opened;
    // Non-blocking, so that a named pipe or a device cannot hold the program at open; anything but
    // an ordinary file is refused right after.
    int fd = -1;
    do {
        fd = ::open(path.c_str(),
                    (access == Access::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        opened.failure = OpenedFile::Failure::CannotOpen;
        opened.error = lastError();
        return opened;
    }
    // From here on the File owns fd: the refusals below close it by returning, and opened.file
    // stays empty.
    File file(fd);
    struct stat info {};
    // Asks about the descriptor, not the path, so the file examined is the one that was opened
    // even if the path is renamed meanwhile.
    if (::fstat(fd, &info) != 0) {
        opened.failure = OpenedFile::Failure::CannotExamine;
        opened.error = lastError();
        return opened;
    }
    if (!S_ISREG(info.st_mode)) {
        opened.failure = OpenedFile::Failure::NotOrdinary;
        return opened;
    }
    // F_SETFL replaces the whole set of status flags, so they are read first and O_NONBLOCK alone
    // is taken out.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        opened.failure = OpenedFile::Failure::CannotPrepare;
        opened.error = lastError();
        return opened;
    }
    opened.size = info.st_size;
    opened.file = std::move(file);
    return opened;
}

File createUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                      std::error_code& error) {
    // mkstemp writes the chosen characters over the six X's in this very string, which is how the
    // caller learns the name: "save-XXXXXX" might become "save-a8Kd2Q". It creates the file
    // exclusively, so an existing one is not opened.
    path = (std::filesystem::path(folder) / (prefix + "XXXXXX")).string();
    const int fd = ::mkstemp(path.data());
    error = fd < 0 ? lastError() : std::error_code();
    return File(fd);
}

std::error_code linkFile(const std::string& existing, const std::string& newName) {
    return ::link(existing.c_str(), newName.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code renameFile(const std::string& from, const std::string& to) {
    // rename puts the file in the place of an existing one, which is why the name must have been
    // found free just before.
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code replaceFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return lastError();
    }
    // An error from here comes after the rename took effect: the new file already stands under the
    // name, though perhaps not yet on the disk.
    return syncFolder(std::filesystem::path(to).parent_path().string());
}

std::error_code removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code makeFolder(const std::string& folder) {
    return ::mkdir(folder.c_str(), 0777) == 0 ? std::error_code() : lastError();
}

std::error_code syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return lastError();
    }
    // The temporary File closes the folder's descriptor whether or not the sync succeeds.
    return File(fd).sync();
}

std::error_code listFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* const listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return lastError();
    }
    std::error_code error;
    for (;;) {
        // readdir returns null both at the end and on an error; errno tells them apart only if it
        // is cleared before the call.
        errno = 0;
        const dirent* const item = ::readdir(listing);
        if (item == nullptr) {
            if (errno != 0) {
                error = lastError();
            }
            break;
        }
        const std::string_view name = item->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    ::closedir(listing);
    return error;
}

std::optional<std::string> userDataFolder() {
    // The data-folder rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty value fails this test too, as its first character is the terminator, and HOME is
    // tried next.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return (std::filesystem::path(home) / ".local" / "share").string();
    }
    return std::nullopt;
}

const MessageId kNoUserDataFolder = MessageId::NoBackupFolder;

}  // namespace tv::files
