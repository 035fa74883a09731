#pragma once
// What code outside the template kinds reads of a rotational bundle template: the settings that decide how
// input turns its bundles (the network manager lets bundles that agree on all of them share one
// transmitted state). Vectors hold one value per axis: x yaw, y pitch, z roll; angles in degrees.
#include "core/IBase.h"
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_IRotationalBundleTemplate = 50025;
inline constexpr unsigned int CID_RotationalBundleTemplate = 38013;

class IRotationalBundleTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IRotationalBundleTemplate;

    virtual bool getAutomaticReset() const = 0;
    virtual io::PlayerInputMap getInputToYaw() const = 0;
    virtual io::PlayerInputMap getInputToPitch() const = 0;
    virtual io::PlayerInputMap getInputToRoll() const = 0;
    virtual const Vec3& getMaxRotation() const = 0;
    virtual const Vec3& getMinRotation() const = 0;
    virtual const Vec3& getMaxSpeed() const = 0;
    virtual const Vec3& getAcceleration() const = 0;

protected:
    ~IRotationalBundleTemplate() = default;
};

}  // namespace quor::tal2::world
