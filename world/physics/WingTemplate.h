#pragma once
// WingTemplate and Wing: a part that lifts its vehicle; the wing's object carries a PhysicsWing as its
// physics node.
#include "world/physics/PhysicsWing.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

class Wing;

class WingTemplate
    : public VehiclePartTemplate<WingTemplate, Wing, CID_WingTemplate, RotationalBundleTemplate, PhysicsWing> {
protected:
    ~WingTemplate() override = default;
};

class Wing : public RotationalBundle {
public:
    explicit Wing(const WingTemplate* objectTemplate) : RotationalBundle(objectTemplate) {}
};

}  // namespace quor::tal2::world
