// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/record_json.h"

#include <array>

namespace tv::cli {

namespace {

// Builds the JSON object for one general's record, with the same keys whether or not a record was
// read. Whatever is absent is written as null rather than left out, so a reader of the output need
// not test for keys. The fields listed here are written in one loop under their fieldEntry names;
// the rest are set by hand in recordJson.
constexpr std::array<FieldId, 10> kScalarFields{
    FieldId::Men,       FieldId::Horses, FieldId::Muskets, FieldId::ArmyType, FieldId::Leadership,
    FieldId::BirthYear, FieldId::Alive,  FieldId::Fb01,    FieldId::Fb02,     FieldId::Morale,
};

Json valueOrNull(const std::optional<int>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace

Json recordJson(const ReadResult* result, std::optional<int> joined,
                const std::optional<std::string>& biography) {
    // Stands in when there is no result, so the field loops need no null test. It must outlive
    // `values`, which may refer to it.
    const GeneralRecord none;
    const GeneralRecord& values = result != nullptr ? result->record : none;
    auto position = [&](FilePos ReadResult::*member) {
        return result != nullptr ? Json(result->*member) : Json(nullptr);
    };
    Json record;
    record["recordPos"] = position(&ReadResult::recordPos);
    record["troopsPos"] = position(&ReadResult::troopsPos);
    record["abilityPos"] = position(&ReadResult::abilityPos);
    record["joined"] = valueOrNull(joined);
    for (const FieldId id : kScalarFields) {
        record[std::string(fieldEntry(id).name)] = valueOrNull(values[id]);
    }
    Json outlook = Json::array();
    Json realhold = Json::array();
    // Both lists get one entry per row, null included, so index 2 means the same row in each.
    for (int row = 0; row < kAbilityRows; ++row) {
        outlook.push_back(valueOrNull(values[outlookField(row)]));
        realhold.push_back(valueOrNull(values[realholdField(row)]));
    }
    record["outlook"] = outlook;
    record["realhold"] = realhold;
    record["captainCount"] = valueOrNull(values[FieldId::CaptainCount]);
    if (result != nullptr) {
        // Six keys become three pairs, the second being keys[2] and keys[3]. A result without keys
        // gives the pairs of a default CaptainKeys; only a missing result gives null.
        const CaptainKeys keys = result->captainKeys.value_or(CaptainKeys{});
        record["captainKeys"] = Json::array({{keys[0], keys[1]}, {keys[2], keys[3]}, {keys[4], keys[5]}});
    } else {
        record["captainKeys"] = nullptr;
    }
    record["biography"] = biography ? Json(*biography) : Json(nullptr);
    return record;
}

}  // namespace tv::cli
