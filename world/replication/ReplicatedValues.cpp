/*
 * Fits values into their wire fields and checks them when read back. Writers clamp before handing
 * a value to the bit stream, while readers clear a shared valid flag and still return what they
 * read, so the caller must test the flag before using the result.
 */
#include "world/replication/ReplicatedValues.h"

#include "io/net/BitStream.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

bool usableRange(float range) { return range > 0.0f && std::isfinite(range); }

unsigned int wholeHitPoints(double whole) {
    // Written as a negated comparison so that NaN also gives 0. The upper limit is tested before
    // the cast because converting an out-of-range double is undefined.
    if (!(whole > 0.0))
        return 0;
    return whole >= kMaxWholeHitPoints ? kMaxWholeHitPoints : static_cast<unsigned int>(whole);
}

}  // namespace

float clampToRange(float v, float range) {
    // std::clamp would let NaN through.
    if (std::isnan(v))
        return 0.0f;
    return std::clamp(v, -range, range);
}

float wrapAngle(float degrees) {
    if (!std::isfinite(degrees))
        return 0.0f;
    // Takes off the nearest whole number of turns: 270 becomes -90.
    return std::remainder(degrees, 360.0f);
}

// Rounding up keeps a remainder of 0.2 visible as 1 instead of 0.
unsigned int roundUpHitPoints(float hitPoints) { return wholeHitPoints(std::ceil(static_cast<double>(hitPoints))); }

unsigned int truncateHitPoints(float hitPoints) { return wholeHitPoints(std::trunc(static_cast<double>(hitPoints))); }

bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool writeRangedFloat(io::BitStream& stream, float v, int n, float range) {
    if (!usableRange(range))
        return stream.writeUnsigned(0u, n);
    return stream.writeSignedFloat(clampToRange(v, range), n, range);
}

float readRangedFloat(io::BitStream& stream, int n, float range) {
    if (!usableRange(range)) {
        // The bits are consumed even though their value is ignored, which keeps later reads
        // aligned.
        stream.readUnsigned(n);
        return 0.0f;
    }
    return stream.readSignedFloat(n, range);
}

bool writeUpTo(io::BitStream& stream, unsigned int value, unsigned int max) {
    return stream.writeUnsigned(std::min(value, max), 0u, max);
}

unsigned int readUpTo(io::BitStream& stream, unsigned int max, bool& valid) {
    const unsigned int value = stream.readUnsigned(0u, max);
    if (value > max)
        valid = false;
    return value;
}

Vec3 checked(const Vec3& v, bool& valid) {
    if (!isFinite(v))
        valid = false;
    return v;
}

}  // namespace quor::tal2::world
