#include "geom/draw/DrawModule.h"

#include "core/ConsoleObjects.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/ITree.h"
#include "geom/draw/DrawCommands.h"
#include "geom/meshdraw/StandardMeshRenderer.h"
#include "geom/meshdraw/StandardMeshShaderBuilder.h"
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"
#include "geom/terrain/patchdraw/PatchWaterCommands.h"
#include "geom/treedraw/TreeRenderer.h"

namespace quor::tal2::geom {

void DrawModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_TreeRenderer, "quor.tal2.geom.TreeRenderer.Standard", &TreeRenderer::create);
    classes.emplace_back(CID_StandardMeshRenderer, "quor.tal2.geom.StandardMeshRenderer.Standard",
        &StandardMeshRenderer::create);
    classes.emplace_back(CID_StandardMeshShaderBuilder, "quor.tal2.rend.SubShaderBuilder.StandardMesh",
        &StandardMeshShaderBuilder::create);
    classes.emplace_back(CID_PatchShaderBuilder, "quor.tal2.rend.SubShaderBuilder.Patch", &PatchShaderBuilder::create);
}

void DrawModule::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("TreeRenderer", &treeRenderer, IID_ITreeRenderer, CID_TreeRenderer);
}

// A module let go without its close leaves no drawer of its own behind.
DrawModule::~DrawModule() { uninstall(); }

bool DrawModule::init() {
    mainConsoleObjects.registerConsoleObjects(drawCommands().objects());
    mainConsoleObjects.registerConsoleObjects(patchWaterCommands().objects());
    meshDrawer = &mMeshes;
    particleSystemDrawer = &mParticleSystems;
    simpleGeomDrawer = &mSimpleGeoms;
    patchTerrainDrawer = &mPatchTerrains;
    return true;
}

bool DrawModule::close() {
    uninstall();
    mSimpleGeoms.releaseBoxBlock();
    mainConsoleObjects.unregisterConsoleObjects(drawCommands().objects());
    mainConsoleObjects.unregisterConsoleObjects(patchWaterCommands().objects());
    return true;
}

void DrawModule::uninstall() {
    if (meshDrawer == &mMeshes)
        meshDrawer = nullptr;
    if (particleSystemDrawer == &mParticleSystems)
        particleSystemDrawer = nullptr;
    if (simpleGeomDrawer == &mSimpleGeoms)
        simpleGeomDrawer = nullptr;
    if (patchTerrainDrawer == &mPatchTerrains)
        patchTerrainDrawer = nullptr;
}

}  // namespace quor::tal2::geom
