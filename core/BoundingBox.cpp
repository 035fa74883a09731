/*
 * Finds both sphere radii of a box by comparing the squared distances of its eight corners, taking
 * one root each, then clears the stale mark.
 */
#include "core/BoundingBox.h"

namespace quor::tal2 {

void LocalBoundingBox::calcRadius()
{
    float farthest = 0.0f;
    for (int i = 0; i < 8; ++i)
        farthest = max(farthest, getCorner(i).getMagnitudeSqr());
    mRadius = sqrt(farthest);

    const Vec3 center = getCenter();
    farthest = 0.0f;
    for (int i = 0; i < 8; ++i)
        farthest = max(farthest, (getCorner(i) - center).getMagnitudeSqr());
    mCenterRadius = sqrt(farthest);
    mRadiiStale = false;
}

}  // namespace quor::tal2
