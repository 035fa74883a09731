#pragma once
// FloatingBundleTemplate and FloatingBundle: a buoyant part that keeps its vehicle afloat; its object
// carries a PhysicsFloatingBundle as its physics node.
#include "world/physics/PhysicsFloatingBundle.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

class FloatingBundle;

class FloatingBundleTemplate : public VehiclePartTemplate<FloatingBundleTemplate, FloatingBundle,
                                   CID_FloatingBundleTemplate, RotationalBundleTemplate, PhysicsFloatingBundle> {
protected:
    ~FloatingBundleTemplate() override = default;
};

class FloatingBundle : public RotationalBundle {
public:
    explicit FloatingBundle(const FloatingBundleTemplate* objectTemplate) : RotationalBundle(objectTemplate) {}
};

}  // namespace quor::tal2::world
