#pragma once
// The portal polygons of a mesh (doorways, openings): the world's sector tracking asks which portal a
// segment crosses first, the bots read the polygons. A BSP over the fan triangles of the polygons serves
// the crossing query.
#include "core/BoundingBox.h"
#include "core/RefCounted.h"
#include "geom/api/ICollision.h"
#include "geom/collision/Bsp.h"
#include "io/api/IStreamPersist.h"

namespace quor::tal2::geom {

class PortalMesh : public RefCounted<IPortalMesh, IPortalCollider, io::IStreamPersist> {
public:
    static constexpr unsigned int kVersion = 4;
    // A mesh whose portals reach further than this on an axis is refused when it must build its tree:
    // the build tries a plane per unit of extent.
    static constexpr float kMaxBuildExtent = 10000.0f;

    unsigned int getPortalCount() override { return static_cast<unsigned int>(mPortals.size()); }
    unsigned int getPortalVertexCount(unsigned int portal) override;
    void getPortal(unsigned int portal, std::vector<Vec3>& vertices) override;
    const Vec3* getPortalVertex(unsigned int portal, unsigned int vertex) override;

    bool getFirstPortalIntersection(unsigned int& portal, Vec3& normal, Vec3& point, float& depth,
        const Mat4& transformation, const Vec3& first, const Vec3& second, bool forward) override;

    unsigned int getClassID() override { return CID_PortalMesh; }
    // Any version: from 4 on the stored tree is read, versions 2 and 3 have theirs replaced by a new one,
    // older ones get one. Damaged data (counts beyond the data, corners that are not finite, a tree whose
    // faces do not fit the polygons, a tree to build over portals beyond kMaxBuildExtent or one that would
    // pass the tree's node bound) is refused and the mesh keeps what it held.
    bool load(io::IStream* stream) override;
    bool save(io::IStream* stream) override;
    bool isDirty() override { return true; }

    const LocalBoundingBox& getBox() const { return mBox; }
    const Bsp& getBsp() const { return mBsp; }

private:
    ~PortalMesh() override = default;

    Bsp mBsp;
    LocalBoundingBox mBox;
    std::vector<std::vector<Vec3>> mPortals;
};

}  // namespace quor::tal2::geom
