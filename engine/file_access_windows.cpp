// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls on Windows: UTF-16 paths made from the program's UTF-8 text, handles in place of
// descriptors, and Windows' answers turned into the errno values the rest of the engine knows.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include "engine/file_access.h"

namespace tv::files {

namespace {

// Carries out the same operations through the wide-character Windows API. Paths pass from UTF-8 to
// UTF-16 on their way into a call, and names come back the other way. An opened handle is given to
// a File, which closes it on the early returns. Windows' last error is translated here into an
// errno value, with EIO for codes not listed; it has to be read before another API call can
// overwrite it, and that sets the order of several steps below.
std::error_code fromWindows(DWORD code) {
    int error = EIO;
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_INVALID_NAME:
        case ERROR_DIRECTORY:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            // isFileAt takes this value to mean that the path names nothing, so a code added to
            // this group also becomes "not the same file" there instead of an error.
            error = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            error = EACCES;
            break;
        case ERROR_WRITE_PROTECT:
            error = EROFS;
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            // tryLock picks out a lock violation before it gets here, because a refused lock has
            // its own answer; one met while reading or writing does end up as EBUSY.
            error = EBUSY;
            break;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            error = EEXIST;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            error = ENOSPC;
            break;
        case ERROR_INVALID_FUNCTION:
        case ERROR_NOT_SUPPORTED:
            // Arrives at linkFile's caller as not_supported, one of the answers promised for a
            // file system without links.
            error = ENOTSUP;
            break;
        case ERROR_NOT_SAME_DEVICE:
            error = EXDEV;
            break;
        case ERROR_FILENAME_EXCED_RANGE:
            error = ENAMETOOLONG;
            break;
        case ERROR_DIR_NOT_EMPTY:
            error = ENOTEMPTY;
            break;
        case ERROR_TOO_MANY_LINKS:
            error = EMLINK;
            break;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            error = ENOMEM;
            break;
        case ERROR_INVALID_PARAMETER:
            error = EINVAL;
            break;
        default:
            break;
    }
    return {error, std::generic_category()};
}

std::error_code lastError() {
    return fromWindows(::GetLastError());
}

// Pass the result on straight from the API call: on failure the last error is read here, and a
// call in between could have replaced it.
std::error_code success(BOOL done) {
    return done ? std::error_code() : lastError();
}

// INVALID_HANDLE_VALUE is -1 as an integer, so a File's "none" has the same value on both
// platforms.
HANDLE nativeHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t handleValue(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

// Returns a copy, since the path it is taken from is gone after this line; a c_str() of the result
// lasts until the end of the call it is passed to.
std::wstring wide(const std::string& utf8) {
    return nativePath(utf8).native();
}

// Splits an offset into the two 32-bit halves that Windows takes: 4294967312 (2^32 + 16) becomes
// Offset 16 and OffsetHigh 1. The remaining members stay zero, so there is no event to signal.
OVERLAPPED at(std::int64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFU);
    where.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return where;
}

// One call moves at most this much; the callers loop over what is left.
DWORD chunk(std::size_t size) {
    // The limit is 1 GiB, well inside a DWORD. A bare cast would keep the low 32 bits, so that 4
    // GiB would turn into a request for 0 bytes.
    return static_cast<DWORD>(std::min<std::size_t>(size, std::size_t{1} << 30));
}

// Other programs may read, write, rename or remove the file while it is open here, as on POSIX:
// the game keeps its save open, and the engine notices changes by the content's hash.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

std::filesystem::path nativePath(const std::string& utf8) {
    // The conversion call treats a length of 0 as an error, so empty text is answered before it.
    if (utf8.empty()) {
        return {};
    }
    // The first call, without a buffer, returns the number of UTF-16 units needed and the second
    // fills them in. As the length is given, no terminator is counted: the two bytes of "é" give a
    // size of 1.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

std::string utf8Path(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    if (text.empty()) {
        return {};
    }
    // Measures and then fills, as nativePath does, in the other direction.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                          nullptr);
    return utf8;
}

File::~File() {
    if (isOpen()) {
        ::CloseHandle(nativeHandle(handle_));
    }
}

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (isOpen()) {
            ::CloseHandle(nativeHandle(handle_));
        }
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

bool File::isOpen() const {
    // A handle is an opaque value, so it is compared with -1 alone and not tested for its sign.
    return handle_ != -1;
}

std::error_code File::readAt(std::int64_t offset, std::span<std::uint8_t> into, std::size_t& done) {
    // On a handle opened for synchronous use, as the ones here are, the offset given this way also
    // moves the file position, unlike pread. A write() after readAt or writeAt goes on from where
    // that call ended.
    OVERLAPPED where = at(offset);
    DWORD got = 0;
    done = 0;
    if (!::ReadFile(nativeHandle(handle_), into.data(), chunk(into.size()), &got, &where)) {
        const DWORD code = ::GetLastError();
        // A read that starts at or past the end fails with this code when an offset is passed; it
        // becomes success with done at 0, as on POSIX.
        return code == ERROR_HANDLE_EOF ? std::error_code() : fromWindows(code);
    }
    done = got;
    return {};
}

std::error_code File::writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes, std::size_t& done) {
    OVERLAPPED where = at(offset);
    DWORD put = 0;
    const BOOL written = ::WriteFile(nativeHandle(handle_), bytes.data(), chunk(bytes.size()), &put, &where);
    done = put;
    return success(written);
}

std::error_code File::write(std::span<const std::uint8_t> bytes, std::size_t& done) {
    DWORD put = 0;
    // With no OVERLAPPED the write starts at the file's current position and moves it on.
    const BOOL written = ::WriteFile(nativeHandle(handle_), bytes.data(), chunk(bytes.size()), &put, nullptr);
    done = put;
    return success(written);
}

std::error_code File::sync() {
    // Flushing needs a handle with write access, so a file opened with Access::ReadOnly gets an
    // error here.
    return success(::FlushFileBuffers(nativeHandle(handle_)));
}

std::error_code File::close() {
    if (!isOpen()) {
        return {};
    }
    // The member becomes -1 before the handle is closed, so the destructor does not close it a
    // second time even when this call fails.
    return success(::CloseHandle(nativeHandle(std::exchange(handle_, -1))));
}

std::error_code File::tryLock(bool exclusive) {
    // The zeroed structure starts the range at byte 0, and the two MAXDWORD halves make its length
    // 2^64 - 1. A range may reach past the end of the file, so an empty file can be locked too.
    OVERLAPPED whole{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (::LockFileEx(nativeHandle(handle_), flags, 0, MAXDWORD, MAXDWORD, &whole)) {
        return {};
    }
    const DWORD code = ::GetLastError();
    // Both codes mean that the lock could not be had at once. They are tested before fromWindows,
    // which would turn the first into EBUSY and the second into EIO.
    return code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING
               ? std::make_error_code(std::errc::resource_unavailable_try_again)
               : fromWindows(code);
}

std::error_code File::isFileAt(const std::string& path, bool& same) {
    same = false;
    BY_HANDLE_FILE_INFORMATION mine{};
    if (!::GetFileInformationByHandle(nativeHandle(handle_), &mine)) {
        return lastError();
    }
    // No rights asked: the look works while others hold the file open in any way.
    const HANDLE named = ::CreateFileW(wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        const std::error_code error = lastError();
        // A missing path is an answer, not a failure: same is already false.
        return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
    }
    BY_HANDLE_FILE_INFORMATION theirs{};
    const BOOL known = ::GetFileInformationByHandle(named, &theirs);
    // The error is taken before the handle is closed, as closing could change it.
    const std::error_code error = known ? std::error_code() : lastError();
    ::CloseHandle(named);
    // Both halves of the file index count, and the index is unique only within its volume. When
    // the second look failed, known keeps the zeroed structure out of the comparison.
    same = known && mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
           mine.nFileIndexHigh == theirs.nFileIndexHigh && mine.nFileIndexLow == theirs.nFileIndexLow;
    return error;
}

File openLockFile(const std::string& path, std::error_code& error) {
    const HANDLE handle = ::CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastError();
        return File();
    }
    // When the file was already there, OPEN_ALWAYS succeeds and still sets the last error to
    // ERROR_ALREADY_EXISTS, so success is told by the handle and the error is cleared.
    error.clear();
    return File(handleValue(handle));
}

OpenedFile openExistingFile(const std::string& path, Access access) {
    OpenedFile opened;
    const std::wstring name = wide(path);
    const DWORD rights = access == Access::ReadOnly ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const HANDLE handle = ::CreateFileW(name.c_str(), rights, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Kept now, because the look at the attributes below sets the last error anew.
        const DWORD code = ::GetLastError();
        opened.failure = OpenedFile::Failure::CannotOpen;
        opened.error = fromWindows(code);
        // Windows denies access to a folder opened as a file; the user should hear that it is one.
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (code == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            opened.error = std::make_error_code(std::errc::is_a_directory);
        }
        return opened;
    }
    // From here on the File closes the handle on the refusals below; the raw value is still used
    // for the questions that follow.
    File file(handleValue(handle));
    ::SetLastError(NO_ERROR);
    const DWORD type = ::GetFileType(handle);
    // FILE_TYPE_UNKNOWN is both a real type and the sign of a failure. The last error, cleared
    // just before the call, tells which; a truly unknown type goes on to be refused as not
    // ordinary.
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) {
        opened.failure = OpenedFile::Failure::CannotExamine;
        opened.error = lastError();
        return opened;
    }
    if (type != FILE_TYPE_DISK) {
        opened.failure = OpenedFile::Failure::NotOrdinary;
        return opened;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle, &size)) {
        opened.failure = OpenedFile::Failure::CannotExamine;
        opened.error = lastError();
        return opened;
    }
    opened.size = size.QuadPart;
    opened.file = std::move(file);
    return opened;
}

File createUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                      std::error_code& error) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // sizeof counts the terminating null: 63 - 1 leaves 62 letters and digits.
    constexpr std::uint64_t kLetterCount = sizeof kLetters - 1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        LARGE_INTEGER ticks{};
        ::QueryPerformanceCounter(&ticks);
        // The clock, the process ID in the upper half and the attempt number make names differ
        // between runs, programs and tries. The seed only makes a clash rare; CREATE_NEW below is
        // what guarantees that the file is new.
        std::uint64_t seed = static_cast<std::uint64_t>(ticks.QuadPart) * 0x9E3779B97F4A7C15ULL ^
                             (std::uint64_t{::GetCurrentProcessId()} << 32) ^
                             static_cast<std::uint64_t>(attempt);
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) {
            // The remainder is an index from 0 to 61: 0 gives 'a', 27 gives 'B' and 61 gives '9'.
            name += kLetters[seed % kLetterCount];
            seed = seed / kLetterCount + seed * 0x2545F4914F6CDD1DULL;
        }
        path = utf8Path(nativePath(folder) / nativePath(name));
        // Sharing for deletion lets the file be renamed into place while it is still open. Sharing
        // for writing is left out, so no other handle can write to it meanwhile.
        const HANDLE handle =
            ::CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            error.clear();
            return File(handleValue(handle));
        }
        const DWORD code = ::GetLastError();
        // A taken name is worth another try; a missing folder or a full disk would fail the same
        // way again, so it is reported at once.
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
            error = fromWindows(code);
            return File();
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return File();
}

