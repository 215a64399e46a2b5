// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/roster.h"

#include "engine/message.h"

#include <algorithm>

namespace tv {

namespace {

// Lists the generals clan by clan and translates between a general's name and the eight header
// bytes that identify him. lookUpGeneralSignature goes from a name to the bytes, and
// rosterRowOfHeader goes from bytes back to a row; both draw on the one kRoster table, so they
// agree on numbers and lead bytes. clanRoster cuts that table into clans using kClanSizes, so the
// table, the sizes and the Clan values must share one order. Four numbers that are also pattern
// characters take a side path, where the lookup fills the caller's bonus key instead of building a
// signature.
constexpr std::array<std::uint8_t, 2> kCommonLead{0x1F, 0x80};
constexpr std::array<std::uint8_t, 2> kLeaderLead{0x6F, 0x6E};

// Derives the lead bytes so that the table need not repeat them. Only the first Tavrin row gets 6F
// 6E; the first rows of the other clans carry the common 1F 80 like everyone else.
constexpr RosterRow row(Clan clan, int position, std::string_view name, std::uint8_t number) {
    return {clan, position, name, number,
            (clan == Clan::Tavrin && position == 1) ? kLeaderLead : kCommonLead};
}

// Clan by clan in list order; a row's place here is its place in the window's list.
constexpr std::array<RosterRow, 126> kRoster{{
    // Tavrin (the player's clan).
    row(Clan::Tavrin, 1, "Tavrin Kagetomo", 127),
    row(Clan::Tavrin, 2, "Tavrin Sadaharu", 125),
    row(Clan::Tavrin, 3, "Tavrin Yoshitaka", 124),
    row(Clan::Tavrin, 4, "Kuroiwa Tadamune", 123),
    row(Clan::Tavrin, 5, "Hanamura Sukeyasu", 122),
    row(Clan::Tavrin, 6, "Mizusawa Kagenori", 121),
    row(Clan::Tavrin, 7, "Kiriyama Tokishige", 120),
    row(Clan::Tavrin, 8, "Asagiri Masatoki", 119),
    row(Clan::Tavrin, 9, "Shiomi Morikata", 118),
    row(Clan::Tavrin, 10, "Tsurugaya Nagayori", 117),
    row(Clan::Tavrin, 11, "Hoshino Kiyotsugu", 113),
    row(Clan::Tavrin, 12, "Morigawa Tadaharu", 112),
    row(Clan::Tavrin, 13, "Ishizaki Yasunori", 111),
    row(Clan::Tavrin, 14, "Kagura Munehisa", 110),
    row(Clan::Tavrin, 15, "Sawatari Chikayasu", 109),
    row(Clan::Tavrin, 16, "Okitsu Shigenari", 108),
    row(Clan::Tavrin, 17, "Fujikawa Tomoyuki", 14),
    row(Clan::Tavrin, 18, "Nagisa Harutoki", 13),
    row(Clan::Tavrin, 19, "Utsuki Mitsuyasu", 12),
    row(Clan::Tavrin, 20, "Kasumi Sadatomo", 11),
    row(Clan::Tavrin, 21, "Kiyose Nobutsura", 10),
    row(Clan::Tavrin, 22, "Amagiri Hidetsune", 9),
    row(Clan::Tavrin, 23, "Sakuragi Kagemasa", 8),
    row(Clan::Tavrin, 24, "Minase Tokiyori", 7),
    row(Clan::Tavrin, 25, "Kaburagi Masayoshi", 6),
    row(Clan::Tavrin, 26, "Toyohara Sukenaga", 5),
    row(Clan::Tavrin, 27, "Izumida Morinao", 4),
    row(Clan::Tavrin, 28, "Hinokuma Yoritada", 3),
    row(Clan::Tavrin, 29, "Oborozuki Kanemasa", 2),
    row(Clan::Tavrin, 30, "Shirakaba Tomomasa", 1),
    // Uesugi.
    row(Clan::Uesugi, 1, "Uesugi Kenshin", 25),
    row(Clan::Uesugi, 2, "Kakizaki Kageie", 20),
    row(Clan::Uesugi, 3, "Naoe Kanetsugu", 27),
    row(Clan::Uesugi, 4, "Usami Sadamitsu", 22),
    row(Clan::Uesugi, 5, "Uesugi Kagekatsu", 44),
    row(Clan::Uesugi, 6, "Amakasu Kagemochi", 26),
    row(Clan::Uesugi, 7, "Honjo Shigenaga", 24),
    row(Clan::Uesugi, 8, "Nakajo Fujisuke", 23),
    row(Clan::Uesugi, 9, "Irobe Katsunaga", 21),
    row(Clan::Uesugi, 10, "Saito Tomonobu", 19),
    row(Clan::Uesugi, 11, "Kitajo Takahiro", 18),
    row(Clan::Uesugi, 12, "Yasuda Nagahide", 17),
    row(Clan::Uesugi, 13, "Naoe Kagetsuna", 16),
    row(Clan::Uesugi, 14, "Ayukawa Kiyonaga", 15),
    // Imagawa.
    row(Clan::Imagawa, 1, "Imagawa Yoshimoto", 70),
    row(Clan::Imagawa, 2, "Taigen Sessai", 80),
    row(Clan::Imagawa, 3, "Asahina Yasutomo", 72),
    row(Clan::Imagawa, 4, "Okabe Motonobu", 71),
    row(Clan::Imagawa, 5, "Ii Naomori", 76),
    row(Clan::Imagawa, 6, "Udono Nagateru", 63),
    row(Clan::Imagawa, 7, "Imagawa Ujizane", 49),
    row(Clan::Imagawa, 8, "Sekiguchi Chikanaga", 90),
    row(Clan::Imagawa, 9, "Miura Yoshinari", 69),
    row(Clan::Imagawa, 10, "Yui Masanobu", 62),
    row(Clan::Imagawa, 11, "Matsui Munenobu", 61),
    row(Clan::Imagawa, 12, "Kuno Munetsune", 91),
    row(Clan::Imagawa, 13, "Amano Kagetsura", 57),
    // Hojo.
    row(Clan::Hojo, 1, "Hojo Ujiyasu", 64),
    row(Clan::Hojo, 2, "Hojo Ujimasa", 60),
    row(Clan::Hojo, 3, "Hojo Tsunashige", 47),
    row(Clan::Hojo, 4, "Hojo Ujiteru", 107),
    row(Clan::Hojo, 5, "Hojo Ujikuni", 106),
    row(Clan::Hojo, 6, "Matsuda Norihide", 81),
    row(Clan::Hojo, 7, "Daidoji Masashige", 104),
    row(Clan::Hojo, 8, "Fuma Kotaro", 78),
    row(Clan::Hojo, 9, "Tame Motomune", 56),
    row(Clan::Hojo, 10, "Kasahara Yasukatsu", 46),
    row(Clan::Hojo, 11, "Hojo Genan", 45),
    row(Clan::Hojo, 12, "Hojo Tsunanari", 79),
    row(Clan::Hojo, 13, "Toyama Tsunakage", 77),
    // Oda.
    row(Clan::Oda, 1, "Oda Nobunaga", 116),
    row(Clan::Oda, 2, "Shibata Katsuie", 115),
    row(Clan::Oda, 3, "Niwa Nagahide", 114),
    row(Clan::Oda, 4, "Takigawa Kazumasu", 98),
    row(Clan::Oda, 5, "Akechi Mitsuhide", 97),
    row(Clan::Oda, 6, "Kinoshita Tokichiro", 54),
    row(Clan::Oda, 7, "Maeda Toshiie", 53),
    row(Clan::Oda, 8, "Sakuma Nobumori", 52),
    row(Clan::Oda, 9, "Ikeda Tsuneoki", 99),
    row(Clan::Oda, 10, "Mori Yoshinari", 50),
    row(Clan::Oda, 11, "Sassa Narimasa", 48),
    row(Clan::Oda, 12, "Hachisuka Masakatsu", 43),
    row(Clan::Oda, 13, "Takenaka Hanbei", 51),
    row(Clan::Oda, 14, "Mori Ranmaru", 34),
    row(Clan::Oda, 15, "Oda Nobutada", 55),
    row(Clan::Oda, 16, "Kawajiri Hidetaka", 41),
    row(Clan::Oda, 17, "Hayashi Hidesada", 28),
    // Tokugawa.
    row(Clan::Tokugawa, 1, "Tokugawa Ieyasu", 32),
    row(Clan::Tokugawa, 2, "Sakai Tadatsugu", 31),
    row(Clan::Tokugawa, 3, "Honda Tadakatsu", 30),
    row(Clan::Tokugawa, 4, "Sakakibara Yasumasa", 29),
    row(Clan::Tokugawa, 5, "Ii Naomasa", 105),
    row(Clan::Tokugawa, 6, "Okubo Tadayo", 101),
    row(Clan::Tokugawa, 7, "Ishikawa Kazumasa", 95),
    row(Clan::Tokugawa, 8, "Torii Mototada", 94),
    row(Clan::Tokugawa, 9, "Honda Masanobu", 33),
    row(Clan::Tokugawa, 10, "Hiraiwa Chikayoshi", 36),
    row(Clan::Tokugawa, 11, "Okubo Tadachika", 35),
    row(Clan::Tokugawa, 12, "Watanabe Moritsuna", 37),
    row(Clan::Tokugawa, 13, "Matsudaira Ietada", 42),
    // Mouri.
    row(Clan::Mouri, 1, "Mouri Motonari", 84),
    row(Clan::Mouri, 2, "Mouri Takamoto", 68),
    row(Clan::Mouri, 3, "Kikkawa Motoharu", 88),
    row(Clan::Mouri, 4, "Kobayakawa Takakage", 75),
    row(Clan::Mouri, 5, "Mouri Terumoto", 73),
    row(Clan::Mouri, 6, "Shishido Takaie", 67),
    row(Clan::Mouri, 7, "Kumagai Nobunao", 65),
    row(Clan::Mouri, 8, "Ankokuji Ekei", 40),
    row(Clan::Mouri, 9, "Kuchiba Michiyoshi", 39),
    row(Clan::Mouri, 10, "Fukubara Sadatoshi", 38),
    row(Clan::Mouri, 11, "Katsura Motozumi", 74),
    row(Clan::Mouri, 12, "Kodama Narikata", 66),
    row(Clan::Mouri, 13, "Akagawa Motoyasu", 58),
    // Murakami.
    row(Clan::Murakami, 1, "Murakami Yoshikiyo", 83),
    row(Clan::Murakami, 2, "Murakami Kunikiyo", 103),
    row(Clan::Murakami, 3, "Yashiro Masakuni", 102),
    row(Clan::Murakami, 4, "Takanashi Masayori", 100),
    row(Clan::Murakami, 5, "Suda Mitsuchika", 89),
    row(Clan::Murakami, 6, "Shimazu Tadanao", 96),
    row(Clan::Murakami, 7, "Inoue Kiyomasa", 93),
    row(Clan::Murakami, 8, "Yamada Kunimasa", 92),
    row(Clan::Murakami, 9, "Ogasawara Nagatoki", 87),
    row(Clan::Murakami, 10, "Nishina Morimasa", 86),
    row(Clan::Murakami, 11, "Kiso Yoshiyasu", 85),
    row(Clan::Murakami, 12, "Murakami Yoshiteru", 82),
    row(Clan::Murakami, 13, "Murakami Yoshinao", 59),
}};

// Rows per clan, adding up to the 126 of the table. A row added to a clan needs its count raised
// here as well as the array size above, or the slices of all later clans shift by one.
constexpr std::array<int, kClanCount> kClanSizes{30, 14, 13, 13, 17, 13, 13, 13};

}  // namespace

std::string_view clanName(Clan clan) {
    // The rivals' names are marked for the window, which shows them in their own script; the save and
    // the companion know them as they stand here.
    static constexpr std::array<std::string_view, kClanCount> kNames{"Tavrin",
                                                                     TV_TEXT("Window", "Uesugi"),
                                                                     TV_TEXT("Window", "Imagawa"),
                                                                     TV_TEXT("Window", "Hojo"),
                                                                     TV_TEXT("Window", "Oda"),
                                                                     TV_TEXT("Window", "Tokugawa"),
                                                                     TV_TEXT("Window", "Mouri"),
                                                                     TV_TEXT("Window", "Murakami")};
    // The clan's value is the index, so the names must stand in the order of the enumerators. The
    // array is static, so the returned view does not depend on this call.
    return kNames[static_cast<std::size_t>(clan)];
}

std::span<const RosterRow> generalRoster() {
    return kRoster;
}

std::span<const RosterRow> clanRoster(Clan clan) {
    // A clan's slice starts after the rows of all clans before it. Index 4 gives 30 + 14 + 13 + 13
    // = 70 and a count of 17, so it covers rows 70 to 86.
    std::size_t first = 0;
    const auto index = static_cast<std::size_t>(clan);
    for (std::size_t i = 0; i < index; ++i) {
        first += static_cast<std::size_t>(kClanSizes[i]);
    }
    return std::span<const RosterRow>(kRoster).subspan(first, static_cast<std::size_t>(kClanSizes[index]));
}

// True for 35, 42, 63 and 91, the codes of the characters that Pattern treats specially outside a
// list and that literalPattern puts in brackets. Each of the four belongs to a general in the
// table, so the case does arise: 63 and 91 are Imagawa rows, 35 and 42 Tokugawa rows.
bool isDivertedNumber(std::uint8_t number) {
    return number == '#' || number == '*' || number == '?' || number == '[';
}

// Finds the general whose signature these bytes begin with, or returns null. Unlike the lookup by
// name, it treats the four diverted numbers as ordinary ones, so their generals are found here
// too.
const RosterRow* rosterRowOfHeader(std::span<const std::uint8_t> header) {
    constexpr std::size_t kHeaderLength = GeneralSignature{}.size();
    // The size is tested first, so a short span is refused before any byte is read; bytes after
    // the eighth are ignored. The fixed values must stay equal to those lookUpGeneralSignature
    // writes, or headers built there would not be recognized here.
    if (header.size() < kHeaderLength || header[2] != 0x0A || header[3] != 0x00 || header[4] != 0x00 ||
        header[5] != 0x00 || header[7] != 0x00) {
        return nullptr;
    }
    const auto rows = generalRoster();
    // The numbers in the table are unique, so at most one row fits. The lead must agree as well:
    // 1F 80 0A 00 00 00 19 00 is the first Uesugi row (0x19 is 25), but number 127 behind 1F 80
    // matches nothing, because its row has the lead 6F 6E.
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const RosterRow& r) {
        return r.number == header[6] && r.lead[0] == header[0] && r.lead[1] == header[1];
    });
    // The span is local but the rows are static, so the pointer outlives this call.
    return it == rows.end() ? nullptr : &*it;
}

