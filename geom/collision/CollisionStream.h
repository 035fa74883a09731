#pragma once
// Stream forms of the collision records, little-endian: a Vec3 is three floats (12 bytes), a
// CollisionVertex its position, its tag and two zero bytes (16), a CollisionFace four u16 (8); a vector is
// a u32 count and then its elements. The reads are checked: a count the stream cannot deliver is refused
// before anything is allocated, and a short read fails.
#include "geom/api/ICollision.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::geom {

bool readCollisionVector(io::IStream* stream, std::vector<CollisionVertex>& values);
bool readCollisionVector(io::IStream* stream, std::vector<CollisionFace>& values);
bool readCollisionVector(io::IStream* stream, std::vector<Vec3>& values);
bool readCollisionVector(io::IStream* stream, std::vector<std::uint32_t>& values);
bool readCollisionVector(io::IStream* stream, std::vector<std::uint16_t>& values);
bool readCollisionVector(io::IStream* stream, std::vector<std::uint8_t>& values);

void writeCollisionVector(io::IStream* stream, const std::vector<CollisionVertex>& values);
void writeCollisionVector(io::IStream* stream, const std::vector<CollisionFace>& values);
void writeCollisionVector(io::IStream* stream, const std::vector<Vec3>& values);
void writeCollisionVector(io::IStream* stream, const std::vector<std::uint32_t>& values);
void writeCollisionVector(io::IStream* stream, const std::vector<std::uint16_t>& values);
void writeCollisionVector(io::IStream* stream, const std::vector<std::uint8_t>& values);

// True when count records of recordSize bytes can still come from the stream; reports a damaged count
// (naming what) on the error channel otherwise.
bool checkRecordCount(io::IStream* stream, std::uint64_t count, std::uint64_t recordSize, const char* what);

}  // namespace quor::tal2::geom
