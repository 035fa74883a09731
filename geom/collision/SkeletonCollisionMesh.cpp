/*
 * Answers segment queries against the bones of a skeleton and supplies a fixed vertex cloud as the
 * collision mesh. The template fills the cloud once in its constructor and derives box and radius
 * from it; each mesh starts with its own copy of those vertices, which setCollisionOffset can
 * move. A query needs setSkeleton first: it is brought into the skeleton's space, tested bone by
 * bone with checkCapsuleCollision, and the first hit is kept for getLatestCollision.
 */
#include "geom/collision/SkeletonCollisionMesh.h"

#include "anim/skeleton/Skeleton.h"
#include "core/IModule.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr unsigned short kCloudTag = 41;
const Vec3 kCloud[17] = {{0, -1.0f, 0}, {-0.2f, -0.6f, -0.2f}, {-0.2f, -0.6f, 0.2f}, {0.2f, -0.6f, 0.2f},
    {0.2f, -0.6f, -0.2f}, {-0.2f, 0, -0.4f}, {-0.4f, 0, -0.2f}, {-0.4f, 0, 0.2f}, {-0.2f, 0, 0.4f}, {0.2f, 0, 0.4f},
    {0.4f, 0, 0.2f}, {0.4f, 0, -0.2f}, {0.2f, 0, -0.4f}, {0, 0.8f, -0.4f}, {0, 0.8f, 0.4f}, {0.4f, 0.8f, 0},
    {-0.4f, 0.8f, 0}};

}  // namespace

// Solves a00*s + a01*t + b0 = 0 and a01*s + a11*t + b1 = 0, the conditions for the closest points
// of the two lines, then clamps to the segments. For (0,0,0)-(2,0,0) and (1,1,0)-(1,3,0), s is
// 0.5, t is -0.5 and clamps to 0, and the result is 1.
float checkCapsuleCollision(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1) {
    const Vec3 d0 = p1 - p0, d1 = q1 - q0, r = p0 - q0;
    const float a00 = d0.dot(d0), a11 = d1.dot(d1), a01 = -d0.dot(d1);
    const float b0 = d0.dot(r), b1 = -d1.dot(r);
    const float det = a00 * a11 - a01 * a01;
    float s = 0.0f, t = 0.0f;
    // The determinant is zero for parallel segments and when one has no length; s then starts at 0
    // and the two steps below settle t and s without this division.
    if (std::fabs(det) >= 0.00001f) {
        s = std::clamp((a01 * b1 - a11 * b0) / det, 0.0f, 1.0f);
    }
    // The best t for that s, then the best s for the clamped t.
    t = a11 > 0.0f ? std::clamp(-(a01 * s + b1) / a11, 0.0f, 1.0f) : 0.0f;
    s = a00 > 0.0f ? std::clamp(-(a01 * t + b0) / a00, 0.0f, 1.0f) : 0.0f;
    const Vec3 between = (p0 + d0 * s) - (q0 + d1 * t);
    return std::fabs(between.dot(between));
}

IBase* SkeletonCollisionMeshTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<SkeletonCollisionMeshTemplate>(iid, outer);
}

SkeletonCollisionMeshTemplate::SkeletonCollisionMeshTemplate() {
    for (const Vec3& position : kCloud)
        mVertices.push_back({position, kCloudTag});
    computeBoundingValues();
}

void SkeletonCollisionMeshTemplate::computeBoundingValues() {
    // An empty cloud keeps the box and radius it had, since front() needs a vertex.
    if (mVertices.empty())
        return;
    mBox.mMin = mBox.mMax = mVertices.front().mPosition;
    mRadius = 0.0f;
    for (const CollisionVertex& vertex : mVertices) {
        const Vec3& p = vertex.mPosition;
        mBox.mMin.set(std::min(mBox.mMin.x, p.x), std::min(mBox.mMin.y, p.y), std::min(mBox.mMin.z, p.z));
        mBox.mMax.set(std::max(mBox.mMax.x, p.x), std::max(mBox.mMax.y, p.y), std::max(mBox.mMax.z, p.z));
        // The radius is measured from the origin, not from the box's centre: this cloud gives 1,
        // from its lowest point (0, -1, 0).
        mRadius = std::max(mRadius, p.getMagnitude());
    }
    mBox.calcRadius();
}

IGeometry* SkeletonCollisionMeshTemplate::createGeometry() { return SkeletonCollisionMesh::make(*this); }

SkeletonCollisionMesh::SkeletonCollisionMesh(SkeletonCollisionMeshTemplate& meshTemplate)
    : mTemplate(&meshTemplate), mVertices(meshTemplate.getVertices()) {}

const Vec3& SkeletonCollisionMesh::getLatestCollision(int& bone) {
    bone = mLatestBone;
    return mLatestCollision;
}

void SkeletonCollisionMesh::setCollisionOffset(const Vec3& offset) {
    // Compares with the last offset applied, so small moves add up until they count: from zero,
    // 0.3 along one axis (0.09 squared) is ignored and 0.4 (0.16) is taken.
    if ((offset - mCollisionOffset).getMagnitudeSqr() < 0.1f)
        return;
    mCollisionOffset = offset;
    const std::vector<CollisionVertex>& cloud = mTemplate->getVertices();
    // Starts from the template's untouched positions, so successive offsets replace each other
    // instead of accumulating.
    for (std::size_t i = 0; i < mVertices.size() && i < cloud.size(); ++i)
        mVertices[i].mPosition = cloud[i].mPosition + offset;
}

bool SkeletonCollisionMesh::getDistanceToGeometry(bool, const Mat4& transformation, const Vec3& start,
    const Vec3& vector, Vec3& normal, Vec3& point, float&, float& depth, float& distance, int* material) {
    if (!mSkeleton)
        return false;
    Mat4 inverse;
    inverse.setFullInverse(transformation);
    Vec3 localStart, localStep;
    // Moving the segment into skeleton space once saves transforming each bone into the world. The
    // translation is subtracted from the start by hand; the step is a direction and has none.
    inverse.rotateVec(start - transformation.at(3), localStart);
    inverse.rotateVec(vector, localStep);
    const Vec3 localEnd = localStart + localStep;
    for (unsigned long index : mSkeleton->getCollisionBones()) {
        if (index >= static_cast<unsigned long>(mSkeleton->getBoneCount()))
            continue;
        const anim::Skeleton::Bone& bone = mSkeleton->getBone(static_cast<int>(index));
        // A bone without a parent has no segment to test.
        if (!bone.mParent)
            continue;
        Vec3 a = bone.mParent->mAbsolute.at(3), b = bone.mAbsolute.at(3);
        if (bone.mCollisionExtension != 0.0f) {
            // Both ends move by the same shift, so the capsule slides along the bone and keeps its
            // length: ends at 0 and 2 with an extension of 0.5 become 1 and 3.
            const Vec3 shift = (b - a) * bone.mCollisionExtension;
            a += shift;
            b += shift;
        }
        if (checkCapsuleCollision(a, b, localStart, localEnd) >= bone.mCollisionRadius)
            continue;
        // The outputs are written only on a hit, and the point is the bone's own position, not the
        // closest point on the capsule.
        transformation.transformVec(bone.mAbsolute.at(3), point);
        normal = bone.mAbsolute.at(0);
        if (material)
            *material = bone.mCollisionId;
        depth = distance = -0.1f;
        mLatestCollision = vector;
        mLatestBone = static_cast<int>(index);
        return true;
    }
    return false;
}

}  // namespace quor::tal2::geom
