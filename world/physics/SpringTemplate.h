#pragma once
// SpringTemplate and Spring: a part that carries its vehicle on a wheel; the spring's object carries a
// PhysicsSpring as its physics node.
#include "world/physics/PhysicsSpring.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/BundleTemplate.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

class Spring;

class SpringTemplate
    : public VehiclePartTemplate<SpringTemplate, Spring, CID_SpringTemplate, BundleTemplate, PhysicsSpring> {
protected:
    ~SpringTemplate() override = default;
};

class Spring : public Bundle {
public:
    explicit Spring(const SpringTemplate* objectTemplate) : Bundle(objectTemplate) {}
};

}  // namespace quor::tal2::world
