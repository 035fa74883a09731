#pragma once
// The physics module: offers the physics system, the rigid-body node, the node manager and the mobile
// collision response to the class registry, and at init builds the pools of the six physics component
// classes and registers the grip constants. The world module names the physics singletons.
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class PhysicsModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // The pools, then the grip constants; always true.
    bool init() override;
    // Always true; the pools stay until the program ends, with the components living in them.
    bool close() override { return true; }

    // The pools of the six component classes, made when missing; false when one cannot be made.
    static bool initMemory();

private:
    ~PhysicsModule() override = default;
};

}  // namespace quor::tal2::world
