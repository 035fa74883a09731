#pragma once
// The module of the collision classes: simple and grid collision meshes and portal meshes, which mesh
// files name by class id. No singletons, nothing to start or stop.
#include "core/ModuleBase.h"

namespace quor::tal2::geom {

class CollisionModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~CollisionModule() override = default;
};

}  // namespace quor::tal2::geom
