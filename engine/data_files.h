// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tv {

// What the backups and the journal share: files in the program's data folder, each whole on the
// disk before anything relies on it.

// The current UTC time in a strftime format.
std::string utcNow(const char* format);

// The path made absolute and normal, so that one save has one name.
std::string absolutePath(const std::string& path);

// Writes the bytes to a fresh hidden file "<prefix>XXXXXX" in the folder, syncs and closes it, and
// returns its path. Throws std::system_error with the reason, leaving no file behind.
std::string writeSyncedTemporary(const std::string& folder, const std::string& prefix,
                                 std::span<const std::uint8_t> bytes);

}  // namespace tv
