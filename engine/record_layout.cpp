#include "record_layout.h"

#include <array>
#include <string>

namespace tv {

namespace {

constexpr auto B = Width::Byte;
constexpr auto W = Width::Word;
constexpr auto T = Base::Troops;
constexpr auto A = Base::Ability;

// In file order; rows are indexed by FieldId.
constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {FieldId::Men, "men", T, 0, W, W},
    {FieldId::Horses, "horses", T, 4, W, W},
    {FieldId::Muskets, "muskets", T, 8, W, W},
    {FieldId::ArmyType, "armyType", T, 12, B, W},
    {FieldId::Leadership, "leadership", T, 16, B, B},
    {FieldId::BirthYear, "birthYear", T, 17, W, W},
    {FieldId::Alive, "alive", T, 25, B, B},
    {FieldId::BonusJoined, "bonusJoined", T, 27, std::nullopt, W},
    {FieldId::CaptainCount, "captainCount", A, -36, B, std::nullopt},
    {FieldId::Fb01, "fb01", A, 1, B, B},
    {FieldId::Fb02, "fb02", A, 2, B, B},
    {FieldId::Morale, "morale", A, 11, B, B},
    {FieldId::Outlook0, "outlook0", A, 53, B, B},
    {FieldId::Outlook1, "outlook1", A, 54, B, B},
    {FieldId::Outlook2, "outlook2", A, 56, B, B},
    {FieldId::Outlook3, "outlook3", A, 68, B, B},
    {FieldId::Outlook4, "outlook4", A, 69, B, B},
    {FieldId::Outlook5, "outlook5", A, 70, B, B},
    {FieldId::Outlook6, "outlook6", A, 72, B, B},
    {FieldId::Outlook7, "outlook7", A, 73, B, B},
    {FieldId::Realhold0, "realhold0", A, 79, B, B},
    {FieldId::Realhold1, "realhold1", A, 80, B, B},
    {FieldId::Realhold2, "realhold2", A, 82, B, B},
    {FieldId::Realhold3, "realhold3", A, 94, B, B},
    {FieldId::Realhold4, "realhold4", A, 95, B, B},
    {FieldId::Realhold5, "realhold5", A, 96, B, B},
    {FieldId::Realhold6, "realhold6", A, 98, B, B},
    {FieldId::Realhold7, "realhold7", A, 99, B, B},
}};

constexpr bool rowsFollowIds() {
    for (int i = 0; i < kFieldCount; ++i) {
        if (static_cast<int>(kFields[static_cast<std::size_t>(i)].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowIds(), "fieldSpec(id) indexes the table by id");

}  // namespace

std::span<const FieldSpec> fieldTable() {
    return kFields;
}

const FieldSpec& fieldSpec(FieldId id) {
    return kFields[static_cast<std::size_t>(id)];
}

const FieldSpec* findField(std::string_view name) {
    for (const FieldSpec& entry : kFields) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

FilePos fieldPosition(const FieldSpec& entry, FilePos troopsPos, FilePos abilityPos) {
    return (entry.base == Base::Troops ? troopsPos : abilityPos) + entry.offset;
}

int minValue(Width width) {
    return width == Width::Byte ? 0 : -32768;
}

int maxValue(Width width) {
    return width == Width::Byte ? 255 : 32767;
}

}  // namespace tv
