#pragma once
// EngineTemplate and Engine: the part of a vehicle that drives it; the engine's object carries a
// PhysicsEngine as its physics node.
#include "world/physics/PhysicsEngine.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_EngineTemplate = 38006;

class Engine;

class EngineTemplate
    : public VehiclePartTemplate<EngineTemplate, Engine, CID_EngineTemplate, RotationalBundleTemplate, PhysicsEngine> {
protected:
    ~EngineTemplate() override = default;
};

class Engine : public RotationalBundle {
public:
    explicit Engine(const EngineTemplate* objectTemplate) : RotationalBundle(objectTemplate) {}
};

}  // namespace quor::tal2::world
