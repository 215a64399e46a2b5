// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_layout.h"

#include "message.h"

#include <array>
#include <span>
#include <string>

namespace tv {

namespace {

// Holds the table that says where each field of a general's record lies, how wide it is when read
// and when written, and which values a player may give it. Callers fetch a row by id or by name,
// then fieldPosition adds the row's offset to whichever of the two bases the row names. Read and
// write widths are separate because they can differ: the army type is read as a byte but written
// as a word. Compile-time checks tie the rows to the order of FieldId and the pick lists to their
// value ranges.
constexpr auto B = Width::Byte;
constexpr auto W = Width::Word;
constexpr auto T = Base::Troops;
constexpr auto A = Base::Ability;

// An entry's place is the value it stands for, so reordering these captions would change what a
// pick stores.
constexpr std::string_view kArmyTypes[] = {TV_TEXT("Window", "0-sword"), TV_TEXT("Window", "1-cavalry"),
                                           TV_TEXT("Window", "2-bow"), TV_TEXT("Window", "3-spear"),
                                           TV_TEXT("Window", "4-musket")};
constexpr std::string_view kLifeStates[] = {TV_TEXT("Window", "Dead"), TV_TEXT("Window", "Live")};
// Row i here names the pair outlookField(i) and realholdField(i), so row 3, "bow", goes with
// Outlook3 and Realhold3.
constexpr std::string_view kRowNames[] = {TV_TEXT("Window", "FB1"),  TV_TEXT("Window", "FB2"),
                                          TV_TEXT("Window", "FE"),   TV_TEXT("Window", "bow"),
                                          TV_TEXT("Window", "cav"),  TV_TEXT("Window", "sword"),
                                          TV_TEXT("Window", "fire"), TV_TEXT("Window", "spear")};

constexpr int kWordMax = 32767;
constexpr int kByteMax = 255;

// In file order; rows are indexed by FieldId. Troops count things, so they start at 0; a birth year is a
// year of the calendar, so it starts at 1.
// clang-format off
constexpr std::array<FieldEntry, kFieldCount> kFields{{
    {FieldId::Men, "men", T, 0, W, W, TV_TEXT("Window", "soldiers"), 0, kWordMax, {}},
    {FieldId::Horses, "horses", T, 4, W, W, TV_TEXT("Window", "horses"), 0, kWordMax, {}},
    {FieldId::Muskets, "muskets", T, 8, W, W, TV_TEXT("Window", "muskets"), 0, kWordMax, {}},
    {FieldId::ArmyType, "armyType", T, 12, B, W, TV_TEXT("Window", "default army type"), 0, 4, kArmyTypes},
    {FieldId::Leadership, "leadership", T, 16, B, B, TV_TEXT("Window", "leadership"), 0, kByteMax, {}},
    {FieldId::BirthYear, "birthYear", T, 17, W, W, TV_TEXT("Window", "birth year"), 1, kWordMax, {}},
    {FieldId::Alive, "alive", T, 25, B, B, TV_TEXT("Message", "alive"), 0, 1, kLifeStates},
    {FieldId::BonusJoined, "bonusJoined", T, 27, std::nullopt, W, TV_TEXT("Message", "bonus joined"), 0, 1, {}},
    {FieldId::CaptainCount, "captainCount", A, -36, B, std::nullopt, TV_TEXT("Message", "captains"), 0, kByteMax, {}},
    {FieldId::Fb01, "fb01", A, 1, B, B, TV_TEXT("Window", "FB01"), 0, kByteMax, {}},
    {FieldId::Fb02, "fb02", A, 2, B, B, TV_TEXT("Window", "FB02"), 0, kByteMax, {}},
    {FieldId::Morale, "morale", A, 11, B, B, TV_TEXT("Message", "morale"), 0, kByteMax, {}},
    {FieldId::Outlook0, "outlook0", A, 53, B, B, "outlook FB1", 0, kByteMax, {}},
    {FieldId::Outlook1, "outlook1", A, 54, B, B, "outlook FB2", 0, kByteMax, {}},
    {FieldId::Outlook2, "outlook2", A, 56, B, B, "outlook FE", 0, kByteMax, {}},
    {FieldId::Outlook3, "outlook3", A, 68, B, B, "outlook bow", 0, kByteMax, {}},
    {FieldId::Outlook4, "outlook4", A, 69, B, B, "outlook cav", 0, kByteMax, {}},
    {FieldId::Outlook5, "outlook5", A, 70, B, B, "outlook sword", 0, kByteMax, {}},
    {FieldId::Outlook6, "outlook6", A, 72, B, B, "outlook fire", 0, kByteMax, {}},
    {FieldId::Outlook7, "outlook7", A, 73, B, B, "outlook spear", 0, kByteMax, {}},
    {FieldId::Realhold0, "realhold0", A, 79, B, B, "realhold FB1", 0, kByteMax, {}},
    {FieldId::Realhold1, "realhold1", A, 80, B, B, "realhold FB2", 0, kByteMax, {}},
    {FieldId::Realhold2, "realhold2", A, 82, B, B, "realhold FE", 0, kByteMax, {}},
    {FieldId::Realhold3, "realhold3", A, 94, B, B, "realhold bow", 0, kByteMax, {}},
    {FieldId::Realhold4, "realhold4", A, 95, B, B, "realhold cav", 0, kByteMax, {}},
    {FieldId::Realhold5, "realhold5", A, 96, B, B, "realhold sword", 0, kByteMax, {}},
    {FieldId::Realhold6, "realhold6", A, 98, B, B, "realhold fire", 0, kByteMax, {}},
    {FieldId::Realhold7, "realhold7", A, 99, B, B, "realhold spear", 0, kByteMax, {}},
}};
// clang-format on

constexpr bool rowsFollowIds() {
    // A row out of place stops the build; otherwise fieldEntry would hand back another field's
    // offset and widths.
    for (int i = 0; i < kFieldCount; ++i) {
        if (static_cast<int>(kFields[static_cast<std::size_t>(i)].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowIds(), "fieldEntry(id) indexes the table by id");

// A field picked from a list takes exactly the values its entries stand for.
constexpr bool choicesCoverTheRange() {
    for (const FieldEntry& f : kFields) {
        // The army type runs from 0 to 4 and so needs 4 + 1 = 5 entries. Fields without a pick
        // list are exempt.
        if (!f.choices.empty() && (f.minimum != 0 || f.maximum + 1 != static_cast<int>(f.choices.size()))) {
            return false;
        }
    }
    return true;
}
static_assert(choicesCoverTheRange(), "choice i stands for the value i");

}  // namespace

std::span<const FieldEntry> fieldTable() {
    return kFields;
}

const FieldEntry& fieldEntry(FieldId id) {
    // The id is used as an index without a check, so it must be a real enumerator and not a cast
    // from an arbitrary number.
    return kFields[static_cast<std::size_t>(id)];
}

// Compares the whole name, case included, and returns null for an unknown one. The pointer leads
// into the static table and stays valid while the program runs.
const FieldEntry* findField(std::string_view name) {
    for (const FieldEntry& entry : kFields) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

FilePos fieldPosition(const FieldEntry& entry, FilePos troopsPos, FilePos abilityPos) {
    // Offsets may be negative: the captain count, at -36, lies before the abilities base, so a
    // base of 500 gives 464.
    return (entry.base == Base::Troops ? troopsPos : abilityPos) + entry.offset;
}

std::span<const std::string_view> abilityRowNames() {
    return kRowNames;
}

FieldId outlookField(int row) {
    // Counts in ids, not in offsets, because the offsets are uneven (53, 54, 56, 68 and so on).
    // The eight ids must stay consecutive, and row must be 0 to 7: an 8 would already yield
    // Realhold0.
    return static_cast<FieldId>(static_cast<int>(FieldId::Outlook0) + row);
}

FieldId realholdField(int row) {
    return static_cast<FieldId>(static_cast<int>(FieldId::Realhold0) + row);
}

int minValue(Width width) {
    // Words are signed and bytes unsigned. This is the limit of the storage, wider than a player's
    // range: -1 fits a word, yet the table starts soldiers at 0.
    return width == Width::Byte ? 0 : -32768;
}

int maxValue(Width width) {
    return width == Width::Byte ? 255 : 32767;
}

}  // namespace tv
