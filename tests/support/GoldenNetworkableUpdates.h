#pragma once
// The updates of the object networkable kinds that the tests pin bit for bit (as bit texts, see
// tests/support/BitText.h), of objects in the states each names; the fuzz targets of the kinds start from
// them too. Header only.
#include "tests/support/BitText.h"

#include <string>

namespace tarvos::test::golden {

// The 16-bit code of v in the range, as the signed float of the bit stream writes it.
inline unsigned int code16(float v, float range) {
    return static_cast<unsigned int>(0.5f * (1.0f + v / range) * 65535.0f);
}

// A simple object with a mobile body and armour at (1.5, -2, 1024), unturned, awake, with 57 of 100 hit
// points, of team 2, as a ghost update (mask 0x493).
inline std::string simpleObjectGhost() {
    return Bits()
        .u(0x493, 11)
        .u(0, 2)  // no compression vector: the position in full
        .full(1.5f, -2.0f, 1024.0f)
        .b(false)  // w is not negative
        .u(32767, 16)
        .u(32767, 16)
        .u(32767, 16)
        .b(false)  // awake
        .u(57, 7)  // 0..100 takes 7 bits
        .u(2, 2);
}

// A projectile flying unturned at (1, 2, 3), fired from there by player 261 of team 2 (its first
// activation), with every group its send filter lets through: 0xAF for an ordinary projectile, all for a
// scout camera's.
inline std::string flyingProjectile(bool scoutCamera) {
    Bits bits;
    // No compression vector: the position in full; 12-bit rotation components, 2047 for 0.
    bits.u(scoutCamera ? 0xFF : 0xAF, 8).u(0, 2).full(1, 2, 3).b(false).u(2047, 12).u(2047, 12).u(2047, 12);
    bits.b(false).b(false);  // flying, not detonated
    if (scoutCamera)
        bits.u(0, 2).full(1, 2, 3);
    bits.u(1, 4);
    if (scoutCamera)
        bits.u(261 & 0xFF, 8);  // the firing player's low 8 bits
    return bits.u(2, 2);
}

// A bundle on all three axes (maximum speeds 1 or 2, 1 and 0; excess input remembered) at angles 400, -10
// and 0 since it was made, turning at 100, 0.0004 and 5 with an excess input of 50: every value brought into
// its field, the speed of the axis without one as the zero code.
inline std::string clampedBundle() {
    return Bits()
        .u(0x7F, 7)
        .u(code16(40, 180), 16)
        .u(code16(-10, 180), 16)
        .u(code16(0, 180), 16)
        .u(65535, 16)
        .u(code16(0.0004f, 16), 16)
        .u(0, 16)
        .u(65535, 16);
}

// The smallest engine update: no groups, then the engine's count of updates written before.
inline std::string idleEngine(unsigned int counter) { return Bits().u(0, 10).u(counter, 32); }

// An objective at (4, 5, 6) half complete: both groups, or the completion alone (0.5 in 5 bits with range
// 1 is 0.75 x 31, truncated).
inline std::string halfCompleteObjective(bool withPosition) {
    Bits bits;
    bits.u(withPosition ? 3 : 2, 2);
    if (withPosition)
        bits.full(4, 5, 6);
    return bits.u(23, 5);
}

}  // namespace tarvos::test::golden
