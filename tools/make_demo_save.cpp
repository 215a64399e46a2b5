// make-demo-save PATH: writes a complete synthetic save to try the editor and the companion on.
#include <exception>
#include <iostream>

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

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-demo-save PATH\n";
        return 2;
    }
    try {
        demoBuilder().writeTo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "make-demo-save: " << e.what() << '\n';
        return 1;
    }
    std::cout << argv[1] << '\n';
    return 0;
}
