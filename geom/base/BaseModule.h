#pragma once
// The geometry base module: the geometry template manager's class
// ("quor.tal2.geom.GeometryTemplateManager.Standard"), which the geometry module names as its singleton,
// and the standard and animated mesh templates. Its init opens the mesh instances' pools and registers the
// mesh template commands; its close closes the pools. Further template kinds join it with their kinds.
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
