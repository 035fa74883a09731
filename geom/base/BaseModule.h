#pragma once
// The geometry base module: the geometry template manager's class
// ("quor.tal2.geom.GeometryTemplateManager.Standard"), which the geometry module names as its singleton.
// The template kinds, their memory pools and their commands join it with their kinds.
#include "core/ModuleBase.h"

namespace quor::tal2::geom {

class BaseModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Nothing to start or stop yet: both return true.
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~BaseModule() override = default;
};

}  // namespace quor::tal2::geom
