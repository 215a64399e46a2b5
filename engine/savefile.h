// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_access.h"
#include "types.h"

namespace tv {

// One save file opened for one operation: binary, never truncated. The whole file is
// read at open and every scan is served from that copy; each write goes straight to the file and
// into the copy, so a later scan in the same operation sees it. Move-only; closes on every exit.
class SaveFile {
public:
    // Longer files are refused at open: every position plus any distance the engine adds to it
    // then stays far inside a 32-bit FilePos.
    static constexpr std::int64_t kMaxLength = std::int64_t{1} << 30;

    // Throws EngineError naming the path when it cannot be opened (empty, missing, a directory,
    // a pipe or device, no permission) or is longer than kMaxLength. Never blocks on a pipe. A save
    // opened ReadOnly is only compared (another save, a backup): every write to it fails.
    explicit SaveFile(std::string path, files::Access access = files::Access::ReadWrite);
    ~SaveFile();
    SaveFile(SaveFile&& other) noexcept;
    SaveFile& operator=(SaveFile&& other) noexcept;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::string& path() const { return path_; }
    FilePos length() const { return static_cast<FilePos>(bytes_.size()); }

    // Reads and writes move the current position past the bytes they touch. A read past the last
    // byte throws EndOfFileError; a failed write throws EngineError. After a short write the copy
    // and the log hold the bytes that did reach the file, so the copy always equals the file.
    std::uint8_t readByte(FilePos pos);
    std::int16_t readWord(FilePos pos);
    std::string_view readText(FilePos pos, int n);
    void writeByte(FilePos pos, std::uint8_t value);
    void writeWord(FilePos pos, std::int16_t value);
    void write(FilePos pos, std::span<const std::uint8_t> data);

    FilePos currentPosition() const { return current_; }
    void seekTo(FilePos pos) { current_ = pos; }

    // Whether the n bytes from pos lie inside the file.
    bool fits(FilePos pos, int n) const;
    // The file as it is now, index 0 = position 1.
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    // A fingerprint of the whole content (size and hash), to tell whether the file changed.
    std::uint64_t contentHash() const;

    // Whether the path still names the file opened and the file still holds the copy's bytes, read
    // again now: false when another program replaced, shortened or changed it since.
    bool stillOnDisk();

    // In a dry run writes reach only the in-memory copy; every write is logged either way.
    struct WriteEntry {
        FilePos pos;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    void setDryRun(bool dryRun) { dryRun_ = dryRun; }
    const std::vector<WriteEntry>& writeLog() const { return writeLog_; }
    // Puts the copy back as it was before the dry run's writes (undone newest first, so overlapping
    // writes leave the oldest bytes) and empties the log; a planned apply then writes for real.
    void forgetDryRunWrites();

    // Closes now and reports a failed close; the destructor closes silently.
    void close();
    // Ends an operation that wrote: syncs the writes to the disk, then closes. Throws EngineError
    // when either fails, so that nobody is told "success" for bytes that may not be stored.
    void commit();

private:
    void writeBytes(FilePos pos, const std::uint8_t* data, int n);

    std::string path_;
    files::File file_;
    std::vector<std::uint8_t> bytes_;
    FilePos current_ = 1;
    bool dryRun_ = false;
    bool unsynced_ = false;  // bytes went to the file since it was opened
    std::vector<WriteEntry> writeLog_;
};

}  // namespace tv
