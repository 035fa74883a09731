/*
 * Turns the physical part and its template into the answers of the physical view. Shape, mass and
 * material queries go straight to the part or template in both variants. Health, modifier and land
 * contact differ: the Known view samples them in setTime, while the Real view computes them when
 * asked. The unit view reads getHealth from here, so a Known view has to be refreshed before the
 * unit's strengths are worked out.
 */
#include "game/ai/world/IPIPhysical.h"

#include "game/ai/world/AIObjectPhysical.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool IPIPhysicalKnown::s_pool(sizeof(IPIPhysicalKnown), 20);
MemoryPool IPIPhysicalReal::s_pool(sizeof(IPIPhysicalReal), 20);

// A part with 30 health and a template maximum of 120 gives 0.25. The check on the maximum also
// covers a missing template and prevents a division by zero.
float IPIPhysical::healthFraction() const {
    const float maximum = mPart->getTemplate() ? mPart->getTemplate()->getHealth() : 0.0f;
    return maximum > 0.0f ? mPart->getHealth() / maximum : 0.0f;
}

float IPIPhysical::getMaxHealth() { return mPart->getTemplate() ? mPart->getTemplate()->getHealth() : 0.0f; }
BoundingBox* IPIPhysical::getBoundingBox() { return mPart->getCurrentBoundingBox(); }
const LocalBoundingBox& IPIPhysical::getLocalBoundingBox() { return mPart->getLocalBoundingBox(); }
float IPIPhysical::getRadius() { return mPart->getTemplate() ? mPart->getTemplate()->getRadius() : 0.0f; }
Vec3 IPIPhysical::getSphereLocalOffset() { return mPart->getSphereLocalOffset(); }
float IPIPhysical::getSmallestRadius() { return mPart->getSmallestRadius(); }
float IPIPhysical::getSubSpheres2d(std::list<Pos2>& points) { return mPart->getSubSpheres2d(points); }
// Without a template the armour falls back to 1, the same value getArmour returns, while the other
// template values fall back to 0.
float IPIPhysical::getBestArmour() { return mPart->getTemplate() ? mPart->getTemplate()->getBestArmour() : 1.0f; }
int IPIPhysical::getStrengthType() { return mPart->getTemplate() ? mPart->getTemplate()->getStrType() : 0; }
float IPIPhysical::getVolume() { return mPart->getTemplate() ? mPart->getTemplate()->getVolume() : 0.0f; }
float IPIPhysical::getMass() { return mPart->getTemplate() ? mPart->getTemplate()->getMass() : 0.0f; }
int IPIPhysical::getMaterial() { return mPart->getMaterial(); }

void IPIPhysicalKnown::setTime(float) {
    mHealth = healthFraction();
    // Half of the modifier is fixed and half follows the S-curve of health, so a curve value of
    // 0.4 gives 0.5 + 0.2 = 0.7. It uses the health sampled one line above.
    mModifier = 0.5f + 0.5f * sCurve(mHealth);
    mTouchingLand = mPart->isTouchingLand(mLandVector);
}

bool IPIPhysicalKnown::isTouchingLand(Vec3& out) {
    out = mLandVector;
    return mTouchingLand;
}

void IPIPhysicalReal::setTime(float) { mModifier = 0.5f + 0.5f * sCurve(healthFraction()); }

float IPIPhysicalReal::getMod() {
    // The overload without a time calls the virtual setTime with the current game time, which
    // recomputes mModifier from live health before it is returned.
    InformationPlugIn::setTime();
    return mModifier;
}

bool IPIPhysicalReal::isTouchingLand(Vec3& out) { return mPart->isTouchingLand(out); }

}  // namespace quor::gw::ai
