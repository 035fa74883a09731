#pragma once
// The path-map target's input: its first byte chooses the cell map the rest is loaded into, its seeds are made
// for those maps.
#include <cstdint>

namespace tarvos::fuzz {

struct PathMapShape {
    int levelShift, bitShift, blockShift, sizeBits;
};

// Bits 0-1: the level (a local map's level maps have blocks of 64 of their cells); bit 2: two bits a cell (the
// strategic info maps); bits 3-4: one to three blocks' doublings of the grid.
inline PathMapShape pathMapShape(std::uint8_t mode) {
    const int level = mode & 3;
    return {level, (mode >> 2) & 1, level + 6, level + 6 + ((mode >> 3) & 3) % 3};
}

}  // namespace tarvos::fuzz
