/*
 * Each update turns the pitch input into a flap angle, and the angle into two placements: one
 * gives the physics node its wing matrix, the other stays on the object. mWingLift and mFlapLift
 * are the wing's own copies of the template's values; critical damage scales them and repair
 * restores them. calculateLift is a free function of speed and surface normal, which
 * calculateNeutralLift applies to a trial pitch.
 */
#include "world/physics/WingTemplate.h"

#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "world/object/ObjectTree.h"
#include "world/template/SettingRows.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kDegreesPerRadian = 57.295776f;

// The bundle placement with a turn of pitch degrees about x applied first, in the wing's own axes.
Mat4 pitchedPlacement(const Mat4& placement, float pitch) {
    Mat4 m;
    setRotateXDeg(m, pitch);
    m.mult(m, placement);
    return m;
}

}  // namespace

float calculateLift(const Vec3& speed, const Vec3&, const Vec3& up, float factor) {
    const float s = speed.getMagnitude();
    // A wing at rest has no direction of motion; leaving here avoids a division by zero.
    if (s == 0.0f)
        return 0.0f;
    // With up of unit length, this is the sine of the angle between the motion and the wing's
    // surface.
    const float c = (speed * (1.0f / s)).dot(up);
    float k = 0.0f;
    if (c != 0.0f) {
        // Rounding can push c slightly past 1, where asin would give NaN.
        const float a = std::asin(std::clamp(c, -1.0f, 1.0f)) * kDegreesPerRadian;
        // 506.25 is 22.5 squared: the profile term peaks at +-1 at +-22.5 degrees.
        if (std::fabs(a) >= 45.0f)
            k = 0.0f;
        else if (a < 0.0f)
            k = a * (45.0f + a) / 506.25f;
        else
            k = a * (45.0f - a) / 506.25f;
    }
    // Lift grows with the square of the speed. At 22.5 degrees c is about 0.383 and k is 1, so the
    // bracket is about 0.846; from 45 degrees on only the 0.25 * c part remains.
    return 0.0025f * factor * s * s * (0.25f * c + 0.75f * k);
}

const SettingRows<WingSettings>& wingSettingRows() {
    using S = WingSettings;
    static const SettingRows<S> rows{
        savedRow<&S::mPitchOffset>("setPitchOffset"),
        savedRow<&S::mPositionOffset>("setPositionOffset").always(),
        savedRow<&S::mWingLift>("setWingLift"),
        savedRow<&S::mFlapLift>("setFlapLift"),
        // Both regulation values, only while the wing regulates.
        savedRow<&S::mRegulateToLift>("setRegulateToLift").always().savedWith(&S::mRegulate),
        savedRow<&S::mWingToRegulatorRatio>("setWingToRegulatorRatio").always().savedWith(&S::mRegulate),
    };
    return rows;
}

bool WingTemplate::makeScript(io::IStream* stream) {
    if (!RotationalBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    wingSettingRows().write(lines, wingSettings());
    return lines.writeTo(stream);
}

// Copies taken at construction: a later change to the template's lifts reaches this wing only with
// a damage or repair message.
Wing::Wing(const WingTemplate* objectTemplate)
    : RotationalBundle(objectTemplate), mWingLift(objectTemplate->mWingLift), mFlapLift(objectTemplate->mFlapLift) {}

const WingTemplate* Wing::getWingTemplate() const { return static_cast<const WingTemplate*>(mTemplate.get()); }

float Wing::calculateNeutralLift(const Vec3& speed, float pitch, float factor) {
    const Mat4 m = pitchedPlacement(getBundleTransformation(), pitch);
    return calculateLift(speed, m.at(2), m.at(1), factor);
}

void Wing::handleUpdate(float timeStep, unsigned int) {
    auto* node = dynamic_cast<PhysicsWing*>(getPhysicsNode());
    if (!node) {
        debugError() << "No physicsNodeComp!";
        return;
    }
    const WingTemplate* t = getWingTemplate();
    // Overwrites any pitch input before the angle is calculated from it.
    if (t->mRegulate)
        mInput.y = mRegulatorInput;
    calculateAndClipAngle(t, 1, timeStep);
    // The flap turns the whole wing by its share of the lift: with lifts of 1 and 0.1, no offset
    // and a flap at 11 degrees, phi is 1 degree.
    const float phi = mFlapLift * mRotation.y / (mWingLift + mFlapLift) - t->mPitchOffset;
    // Set for the moment only, so that getAbsoluteTransformation below includes the turn by phi.
    setRelativeTransformation(pitchedPlacement(getBundleTransformation(), phi));
    node->mWingMatrix = getAbsoluteTransformation();
    // The node gets the orientation without the position.
    node->mWingMatrix.at(3) = Vec3(0, 0, 0);
    // The model shows the whole flap movement.
    setRelativeTransformation(pitchedPlacement(getBundleTransformation(), mRotation.y));
}

void Wing::handleMessage(TemplateMessage message, IPlayer*) {
    if (!getPhysicsNode()) {
        debugError() << "no physicsNodeComp!";
        return;
    }
    const int m = static_cast<int>(message);
    if (m != kArmorMessageRepaired && m != kArmorMessageCriticallyDamaged && m != kArmorMessageDestroyed)
        return;
    IArmor* armour = findArmor();
    if (!armour || !armour->isSendingMessage())
        return;
    const WingTemplate* t = getWingTemplate();
    switch (m) {
    case kArmorMessageCriticallyDamaged: {
        mIsCriticallyDamaged = true;
        IObject* root = getRootParent(static_cast<IObject*>(this));
        const float r = root->getBoundingRadius();
        // Maps the wing's x offset from the root to a factor: with a radius of 10, an offset of 5
        // gives 0.75. A radius of zero gives 1 instead of a division by zero.
        float f = r > 0.0f ? ((getAbsolutePosition().x - root->getAbsolutePosition().x) + r) / (2 * r) : 1.0f;
        if (f > 1.0f)
            f = 1.0f;
        if (f < 0.1f)
            f = 0.1f;
        // A hit on the other side spares this side.
        if (armour->getLastHitPlace().x < 0.0f)
            f = 1.0f - f;
        // Scaled from the template's values, so repeated critical damage does not add up.
        mWingLift = t->mWingLift * f;
        mFlapLift = t->mFlapLift * f;
        break;
    }
    case kArmorMessageRepaired:
        mIsCriticallyDamaged = false;
        mWingLift = t->mWingLift;
        mFlapLift = t->mFlapLift;
        break;
    // Only the destroyed message gets here, as the test above let just three through.
    default:
        mIsDestroyed = true;
        break;
    }
}

}  // namespace quor::tal2::world
