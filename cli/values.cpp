// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/values.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "engine/message.h"
#include "engine/roster_edit.h"
#include "engine/value_text.h"

namespace tv::cli {

// Checks the characters here and leaves conversion and range to the engine's function of the same
// name. "+5" passes; "", "-", " 5" and "1.5" do not.
int parseWholeNumber(std::string_view text, std::string_view what, int minimum, int maximum) {
    // The window rounds fractions; the companion takes only a sign and digits, so a typo is never rounded.
    std::string_view digits = text;
    // Only one sign is removed, so "--5" still has a '-' among its digits and is refused.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    const bool whole = !digits.empty() &&
                       std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The engine gets the full text, sign included; digits serves only the check. Without tv:: the
    // call would mean this function.
    const std::optional<int> value = whole ? tv::parseWholeNumber(text, minimum, maximum) : std::nullopt;
    if (!value) {
        throw UsageError(english(tv::Message(
            tv::MessageId::ValueGot, {wholeNumberMessage(what, minimum, maximum), std::string(text)})));
    }
    return *value;
}

// Copies the range beside the entry pointer, so callers need no second lookup. An unknown name and
// a field that cannot be set look the same to them.
std::optional<SettableField> settableField(std::string_view name) {
    const FieldEntry* entry = findField(name);
    if (entry == nullptr || !settable(*entry)) {
        return std::nullopt;
    }
    return SettableField{entry, entry->minimum, entry->maximum};
}

// Keeps the order of fieldTable(), which is also the order in error messages.
std::vector<std::string_view> settableFieldList() {
    std::vector<std::string_view> names;
    for (const FieldEntry& entry : fieldTable()) {
        if (settableField(entry.name)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

std::string settableFieldNames() {
    std::string names;
    for (const std::string_view name : settableFieldList()) {
        names += names.empty() ? "" : ", ";
        names += name;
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
        // Splits at the first '=', so "men=5=6" has the value "5=6", which the number check
        // refuses, as it does the empty value of "men=".
        const std::string_view name = std::string_view(assignment).substr(0, equals);
        const auto field = settableField(name);
        if (!field) {
            throw UsageError("unknown field \"" + std::string(name) + "\"; the fields are " +
                             settableFieldNames());
        }
        // Compares the table's own name, not the typed text, so the test is for the same field.
        // The views in seen point at the entries' names.
        if (!seen.insert(field->entry->name).second) {
            throw UsageError(std::string(name) + " is given twice");
        }
        // The window's message for the same value, after the name the user typed.
        const std::string what = std::string(name) + ": " + std::string(field->entry->caption);
        // The limits here are the field's own range, while an import first allows whatever the
        // stored width can hold.
        values[field->entry->id] = parseWholeNumber(std::string_view(assignment).substr(equals + 1), what,
                                                    field->minimum, field->maximum);
    }
    return values;
}

// Each byte takes two lowercase digits, so the buffer needs three characters with the NUL. No
// bytes give an empty string.
std::string hexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (const std::uint8_t b : bytes) {
        std::array<char, 4> digits{};
        std::snprintf(digits.data(), digits.size(), "%02x", b);
        out += out.empty() ? "" : " ";
        out += digits.data();
    }
    return out;
}

}  // namespace tv::cli
