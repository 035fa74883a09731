/*
 * Builds six outward planes in camera space and carries them into world space in transform, which
 * also keeps the matrix and the eye. Outcodes read the world planes, while corner points come from
 * the local planes and distances and are then moved by the kept matrix. A new shape or distance
 * therefore reaches the corner points at the next calculatePoints, but the outcodes only after
 * another transform.
 */
#include "rend/math/Frustum.h"

#include <cmath>

namespace quor::tal2 {

void Frustum::setupFrustum(float fov, float aspect, float nearDist, float farDist) {
    // The horizontal half-angle divides the angle, not its tangent: the volume is a little wider than
    // the projection.
    const float v = fov / 2;
    // aspect must not be 0. With v = 0.3 and aspect = 0.75, h is 0.4.
    const float h = v / aspect;
    // Side planes pass through the eye, so d is 0. With h = 0.5 this normal is about (-0.88, 0,
    // -0.48): (0, 0, 1) gives -0.48, inside, and (-1, 0, 1) gives 0.40, outside.
    mLocalPlanes[FPLeft] = BasePlane3<float>(Vec3(-std::cos(h), 0, -std::sin(h)), 0);
    mLocalPlanes[FPRight] = BasePlane3<float>(Vec3(std::cos(h), 0, -std::sin(h)), 0);
    mLocalPlanes[FPTop] = BasePlane3<float>(Vec3(0, std::cos(v), -std::sin(v)), 0);
    mLocalPlanes[FPBottom] = BasePlane3<float>(Vec3(0, -std::cos(v), -std::sin(v)), 0);
    mLocalPlanes[FPNear] = BasePlane3<float>(Vec3(0, 0, -1), nearDist);
    mLocalPlanes[FPFar] = BasePlane3<float>(Vec3(0, 0, 1), -farDist);
    normalizePlanes();
    mNearDist = nearDist;
    mFarDist = farDist;
}

void Frustum::setupOrtho(float width, float height, float nearDist, float farDist) {
    // The sides are parallel here and d carries the half extent: with width 10, x = -6 gives 6 - 5
    // = 1, outside.
    mLocalPlanes[FPLeft] = BasePlane3<float>(Vec3(-1, 0, 0), -width / 2);
    mLocalPlanes[FPRight] = BasePlane3<float>(Vec3(1, 0, 0), -width / 2);
    mLocalPlanes[FPTop] = BasePlane3<float>(Vec3(0, 1, 0), -height / 2);
    mLocalPlanes[FPBottom] = BasePlane3<float>(Vec3(0, -1, 0), -height / 2);
    mLocalPlanes[FPNear] = BasePlane3<float>(Vec3(0, 0, -1), nearDist);
    mLocalPlanes[FPFar] = BasePlane3<float>(Vec3(0, 0, 1), -farDist);
    normalizePlanes();
    mNearDist = nearDist;
    mFarDist = farDist;
}

// Leaves d as it is, which holds because the normals set up here already have unit length up to
// rounding.
void Frustum::normalizePlanes() {
    for (BasePlane3<float>& plane : mLocalPlanes)
        plane.normal.normalize();
}

void Frustum::setNearDist(float nearDist) {
    if (nearDist <= 0)
        return;
    mLocalPlanes[FPNear] = BasePlane3<float>(Vec3(0, 0, -1), nearDist);
    mNearDist = nearDist;
}

void Frustum::setFarDist(float farDist) {
    if (farDist <= 0)
        return;
    mFarDist = farDist;
    mLocalPlanes[FPFar] = BasePlane3<float>(Vec3(0, 0, 1), -farDist);
}

// Rebuilds all six planes as a perspective volume, so an orthographic set-up is replaced.
void Frustum::setFov(float fov, float aspect) { setupFrustum(fov, aspect, mNearDist, mFarDist); }

void Frustum::transform(const Mat4& transformation) {
    for (int i = 0; i < 6; ++i)
        mWorldPlanes[i].transform(mLocalPlanes[i], transformation);
    mTransform = transformation;
    mPosition = transformation.at(3);
}

unsigned int Frustum::getOutcode(const Vec3& point) const {
    unsigned int code = 0;
    for (int i = 0; i < 6; ++i) {
        // A point exactly on a plane gives 0 and counts as inside.
        if (mWorldPlanes[i].distanceToPoint(point) > 0)
            code |= 1u << i;
    }
    return code;
}

void Frustum::calculatePoints() {
    const BasePlane3<float>& left = mLocalPlanes[FPLeft];
    const BasePlane3<float>& top = mLocalPlanes[FPTop];
    const float distances[2] = {mNearDist, mFarDist};
    for (int k = 0; k < 2; ++k) {
        const float z = distances[k];
        const float x = z * left.normal.z - left.d;
        const float y = z * top.normal.z - top.d;
        // Near corners fill slots 0 to 3, far corners 4 to 7.
        Vec3* corners = mLocalPoints + 4 * k;
        corners[0] = Vec3(x, y, z);
        corners[1] = Vec3(x, -y, z);
        corners[2] = Vec3(-x, y, z);
        corners[3] = Vec3(-x, -y, z);
    }
    for (int i = 0; i < 8; ++i)
        mTransform.transformVec(mLocalPoints[i], mWorldPoints[i]);
}

// Refreshes the corner points as a side effect. The centre is their average, and the farthest
// corner sets the radius; comparing squares leaves one root to take.
void Frustum::calculateBoundingSphere(Vec3& centre, float& radius) {
    calculatePoints();
    Vec3 sum;
    for (const Vec3& corner : mWorldPoints)
        sum += corner;
    centre = sum * 0.125f;
    float largest = 0;
    for (const Vec3& corner : mWorldPoints) {
        const float q = (corner - centre).getMagnitudeSqr();
        if (q > largest)
            largest = q;
    }
    radius = std::sqrt(largest);
}

}  // namespace quor::tal2
