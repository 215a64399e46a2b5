// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "save_lock.h"

namespace tv {

namespace {

// Holds a save as one in-memory copy filled at open: reads come from the copy, and a write goes to
// the file first and then into the copy, or into the copy alone in a dry run. Positions count from
// 1, so position p is index p - 1. The typed reads go through readText and the typed writes
// through writeBytes, so bounds, the current position and the write log are handled in one place.
// An operation that wrote ends with commit, since close alone does not sync.
std::string inQuotes(const std::string& path) {
    return "\"" + path + "\"";
}

[[noreturn]] void throwOpenError(const std::string& path, int error, files::Access access) {
    const std::string name = inQuotes(path);
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            throw EngineError(MessageId::SaveMissing, {name});
        case EISDIR:
            throw EngineError(MessageId::SaveIsFolder, {name});
        case EROFS:
            if (access == files::Access::ReadWrite) {
                throw EngineError(MessageId::SaveOnReadOnlySystem, {name});
            }
            // Only a ReadOnly open gets this far, so the branch below reports SaveNotReadable for
            // it.
            [[fallthrough]];
        case EACCES:
        case EPERM:
            if (access == files::Access::ReadOnly) {
                throw EngineError(MessageId::SaveNotReadable, {name});
            }
            throw EngineError(MessageId::SaveNotWritable, {name});
        case EBUSY:
            throw EngineError(MessageId::SaveInUse, {name});
        default:
            throw EngineError(MessageId::SaveNotOpened, {name, systemErrorNumber(error)});
    }
}

// Reads the whole file; the error of a failed read.
std::error_code readAll(files::File& file, std::vector<std::uint8_t>& out) {
    std::size_t done = 0;
    while (done < out.size()) {
        std::size_t got = 0;
        // One call may deliver fewer bytes than asked for, so the loop goes on from what has
        // arrived: of 10 bytes, a call that gives 6 is followed by one for the last 4.
        if (const std::error_code error =
                file.readAt(static_cast<std::int64_t>(done), std::span(out).subspan(done), got)) {
            return error;
        }
        if (got == 0) {
            // The file shrank between the size check and the read; keep what is there.
            out.resize(done);
            break;
        }
        done += got;
    }
    return {};
}

// Copied with memcpy because p need not be aligned for a 64-bit load. The bytes are taken in the
// machine's own order, so contentHash values compare only between machines of the same byte order.
std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// r must lie in 1 to 63: with 0 the right shift would be by 64, which is undefined.
std::uint64_t rotl(std::uint64_t v, int r) {
    return (v << r) | (v >> (64 - r));
}

}  // namespace

// The shared lock covers the open and the read and ends with the constructor, so it does not cover
// later writes; those need the caller's own Write lock. If the caller already holds that lock, it
// is reused here.
SaveFile::SaveFile(std::string path, files::Access access) : path_(std::move(path)) {
    if (path_.empty()) {
        throw EngineError(MessageId::NoSaveChosen);
    }
    // Never a copy of a save that one of our programs is writing.
    const SaveLock lock(path_, LockPurpose::Read);
    files::OpenedFile opened = files::openExistingFile(path_, access);
    switch (opened.failure) {
        case files::OpenedFile::Failure::None:
            break;
        case files::OpenedFile::Failure::CannotOpen:
            throwOpenError(path_, opened.error.value(), access);
        case files::OpenedFile::Failure::CannotExamine:
            throw EngineError(MessageId::SaveNotExamined, {inQuotes(path_), systemError(opened.error)});
        case files::OpenedFile::Failure::NotOrdinary:
            throw EngineError(MessageId::SaveNotOrdinary, {inQuotes(path_)});
        case files::OpenedFile::Failure::CannotPrepare:
            throw EngineError(MessageId::SaveNotPrepared, {inQuotes(path_), systemError(opened.error)});
    }
    // Tested before the copy is allocated, so an oversized file costs no memory. A file of exactly
    // kMaxLength bytes passes.
    if (opened.size > kMaxLength) {
        throw EngineError(MessageId::SaveTooLong, {inQuotes(path_), opened.size});
    }
    file_ = std::move(opened.file);
    bytes_.resize(static_cast<std::size_t>(opened.size));
    if (const std::error_code error = readAll(file_, bytes_)) {
        throw EngineError(MessageId::SaveNotRead, {inQuotes(path_), systemError(error)});
    }
}

SaveFile::~SaveFile() = default;

// Each member is listed by hand, so a new one must be added here and in the assignment or a move
// silently loses it. The source gives up its unsynced mark, as the duty to sync moves with the
// file.
SaveFile::SaveFile(SaveFile&& other) noexcept
    : path_(std::move(other.path_)),
      file_(std::move(other.file_)),
      bytes_(std::move(other.bytes_)),
      current_(other.current_),
      dryRun_(other.dryRun_),
      unsynced_(std::exchange(other.unsynced_, false)),
      writeLog_(std::move(other.writeLog_)) {}

// The target's own log and unsynced mark are overwritten without a sync, so commit a written save
// before assigning over it.
SaveFile& SaveFile::operator=(SaveFile&& other) noexcept {
    if (this != &other) {
        path_ = std::move(other.path_);
        file_ = std::move(other.file_);
        bytes_ = std::move(other.bytes_);
        current_ = other.current_;
        dryRun_ = other.dryRun_;
        unsynced_ = std::exchange(other.unsynced_, false);
        writeLog_ = std::move(other.writeLog_);
    }
    return *this;
}

