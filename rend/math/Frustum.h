#pragma once
// The viewing volume of a camera as six planes. The planes are set up in the camera's own space
// (x right, y up, z forward) and transformed into world space; every normal points out of the volume,
// so a point is outside a plane when normal . p + d > 0.
#include "core/Plane.h"

namespace quor::tal2 {

enum FrustumPlane : int { FPLeft = 0, FPRight, FPTop, FPBottom, FPNear, FPFar };
// The planes in the order the cullers' frustum walks test them: near and far cut most.
inline constexpr int kFrustumTestOrder[6] = {FPNear, FPFar, FPLeft, FPRight, FPTop, FPBottom};

class Frustum {
public:
    // fov: the full vertical angle in radians; aspect: height / width.
    void setupFrustum(float fov, float aspect, float nearDist, float farDist);
    void setupOrtho(float width, float height, float nearDist, float farDist);
    // Only positive distances move the plane; the world planes follow at the next transform.
    void setNearDist(float nearDist);
    void setFarDist(float farDist);
    void setFov(float fov, float aspect);
    void transform(const Mat4& transformation);

    const BasePlane3<float>& getPlane(FrustumPlane plane) const { return mWorldPlanes[plane]; }
    const BasePlane3<float>& getPlane(int plane) const { return mWorldPlanes[plane]; }
    // Bit 1 << plane for each world plane the point lies outside of.
    unsigned int getOutcode(const Vec3& point) const;
    // The corner points; they use the transformation of the last transform.
    void calculatePoints();
    void calculateBoundingSphere(Vec3& centre, float& radius);

    // The eye: the translation of the last transform.
    const Vec3& getPosition() const { return mPosition; }
    const Mat4& getTransformation() const { return mTransform; }
    float getNearDist() const { return mNearDist; }
    float getFarDist() const { return mFarDist; }
    const Vec3& getWorldPoint(int i) const { return mWorldPoints[i]; }

private:
    void normalizePlanes();

    BasePlane3<float> mLocalPlanes[6];
    BasePlane3<float> mWorldPlanes[6];
    Vec3 mPosition;
    Mat4 mTransform;
    float mNearDist;
    float mFarDist;
    Vec3 mLocalPoints[8];
    Vec3 mWorldPoints[8];
};

}  // namespace quor::tal2
