#pragma once
// The patch terrain module: the patch terrain template's class ("quor.tal2.geom.GeometryTemplate.
// PatchTerrain") and the GeometryTemplate and Terrain console commands
// (geom/terrain/patch/PatchTerrainCommands.h). The patch shader builder and the Water commands come with
// the drawing (geom/draw/DrawModule.h). No singletons.
#include "core/ModuleBase.h"

namespace quor::tal2::geom {

class PatchTerrainModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the commands; always true.
    bool init() override;
    // The commands stay registered; always true.
    bool close() override;

private:
    ~PatchTerrainModule() override = default;
};

}  // namespace quor::tal2::geom
