#pragma once
// Stream forms of the math types: a Vec3 is three little-endian floats x, y, z (12 bytes); a bounding box
// is its minimum and maximum corner (24 bytes). Include this where vectors of Vec3 are read or written.
#include "core/BoundingBox.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::io {

// One raw write of 12 bytes; returns its result.
unsigned int write(IStream* stream, const Vec3& value);
// One raw read of 12 bytes; reports nothing, and a short read converts only the floats that arrived.
void read(IStream* stream, Vec3& value);
bool safeRead(IStream* stream, Vec3& value);
// The two corners, then the radii are recomputed.
void read(IStream* stream, LocalBoundingBox& box);

}  // namespace quor::tal2::io