// Has three outcomes: an unknown name gives a default result, a diverted number gives KeySet, and
// any other gives Signature with the eight bytes filled in. The caller's bonusKey is written only
// for KeySet and otherwise keeps its earlier content, so the kind must be checked before the key
// is used.
SignatureLookup lookUpGeneralSignature(bool otherClan, std::string_view text, BonusKey& bonusKey) {
    const auto rows = generalRoster();
    const auto tavrin = clanRoster(Clan::Tavrin);
    // Works only while the Tavrin rows come first in the table: skipping those 30 leaves the 96
    // rows of the other clans.
    const auto candidates = otherClan ? rows.subspan(tavrin.size()) : tavrin;
    // The name must equal the table's spelling in full, case included, and only the chosen side is
    // searched. A Tavrin name looked up with otherClan set is therefore not found.
    const auto it = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const RosterRow& r) { return r.name == text; });
    if (it == candidates.end()) {
        return {};
    }
    if (isDivertedNumber(it->number)) {
        // The key is the last two bytes the signature would have had: number 35 gives 23 00. The
        // lead and the fixed middle bytes are not passed on in this case.
        bonusKey = {it->number, 0x00};
        return {SignatureLookup::KeySet, {}};
    }
    SignatureLookup result{SignatureLookup::Signature, {}};
    // The first Tavrin row, number 127, gives 6F 6E 0A 00 00 00 7F 00. The number sits at index 6,
    // where rosterRowOfHeader reads it back.
    result.signature = {it->lead[0], it->lead[1], 0x0A, 0x00, 0x00, 0x00, it->number, 0x00};
    return result;
}

}  // namespace tv
