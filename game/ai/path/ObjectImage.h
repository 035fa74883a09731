#pragma once
// The debug picture of one object as map building cut it: a square of side 2^n bytes over the object's mesh
// in its own frame, the cuts drawn 127 and the doors opened 0, written to
// "ObjectImages/" + template name + "8BitPow2.raw".
#include "core/Vector.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai {

// The picture's side for the mesh's extents along x and z: 2^max(bx, bz), b = (int)(1 + log2(max(extent, 1))).
int objectImageSide(float extentX, float extentZ);
// False when the name leaves the game's folders, the picture would be too large to be of use, or the file
// cannot be written.
bool writeObjectImage(const std::string& templateName, const quor::tal2::Vec3& low, const quor::tal2::Vec3& high,
    const std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>>& cuts,
    const std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>>& doors);

}  // namespace quor::gw::ai
