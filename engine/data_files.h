// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <system_error>

namespace tv {

// What the backups and the journal share: files in the program's data folder, each whole on the
// disk before anything relies on it.

// The current UTC time in a strftime format.
std::string utcNow(const char* format);

// The path made absolute and normal, so that one save has one name.
std::string absolutePath(const std::string& path);

// Who a save is to the journal and the locks: its canonical path (links, "." and ".." resolved), so
// that a save reached through a linked folder is the same save; absolutePath() while it cannot be
// resolved (a save that is not there).
std::string saveIdentity(const std::string& path);

// "demo.sav-HHHHHHHHHHHHHHHH": the save's name for people, then a hash of its identity, so that two
// saves of one name in different folders never share journal entries or a lock.
std::string saveKey(const std::string& identity);

// Makes the folder and the missing folders above it, each on the disk (the folder it is in synced)
// before anything is made in it: a file made durable in a folder that is not would vanish with the
// folder in a power cut. A folder that is there costs one look. The first error, if any.
std::error_code makeDurableFolders(const std::string& folder);

// Writes the bytes to a fresh hidden file "<prefix>XXXXXX" in the folder, syncs and closes it, and
// returns its path. Throws std::system_error with the reason, leaving no file behind.
std::string writeSyncedTemporary(const std::string& folder, const std::string& prefix,
                                 std::span<const std::uint8_t> bytes);

}  // namespace tv