std::error_code linkFile(const std::string& existing, const std::string& newName) {
    // Windows takes the new name first, the reverse of this function's own order.
    return success(::CreateHardLinkW(wide(newName).c_str(), wide(existing).c_str(), nullptr));
}

std::error_code renameFile(const std::string& from, const std::string& to) {
    // Without the replace flag a taken name is an error, and without the copy flag a move to
    // another volume fails instead of becoming a copy.
    return success(::MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH));
}

std::error_code replaceFile(const std::string& from, const std::string& to) {
    // Write-through: the call returns once the new name is on the disk, as POSIX's folder sync does.
    return success(::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

std::error_code removeFile(const std::string& path) {
    return success(::DeleteFileW(wide(path).c_str()));
}

std::error_code makeFolder(const std::string& folder) {
    return success(::CreateDirectoryW(wide(folder).c_str(), nullptr));
}

std::error_code syncFolder(const std::string& folder) {
    // A folder opens as a handle only with backup semantics; flushing it commits its entries.
    const HANDLE handle = ::CreateFileW(wide(folder).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return lastError();
    }
    // The temporary File closes the folder's handle after the flush.
    return File(handleValue(handle)).sync();
}

std::error_code listFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW((wide(folder) + L"\\*").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return lastError();
    }
    // The search call has already delivered the first entry, so the body runs before the next one
    // is asked for.
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(utf8Path(std::filesystem::path(std::wstring(name))));
        }
    } while (::FindNextFileW(search, &found));
    // Read before the search is closed, which could replace it. The loop also ends on a real
    // failure, and this code alone tells that from the end of the folder.
    const DWORD ended = ::GetLastError();
    ::FindClose(search);
    return ended == ERROR_NO_MORE_FILES ? std::error_code() : fromWindows(ended);
}

std::optional<std::string> userDataFolder() {
    // This size includes the terminating null, while the second call returns the length without
    // it: for "C:\Data" 8 and then 7, so the resize drops the extra character.
    const DWORD size = ::GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring value(size, L'\0');
    value.resize(::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
    const std::filesystem::path folder(value);
    // A relative value would depend on the current folder, so it counts as none, like an empty
    // one.
    if (value.empty() || !folder.is_absolute()) {
        return std::nullopt;
    }
    return utf8Path(folder);
}

const MessageId kNoUserDataFolder = MessageId::NoBackupFolderWindows;

}  // namespace tv::files
