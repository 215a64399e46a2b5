// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tv {

// The eight clans in roster order; the numbers the save stores for them are Clan + 1.
enum class Clan { Tavrin, Uesugi, Imagawa, Hojo, Oda, Tokugawa, Mouri, Murakami };
inline constexpr int kClanCount = 8;

std::string_view clanName(Clan clan);

struct RosterRow {
    Clan clan;
    int position;  // 1-based place in its clan's list
    std::string_view name;
    std::uint8_t number;  // 1..127, 126 unused
    std::array<std::uint8_t, 2> lead;
};

// All 126 rows, clan by clan in the order above, each clan in position order.
std::span<const RosterRow> generalRoster();
std::span<const RosterRow> clanRoster(Clan clan);

using GeneralSignature = std::array<std::uint8_t, 8>;
using BonusKey = std::array<std::uint8_t, 2>;

// Numbers that are the codes of pattern characters: '#', '*', '?', '['.
bool isDivertedNumber(std::uint8_t number);

struct SignatureLookup {
    enum Kind { Signature, KeySet, NoMatch } kind = NoMatch;
    GeneralSignature signature{};  // only for Signature
};

// The row whose record opens with these 8 bytes: its lead bytes, 0A 00 00 00, its number, 00 (the
// header a read by signature or by key matches). nullptr for any other bytes, or fewer than 8.
const RosterRow* rosterRowOfHeader(std::span<const std::uint8_t> header);

// Turns the chosen roster name into its record signature. Searches the Tavrin rows when
// otherClan is false, the other clans' rows otherwise (exact, case-sensitive). A diverted
// general sets bonusKey to (number, 0) and yields KeySet; nothing else touches bonusKey.
SignatureLookup lookUpGeneralSignature(bool otherClan, std::string_view text, BonusKey& bonusKey);

}  // namespace tv
