// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/roster.h"

namespace tv::test {

// A clan's general by his place in the clan's list, counted from 1 as the lists show them.
inline const RosterRow& rosterRow(Clan clan, int position) {
    return clanRoster(clan)[static_cast<std::size_t>(position - 1)];
}
inline std::string nameOf(Clan clan, int position) {
    return std::string(rosterRow(clan, position).name);
}
inline std::uint8_t numberOf(Clan clan, int position) {
    return rosterRow(clan, position).number;
}

}  // namespace tv::test
