/*
 * Converts vectors and boxes to and from little-endian floats, gathering the bytes so that each
 * object costs one stream call. The reads start from the current values, so components that did
 * not arrive stay as they were.
 */
#include "io/file/VectorStream.h"

#include <bit>
#include <cstdint>

namespace quor::tal2::io {

namespace {

// Reads count floats in one raw read; returns the bytes that arrived. Floats that did not arrive whole
// keep their value.
unsigned int readFloats(IStream* stream, float* out, unsigned int count) {
    // Room for six floats, the most a caller here asks for; a larger count would overrun it.
    unsigned char bytes[24] = {};
    unsigned int got = stream->read(bytes, 4 * count);
    // Only whole floats are converted: with 10 bytes received, the first two are stored and the
    // third is left alone.
    for (unsigned int i = 0; i < count && 4 * (i + 1) <= got; ++i) {
        const unsigned char* b = bytes + 4 * i;
        out[i] = std::bit_cast<float>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                      std::uint32_t(b[3]) << 24);
    }
    return got;
}

unsigned int readVec3(IStream* stream, Vec3& value) {
    float xyz[3] = {value.x, value.y, value.z};
    unsigned int got = readFloats(stream, xyz, 3);
    value = Vec3(xyz[0], xyz[1], xyz[2]);
    return got;
}

}  // namespace

unsigned int write(IStream* stream, const Vec3& value) {
    unsigned char bytes[12];
    const float xyz[3] = {value.x, value.y, value.z};
    for (int i = 0; i < 3; ++i) {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(xyz[i]);
        for (int j = 0; j < 4; ++j)
            bytes[4 * i + j] = static_cast<unsigned char>(bits >> (8 * j));
    }
    return stream->write(bytes, 12);
}

void read(IStream* stream, Vec3& value) { readVec3(stream, value); }

// After a false result x or y may already hold new values.
bool safeRead(IStream* stream, Vec3& value) { return readVec3(stream, value) == 12; }

void read(IStream* stream, LocalBoundingBox& box) {
    float corners[6] = {box.mMin.x, box.mMin.y, box.mMin.z, box.mMax.x, box.mMax.y, box.mMax.z};
    readFloats(stream, corners, 6);
    box.mMin = Vec3(corners[0], corners[1], corners[2]);
    box.mMax = Vec3(corners[3], corners[4], corners[5]);
    // The radii are not in the stream, so they must follow the corners just set.
    box.calcRadius();
}

}  // namespace quor::tal2::io
