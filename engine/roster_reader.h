// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "general_reader.h"
#include "roster.h"
#include "savefile.h"
#include "scan.h"
#include "types.h"

namespace tv {

// Where each roster general's record starts, found in one pass over the general area: the first
// window that is his signature (the diverted four: his key header, the same eight bytes), before
// the first window that begins with "CCastle" -- the window each general's own locate would find.
struct RosterLocation {
    std::array<FilePos, 128> signatureStart{};  // by general number; 0 = not before the castle section
    FilePos castleStop = 0;                     // the first "CCastle" window, when the pass reached it
    // The pass met neither every general nor the castle section: a general not met runs his own
    // locate to the end of the file.
    bool reachedEnd = false;
};
RosterLocation locateRoster(const SaveFile& file, ScanObserver& observer);

struct RosterRecord {
    const RosterRow* row = nullptr;
    // As readRosterGeneral reports it: CastleReached when the record is not in the save.
    ReadResult result;
    // The joined byte at its position, also where the read does not look at it.
    std::optional<std::uint8_t> joinedByte;
    // The description of a read failure the window reports with it (end of file, negative
    // biography length); result is then only what was read before it.
    std::optional<Message> failure;
};

struct RosterReading {
    std::uint64_t contentHash = 0;
    std::vector<RosterRecord> generals;  // the whole roster, in roster order
};

// Every roster general of the save, each as readRosterGeneral would read him alone (the other clans'
// generals as generals of another clan), from one opening and one locating pass. A save only compared
// may be opened ReadOnly.
RosterReading readWholeRoster(const std::string& path, ScanObserver& observer,
                              files::Access access = files::Access::ReadWrite);
// The same from a save already open, read from its copy in memory only: whatever else is worked out
// from that copy comes from the very bytes the roster was read from.
RosterReading readWholeRoster(SaveFile& file, ScanObserver& observer);

}  // namespace tv
