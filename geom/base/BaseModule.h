#pragma once
// The geometry base module: the geometry template manager's class
// ("quor.tal2.geom.GeometryTemplateManager.Standard"), which the geometry module names as its singleton,
// the template kinds (particle systems, simple geometry, standard, animated and skeleton collision meshes)
// and the height map. Its init opens the pools of the meshes,
// particles and particle systems and registers the commands of geom/base/BaseModuleCommands.h; its close
// closes the pools.
#include "core/ModuleBase.h"

namespace quor::tal2::geom {

class BaseModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Always true.
    bool init() override;
    bool close() override;

private:
    ~BaseModule() override = default;
};

}  // namespace quor::tal2::geom
