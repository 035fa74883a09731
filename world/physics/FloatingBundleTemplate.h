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
template <class S>
class SettingRows;

// The settings of a floating bundle template, each with its default; its physics reads them by name.
struct FloatingBundleSettings {
    float mWaterHeight = 0;  // kept and written back; the physics does not read it
    float mHullHeight = 1;
    float mFloatMaxLift = 10;
    float mFloatMinLift = 10;
    float mDragModifier = 400;  // kept and written back; the physics does not read it
    float mSinkingSpeedMod = 1;
};
// In the order of the saved lines.
const SettingRows<FloatingBundleSettings>& floatingBundleSettingRows();

class FloatingBundleTemplate : public VehiclePartTemplate<FloatingBundleTemplate, FloatingBundle,
                                   CID_FloatingBundleTemplate, RotationalBundleTemplate, PhysicsFloatingBundle>,
                               public FloatingBundleSettings {
public:
    const FloatingBundleSettings& floatingSettings() const { return *this; }
    FloatingBundleSettings& floatingSettings() { return *this; }
    // The rotational bundle's lines, then the floating bundle's.
    bool makeScript(io::IStream* stream) override;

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
