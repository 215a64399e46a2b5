#include "cli/values.h"

#include <algorithm>
#include <set>

#include "engine/value_text.h"

namespace tv::cli {

int parseWholeNumber(std::string_view text, std::string_view what, int minimum, int maximum) {
    // The window rounds fractions; the companion takes only a sign and digits, so a typo is never rounded.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    const bool whole = !digits.empty() &&
                       std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> value = whole ? tv::parseWholeNumber(text, minimum, maximum) : std::nullopt;
    if (!value) {
        throw UsageError(wholeNumberMessage(what, minimum, maximum) + " Got \"" + std::string(text) + "\".");
    }
    return *value;
}

std::optional<SettableField> settableField(std::string_view name) {
    const FieldSpec* spec = findField(name);
    // bonusJoined follows `join`; captainCount is never written.
    if (spec == nullptr || !spec->write || spec->id == FieldId::BonusJoined) {
        return std::nullopt;
    }
    switch (spec->id) {
        case FieldId::ArmyType:
            return SettableField{spec, 0, 4};  // the five entries of the army type list
        case FieldId::Alive:
            return SettableField{spec, 0, 1};  // "Dead" or "Live"
        default:
            return SettableField{spec, minValue(*spec->write), maxValue(*spec->write)};
    }
}

std::string settableFieldNames() {
    std::string names;
    for (const FieldSpec& spec : fieldTable()) {
        if (settableField(spec.name)) {
            names += names.empty() ? "" : ", ";
            names += spec.name;
        }
    }
    return names;
}

GeneralRecord parseAssignments(const std::vector<std::string>& assignments) {
    GeneralRecord values;
    std::set<std::string_view> seen;
    for (const std::string& assignment : assignments) {
        const auto equals = assignment.find('=');
        if (equals == std::string::npos) {
            throw UsageError("expected FIELD=VALUE, not \"" + assignment + "\"");
        }
        const std::string_view name = std::string_view(assignment).substr(0, equals);
        const auto field = settableField(name);
        if (!field) {
            throw UsageError("unknown field \"" + std::string(name) + "\"; the fields are " +
                             settableFieldNames());
        }
        if (!seen.insert(field->spec->name).second) {
            throw UsageError(std::string(name) + " is given twice");
        }
        values[field->spec->id] = parseWholeNumber(std::string_view(assignment).substr(equals + 1), name,
                                                   field->minimum, field->maximum);
    }
    return values;
}

}  // namespace tv::cli
