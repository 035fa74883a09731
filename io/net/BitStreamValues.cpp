// The bit stream's quantised floats, vectors and unit quaternions, built on its integer fields.
#include "io/net/BitStream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace quor::tal2::io {

namespace {

// 2^n - 1 for the widths 1 to 32.
double quantumCount(int n) { return n >= 1 && n <= 32 ? std::ldexp(1.0, n) - 1.0 : 1.0; }

// A quantised difference in a class of b bits: its magnitude never needs more than b - 1 bits, even where
// rounding puts it a hair beyond the length the class was chosen by.
int quantise(float value, int b) {
    // With b = 8 the limit is 127: 127.4 and 300 both give 127, -300 gives -127, and -128 never
    // occurs.
    const float limit = float((1u << (b - 1)) - 1u);
    // The comparison is negated so that NaN takes this branch too. Only values strictly inside the
    // limits reach the cast at the end, which would be undefined for a float too large for an int.
    if (!(value < limit))
        return int(limit);
    if (!(value > -limit))
        return -int(limit);
    return int(value);
}

}  // namespace

bool BitStream::writeUnsignedFloat(float x, int n) {
    // Only the upper bound is refused, and NaN with it. A negative x passes and is sent as 0.
    if (!(x <= 1.0f))
        return fail(kOutOfRange);
    // With n = 8 the top is 255: x = 0.5 gives 127.5, which is cut to 127 and read back as 127 /
    // 255, about 0.498.
    const double top = quantumCount(n);
    const float product = x * static_cast<float>(top);
    // Truncated toward zero and kept within the field: a product that float rounding lifts to 2^n sends
    // the top value, not 0.
    const unsigned int value = product <= 0.0f ? 0u : double(product) >= top ? unsigned(top) : unsigned(product);
    return putUnsigned(value, n);
}

float BitStream::readUnsignedFloat(int n) { return static_cast<float>(double(getUnsigned(n)) / quantumCount(n)); }

bool BitStream::writeSignedFloat(float x, int n) {
    if (!(x >= -1.0f && x <= 1.0f))
        return fail(kOutOfRange);
    // Maps -1..1 onto 0..1. Zero has no exact code: with n = 8 it becomes 127 and is read back as
    // -1 / 255, about -0.004.
    return writeUnsignedFloat(0.5f * (1.0f + x), n);
}

float BitStream::readSignedFloat(int n) {
    return static_cast<float>(2.0 * (double(getUnsigned(n)) / quantumCount(n)) - 1.0);
}

bool BitStream::writeSignedFloat(float x, int n, float range) {
    // A range of 0 lets only x = 0 through, and the quotient 0 / 0 is then refused as NaN by the
    // form without a range.
    if (!(x >= -range && x <= range))
        return fail(kOutOfRange);
    return writeSignedFloat(x / range, n);
}

float BitStream::readSignedFloat(int n, float range) { return range * readSignedFloat(n); }

bool BitStream::writeFullVector(const Vec3& v) {
    // The bit patterns travel unchanged, so nothing is rounded. The chain stops at the first field
    // that cannot be written.
    return putUnsigned(std::bit_cast<std::uint32_t>(v.x), 32) && putUnsigned(std::bit_cast<std::uint32_t>(v.y), 32) &&
           putUnsigned(std::bit_cast<std::uint32_t>(v.z), 32);
}

Vec3 BitStream::readFullVector() {
    // Named locals fix the order of the reads; as constructor arguments they could be evaluated in
    // any order and swap the components.
    const float x = std::bit_cast<float>(getUnsigned(32));
    const float y = std::bit_cast<float>(getUnsigned(32));
    const float z = std::bit_cast<float>(getUnsigned(32));
    return Vec3(x, y, z);
}

