#pragma once
// FloatingBundleTemplate and FloatingBundle: a buoyant part that keeps its vehicle afloat; its object
// carries a PhysicsFloatingBundle as its physics node. A bundle that may turn about y takes its pitch
// input as a dive setting; critical damage makes it sink, faster the further back and right it sits.
#include "world/physics/PhysicsFloatingBundle.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

class FloatingBundle;

class FloatingBundleTemplate : public VehiclePartTemplate<FloatingBundleTemplate, FloatingBundle,
                                   CID_FloatingBundleTemplate, RotationalBundleTemplate, PhysicsFloatingBundle> {
public:
    void setWaterHeight(float height) { mWaterHeight = height; }
    void setHullHeight(float height) { mHullHeight = height; }
    void setFloatMaxLift(float lift) { mFloatMaxLift = lift; }
    void setFloatMinLift(float lift) { mFloatMinLift = lift; }
    void setDragModifier(float modifier) { mDragModifier = modifier; }
    // The rotational bundle's lines, then the floating bundle's.
    bool makeScript(io::IStream* stream) override;

    float mWaterHeight = 0;  // kept and written back; the physics does not read it
    float mHullHeight = 1;
    float mFloatMaxLift = 10;
    float mFloatMinLift = 10;
    float mDragModifier = 400;  // kept and written back; the physics does not read it
    float mSinkingSpeedMod = 1;

protected:
    ~FloatingBundleTemplate() override = default;
};

class FloatingBundle : public RotationalBundle {
public:
    explicit FloatingBundle(const FloatingBundleTemplate* objectTemplate) : RotationalBundle(objectTemplate) {}

    void handleUpdate(float timeStep, unsigned int pass) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;

    const FloatingBundleTemplate* getFloatingBundleTemplate() const;

    float mDive = 0;
};

}  // namespace quor::tal2::world
