#pragma once
// The skeleton collision mesh ("quor.tal2.geom.GeometryTemplate.SkeletonCollisionMesh"): segment queries
// against capsules around the collision bones of an animated character's skeleton, each from its parent's
// position to its own, in the order the bones were declared (the first hit wins). It draws nothing, and
// offers a fixed cloud of 17 vertices around the character as its collision mesh. Meshes come from the
// class's pool (256 blocks an array).
#include "core/BoundingBox.h"
#include "core/RefCounted.h"
#include "geom/api/ICollision.h"
#include "geom/mesh/MeshPool.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

// The smallest squared distance between a point of segment p0-p1 and one of q0-q1 (never negative).
float checkCapsuleCollision(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1);

class SkeletonCollisionMeshTemplate final : public RefCounted<IGeometryTemplate> {
public:
    static IBase* create(unsigned int iid, IBase* outer);
    SkeletonCollisionMeshTemplate();

    unsigned int getClassID() override { return CID_SkeletonCollisionMeshTemplate; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    IGeometry* createGeometry() override;

    void computeBoundingValues();
    const LocalBoundingBox& getBox() const { return mBox; }
    float getRadius() const { return mRadius; }
    const std::vector<CollisionVertex>& getVertices() const { return mVertices; }

private:
    ~SkeletonCollisionMeshTemplate() override = default;

    std::string mName;
    LocalBoundingBox mBox;
    float mRadius = 1.0f;
    std::vector<CollisionVertex> mVertices;
};

class SkeletonCollisionMesh final : public RefCounted<ISkeletonCollisionMesh, IVectorCollider, ICollisionMesh>,
                                    public PooledMesh<SkeletonCollisionMesh, 256> {
public:
    using PooledMesh::operator new;
    using PooledMesh::operator delete;

    explicit SkeletonCollisionMesh(SkeletonCollisionMeshTemplate& meshTemplate);

    void draw(rend::IRenderView*, rend::IRenderContext*) override {}
    int getSortMode() override { return 1; }
    IGeometryTemplate* getTemplate() override { return mTemplate; }
    const LocalBoundingBox& getBoundingBox() override { return mTemplate->getBox(); }
    float getRadius() override { return mTemplate->getRadius(); }
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

    void setSkeleton(anim::Skeleton* skeleton) override { mSkeleton = skeleton; }
    void sampleCollisionSkeleton() override {}
    const Vec3& getLatestCollision(int& bone) override;
    void setCollisionOffset(const Vec3& offset) override;

    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;

    void setCollisionLod(unsigned int) override {}
    unsigned int getCollisionLod() override { return 0; }
    unsigned int getNumCollisionLods() override { return 0; }
    unsigned int getVertexCount() override { return static_cast<unsigned int>(mVertices.size()); }
    const CollisionVertex* getVertices() override { return mVertices.data(); }
    unsigned int getFaceCount() override { return 0; }
    const CollisionFace* getFaces() override { return nullptr; }

private:
    ~SkeletonCollisionMesh() override = default;

    SkeletonCollisionMeshTemplate* mTemplate;  // not counted: the template outlives its meshes
    anim::Skeleton* mSkeleton = nullptr;
    Vec3 mCollisionOffset{0, 0, 0};
    Vec3 mLatestCollision{0, 0, 0};
    int mLatestBone = -1;
    std::vector<CollisionVertex> mVertices;
};

}  // namespace quor::tal2::geom
