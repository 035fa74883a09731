/*
 * Asks one collider whether a segment meets its geometry and passes on the answer and the hit
 * point; normal, facing, depth and distance are dropped. A null collider leaves the hit point
 * untouched.
 */
#include "game/net/VectorCollider.h"

#include "geom/api/IGeometry.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The material the colliders write; nothing reads it.
int sMaterial = 0;

}  // namespace

bool vectorCollider(const Mat4& transformation, geom::IVectorCollider* collider, const Vec3& start,
    const Vec3& vector, Vec3& hitPoint) {
    if (!collider)
        return false;
    Vec3 normal(0.0f, 0.0f, 0.0f);
    float facing = 0.0f, depth = 0.0f, distance = 0.0f;
    return collider->getDistanceToGeometry(false, transformation, start, vector, normal, hitPoint, facing, depth,
        distance, &sMaterial);
}

}  // namespace quor::gw
