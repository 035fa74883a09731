#pragma once
// The collision records stored in mesh files and handed out by collision meshes, the grid mesh's and the
// portal meshes' own interfaces, the skeleton collision mesh's, and the class ids of the collision classes.
#include "geom/api/IGeometry.h"

namespace quor::anim {
class Skeleton;
}

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IGridCollisionMesh = 0x852DC2FD;
inline constexpr unsigned int IID_IPortalCollider = 0x8048A8FD;

inline constexpr unsigned int CID_SimpleCollisionMesh = 0xEB97C2FA;
inline constexpr unsigned int CID_GridCollisionMesh = 0x62FCC2FE;
inline constexpr unsigned int CID_PortalMesh = 0x99C3C2FC;

// A corner of a collision mesh; the tag is a material id, or the portal index in a portal mesh's tree.
struct CollisionVertex {
    Vec3 mPosition;
    unsigned short mTag = 0;
};

struct CollisionFace {
    unsigned short mVertex[3] = {0, 0, 0};
    unsigned short mMaterial = 0;
};

class IGridCollisionMesh : public IVectorCollider {
public:
    static constexpr unsigned int IID = IID_IGridCollisionMesh;
    using BaseInterface = IVectorCollider;

    // Interpolated (smooth) normals from the corners' normals; off at first.
    virtual void setUsePhongInterpolation(bool on) = 0;
    virtual bool getUsePhongInterpolation() = 0;

protected:
    ~IGridCollisionMesh() = default;
};

class IPortalCollider : public IBase {
public:
    static constexpr unsigned int IID = IID_IPortalCollider;

    // The portal that the segment between the two world points crosses first, running from first to
    // second when forward is set, else from second to first; only portals whose front the segment meets
    // count. On a crossing: its portal index, world normal and point, and the end's depth behind it. Once
    // the segment meets the mesh's bounds the depth holds the largest float (its negative when not
    // forward) even when nothing is crossed.
    virtual bool getFirstPortalIntersection(unsigned int& portal, Vec3& normal, Vec3& point, float& depth,
        const Mat4& transformation, const Vec3& first, const Vec3& second, bool forward) = 0;

protected:
    ~IPortalCollider() = default;
};

inline constexpr unsigned int IID_ISkeletonCollisionMesh = 0x281F41FF;
inline constexpr unsigned int CID_SkeletonCollisionMeshTemplate = 0x9EA71D5E;

// The collision geometry of an animated character: capsules around the collision bones of its skeleton.
class ISkeletonCollisionMesh : public IGeometry {
public:
    static constexpr unsigned int IID = IID_ISkeletonCollisionMesh;
    using BaseInterface = IGeometry;

    // Not owned; null: every query misses.
    virtual void setSkeleton(anim::Skeleton* skeleton) = 0;
    virtual void sampleCollisionSkeleton() = 0;
    // The bone and the query's displacement of the last hit (-1 and zero before any).
    virtual const Vec3& getLatestCollision(int& bone) = 0;
    // Moves the vertex cloud by the offset (a move below the square root of 0.1 is ignored).
    virtual void setCollisionOffset(const Vec3& offset) = 0;

protected:
    ~ISkeletonCollisionMesh() = default;
};

}  // namespace quor::tal2::geom
