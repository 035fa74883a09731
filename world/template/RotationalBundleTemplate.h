#pragma once
// RotationalBundleTemplate: a bundle whose contents turn about its origin by yaw, pitch and roll, each
// driven by one player input. It says how input becomes turning (a target speed, or with automatic
// reset a target angle), how fast the angles change, their limits, and a constant turning speed.
// Vectors hold one value per axis: x yaw, y pitch, z roll; angles in degrees.
#include "io/api/Input.h"
#include "world/api/IRotationalBundleTemplate.h"
#include "world/template/BundleTemplate.h"

namespace quor::tal2::world {

// The physics layer's landing gear, a rotational bundle that plays no rotation sound.
inline constexpr unsigned int CID_LandingGearTemplate = 38062;

template <class S>
class SettingRows;

// The settings of a rotational bundle template, each with its default; its bundles read them by name.
struct RotationalBundleSettings {
    Vec3 mMinRotation{0, 0, 0};
    // Also the angle full input reaches with automatic reset.
    Vec3 mMaxRotation{0, 0, 0};
    // Shifts the contents before they turn.
    Vec3 mPivotPosition{0, 0, 0};
    // The turning speed full input asks for; an axis whose value is exactly 0 is not driven.
    Vec3 mMaxSpeed{1, 1, 1};
    // How fast the speed (or the angle) approaches its target; the sign is the input's direction.
    Vec3 mAcceleration{0.1f, 0.1f, 0.1f};
    Vec3 mContinousRotationSpeed{0, 0, 0};
    io::PlayerInputMap mInputToYaw = io::PINone;
    io::PlayerInputMap mInputToPitch = io::PINone;
    io::PlayerInputMap mInputToRoll = io::PINone;
    // Input sets a target angle (0 without input) rather than a target speed.
    bool mAutomaticReset = false;
    // Kept and written back; nothing acts on them.
    bool mAutomaticYawStabilization = false;
    bool mAutomaticPitchStabilization = false;
    // Input beyond one step is kept and spent in later steps.
    bool mRememberExcessInput = false;
    bool mHasLesserYawAtSpeed = false;
    // The root's speed above which the yaw angle is scaled down every update.
    float mLesserYawAtSpeed = 0.0f;
};
// In the order of the saved lines.
const SettingRows<RotationalBundleSettings>& rotationalBundleSettingRows();

class RotationalBundleTemplate : public RefCountedExtends<BundleTemplate, IRotationalBundleTemplate>,
                                 public RotationalBundleSettings {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_RotationalBundleTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A RotationalBundle on this template, not initialised; null without the object pool.
    IObject* createObject() override;
    // The bundle's lines, then one line per setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const RotationalBundleSettings& rotationalSettings() const { return *this; }
    RotationalBundleSettings& rotationalSettings() { return *this; }
    // Only a speed above 0 is taken; it switches the rescaling on.
    void setLesserYawAtSpeed(float speed);
    // The input id driving the axis (0 yaw, 1 pitch, 2 roll).
    io::PlayerInputMap getInputOfAxis(int axis) const;

    // IRotationalBundleTemplate.
    bool getAutomaticReset() const override { return mAutomaticReset; }
    io::PlayerInputMap getInputToYaw() const override { return mInputToYaw; }
    io::PlayerInputMap getInputToPitch() const override { return mInputToPitch; }
    io::PlayerInputMap getInputToRoll() const override { return mInputToRoll; }
    const Vec3& getMaxRotation() const override { return mMaxRotation; }
    const Vec3& getMinRotation() const override { return mMinRotation; }
    const Vec3& getMaxSpeed() const override { return mMaxSpeed; }
    const Vec3& getAcceleration() const override { return mAcceleration; }

protected:
    ~RotationalBundleTemplate() override = default;
};

}  // namespace quor::tal2::world
