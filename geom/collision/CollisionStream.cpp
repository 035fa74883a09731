/*
 * Converts vectors of collision records to little-endian bytes and back. The typed overloads go
 * through one pair of templates, which choose the conversion of a record by overload and take its
 * stream size from kRecordSize. A read takes the count, holds it against the bytes left, fetches
 * the block and decodes it; a write puts out the count and then the encoded block. A record's
 * encode, decode and size must be changed together, since records lie back to back at multiples of
 * that size.
 */
#include "geom/collision/CollisionStream.h"

#include "core/Debug.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"

#include <bit>

namespace quor::tal2::geom {

namespace {

using io::decodeLE;
using io::encodeLE;

// The bits pass through an integer unchanged, so a float comes back exactly as it was written.
float decodeFloat(const unsigned char* bytes) { return std::bit_cast<float>(decodeLE<std::uint32_t>(bytes)); }
void encodeFloat(float value, unsigned char* bytes) { encodeLE(std::bit_cast<std::uint32_t>(value), bytes); }

Vec3 decodeVec3(const unsigned char* b) { return Vec3(decodeFloat(b), decodeFloat(b + 4), decodeFloat(b + 8)); }
void encodeVec3(const Vec3& v, unsigned char* b) {
    encodeFloat(v.x, b);
    encodeFloat(v.y, b + 4);
    encodeFloat(v.z, b + 8);
}

void decode(const unsigned char* b, CollisionVertex& v) {
    v.mPosition = decodeVec3(b);
    // Bytes 14 and 15 are not looked at, so nonzero padding is accepted.
    v.mTag = decodeLE<std::uint16_t>(b + 12);
}
void encode(const CollisionVertex& v, unsigned char* b) {
    encodeVec3(v.mPosition, b);
    encodeLE<std::uint16_t>(v.mTag, b + 12);
    b[14] = b[15] = 0;
}
void decode(const unsigned char* b, CollisionFace& f) {
    for (int i = 0; i < 3; ++i)
        f.mVertex[i] = decodeLE<std::uint16_t>(b + 2 * i);
    f.mMaterial = decodeLE<std::uint16_t>(b + 6);
}
void encode(const CollisionFace& f, unsigned char* b) {
    for (int i = 0; i < 3; ++i)
        encodeLE<std::uint16_t>(f.mVertex[i], b + 2 * i);
    encodeLE<std::uint16_t>(f.mMaterial, b + 6);
}
void decode(const unsigned char* b, Vec3& v) { v = decodeVec3(b); }
void encode(const Vec3& v, unsigned char* b) { encodeVec3(v, b); }
// Serves the plain integer vectors; for the record types above, the non-template overloads win.
template <class U>
void decode(const unsigned char* b, U& value) {
    value = decodeLE<U>(b);
}
template <class U>
void encode(U value, unsigned char* b) {
    encodeLE<U>(value, b);
}

// Integers take the same room on the stream as in memory. The record types have their sizes
// spelled out, so that padding the compiler may add to a struct never reaches the format.
template <class T>
constexpr unsigned int kRecordSize = sizeof(T);
template <>
constexpr unsigned int kRecordSize<CollisionVertex> = 16;
template <>
constexpr unsigned int kRecordSize<CollisionFace> = 8;
template <>
constexpr unsigned int kRecordSize<Vec3> = 12;

// The records arrive in one read and are decoded afterwards.
template <class T>
bool readRecords(io::IStream* stream, std::vector<T>& values, const char* what) {
    unsigned int count = 0;
    if (!io::safeRead(stream, count) || !checkRecordCount(stream, count, kRecordSize<T>, what))
        return false;
    // The product is taken in 32 bits, so the count has to pass the check first: 0x20000000 faces
    // of 8 bytes would wrap to 0 here, while the check compares the full 64-bit product.
    const unsigned int bytes = count * kRecordSize<T>;
    std::vector<unsigned char> raw(bytes);
    if (bytes > 0 && stream->read(raw.data(), bytes) != bytes)
        return false;
    // The caller's vector is touched only once the whole block has arrived; a failed read leaves
    // it as it was. A count of 0 empties it.
    values.resize(count);
    for (unsigned int i = 0; i < count; ++i)
        decode(raw.data() + std::size_t(i) * kRecordSize<T>, values[i]);
    return true;
}

template <class T>
void writeRecords(io::IStream* stream, const std::vector<T>& values) {
    io::write(stream, static_cast<unsigned int>(values.size()));
    std::vector<unsigned char> raw(values.size() * kRecordSize<T>);
    for (std::size_t i = 0; i < values.size(); ++i)
        encode(values[i], raw.data() + i * kRecordSize<T>);
    // An empty vector is its count alone, which is also all that readRecords takes for it.
    if (!raw.empty())
        stream->write(raw.data(), static_cast<unsigned int>(raw.size()));
}

}  // namespace

bool checkRecordCount(io::IStream* stream, std::uint64_t count, std::uint64_t recordSize, const char* what) {
    // With the 32-bit counts and small record sizes passed in here, the 64-bit product cannot
    // wrap.
    if (count * recordSize <= stream->getAvailableBytes())
        return true;
    debugError() << "Damaged collision data: " << count << " " << what << " do not fit the "
                 << stream->getAvailableBytes() << " bytes left";
    return false;
}

bool readCollisionVector(io::IStream* stream, std::vector<CollisionVertex>& values) {
    return readRecords(stream, values, "vertices");
}
bool readCollisionVector(io::IStream* stream, std::vector<CollisionFace>& values) {
    return readRecords(stream, values, "faces");
}
bool readCollisionVector(io::IStream* stream, std::vector<Vec3>& values) {
    return readRecords(stream, values, "vectors");
}
bool readCollisionVector(io::IStream* stream, std::vector<std::uint32_t>& values) {
    return readRecords(stream, values, "32-bit values");
}
bool readCollisionVector(io::IStream* stream, std::vector<std::uint16_t>& values) {
    return readRecords(stream, values, "16-bit values");
}
bool readCollisionVector(io::IStream* stream, std::vector<std::uint8_t>& values) {
    return readRecords(stream, values, "bytes");
}

void writeCollisionVector(io::IStream* stream, const std::vector<CollisionVertex>& values) {
    writeRecords(stream, values);
}
void writeCollisionVector(io::IStream* stream, const std::vector<CollisionFace>& values) {
    writeRecords(stream, values);
}
void writeCollisionVector(io::IStream* stream, const std::vector<Vec3>& values) { writeRecords(stream, values); }
void writeCollisionVector(io::IStream* stream, const std::vector<std::uint32_t>& values) {
    writeRecords(stream, values);
}
void writeCollisionVector(io::IStream* stream, const std::vector<std::uint16_t>& values) {
    writeRecords(stream, values);
}
void writeCollisionVector(io::IStream* stream, const std::vector<std::uint8_t>& values) {
    writeRecords(stream, values);
}

}  // namespace quor::tal2::geom
