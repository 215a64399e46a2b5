// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "savefile.h"
#include "types.h"

namespace tv {

// The fields of a general's record that the editor reads or writes, in file order.
enum class FieldId {
    Men,
    Horses,
    Muskets,
    ArmyType,
    Leadership,
    BirthYear,
    Alive,
    BonusJoined,
    CaptainCount,
    Fb01,
    Fb02,
    Morale,
    Outlook0,
    Outlook1,
    Outlook2,
    Outlook3,
    Outlook4,
    Outlook5,
    Outlook6,
    Outlook7,
    Realhold0,
    Realhold1,
    Realhold2,
    Realhold3,
    Realhold4,
    Realhold5,
    Realhold6,
    Realhold7,
};
inline constexpr int kFieldCount = static_cast<int>(FieldId::Realhold7) + 1;

enum class Base { Troops, Ability };
enum class Width { Byte, Word };

struct FieldEntry {
    FieldId id;
    std::string_view name;  // "men", "armyType", "outlook0", ... (also the companion's field names)
    Base base;
    int offset;                  // from the base position
    std::optional<Width> read;   // nullopt: never read (bonusJoined)
    std::optional<Width> write;  // nullopt: never written (captainCount)
    // What players call the field: the window's messages and the companion's name it so.
    std::string_view caption;
    // The values a player may give it, typed or picked, in the window and the companion alike.
    int minimum;
    int maximum;
    // The entries a player picks the value from, value 0 first; empty when the value is typed.
    std::span<const std::string_view> choices;
};

std::span<const FieldEntry> fieldTable();
const FieldEntry& fieldEntry(FieldId id);
const FieldEntry* findField(std::string_view name);

// The field's position from the troops and abilities bases.
FilePos fieldPosition(const FieldEntry& entry, FilePos troopsPos, FilePos abilityPos);

// Range a value written with this width must lie in.
int minValue(Width width);
int maxValue(Width width);

// The eight rows of the abilities grid, each with an outlook and a realhold value ("FB1" .. "spear").
inline constexpr int kAbilityRows = 8;
std::span<const std::string_view> abilityRowNames();
FieldId outlookField(int row);
FieldId realholdField(int row);

// The joined byte: R + 2 in roster mode, the matched name's start - 17 in search mode.
inline constexpr int kJoinedRosterOffset = 2;
inline constexpr int kJoinedBeforeName = 17;

// The name a record stores starts at R + 19 (roster-mode R, after the 8-byte header), so that its
// start - 17 is the joined byte R + 2; a 00 ends it.
inline constexpr int kNameFromRecord = 19;
inline constexpr int kHeaderLength = 8;

// Captain keys: three byte pairs before the abilities base.
inline constexpr std::array<int, 6> kCaptainKeyOffsets{-34, -33, -26, -25, -18, -17};
using CaptainKeys = std::array<std::uint8_t, 6>;

// Where the biography starts after R: 23 + L with other clear, 22 + L with other checked.
inline constexpr int kBiographyOffsetTavrin = 23;
inline constexpr int kBiographyOffsetOther = 22;
// Distances of the sub-record scans.
inline constexpr int kTroopsFromRecordRoster = 72;
inline constexpr int kTroopsFromRecordSearch = 31;
inline constexpr int kAbilityFromTroops = 80;

// One general as the editor holds it between reading and writing; unset = not read / unchanged.
struct GeneralRecord {
    std::array<std::optional<int>, kFieldCount> values{};
    std::optional<int>& operator[](FieldId id) { return values[static_cast<int>(id)]; }
    const std::optional<int>& operator[](FieldId id) const { return values[static_cast<int>(id)]; }
};

}  // namespace tv
