// SPDX-License-Identifier: GPL-3.0-or-later
// make-demo-save PATH: writes a complete synthetic save to try the editor and the companion on.
#include <exception>
#include <iostream>
#include <string_view>

#include "testing/save_builder.h"

namespace {

tv::test::SaveBuilder demoBuilder() {
    using tv::Clan;
    tv::test::SaveBuilder builder;

    // Varied troops, so that reading the wrong record shows at once.
    int i = 0;
    for (const auto& row : tv::generalRoster()) {
        auto& g = builder.general(row.number);
        g.men = static_cast<std::int16_t>(800 + 37 * i);
        g.horses = static_cast<std::int16_t>(100 + 11 * (i % 17));
        g.muskets = static_cast<std::int16_t>(50 * (i % 7));
        g.armyType = static_cast<std::uint8_t>(i % 5);
        g.leadership = static_cast<std::uint8_t>(40 + (i * 7) % 60);
        g.birthYear = static_cast<std::int16_t>(1510 + i % 30);
        g.morale = static_cast<std::uint8_t>(60 + i % 40);
        ++i;
    }

    // The leader commands three captains; his first captain has one of his own.
    const auto tavrin = tv::clanRoster(Clan::Tavrin);
    auto& leader = builder.general(tavrin[0].number);
    leader.captainCount = 3;
    leader.captainKeys = {tavrin[1].number, 0, tavrin[2].number, 0, tavrin[3].number, 0};
    auto& first = builder.general(tavrin[1].number);
    first.captainCount = 1;
    first.captainKeys = {tavrin[4].number, 0, 0, 0, 0, 0};

    // One general of another clan already serves the player; one is dead.
    builder.general(tv::clanRoster(Clan::Uesugi)[1].number).joined = 1;
    builder.general(tv::clanRoster(Clan::Oda)[4].number).alive = 0;

    builder.gameTime = 12;
    builder.stageNumber = 3;
    return builder;
}

}  // namespace

constexpr const char* kUsage =
    "Usage: make-demo-save PATH\n"
    "Write a complete synthetic save to PATH, to try the editor and the companion on.\n"
    "\n"
    "  -h, --help  show this help and exit\n";

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // A path that looks like an option is refused, not written: "--" makes it a path.
    const int pathAt = first == "--" ? 2 : 1;
    if (argc != pathAt + 1 || (pathAt == 1 && first.size() > 1 && first.front() == '-')) {
        std::cerr << kUsage;
        return 2;
    }
    const char* path = argv[pathAt];
    try {
        demoBuilder().writeTo(path);
    } catch (const std::exception& e) {
        std::cerr << "make-demo-save: " << e.what() << '\n';
        return 1;
    }
    std::cout << path << '\n';
    return 0;
}
