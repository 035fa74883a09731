// The geometry drawing module: the renderers' and sub-shader builders' classes, the tree renderer singleton, the
// drawing's commands, and the drawers of the geometry kinds the server keeps, which its parts own.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "geom/api/GeomModules.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/ITree.h"
#include "geom/draw/DrawCommands.h"
#include "geom/draw/ParticleSystemDrawer.h"
#include "geom/draw/SimpleGeomDrawer.h"
#include "geom/meshdraw/MeshDrawing.h"
#include "geom/meshdraw/StandardMeshRenderer.h"
#include "geom/meshdraw/StandardMeshShaderBuilder.h"
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"
#include "geom/terrain/patchdraw/PatchWaterCommands.h"
#include "geom/treedraw/TreeRenderer.h"

namespace quor::tal2::geom {

namespace {

class DrawParts : public ModuleParts {
public:
    // A module let go without its close leaves no drawer of its own behind.
    ~DrawParts() { uninstall(); }

    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_TreeRenderer, "quor.tal2.geom.TreeRenderer.Standard", &TreeRenderer::create},
                {CID_StandardMeshRenderer, "quor.tal2.geom.StandardMeshRenderer.Standard",
                    &StandardMeshRenderer::create},
                {CID_StandardMeshShaderBuilder, "quor.tal2.rend.SubShaderBuilder.StandardMesh",
                    &StandardMeshShaderBuilder::create},
                {CID_PatchShaderBuilder, "quor.tal2.rend.SubShaderBuilder.Patch", &PatchShaderBuilder::create}});
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.emplace_back("TreeRenderer", &treeRenderer, IID_ITreeRenderer, CID_TreeRenderer);
    }
    static const ConsoleObjectList& commands() {
        static const ConsoleObjectList objects = joinedObjects({&drawCommands(), &patchWaterCommands()});
        return objects;
    }
    bool init() {
        meshDrawer = &mMeshes;
        particleSystemDrawer = &mParticleSystems;
        simpleGeomDrawer = &mSimpleGeoms;
        patchTerrainDrawer = &mPatchTerrains;
        return true;
    }
    // The boxes' block goes with the drawers.
    bool close() {
        uninstall();
        mSimpleGeoms.releaseBoxBlock();
        return true;
    }

private:
    void uninstall() {
        if (meshDrawer == &mMeshes)
            meshDrawer = nullptr;
        if (particleSystemDrawer == &mParticleSystems)
            particleSystemDrawer = nullptr;
        if (simpleGeomDrawer == &mSimpleGeoms)
            simpleGeomDrawer = nullptr;
        if (patchTerrainDrawer == &mPatchTerrains)
            patchTerrainDrawer = nullptr;
    }

    MeshDrawer mMeshes;
    ParticleSystemDrawer mParticleSystems;
    SimpleGeomDrawer mSimpleGeoms;
    PatchTerrainDrawer mPatchTerrains;
};

}  // namespace

IModule* newDrawModule() { return new ModuleOf<DrawParts>(); }

}  // namespace quor::tal2::geom
