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

// A free camera at (1, 2, 3), unturned, following player 5 with the free camera switched on: every group,
// the position in full (no compression vector) and the rotation in 32 bits a component.
inline std::string fullFreeCamera() {
    return Bits().u(0xF, 4).u(0, 2).full(1, 2, 3).b(false).u(0x80000000u, 32).u(0x80000000u, 32).u(0x80000000u, 32).s(5, 8).b(true);
}

// The followed player alone as it arrives: ids beyond -127 to 127 travel as -1.
inline std::string followedPlayer(int arriving) { return Bits().u(0x4, 4).s(arriving, 8); }

// An item that player 12 took: the owner in 32 raw bits, 37 bits in all.
inline std::string itemTakenBy12() { return Bits().u(0x02, 5).u(12, 32); }

// A kit's owner (9 bits) and team (4 bits) as they arrive, each as the value + 1.
inline std::string kitOwnerAndTeam(int owner, int team) {
    return Bits().u(0xA, 4).u(static_cast<unsigned>(owner + 1), 9).u(static_cast<unsigned>(team + 1), 4);
}

// A weapon of at most 3 magazines of 30 rounds with 17 in the first of 2: ammo -1..30 in 6 bits, the count
// -1..3 in 3, each as the value + 1.
inline std::string halfEmptyWeapon() { return Bits().u(3, 2).u(18, 6).u(3, 3); }

// A control point of team 2: its team alone, a sign and three bits.
inline std::string controlPointOfTeam2() { return Bits().u(1, 2).s(2, 4); }

// A soldier aiming 45 to the left of the range 90, as a ghost update: the mask, the on-object bit and the
// angle, 31 bits.
inline std::string soldierTurned45() { return Bits().u(0x8, 14).b(false).u(code16(45, 90), 16); }

// A soldier with the state bits 0x8001 and no active item: -1 in 32 raw bits, bit 15 not sent.
inline std::string soldierEmptyHanded() { return Bits().u(0x900, 14).b(false).u(0xFFFFFFFFu, 32).u(1, 15); }

// A soldier's two animation states without an animation state machine (one bit each) and active item 2.
inline std::string soldierWithoutMachine() {
    return Bits().u(0x160, 14).b(false).u(0, 1).u(0, 1).u(2, 32);
}

}  // namespace tarvos::test::golden
