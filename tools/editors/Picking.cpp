#include "tools/editors/Picking.h"

#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IRenderView.h"
#include "rend/math/Frustum.h"
#include "tools/editors/EditorUtils.h"
#include "world/api/IObject.h"

#include <cmath>

namespace quor::tal2::tool {

namespace {

// How far past the pointer's point the picking segment reaches, and the sphere that stands in for a collider.
constexpr float kPickReach = 10000.0f;
constexpr float kStandInRadius = 3.0f;

// Null covers both an object without geometry and geometry without a vector collider; candidateHit
// treats the two alike.
geom::IVectorCollider* colliderOf(world::IObject* object) {
    IBase* geometry = object->queryComponent(geom::IID_IGeometry, geom::IID_IGeometry);
    return geometry ? static_cast<geom::IVectorCollider*>(geometry->queryInterface(geom::IID_IVectorCollider))
                    : nullptr;
}

// The candidate's t along direction, or false when it does not count.
bool candidateHit(world::IObject* object, const Vec3& start, const Vec3& direction, bool colliderMissFallsBack,
    float& t) {
    const Vec3 offset = start - Vec3(object->getAbsolutePosition());
    const float radius = object->getBoundingRadius();
    // An object whose bounding sphere contains the start is not pickable: with radius 5 and the
    // camera 4 away it is rejected. This keeps large objects around the camera from taking every
    // click.
    if (radius >= offset.getMagnitude() || !raySphereIntersection(offset, direction, radius, t))
        return false;
    if (geom::IVectorCollider* collider = colliderOf(object)) {
        Vec3 hit;
        if (executeVectorCollider(object->getAbsoluteTransformation(), collider, start, direction, hit)) {
            // Puts the collider's hit on the same scale as the sphere tests. With the start at the
            // origin, direction (0, 0, 10000) and a hit at (0, 0, 50), t is 500000 / 100000000 =
            // 0.005.
            t = direction.dot(hit - start) / direction.dot(direction);
            return true;
        }
        if (!colliderMissFallsBack)
            return false;
    }
    return raySphereIntersection(offset, direction, kStandInRadius, t);
}

world::IObject* pickInView(const Vec3& start, const Vec3& end, rend::IRenderView* view, bool colliderMissFallsBack) {
    if (!view || !world::objectManager)
        return nullptr;
    world::ObjectVector candidates;
    world::objectManager->getObjectsFromGrid(view->getFrustum(), candidates, nullptr, false, 0.0f);
    return rayObjectIntersectionAmong(candidates, start, end, colliderMissFallsBack);
}

}  // namespace

bool pointerSegment(float x, float y, rend::IRenderView* view, Vec3& start, Vec3& end) {
    if (!view)
        return false;
    Mat4 viewToWorld;
    viewToWorld.setFullInverse(view->getViewMatrix());
    // The inverse view matrix takes view space to world space, so its translation row is the
    // camera's position.
    start = viewToWorld.at(3);
    viewToWorld.transformVec(get3DPos(x, y, view), end);
    return true;
}

Vec3 segmentDirection(const Vec3& start, const Vec3& end) {
    Vec3 direction = end - start;
    direction.normalize();
    return direction;
}

bool raySphereIntersection(const Vec3& offset, const Vec3& direction, float radius, float& t) {
    const float a = direction.dot(direction);
    if (a == 0.0f)
        return false;
    // Solves |offset + t * direction| = radius and returns the smaller root, the near side. For
    // offset (0, 0, -10), direction (0, 0, 2) and radius 4: a = 4, b = -40, c = 84, the
    // discriminant is 25 - 21 = 4 and t = 5 - 2 = 3. t counts lengths of direction, which need not
    // be a unit vector.
    const float b = 2.0f * offset.dot(direction);
    const float c = offset.dot(offset) - radius * radius;
    const float discriminant = b * b / (4.0f * a * a) - c / a;
    // Written as a negation so that a NaN is rejected too; zero, a line that just touches the
    // sphere, counts as a hit.
    if (!(discriminant >= 0.0f))
        return false;
    t = -b / (2.0f * a) - std::sqrt(discriminant);
    return true;
}

bool rayCubeIntersection(const Vec3& offset, const Vec3& direction, float halfSize, float& t) {
    const Vec3 normals[6] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, -1, 0),
        Vec3(0, 0, -1)};
    for (int face = 0; face < 6; ++face) {
        const Vec3& n = normals[face];
        const float along = n.dot(direction);
        // A line parallel to the face has no single crossing point, and the division below would
        // be by zero.
        if (along == 0.0f)
            continue;
        // The t where the line meets the face's plane. For offset (10, 0, 0), direction (-1, 0, 0)
        // and halfSize 2, the first face gives -(10 - 2) / -1 = 8, the point (2, 0, 0).
        const float faceT = -(n.dot(offset) - halfSize) / along;
        const Vec3 p = offset + direction * faceT;
        bool inside = true;
        // The face's own plane is left out, since rounding could put the point slightly outside
        // it.
        for (int other = 0; other < 6 && inside; ++other)
            inside = other == face || normals[other].dot(p) - halfSize <= 0.0f;
        if (inside) {
            t = faceT;
            return true;
        }
    }
    return false;
}

