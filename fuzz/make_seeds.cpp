// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets into FOLDER/<target>/: small saves from the save
// builder (a few generals, every castle, the stage record), whole and with each landmark left out or
// cut, each behind the input header its target expects.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/roster.h"
#include "testing/save_builder.h"

using namespace tv;
using tv::test::SaveBuilder;
using tv::test::SaveLayout;

namespace {

// Builds a set of small saves and stores each one behind the header bytes that a fuzz target reads
// first. One base save is varied by a single change at a time, and the layout recorded while
// building supplies the positions that go into the headers. For each variant, main writes three
// general-read seeds per chosen general and two castle seeds; the pattern seeds use a stretch of
// the unchanged save. The field order and widths must match what each target takes from its input,
// or the fields after a mismatch are read from the wrong bytes.
struct Variant {
    std::string name;
    std::string bytes;
    SaveLayout layout;
};

// The order matters to variants(): indexes 0 and 1 are the first two of Tavrin, 2 and 3 the first
// two of Uesugi, and 4 the first diverted number in the roster. Index 4 is read there unchecked,
// so the roster must hold such a number.
std::vector<std::uint8_t> seedGenerals() {
    std::vector<std::uint8_t> numbers;
    for (const Clan clan : {Clan::Tavrin, Clan::Uesugi}) {
        for (int i = 0; i < 2; ++i) {
            numbers.push_back(clanRoster(clan)[static_cast<std::size_t>(i)].number);
        }
    }
    for (const RosterRow& row : generalRoster()) {
        if (isDivertedNumber(row.number)) {
            numbers.push_back(row.number);
            break;
        }
    }
    return numbers;
}

Variant make(const std::string& name, const SaveBuilder& builder) {
    Variant v{name, {}, {}};
    const std::vector<std::uint8_t> bytes = builder.build(&v.layout);
    v.bytes.assign(bytes.begin(), bytes.end());
    return v;
}

std::vector<Variant> variants() {
    SaveBuilder base;
    base.order = seedGenerals();
    // Captains of the first general: the second one and a diverted one.
    base.general(base.order[0]).captainCount = 2;
    // Each captain takes two entries, the number and then a zero, like the key bytes of the "-key"
    // seeds.
    base.general(base.order[0]).captainKeys = {base.order[1], 0, base.order[4], 0, 0, 0};
    std::vector<Variant> out{make("whole", base)};
    auto with = [&](const std::string& name, auto change) {
        // Each variant starts from a fresh copy, so the changes do not add up.
        SaveBuilder b = base;
        change(b);
        out.push_back(make(name, b));
    };
    with("no-troops", [](SaveBuilder& b) { b.general(b.order[1]).withTroopsBlock = false; });
    with("no-abilities", [](SaveBuilder& b) { b.general(b.order[1]).withAbilityBlock = false; });
    with("no-castle", [](SaveBuilder& b) { b.withCastleMarker = false; });
    with("no-anchor", [](SaveBuilder& b) { b.withAnchor = false; });
    with("battle-first", [](SaveBuilder& b) { b.battleBeforeStage = true; });
    with("no-battle", [](SaveBuilder& b) {
        b.withBattle = false;
        b.withStageRecord = false;
    });
    with("decoy", [](SaveBuilder& b) { b.leadInDecoyAt = 60; });
    const SaveLayout& whole = out.front().layout;
    // The cut positions are copied into this list before the first pass. That matters because
    // with() appends to out, which may move its elements and leave the reference whole dangling;
    // do not use it inside the loop.
    for (const FilePos cut : {whole.generals.at(base.order[1]).troopsPos + 10, whole.castleBase + 40,
                              whole.anchorStart + 5, whole.stagePos + 3}) {
        with("cut-" + std::to_string(cut), [cut](SaveBuilder& b) { b.truncateTo = cut; });
    }
    return out;
}

// Low byte first, as FuzzInput::word reads it: 0x1234 becomes 34 12. Only the low 16 bits are
// kept, so a position above 65535 would not survive.
std::string word(int value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

void put(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string one(int byte) {
    return {static_cast<char>(byte)};
}

// The parts are views, so temporaries passed in live just long enough for the call. A string
// literal ends at its first zero byte; a part holding a zero must be passed as a std::string.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) {
        out += part;
    }
    return out;
}

// Gives exactly the 8 bytes that the general-read target takes in roster mode.
std::string signatureOf(const RosterRow& row) {
    return {static_cast<char>(row.lead[0]),
            static_cast<char>(row.lead[1]),
            0x0A,
            0,
            0,
            0,
            static_cast<char>(row.number),
            0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<std::uint8_t> numbers = seedGenerals();
    for (const Variant& v : variants()) {
        const auto stageWord = word(v.layout.stagePos);
        // General reads: roster mode, search mode and by key for each general, with and without the
        // stage position known, applying afterwards.
        for (const RosterRow& row : generalRoster()) {
            // The seed list holds only numbers, while the headers need the name, clan and lead
            // bytes of the roster row.
            if (std::find(numbers.begin(), numbers.end(), row.number) == numbers.end()) {
                continue;
            }
            const bool other = row.clan != Clan::Tavrin;
            const char otherFlag = other ? 0x04 : 0x00;
            // A length byte, then the name. The target takes the length of the list text modulo
            // 48, so names must be shorter than that to arrive whole.
            const std::string list =
                std::string(1, static_cast<char>(row.name.size())) + std::string(row.name);
            const std::string tag = v.name + "-" + std::to_string(row.number);
            // The mode sits in the low two bits and the clan flag in bit 2, so they combine
            // without clashing: 0x90 for a Tavrin general becomes 0x94 for another clan.
            const auto flags = [otherFlag](int mode) {
                return std::string(1, static_cast<char>(mode | otherFlag));
            };
            put(root / "fuzz_general_read", tag + "-roster",
                join({flags(0x80 | 0x10), signatureOf(row), list, stageWord, one(0x07), v.bytes}));
            // The name goes in twice, first as the search text and then as the list text. The
            // flags ask for search mode, joining and an apply, with no stage position known.
            put(root / "fuzz_general_read", tag + "-search",
                join({flags(0x80 | 0x01 | 0x08), list, list, word(0), one(0x2A), v.bytes}));
            put(root / "fuzz_general_read", tag + "-key",
                join({flags(0x80 | 0x02), std::string{static_cast<char>(row.number), '\0'}, list, stageWord,
                      one(0x63), v.bytes}));
        }
        // Castle lookups and the stage searches.
        const FilePos troops = v.layout.generals.begin()->second.troopsPos;
        // Flags, two castle choices (list indexes, or 0x27: the next 7 bytes name it), the stage search
        // start, the troops position, the owner, the file.
        put(root / "fuzz_castle_stage", v.name,
            join({"\x02\x07\x10", word(v.layout.anchorStart + 107), word(troops), "\x03", v.bytes}));
        // 0x27 is 39, and 39 modulo 32 gives the 7 letters of the name, provided the castle list
        // has no more than 39 entries. The zero that follows is the second choice, list index 0.
        put(root / "fuzz_castle_stage", v.name + "-named",
            join({"\x01\x27Warrior", std::string(1, '\0'), word(v.layout.castleBase), word(troops), "\x09",
                  v.bytes}));
    }
    // Patterns: the engine's own and wildcard search texts, over stretches of a save.
    const Variant whole = variants().front();
    // Needs anchorStart to be at least 200; below that the unsigned subtraction wraps and substr
    // throws.
    const std::string stretch =
        whole.bytes.substr(static_cast<std::size_t>(whole.layout.anchorStart) - 200, 400);
    // The number beside each text is the scan's window length, which the target takes modulo 24,
    // so it has to stay below 24.
    const std::vector<std::pair<std::string, char>> patterns{
        {"Asai?Castle", 11},  {"CBattle*", 11},      {std::string("\x1F\x80\x0A*", 4), 8},
        {"*Castle*", 9},      {"[A-Z]#?*[!a-z]", 6}, {"[]a-]*", 3},
        {"[!]]??**[0-9]", 7}, {"Tav*o", 14},
    };
    int i = 0;
    for (const auto& [text, n] : patterns) {
        put(root / "fuzz_pattern", "pattern-" + std::to_string(i++),
            join({std::string(1, static_cast<char>(text.size())), text, std::string(1, n), stretch}));
    }
    std::printf("seeds written to %s\n", root.string().c_str());
    return 0;
}