bool BitStream::putCompressed(const Vec3& v, const Vec3& ref, float scale, const int* table) {
    const float dx = v.x - ref.x, dy = v.y - ref.y, dz = v.z - ref.z;
    const float s = 1.0f / scale;
    // The length of the difference in units of scale. With scale 0.01 and a difference of 0.5
    // along x it is 50, which fits a class of 7 bits (below 64) but not one of 6 (below 32).
    const float t = s * std::sqrt(dy * dy + dx * dx + dz * dz);
    int vectorClass = 0;
    if (m_relativeCompressionEnabled) {
        // Classes are tried from 3 down to 1 and the first that fits is kept. Class 0, the full
        // vector, remains when none fits, when the length is NaN or when compression is switched
        // off.
        for (int c = 3; c >= 1 && vectorClass == 0; --c)
            if (t < std::ldexp(1.0f, table[c] - 1))
                vectorClass = c;
    }
    if (!putUnsigned(unsigned(vectorClass), 2))
        return false;
    if (vectorClass == 0)
        return writeFullVector(v);
    const int b = table[vectorClass];
    // The fraction is cut off, so a component comes back up to about one scale nearer to the
    // reference than it was.
    return putSigned(quantise(s * dx, b), b) && putSigned(quantise(s * dy, b), b) && putSigned(quantise(s * dz, b), b);
}

Vec3 BitStream::getCompressed(const Vec3& ref, float scale, const int* table) {
    // The class is read from the stream, so the reader needs no knowledge of the writer's switch.
    // It must pass the same reference, scale and table, since none of them is sent.
    const unsigned int vectorClass = getUnsigned(2);
    if (vectorClass == 0)
        return readFullVector();
    const int b = table[vectorClass];
    const int cx = getSigned(b);
    const int cy = getSigned(b);
    const int cz = getSigned(b);
    return Vec3(scale * float(cx) + ref.x, scale * float(cy) + ref.y, scale * float(cz) + ref.z);
}

bool BitStream::writeCompressedVector(const Vec3& v, const Vec3& ref, float scale) {
    return putCompressed(v, ref, scale, m_compressionVectorBitTable);
}

Vec3 BitStream::readCompressedVector(const Vec3& ref, float scale) {
    return getCompressed(ref, scale, m_compressionVectorBitTable);
}

bool BitStream::writeHighCompressedVector(const Vec3& v, const Vec3& ref, float scale) {
    return putCompressed(v, ref, scale, m_highCompressionVectorBitTable);
}

Vec3 BitStream::readHighCompressedVector(const Vec3& ref, float scale) {
    return getCompressed(ref, scale, m_highCompressionVectorBitTable);
}

bool BitStream::writeCompressedVector(const Vec3& v, float scale) {
    if (mHasCompressionVector)
        return putCompressed(v, mCompressionVector, scale, m_compressionVectorBitTable);
    // Without a reference the class 0 is written by hand, so the reader takes the full vector and
    // leaves its own reference out of it.
    return putUnsigned(0u, 2) && writeFullVector(v);
}

Vec3 BitStream::readCompressedVector(float scale) {
    return getCompressed(mCompressionVector, scale, m_compressionVectorBitTable);
}

bool BitStream::writeUnitQuaternion(const Quat& q, int n) {
    float x = q.x, y = q.y, z = q.z;
    // A quaternion of unit length only up to rounding: the largest of x, y, z becomes exactly +-1.
    const float largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (largest > 1.0f) {
        x /= largest;
        y /= largest;
        z /= largest;
    }
    // Of w only the sign is sent, which makes 1 + 3n bits; the reader derives its size from the
    // unit length.
    return putUnsigned(q.w < 0.0f ? 1u : 0u, 1) && writeSignedFloat(x, n) && writeSignedFloat(y, n) &&
           writeSignedFloat(z, n);
}

Quat BitStream::readUnitQuaternion(int n) {
    const bool negative = getUnsigned(1) == 1u;
    Quat q;
    q.x = readSignedFloat(n);
    q.y = readSignedFloat(n);
    q.z = readSignedFloat(n);
    // Quantised components can have squares that add up to slightly more than 1. The cap keeps the
    // root below from becoming NaN and gives w = 0 instead.
    const float s = std::min(q.y * q.y + q.x * q.x + q.z * q.z, 1.0f);
    q.w = std::sqrt(1.0f - s);
    if (negative)
        q.w = -q.w;
    return q;
}

void BitStream::setCompressionVector(const Vec3& v) {
    mCompressionVector = v;
    mHasCompressionVector = true;
}

void BitStream::resetCompressionVector() {
    mCompressionVector = Vec3();
    mHasCompressionVector = false;
}

}  // namespace quor::tal2::io
