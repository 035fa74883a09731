#pragma once
// The static mesh classes: StandardMeshTemplate ("quor.tal2.geom.GeometryTemplate.StandardMesh") and its
// instances, which live in the class's pool (4096 blocks an array, open from initMemory to closeMemory)
// and register with the standard mesh renderer for their whole life.
#include "core/RefCounted.h"
#include "geom/mesh/BStandardMesh.h"
#include "geom/mesh/BStandardMeshTemplate.h"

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
                               ICollisionMesh, IPortalMesh, IPortalCollider, IViewModifier, world::IConsoleSaveable> {
public:
    explicit StandardMesh(StandardMeshTemplate& meshTemplate);

    // Queued with the standard mesh renderer (nothing in the dedicated server).
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;

    static void initMemory();
    static void closeMemory();
    static bool hasMemory();
    // Null (and no instance) while the pool is closed.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p);

protected:
    ~StandardMesh() override;
};

}  // namespace quor::tal2::geom
