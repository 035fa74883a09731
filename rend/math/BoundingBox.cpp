/*
 * Copies a local box's eight corners, moves them one by one and answers from the moved points, so
 * getMin and getMax bound the box as it now lies.
 */
#include "rend/math/BoundingBox.h"

#include "rend/math/Frustum.h"

#include <algorithm>

namespace quor::tal2 {

void BoundingBox::initWithLocalBoundingBox(const LocalBoundingBox& box) {
    for (int i = 0; i < 8; ++i)
        mCorners[i] = box.getCorner(i);
}

void BoundingBox::transform(const Mat4& transformation) {
    for (Vec3& corner : mCorners)
        transformation.transformVec(corner);
}

bool BoundingBox::inside(const Frustum& frustum) const {
    unsigned int common = ~0u;
    for (const Vec3& corner : mCorners)
        common &= frustum.getOutcode(corner);
    // If one corner has code 1 and the other seven have 2, the AND is 0 and the box passes, even
    // if no part of it is in the volume.
    return common == 0;
}

Vec3 BoundingBox::getMin() const {
    Vec3 result = mCorners[0];
    for (const Vec3& c : mCorners)
        result = Vec3(std::min(result.x, c.x), std::min(result.y, c.y), std::min(result.z, c.z));
    return result;
}

Vec3 BoundingBox::getMax() const {
    Vec3 result = mCorners[0];
    for (const Vec3& c : mCorners)
        result = Vec3(std::max(result.x, c.x), std::max(result.y, c.y), std::max(result.z, c.z));
    return result;
}

}  // namespace quor::tal2
