// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/savefile.h"

namespace tv::fuzz {

namespace {

// Cuts the fuzz input into fields, puts the file part on disk for the engine to open by path, and
// compares that file with its earlier bytes after an apply. A target takes its header fields first
// and rest() last, writes the scratch save, runs the engine, then calls one of the two checks. A
// broken expectation ends in fault, which aborts the process.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg gives the length; it gives -1 if the open failed,
    // which the max turns into an empty result.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace

std::uint8_t FuzzInput::byte() {
    return at_ < size_ ? data_[at_++] : 0;
}

std::uint16_t FuzzInput::word() {
    // The low byte is taken in its own statement because two byte() calls in one expression have
    // no fixed order. Bytes 34 12 read as 0x1234.
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::string FuzzInput::text(std::size_t n) {
    // at_ never passes size_, so the subtraction cannot wrap.
    const std::size_t take = std::min(n, size_ - at_);
    std::string out(reinterpret_cast<const char*>(data_) + at_, take);
    at_ += take;
    return out;
}

std::string FuzzInput::rest() {
    return text(size_ - at_);
}

ScratchSave::ScratchSave() {
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side from overwriting each other's save.
    path_ = (folder / ("tv-fuzz-" + std::to_string(::getpid()) + ".sav")).string();
}

void ScratchSave::write(std::string_view bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out a failed open or a full disk here, before the engine reads a stale or
    // partial file.
    if (!out.flush()) {
        throw std::runtime_error("cannot write the scratch save " + path_);
    }
}

std::string ScratchSave::read() const {
    return readFile(path_);
}

void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what.c_str());
    std::abort();
}

void checkWrites(const std::string& path, const std::string& before, const ApplyResult& result,
                 const std::set<FilePos>& allowed) {
    const std::string after = readFile(path);
    if (before.size() != after.size()) {
        fault("the apply changed the file's length");
    }
    std::set<FilePos> logged;
    for (const SaveFile::WriteEntry& entry : result.writes) {
        for (std::size_t i = 0; i < entry.after.size(); ++i) {
            const FilePos pos = entry.pos + static_cast<FilePos>(i);
            if (allowed.count(pos) == 0) {
                fault("a write at position " + std::to_string(pos) + " that no read or lookup named");
            }
            logged.insert(pos);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        // File positions count from 1 and string indexes from 0, hence the i + 1.
        if (before[i] != after[i] && logged.count(static_cast<FilePos>(i + 1)) == 0) {
            fault("byte " + std::to_string(i + 1) + " changed without a logged write");
        }
    }
    if (result.contentHash != SaveFile(path).contentHash()) {
        fault("the apply reported a content hash that is not the file's");
    }
}

// An apply that threw returns no write log or hash, so only the length and the allowed positions
// can be checked.
void checkChangedOnly(const std::string& path, const std::string& before, const std::set<FilePos>& allowed) {
    const std::string after = readFile(path);
    if (before.size() != after.size()) {
        fault("a failed apply changed the file's length");
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i] && allowed.count(static_cast<FilePos>(i + 1)) == 0) {
            fault("a failed apply changed byte " + std::to_string(i + 1) + ", which no read named");
        }
    }
}

}  // namespace tv::fuzz
