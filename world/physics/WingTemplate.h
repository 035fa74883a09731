#pragma once
// WingTemplate and Wing: a part that lifts its vehicle; the wing's object carries a PhysicsWing as its
// physics node. The pitch input moves the wing's flap; a regulating wing sets that input itself from the
// lift it expects. Damage weakens the wing by where it sits and where the hit was.
#include "world/physics/PhysicsWing.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

class Wing;

// The lift of an airfoil whose surface normal is up moving at speed through the air; factor scales it.
float calculateLift(const Vec3& speed, const Vec3& forward, const Vec3& up, float factor);

template <class S>
class SettingRows;

// The settings of a wing template, each with its default; the wing and its physics read them by name.
struct WingSettings {
    float mWingLift = 1;
    float mFlapLift = 0.1f;
    float mPitchOffset = 0;  // degrees
    Vec3 mPositionOffset{0, 0, 0};
    // A regulating wing sets its pitch input itself, towards this lift.
    bool mRegulate = false;
    float mRegulateToLift = 4.91f;
    float mWingToRegulatorRatio = 1;
};
// In the order of the saved lines.
const SettingRows<WingSettings>& wingSettingRows();

class WingTemplate
    : public VehiclePartTemplate<WingTemplate, Wing, CID_WingTemplate, RotationalBundleTemplate, PhysicsWing>,
      public WingSettings {
public:
    // Switches regulation on, towards this lift.
    void setRegulateToLift(float lift) {
        mRegulate = true;
        mRegulateToLift = lift;
    }
    const WingSettings& wingSettings() const { return *this; }
    WingSettings& wingSettings() { return *this; }
    // The rotational bundle's lines, then the wing's.
    bool makeScript(io::IStream* stream) override;

protected:
    ~WingTemplate() override = default;
};

class Wing : public RotationalBundle {
public:
    explicit Wing(const WingTemplate* objectTemplate);

    void handleUpdate(float timeStep, unsigned int pass) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;

    // The lift the wing would give with its flap pitched by that many degrees from its placement.
    float calculateNeutralLift(const Vec3& speed, float pitch, float factor);

    const WingTemplate* getWingTemplate() const;

    float mRegulatorInput = 0;
    float mWingLift;
    float mFlapLift;
};

}  // namespace quor::tal2::world