bool executeVectorCollider(const Mat4& transformation, geom::IVectorCollider* collider, const Vec3& start,
    const Vec3& vector, Vec3& hit) {
    if (!collider)
        return false;
    Mat4 inverse;
    // The line is moved into the object's space instead of moving the geometry, which is why the
    // collider gets an identity matrix.
    inverse.setInverse(transformation);
    Vec3 localStart, localVector;
    inverse.transformVec(start, localStart);
    // A vector has no position, so it is only rotated; applying the translation would bend the
    // line.
    inverse.rotateVec(vector, localVector);
    Vec3 normal, point;
    float facing = 0, depth = 0, distance = 0;
    int material = 0;
    const bool hitSomething = collider->getDistanceToGeometry(false, Mat4::getIdentity(), localStart, localVector,
        normal, point, facing, depth, distance, &material);
    // hit is written only on success and is back in world space; after a miss the caller's value
    // is unchanged.
    if (hitSomething)
        transformation.transformVec(point, hit);
    return hitSomething;
}

world::IObject* rayObjectIntersectionAmong(const world::ObjectVector& candidates, const Vec3& start, const Vec3& end,
    bool colliderMissFallsBack) {
    // Stretches the segment so that it reaches far beyond the pointer's point. The original end
    // therefore lies at t = 0.0001.
    const Vec3 direction = (end - start) * kPickReach;
    world::IObject* nearest = nullptr;
    float nearestT = 0.0f;
    for (world::IObject* candidate : candidates) {
        float t = 0.0f;
        // The comparison is strict, so of two candidates at the same t the earlier one is kept.
        if (candidateHit(candidate, start, direction, colliderMissFallsBack, t) && (!nearest || t < nearestT)) {
            nearest = candidate;
            nearestT = t;
        }
    }
    return nearest;
}

world::IObject* rayObjectIntersection(const Vec3& start, const Vec3& end, rend::IRenderView* view) {
    // A candidate with a collider must really be hit by the line; a miss rules it out.
    return pickInView(start, end, view, false);
}

world::IObject* rayObjectIntersection2(const Vec3& start, const Vec3& end, rend::IRenderView* view) {
    // A candidate whose collider is missed can still be picked when the line passes close to its
    // position.
    return pickInView(start, end, view, true);
}

bool getTerrainCollision(const Vec3& start, const Vec3& vector, Vec3& hit) {
    if (!geom::terrainBase)
        return false;
    auto* collider = static_cast<geom::IVectorCollider*>(geom::terrainBase->queryInterface(geom::IID_IVectorCollider));
    // The identity transformation treats the terrain's geometry as already being in world
    // coordinates.
    return collider && executeVectorCollider(Mat4::getIdentity(), collider, start, vector, hit);
}

}  // namespace quor::tal2::tool
