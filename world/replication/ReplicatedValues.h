#pragma once
// The value encodings the networkable kinds share beyond the bit stream's own. A writer never fails on a
// value outside its field: it clamps into the field first (otherwise the same update would fail every
// frame), and a zero range writes the field's zero code without dividing by it. A reader answers through
// `valid` whether the value could have come from a genuine writer: a ranged integer above its range and a
// non-finite vector are refused, so the kind drops the whole update.
#include "core/Quaternion.h"
#include "core/Vector.h"

namespace quor::tal2::io {
class BitStream;
}

namespace quor::tal2::world {

// v clamped into -range..range; NaN becomes 0.
float clampToRange(float v, float range);
// The angle brought into -180..180 by whole turns; a non-finite angle becomes 0.
float wrapAngle(float degrees);
// Hit points as the wire carries them: the value rounded up, and the maximum truncated, each clamped into
// 0..kMaxWholeHitPoints (negative and NaN values give 0).
inline constexpr unsigned int kMaxWholeHitPoints = 0xFFFFFFFEu;
unsigned int roundUpHitPoints(float hitPoints);
unsigned int truncateHitPoints(float hitPoints);
bool isFinite(const Vec3& v);
// Whether any component differs (a NaN always does).
inline bool differs(const Vec3& a, const Vec3& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }
// The reference of a vector sent relative to nothing.
inline const Vec3 kNoReference{0, 0, 0};

// The signed float of v in n bits with the range, v clamped first; a range that is not a positive finite
// number writes the code 0 and reads back as 0.
bool writeRangedFloat(io::BitStream& stream, float v, int n, float range);
float readRangedFloat(io::BitStream& stream, int n, float range);
// The ranged unsigned from 0 to max, the value clamped first; a read above max clears valid.
bool writeUpTo(io::BitStream& stream, unsigned int value, unsigned int max);
unsigned int readUpTo(io::BitStream& stream, unsigned int max, bool& valid);
// A full or compressed vector read back; a non-finite one clears valid.
Vec3 checked(const Vec3& v, bool& valid);

}  // namespace quor::tal2::world
