// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_layout.h"

namespace tv::cli {

// Bad command-line input: the companion exits with 2 and this message, before touching any file.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A strict whole number: an optional sign and decimal digits, nothing else, within [minimum, maximum].
// Throws UsageError naming `what` and the range.
int parseWholeNumber(std::string_view text, std::string_view what, int minimum, int maximum);

// The fields `set` accepts and the range a value of each must lie in.
struct SettableField {
    const FieldEntry* entry;
    int minimum;
    int maximum;
};
// nullopt for unknown names and for fields the window never writes from a box.
std::optional<SettableField> settableField(std::string_view name);
std::vector<std::string_view> settableFieldList();
std::string settableFieldNames();  // "men, horses, ..."

// "45 03": bytes as the write listings show them.
std::string hexBytes(const std::vector<std::uint8_t>& bytes);

// Turns FIELD=VALUE arguments into the record's new values; throws UsageError on the first bad one.
GeneralRecord parseAssignments(const std::vector<std::string>& assignments);

}  // namespace tv::cli
