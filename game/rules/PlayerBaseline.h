#pragma once
// One entry of the game player's replication ring: the replicated fields as they were at one update,
// held only in memory.
#include <array>
#include <cstdint>

namespace quor::gw {

struct PlayerBaseline {
    float time = 0.0f;
    // Deaths, kills, captures, defences, objectives, objective team kills, attacks, team kills, score.
    std::array<std::int32_t, 9> round{};
    std::int32_t team = 0;
    std::array<std::int32_t, 3> places{};
    std::int32_t viewMode = 0;
    std::int32_t spawnGroup = 0;
    bool carriesFlag = false;
    bool callForMedic = false;
    bool firing = false;
    bool altFiring = false;
    std::uint32_t respawnTime = 0;
    std::uint16_t ping = 0;
    std::uint8_t timeLeftOutsideArea = 0;
    std::uint8_t kit = 0;
    std::uint8_t useOutsideHudOffset = 0;
};

}  // namespace quor::gw
