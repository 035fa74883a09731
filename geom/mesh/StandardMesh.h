#pragma once
// The static mesh classes: StandardMeshTemplate ("quor.tal2.geom.GeometryTemplate.StandardMesh") and its
// instances, which live in the class's pool (4096 blocks an array, open from initMemory to closeMemory).
#include "core/RefCounted.h"
#include "geom/mesh/BStandardMesh.h"
#include "geom/mesh/BStandardMeshTemplate.h"
#include "geom/mesh/MeshPool.h"

namespace quor::tal2::geom {

class StandardMeshTemplate final
    : public RefCountedOn<BStandardMeshTemplate<StandardMeshBlock>, IStandardMeshTemplate, IStringInit, IScaleable,
          world::IConsoleSaveable> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() override { return CID_StandardMeshTemplate; }
    // "mem err" and null while the instances' pool is closed.
    IStandardMesh* createInstance() override;

protected:
    const char* getTypeWord() const override { return "StandardMesh"; }
};

class StandardMesh final : public RefCountedOn<BStandardMesh, IStandardMesh, IScaleable, IVectorCollider,
                               ICollisionMesh, IPortalMesh, IPortalCollider, IViewModifier, ILightSampleable2, world::IConsoleSaveable>,
                           public PooledMesh<StandardMesh, 4096> {
public:
    using RefCountedOn::RefCountedOn;
    using PooledMesh::operator new;
    using PooledMesh::operator delete;

    // A shadow context draws at once through the mesh drawer; anything else queues the mesh with the standard
    // mesh renderer. Nothing without them (the dedicated server has neither).
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;

protected:
    ~StandardMesh() override = default;
};

}  // namespace quor::tal2::geom
