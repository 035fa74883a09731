#pragma once
// The strategic-map target's input and its world: the first byte chooses the level's size (one, four or
// sixteen strategic cells), the next two the length of the strategic file, the rest is the info map's file.
// The map belongs to a vehicle on a local map that is open everywhere.
#include "game/ai/api/MapPos.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"

#include <cstdint>
#include <string>

namespace tarvos::fuzz {

inline int strategicBits(std::uint8_t mode) { return 6 + mode % 3; }

struct StrategicWorld {
    explicit StrategicWorld(int bits) : bits(bits) {
        quor::gw::ai::MapPos::setSizeInBits(bits, 32, bits);
        quor::gw::ai::MapPos::setScale(1, 1, 1);
        vehicle.setStrategicMap(&strategic);
    }
    int bits;
    quor::gw::ai::LocalMap map{"fuzz", nullptr, false, 1.0f, 45.0f, 0, 1, bits, bits};
    quor::gw::ai::Vehicle vehicle{&map, 0, 0};
    quor::gw::ai::StrategicMap strategic{"fuzz", &vehicle, bits, bits};
};

// The target's input for a strategic file and an info map file.
inline std::string strategicInput(std::uint8_t mode, const std::string& cells, const std::string& info) {
    std::string input(1, char(mode));
    input.push_back(char(cells.size() & 0xFF));
    input.push_back(char((cells.size() >> 8) & 0xFF));
    return input + cells + info;
}

}  // namespace tarvos::fuzz
