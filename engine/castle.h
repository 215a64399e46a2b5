// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "message.h"
#include "savefile.h"
#include "scan.h"
#include "types.h"

namespace tv {

// Castle records follow the marker "CCastle"; a castle's owner byte lies 21 bytes before the first
// "KU\0" tag at or after its name + L + 161.
inline constexpr int kOwnerTagSkip = 161;
inline constexpr int kOwnerBeforeTag = 21;
inline constexpr std::string_view kCastleOwnerCaption = TV_TEXT("Message", "castle owner");

struct CastlePositions {
    FilePos castleBase = 0;      // just after "CCastle"; 0 = not searched in this file yet
    FilePos castleOwnerPos = 0;  // owner byte of the castle looked up last
    // The content the positions were found in; a lookup in other content searches the base afresh.
    std::uint64_t contentHash = 0;
};

// The castle base: just after the first "CCastle" from the start of the file, or 0 when there is none.
FilePos findCastleBase(SaveFile& file, ScanObserver& observer);

// Why a lookup found no owner byte, in the order of its searches.
enum class CastleMissing { None, NoCastleSection, NameNotFound, OwnerTagNotFound };
// What a player reads for it ("its name is not in the castle section"); empty for None.
Message castleMissingReason(CastleMissing missing);

struct CastleLookup {
    std::optional<std::uint8_t> owner;  // nullopt when not found, for `missing`
    CastleMissing missing = CastleMissing::None;
};
// lookUpCastle in a file already open, saying why when the castle is not found.
CastleLookup findCastleOwner(SaveFile& file, std::string_view name, CastlePositions& positions,
                             ScanObserver& observer);

// Opens the file, looks the castle up and returns its owner byte, updating the positions and their
// content hash. Returns nullopt (positions unchanged) when the marker is missing or the end of the
// file is reached during the name or tag search. Throws EngineError when the file cannot be opened.
std::optional<std::uint8_t> lookUpCastle(const std::string& path, std::string_view name,
                                         CastlePositions& positions, ScanObserver& observer);
// The same in a file already open.
std::optional<std::uint8_t> lookUpCastle(SaveFile& file, std::string_view name, CastlePositions& positions,
                                         ScanObserver& observer);

// The castles a player may look up, in the order the window lists them.
std::span<const std::string_view> castleNames();

// An owner byte as players read it: "" for 0, "3 Imagawa" for a clan's number, "other" beyond them.
std::string ownerText(std::uint8_t owner);

void writeCastleOwner(SaveFile& file, FilePos castleOwnerPos, std::uint8_t owner);

}  // namespace tv
