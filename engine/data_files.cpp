// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_files.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "file_access.h"

namespace tv {

namespace {

// Names, dates and stores data files so that they can outlast a power cut. A save's path becomes
// an identity, and that a key made of its file name and a hash. Folders and contents are synced as
// they are made: makeDurableFolders returns the first error, while writeSyncedTemporary throws
// and, through failWith, first tries to remove its unfinished file. No state is kept between
// calls.
[[noreturn]] void failWith(std::error_code error, const std::string& removeFirst) {
    static_cast<void>(files::removeFile(removeFirst));
    throw std::system_error(error);
}

}  // namespace

std::string utcNow(const char* format) {
    // The calendar from the clock itself: no time-zone database and no thread-unsafe gmtime.
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(now - day);
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so June 2025 is stored as 125 and 5.
    // Weekday and day of the year stay 0, so a format must not ask for them.
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    // Room for 31 characters and the terminator; a format that expands further leaves no usable
    // text.
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), format, &parts);
    return text.data();
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    // Normalised as text alone, so the path need not exist and links are not followed: /a/../b.sav
    // becomes /b.sav.
    return files::utf8Path(std::filesystem::absolute(files::nativePath(path), error).lexically_normal());
}

std::string saveIdentity(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(files::nativePath(path), error);
    return error ? absolutePath(path) : files::utf8Path(canonical);
}

std::string saveKey(const std::string& identity) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : identity) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed. The
        // product wraps at 64 bits. A change here would give saves new keys that no longer match
        // their existing files.
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(h));
    return files::fileName(identity) + "-" + digits.data();
}

std::error_code makeDurableFolders(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> missing;
    // Climbs to the nearest existing folder, so missing lists the deepest first and is walked
    // backwards below. A root, or the empty end of a relative path, is its own parent, and the
    // climb gives up there.
    for (std::filesystem::path at = files::nativePath(folder); !std::filesystem::is_directory(at, error);
         at = at.parent_path()) {
        if (at == at.parent_path()) {
            return error ? error : std::make_error_code(std::errc::no_such_file_or_directory);
        }
        missing.push_back(at);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        error = files::makeFolder(files::utf8Path(*it));
        if (error == std::errc::file_exists) {
            // Made meanwhile by another program: the same folder, if it is one.
            std::error_code looked;
            error = std::filesystem::is_directory(*it, looked)
                        ? std::error_code()
                        : std::make_error_code(std::errc::not_a_directory);
        }
        // Synced also when another program made the folder, as that one may not have done so yet.
        if (!error) {
            error = files::syncFolder(files::utf8Path(it->parent_path()));
        }
        if (error) {
            return error;
        }
    }
    return {};
}

std::string writeSyncedTemporary(const std::string& folder, const std::string& prefix,
                                 std::span<const std::uint8_t> bytes) {
    std::string path;
    std::error_code error;
    files::File file = files::createUniqueFile(folder, prefix, path, error);
    if (error) {
        throw std::system_error(error);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t put = 0;
        error = file.write(bytes.subspan(done), put);
        // A write may take fewer bytes than offered, so the loop goes on from done. One that takes
        // none without an error counts as an I/O error, or the loop might never end.
        if (error || put == 0) {
            file = files::File();
            failWith(error ? error : std::make_error_code(std::errc::io_error), path);
        }
        done += put;
    }
    if (error = file.sync(); error) {
        file = files::File();
        failWith(error, path);
    }
    // An error at closing also counts, since some file systems report a failed write only then.
    if (error = file.close(); error) {
        failWith(error, path);
    }
    return path;
}

}  // namespace tv
