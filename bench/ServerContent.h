#pragma once
// The server-tick benchmark's content, made in memory as a level's loader would find it: collision meshes
// (boxes and a rolling field of 20,000 triangles) read from their stream form, the geometry that gives an
// object its bounds and its collision, and the soldier's skeleton and animation clips on the disk.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "geom/collision/SimpleCollisionMesh.h"

#include <string>
#include <vector>

namespace tarvos::test {
class FakeArchive;
}

namespace quor::tal2::bench {

// A geometry that is only bounds and a collision mesh, as the server sees a mesh it never draws.
class BodyGeometry final : public RefCounted<geom::IGeometry> {
public:
    explicit BodyGeometry(SmartPtr<geom::SimpleCollisionMesh> mesh);

    IBase* queryInterface(unsigned int iid) override;
    void draw(rend::IRenderView*, rend::IRenderContext*) override {}
    int getSortMode() override { return 0; }
    geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const LocalBoundingBox& getBoundingBox() override { return mMesh->getBox(); }
    float getRadius() override { return mRadius; }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

private:
    SmartPtr<geom::SimpleCollisionMesh> mMesh;
    float mRadius;
};

// A box from -half to half around (0, lift, 0): its four lower corners first (the terrain test of a
// soldier tries the first vertices), then the upper ones, and twelve outward-facing triangles.
SmartPtr<geom::SimpleCollisionMesh> boxMesh(const Vec3& half, float lift = 0.0f);
// A rolling field of side x side quads (2 side² triangles), spacing apart, from (0, 0, 0) along x and z,
// with its tree split as a level mesh's is.
SmartPtr<geom::SimpleCollisionMesh> fieldMesh(int side, float spacing);
// The field's height at (x, z) of its own frame.
float fieldHeight(float x, float z);

// The soldier's skeleton ("Objects/soldier.ske") and one clip per animation state on the disk.
void addSoldierFiles(tarvos::test::FakeArchive& disk);
// The active state machine with the soldier's states, each playing its clip.
void makeSoldierStates();

}  // namespace quor::tal2::bench
