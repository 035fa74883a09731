#pragma once
// The ROAM terrain module (not in the server build): the ROAM terrain template's class
// ("quor.tal2.geom.GeometryTemplate.RoamTerrain") and the Terrain commands on the current terrain's
// template. The GeometryTemplate settings are the terrain templates' shared commands, which the patch
// terrain module registers before this one and which answer any terrain template. No singletons.
#include "core/ModuleBase.h"

namespace quor::tal2::geom {

class RoamTerrainModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the commands; always true.
    bool init() override;
    // The commands stay registered; always true.
    bool close() override;

private:
    ~RoamTerrainModule() override = default;
};

}  // namespace quor::tal2::geom
