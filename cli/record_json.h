// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/general_reader.h"

namespace tv::cli {

using Json = nlohmann::ordered_json;

// One record as `show --json` prints it: positions, joined byte, every field, captains, biography.
// Without a result every key is there with null.
Json recordJson(const ReadResult* result, std::optional<int> joined,
                const std::optional<std::string>& biography);

}  // namespace tv::cli
