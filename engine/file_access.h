// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every call the engine makes to the operating system's files, in one place: file_access_posix.cpp
// or file_access_windows.cpp is built. Paths are UTF-8 text on every platform. A failure is a
// std::error_code of the generic category (an errno value), so that messages read alike everywhere.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "message_catalogue.h"

namespace tv::files {

// A UTF-8 path as std::filesystem takes it, and back. Windows' own paths are UTF-16; a plain
// std::string would be read in the ANSI code page there.
std::filesystem::path nativePath(const std::string& utf8);
std::string utf8Path(const std::filesystem::path& path);
// The last part of a UTF-8 path, by the platform's own separators ("demo.sav").
inline std::string fileName(const std::string& utf8) {
    return utf8Path(nativePath(utf8).filename());
}

// One open file, move-only. The destructor closes without a word; close() reports a failure.
class File {
public:
    File() = default;
    // Takes over an open descriptor (POSIX) or HANDLE (Windows); -1 is none on both.
    explicit File(std::intptr_t handle) : handle_(handle) {}
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const;
    // One read or write at a 0-based offset, retried when a signal interrupts it. `done` is the
    // number of bytes moved: fewer than asked is no error (0 at the end of the file, when reading).
    std::error_code readAt(std::int64_t offset, std::span<std::uint8_t> into, std::size_t& done);
    std::error_code writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes, std::size_t& done);
    // One write at the current position, which it moves on.
    std::error_code write(std::span<const std::uint8_t> bytes, std::size_t& done);
    // Until the bytes written are on the disk.
    std::error_code sync();
    std::error_code close();
    // An advisory lock on the whole file, taken without waiting: resource_unavailable_try_again while
    // another open file holds one that conflicts. The system lets go of it when the file is closed or
    // its process ends, by a crash too.
    std::error_code tryLock(bool exclusive);
    // Whether the path still names this open file (same device and inode; on Windows the same volume
    // and file ID): a rename over the path or its removal makes it another file.
    std::error_code isFileAt(const std::string& path, bool& same);

private:
    std::intptr_t handle_ = -1;
};

// What opening an existing file came to.
struct OpenedFile {
    enum class Failure {
        None,
        CannotOpen,     // error: missing, a folder, no permission, in use...
        CannotExamine,  // error: its type and size could not be read
        NotOrdinary,    // a pipe, a device or a socket
        CannotPrepare,  // error: it could not be made to block again
    };
    File file;  // open only when failure is None
    std::int64_t size = 0;
    Failure failure = Failure::None;
    std::error_code error;
};

// Whether a file is opened to be written as well as read.
enum class Access { ReadWrite, ReadOnly };

// Opens an existing ordinary file, never creating or truncating it and never blocking on a pipe or a
// device; anything but an ordinary file is refused. Other programs (the game) may keep the file open
// for reading and writing meanwhile.
OpenedFile openExistingFile(const std::string& path, Access access = Access::ReadWrite);

// Opens a file that is only ever locked, creating it when it is missing.
File openLockFile(const std::string& path, std::error_code& error);

// A new file "<prefix>" plus six characters in the folder, open for writing; sets path to its name.
File createUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                      std::error_code& error);

// A second name for an existing file; no_such_file_or_directory, file_exists, or (a file system
// without links) operation_not_permitted or not_supported when it cannot be made.
std::error_code linkFile(const std::string& existing, const std::string& newName);
// Renames a file within its folder to a name that a look just before found free.
std::error_code renameFile(const std::string& from, const std::string& to);
// Renames a file over another in the same folder, and returns only once the new name is on the disk.
std::error_code replaceFile(const std::string& from, const std::string& to);
std::error_code removeFile(const std::string& path);
// Makes one folder in a folder that is there; file_exists when the name is taken.
std::error_code makeFolder(const std::string& folder);
// Puts the names just made or changed in the folder on the disk.
std::error_code syncFolder(const std::string& folder);
// The names of everything in the folder but "." and ".."; no_such_file_or_directory when it is missing.
// A folder that cannot be read to its end is an error: a partial list is no list.
std::error_code listFolder(const std::string& folder, std::vector<std::string>& names);

// The user's folder for program data: $XDG_DATA_HOME (when absolute) or ~/.local/share on POSIX,
// %LOCALAPPDATA% on Windows; nullopt when the environment names none.
std::optional<std::string> userDataFolder();
// The message when userDataFolder() finds none: which variables it reads, and what to set.
extern const MessageId kNoUserDataFolder;

}  // namespace tv::files
