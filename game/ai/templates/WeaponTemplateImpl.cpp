/*
 * Makes bot weapons out of game weapon objects and takes in the first weapon's ballistics. Each
 * weapon made here is handed this template, and the initialised flag keeps a later weapon's
 * measures from replacing the first ones.
 */
#include "game/ai/templates/WeaponTemplateImpl.h"

#include "core/Debug.h"
#include "game/ai/templates/WeaponFireArm.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/game/firearms/FireArms.h"

namespace quor::gw::ai {

using namespace quor::tal2::world;

WeaponTemplateImpl::WeaponTemplateImpl(int strengthClasses) : mStrengths(strengthClasses) {}

IWeapon* WeaponTemplateImpl::createWeapon(bool real, IObject* weaponObject) {
    const IObjectTemplate* objectTemplate = weaponObject ? weaponObject->getTemplate() : nullptr;
    if (!objectTemplate)
        return nullptr;
    const unsigned int classId = objectTemplate->getClassID();
    if (classId == CID_FireArmsBundleTemplate) {
        quor::tal2::debugError() << "FireArmsBundle no longer supported.";
        return nullptr;
    }
    if (classId != CID_FireArmsTemplate && classId != CID_HandFireArmsTemplate)
        return nullptr;
    // The class id speaks only for the template, so the cast checks that the object itself is a
    // FireArms.
    auto* fireArms = dynamic_cast<FireArms*>(weaponObject);
    if (!fireArms)
        return nullptr;
    Weapon* weapon = real ? static_cast<Weapon*>(new WeaponFireArmReal(fireArms, this))
                          : static_cast<Weapon*>(new WeaponFireArmKnown(fireArms, this));
    return checkPointer(weapon);
}

bool WeaponTemplateImpl::init(float drag, float gravityModifier, float exitVelocity, int projectileMaterial,
    int ammunition, int refillAmount) {
    if (mInitialised)
        return false;
    mSettings.drag = drag;
    mGravityModifier = gravityModifier;
    // An exit velocity set beforehand wins: 600 stays 600 when 850 is measured, while 0 becomes
    // 850. The drag is replaced either way.
    if (mSettings.exitVelocity == 0.0f)
        mSettings.exitVelocity = exitVelocity;
    mProjectileMaterial = projectileMaterial;
    mAmmoAtInit = ammunition;
    mRefillAmount = refillAmount;
    mInitialised = true;
    return true;
}

void WeaponTemplateImpl::setDeviationCorrectionTime(float seconds) {
    mSettings.deviationCorrectionTime = seconds;
    // Guards the division: 4 gives 0.25, and a following 0 stores the time 0 but leaves 0.25.
    if (seconds != 0.0f)
        mInverseCorrectionTime = 1.0f / seconds;
}

}  // namespace quor::gw::ai