// Summed in 64 bits so that a large position cannot overflow. In a 10-byte file, position 9 with n
// = 2 gives 10 and fits, position 10 gives 11 and does not; n = 0 still fits at position 11.
bool SaveFile::fits(FilePos pos, int n) const {
    if (pos < 1 || n < 0) {
        return false;
    }
    return static_cast<std::int64_t>(pos) - 1 + n <= static_cast<std::int64_t>(bytes_.size());
}

std::uint8_t SaveFile::readByte(FilePos pos) {
    return static_cast<std::uint8_t>(readText(pos, 1)[0]);
}

// Low byte first: 34 12 reads as 0x1234 (4660), and FF FF as -1.
std::int16_t SaveFile::readWord(FilePos pos) {
    const std::string_view w = readText(pos, 2);
    const auto low = static_cast<std::uint8_t>(w[0]);
    const auto high = static_cast<std::uint8_t>(w[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// The view points into the copy: later writes show through it, and it must not outlive the copy. A
// failed read leaves the current position alone.
std::string_view SaveFile::readText(FilePos pos, int n) {
    if (pos < 1 || n < 0) {
        throw EngineError(MessageId::PositionOutsideFile, {pos, n, inQuotes(path_)});
    }
    if (!fits(pos, n)) {
        throw EndOfFileError(MessageId::EndOfFileWhileReading, {inQuotes(path_), length(), n, pos});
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
    // Counts down to index 0 without wrapping. If one byte went 5 to 7 and then 7 to 9, the newest
    // entry restores 7 and the older one 5.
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
        throw EngineError(MessageId::WritePastEnd, {n, pos, inQuotes(path_), length()});
    }
    const auto offset = static_cast<std::ptrdiff_t>(pos) - 1;
    // Built before anything is written, because the old bytes are taken from the copy.
    WriteEntry entry{pos, {bytes_.begin() + offset, bytes_.begin() + offset + n}, {data, data + n}};
    if (!dryRun_) {
        if (!file_.isOpen()) {
            throw EngineError(MessageId::SaveClosed, {inQuotes(path_)});
        }
        int done = 0;
        while (done < n) {
            std::size_t put = 0;
            std::error_code error =
                file_.writeAt(offset + done, std::span(data + done, static_cast<std::size_t>(n - done)), put);
            // A write that stores nothing yet reports no error would repeat forever, so it counts
            // as an I/O error.
            if (error || put == 0) {
                if (!error) {
                    error = std::make_error_code(std::errc::io_error);
                }
                if (done > 0) {
                    // Part of the value reached the file: the copy and the log say so.
                    unsynced_ = true;
                    // If 2 of 4 bytes were stored, the entry shrinks to those 2 and the error
                    // names pos + 2. The current position does not move.
                    entry.before.resize(static_cast<std::size_t>(done));
                    entry.after.resize(static_cast<std::size_t>(done));
                    std::memcpy(bytes_.data() + offset, data, static_cast<std::size_t>(done));
                    writeLog_.push_back(std::move(entry));
                }
                throw EngineError(MessageId::WriteFailed, {inQuotes(path_), pos + done, systemError(error)});
            }
            done += static_cast<int>(put);
        }
        unsynced_ = true;
    }
    // The copy changes only once the file has taken every byte, or at once in a dry run.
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
    // Unsigned arithmetic wraps, so 0 - kP1 is well defined.
    std::array<std::uint64_t, 4> lane{kP1 + kP2, kP2, 0, 0 - kP1};
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            lane[k] = rotl(lane[k] + load64(p + i + std::size_t{8} * k) * kP2, 31) * kP1;
        }
    }
    std::uint64_t h = rotl(lane[0], 1) + rotl(lane[1], 7) + rotl(lane[2], 12) + rotl(lane[3], 18);
    h ^= static_cast<std::uint64_t>(size) * kP3;
    // What the blocks leave over goes in by 8 bytes, then singly: 45 bytes make one block, one
    // 8-byte word and 5 single bytes.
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

// An error on the way also answers false. Dry-run writes that changed the copy make it differ from
// the file, so take them back first.
bool SaveFile::stillOnDisk() {
    bool same = false;
    if (!file_.isOpen() || file_.isFileAt(path_, same) || !same) {
        return false;
    }
    // One byte more than the copy, to see a file that grew.
    std::vector<std::uint8_t> now(bytes_.size() + 1);
    // readAll trims the buffer to what it got: an unchanged 100-byte save fills 100 of 101 bytes
    // and is cut to 100, while a grown one fills all 101 and fails the size test.
    if (readAll(file_, now)) {
        return false;
    }
    return now.size() == bytes_.size() && std::equal(now.begin(), now.end(), bytes_.begin());
}

void SaveFile::close() {
    if (const std::error_code error = file_.close()) {
        throw EngineError(MessageId::CloseFailed, {inQuotes(path_), systemError(error)});
    }
}

void SaveFile::commit() {
    // Dry runs and plain reads never set the mark, so they close without a sync.
    if (file_.isOpen() && unsynced_) {
        if (const std::error_code error = file_.sync()) {
            // The handle is dropped before the throw, so this object writes nothing more to the
            // file after a failed sync.
            file_ = files::File();
            throw EngineError(MessageId::SyncFailed, {inQuotes(path_), systemError(error)});
        }
        unsynced_ = false;
    }
    close();
}

}  // namespace tv
