#pragma once
// The geometry drawing module, the game's only: the classes of the tree and standard mesh renderers and of
// the "StandardMesh" and "PatchTerrain" sub-shader builders, the TreeRenderer singleton (into
// geom::treeRenderer), the drawing's console commands (geom/draw/DrawCommands.h, then the Water commands),
// and the drawers of the geometry kinds the server keeps (geom/base/GeometryDrawers.h), installed by init
// and taken out again by close. It starts after the patch terrain module.
#include "core/ModuleBase.h"
#include "geom/draw/ParticleSystemDrawer.h"
#include "geom/draw/SimpleGeomDrawer.h"
#include "geom/meshdraw/MeshDrawing.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"

namespace quor::tal2::geom {

class DrawModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the commands and installs the drawers; always true.
    bool init() override;
    // Takes the drawers out (the boxes' block goes with them); always true.
    bool close() override;

private:
    ~DrawModule() override;
    void uninstall();

    MeshDrawer mMeshes;
    ParticleSystemDrawer mParticleSystems;
    SimpleGeomDrawer mSimpleGeoms;
    PatchTerrainDrawer mPatchTerrains;
};

}  // namespace quor::tal2::geom
