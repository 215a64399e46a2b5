// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/general_writer.h"
#include "engine/types.h"

// Shared by the fuzz targets: reading the fuzz input as fields, and the save file the engine opens.
namespace tv::fuzz {

// Takes fields off the front of the input; past its end every field reads as zero or empty.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte();
    std::uint16_t word();
    std::string text(std::size_t n);
    std::string rest();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One file per process that the engine opens by path, in memory-backed /dev/shm where there is one.
class ScratchSave {
public:
    ScratchSave();
    const std::string& path() const { return path_; }
    void write(std::string_view bytes) const;
    std::string read() const;

private:
    std::string path_;
};

// Stops the run (so that the fuzzer records the input) when a fault is found.
[[noreturn]] void fault(const std::string& what);

// Every byte of the file at path that differs from before must lie inside a logged write, the log
// must hold only the allowed positions, and the hash the apply reports must be the file's.
void checkWrites(const std::string& path, const std::string& before, const ApplyResult& result,
                 const std::set<FilePos>& allowed);

// After a failed apply: every byte that differs from before lies at an allowed position.
void checkChangedOnly(const std::string& path, const std::string& before, const std::set<FilePos>& allowed);

}  // namespace tv::fuzz
