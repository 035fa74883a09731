#pragma once
// EngineTemplate: the part of a vehicle that drives it. It holds the engine's kind, gears, torque and
// gear-ratio curves, the propeller's effect and the heat settings; its objects are Engines carrying a
// PhysicsEngine as their physics node.
#include "world/physics/Engine.h"
#include "world/physics/EngineType.h"
#include "world/physics/PercentCurve.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/RotationalBundleTemplate.h"

namespace quor::tal2::world {

template <class S>
class SettingRows;

// The settings of an engine template, each with its default; the engine's physics reads them by name.
struct EngineSettings {
    int mEngineType = 0;
    float mTorque = 60;
    float mDifferential = 10;
    int mNumberOfGears = 1;
    float mGearUp = 0.7f;
    float mGearDown = 0.3f;
    float mGearChangeTime = 1;
    float mNoPropellerEffectAtSpeed = 100;
    // Heat only when above 0.
    float mHeatIncrement = -1;
    float mCoolingFactor = 0;
    int mHeatBarType = HBTRed;
    bool mInverseHeatBar = false;
};
// In the order of the saved lines.
const SettingRows<EngineSettings>& engineSettingRows();

class EngineTemplate
    : public VehiclePartTemplate<EngineTemplate, Engine, CID_EngineTemplate, RotationalBundleTemplate, PhysicsEngine>,
      public EngineSettings {
public:
    EngineTemplate();

    const EngineSettings& engineSettings() const { return *this; }
    EngineSettings& engineSettings() { return *this; }
    // Only the kinds 0 to 26 are taken.
    void setEngineType(int type);
    // Clamped to 1..5.
    void setNumberOfGears(int gears);
    // The rotational bundle's lines, then the engine's.
    bool makeScript(io::IStream* stream) override;

    PercentCurve mTorqueCurve{1};
    PercentCurve mGearRatioCurve{1};

protected:
    ~EngineTemplate() override = default;
};

}  // namespace quor::tal2::world
