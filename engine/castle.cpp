// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/castle.h"

#include <string>

#include "engine/pattern.h"
#include "engine/roster.h"

namespace tv {
namespace {

// Finds the byte that holds a castle's owner with three forward searches, each starting past the
// previous hit: the section marker, the castle's name, then a tag some way after the name. The
// caller's CastlePositions carries the marker's result from one lookup to the next and is reused
// only while the content hash matches. The rest turns an owner byte or a failed lookup into text
// for players, and writes an owner byte at a given position.
constexpr int kMarkerLength = 7;
// The length is given because the zero byte belongs to the tag; built from the bare literal, the
// view would stop before it.
constexpr std::string_view kOwnerTag{"KU\0", 3};

// The window start of the first window matching `pattern` from start on, tested in the order of the
// name and tag searches. Throws EndOfFileError when none is found before the end of the file.
FilePos findFrom(SaveFile& file, FilePos start, const Pattern& pattern, int length, ScanObserver& observer) {
    return scanWindows(
               file,
               {.start = start, .windowLength = length, .matches = {&pattern}, .order = order::kYieldFirst},
               observer)
        .windowStart;
}

}  // namespace

FilePos findCastleBase(SaveFile& file, ScanObserver& observer) {
    static const Pattern marker("CCastle");
    try {
        const ScanHit hit = scanWindows(file,
                                        {.windowLength = kMarkerLength,
                                         .matches = {&marker},
                                         .order = order::kMarker,
                                         .progressOffset = kMarkerLength},
                                        observer);
        // A marker at 100 gives base 107. Even a marker at the very start gives 7, so 0 is free to
        // mean that there is none.
        return hit.windowStart + kMarkerLength;
    } catch (const EndOfFileError&) {
        return 0;  // fewer than 7 bytes left without the marker
    }
}

std::optional<std::uint8_t> lookUpCastle(const std::string& path, std::string_view name,
                                         CastlePositions& positions, ScanObserver& observer) {
    // Checked before the file is opened, so an empty name is reported as such even for a path that
    // cannot be opened.
    if (name.empty()) {
        throw EngineError(MessageId::CastleNameMissing, {path});
    }
    SaveFile file(path);
    return lookUpCastle(file, name, positions, observer);
}

std::optional<std::uint8_t> lookUpCastle(SaveFile& file, std::string_view name, CastlePositions& positions,
                                         ScanObserver& observer) {
    return findCastleOwner(file, name, positions, observer).owner;
}

CastleLookup findCastleOwner(SaveFile& file, std::string_view name, CastlePositions& positions,
                             ScanObserver& observer) {
    if (name.empty()) {
        throw EngineError(MessageId::CastleNameMissing, {file.path()});
    }
    observer.setProgressRange(1, file.length());

    // Work on copies: a lookup that ends without an owner byte leaves both positions as they were.
    CastlePositions found = positions;
    found.contentHash = file.contentHash();
    if (positions.contentHash != found.contentHash) {
        found.castleBase = 0;  // a base found in other content may lie anywhere now
    }
    if (found.castleBase == 0) {
        found.castleBase = findCastleBase(file, observer);
        if (found.castleBase == 0) {
            return {std::nullopt, CastleMissing::NoCastleSection};
        }
    }
    // The name is compared byte for byte: pattern characters in it stand for themselves.
    const Pattern namePattern(literalPattern(name));
    const int length = static_cast<int>(name.size());
    FilePos nameStart = 0;
    try {
        nameStart = findFrom(file, found.castleBase + 1, namePattern, length, observer);
    } catch (const EndOfFileError&) {
        return {std::nullopt, CastleMissing::NameNotFound};
    }
    static const Pattern tag(kOwnerTag);
    try {
        // For a four-letter name at 1000 the tag is searched from 1000 + 4 + 161 = 1165; a tag at
        // 1170 puts the owner byte at 1149. The skip exceeds the 21 bytes stepped back, so the
        // owner byte lies after the name.
        const FilePos tagStart = findFrom(file, nameStart + length + kOwnerTagSkip, tag,
                                          static_cast<int>(kOwnerTag.size()), observer);
        found.castleOwnerPos = tagStart - kOwnerBeforeTag;
    } catch (const EndOfFileError&) {
        return {std::nullopt, CastleMissing::OwnerTagNotFound};
    }
    const std::uint8_t owner = file.readByte(found.castleOwnerPos);
    // Base, owner position and hash are stored together, and only after the byte was read. A
    // failed lookup thus also drops a base it had just found, and the next lookup searches for the
    // marker again.
    positions = found;
    return {owner, CastleMissing::None};
}

Message castleMissingReason(CastleMissing missing) {
    switch (missing) {
        case CastleMissing::None:
            break;
        case CastleMissing::NoCastleSection:
            return MessageId::CastleSectionMissing;
        case CastleMissing::NameNotFound:
            return MessageId::CastleNameNotInSave;
        case CastleMissing::OwnerTagNotFound:
            return MessageId::CastleOwnerTagMissing;
    }
    return Message();
}

std::span<const std::string_view> castleNames() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::string_view kNames[] = {
        "Totsusaka", "Iwadono", "Uehara",   "Takato",     "Iiyamajo",   "Katsurao", "Kasugayamajo",
        "Odawara",   "Sunpu",   "Hanazawa", "Takatenjin", "Hamamatsu",  "Okazaki",  "Gifu",
        "Nagashima", "Azuchi",  "Kyoto",    "Osaka",      "Fukazawajo", "Warrior"};
    return kNames;
}

std::string ownerText(std::uint8_t owner) {
    if (owner == 0) {
        return "";
    }
    if (owner > kClanCount) {
        return TV_TEXT("Window", "other");
    }
    // Owner numbers start at 1 and Clan values at 0, so owner 3 becomes Clan 2. Zero has to be
    // sorted out above, or it would give -1.
    return std::to_string(owner) + " " + std::string(clanName(static_cast<Clan>(owner - 1)));
}

void writeCastleOwner(SaveFile& file, FilePos castleOwnerPos, std::uint8_t owner) {
    // Neither value is checked here, so the caller has to pass a position found in this content
    // and an owner in range.
    file.writeByte(castleOwnerPos, owner);
}

}  // namespace tv
