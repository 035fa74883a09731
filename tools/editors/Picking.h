#pragma once
// What the editors' modifiers find under the pointer: the pointer's segment through the scene, ray tests
// against spheres and cubes, a collider's hit in world space, the nearest object of the view under the segment,
// and the terrain's hit.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "world/api/IObjectManager.h"

namespace quor::tal2::geom {
class IVectorCollider;
}
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::tool {

// The segment from the camera through the pointer's point 10 units beyond the near plane (get3DPos), in world
// space; false, leaving both untouched, without a view.
bool pointerSegment(float x, float y, rend::IRenderView* view, Vec3& start, Vec3& end);
// end - start as a unit vector by the engine's rule (nearly unit stays, nearly zero becomes zero).
Vec3 segmentDirection(const Vec3& start, const Vec3& end);

// offset: the ray's origin minus the sphere's centre. t is the nearer root, also when it lies behind the origin.
bool raySphereIntersection(const Vec3& offset, const Vec3& direction, float radius, float& t);
// offset: the ray's origin minus the centre of the axis-aligned cube of that half size. The first face hit in
// the order +X, +Y, +Z, -X, -Y, -Z gives t, not the nearest.
bool rayCubeIntersection(const Vec3& offset, const Vec3& direction, float halfSize, float& t);
// The collider placed by the (rigid) transformation against the segment from start along vector; on a hit the
// world point.
bool executeVectorCollider(const Mat4& transformation, geom::IVectorCollider* collider, const Vec3& start,
    const Vec3& vector, Vec3& hit);

// The nearest object of the view's collision grid under the segment, reaching 10000 times past end; objects
// whose bounding sphere holds start are left out, as are those whose collider the segment misses. Null without
// a view or a hit.
world::IObject* rayObjectIntersection(const Vec3& start, const Vec3& end, rend::IRenderView* view);
// The same, but an object whose collider the segment misses is still taken when it passes 3 units from its
// position.
world::IObject* rayObjectIntersection2(const Vec3& start, const Vec3& end, rend::IRenderView* view);
// The picking of both among the candidates given; colliderMissFallsBack selects the second.
world::IObject* rayObjectIntersectionAmong(const world::ObjectVector& candidates, const Vec3& start, const Vec3& end,
    bool colliderMissFallsBack);

// The current terrain against the segment from start along vector (the whole reach); false, hit untouched,
// without a terrain or its collider. The collider is asked for on every call, so none outlives its level.
bool getTerrainCollision(const Vec3& start, const Vec3& vector, Vec3& hit);

}  // namespace quor::tal2::tool
