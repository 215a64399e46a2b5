#include "cli/record_json.h"

#include <array>

namespace tv::cli {

namespace {

constexpr std::array<FieldId, 10> kScalarFields{
    FieldId::Men,       FieldId::Horses, FieldId::Muskets, FieldId::ArmyType, FieldId::Leadership,
    FieldId::BirthYear, FieldId::Alive,  FieldId::Fb01,    FieldId::Fb02,     FieldId::Morale,
};

Json valueOrNull(const std::optional<int>& value) {
    return value ? Json(*value) : Json(nullptr);
}

FieldId column(FieldId first, std::size_t i) {
    return static_cast<FieldId>(static_cast<int>(first) + static_cast<int>(i));
}

}  // namespace

Json recordJson(const ReadResult* result, std::optional<int> joined,
                const std::optional<std::string>& biography) {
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
        record[std::string(fieldSpec(id).name)] = valueOrNull(values[id]);
    }
    Json outlook = Json::array();
    Json realhold = Json::array();
    for (std::size_t i = 0; i < 8; ++i) {
        outlook.push_back(valueOrNull(values[column(FieldId::Outlook0, i)]));
        realhold.push_back(valueOrNull(values[column(FieldId::Realhold0, i)]));
    }
    record["outlook"] = outlook;
    record["realhold"] = realhold;
    record["captainCount"] = valueOrNull(values[FieldId::CaptainCount]);
    if (result != nullptr) {
        const CaptainKeys keys = result->captainKeys.value_or(CaptainKeys{});
        record["captainKeys"] = Json::array({{keys[0], keys[1]}, {keys[2], keys[3]}, {keys[4], keys[5]}});
    } else {
        record["captainKeys"] = nullptr;
    }
    record["biography"] = biography ? Json(*biography) : Json(nullptr);
    return record;
}

}  // namespace tv::cli
