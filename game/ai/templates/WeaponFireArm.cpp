#include "game/ai/templates/WeaponFireArm.h"

#include "game/ai/api/IAITimer.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/template/SimpleObject.h"

#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec3;
using quor::tal2::world::FireArms;

MemoryPool WeaponFireArmReal::s_pool(sizeof(WeaponFireArmReal), 20);
MemoryPool WeaponFireArmKnown::s_pool(sizeof(WeaponFireArmKnown), 20);

namespace {

float gameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

}  // namespace

class WeaponFireArm::FireCallback final : public quor::tal2::world::FireArmsCallback {
public:
    explicit FireCallback(WeaponFireArm& owner) : mOwner(owner) {}
    void fire() override { mOwner.fire(); }

private:
    WeaponFireArm& mOwner;
};

WeaponFireArm::WeaponFireArm(FireArms* fireArms, WeaponTemplateImpl* weaponTemplate)
    : Weapon(weaponTemplate), mFireArms(fireArms) {}

WeaponFireArm::~WeaponFireArm() = default;

IWeapon* WeaponFireArm::createKnown() { return checkPointer(new WeaponFireArmKnown(mFireArms, getTemplate())); }

void WeaponFireArm::init() {
    // The game weapon cannot forget a callback, so it is given one only once.
    if (mFireCallback || !mFireArms)
        return;
    mFireCallback = std::make_unique<FireCallback>(*this);
    mFireArms->addFireCallback(mFireCallback.get());
    if (!getTemplate()->isInitialised())
        measureTemplate();
}

// Drag, gravity modifier and material of one sample projectile, which is made, activated and destroyed again.
void WeaponFireArm::measureTemplate() {
    using namespace quor::tal2::world;
    const FireArmsSettings& s = mFireArms->armsSettings();
    IObjectTemplate* found = objectTemplateManager ? objectTemplateManager->getTemplate(s.projectileTemplate) : nullptr;
    auto* projectileTemplate =
        found ? static_cast<ProjectileTemplate*>(found->queryImplementation(CID_ProjectileTemplate)) : nullptr;
    float drag = 0.0f;
    float gravityModifier = 0.0f;
    int material = -1;
    if (projectileTemplate) {
        if (IObject* sample = projectileTemplate->createObject()) {
            sample->init();
            if (auto* projectile = dynamic_cast<Projectile*>(sample))
                projectile->activate();
            IPhysicsNode* node = sample->getPhysicsNode();
            const float mass = node ? node->getMass() : 1.0f;
            sample->updateFlags(OFBoundingRadiusDirty, 0);
            if (auto* composite = dynamic_cast<ICompositeObject*>(sample))
                composite->updateFlagsRecursive(OFBoundingRadiusDirty, 0);
            const float r = sample->getBoundingRadius();
            if (auto* simple = dynamic_cast<SimpleObject*>(sample))
                material = simple->getMaterial();
            gravityModifier = projectileTemplate->projectileSettings().gravityModifier;
            // A massless sample would give an endless drag.
            if (mass > 0.0f)
                drag = 3.14159265358979f * r * r * projectileTemplate->settings().drag / mass;
            sample->immediateDestroy();
        }
    }
    getTemplate()->init(drag, gravityModifier, s.velocity, material, getAmmo(), getNMags() * getAmmo());
}

float WeaponFireArm::getReloadTime() { return mFireArms->armsSettings().reloadTime; }

std::vector<int> WeaponFireArm::getMags() { return mFireArms->getAmmo(); }

Vec3 WeaponFireArm::getProjectileOrigin() { return mFireArms->armsSettings().projectilePosition; }

Vec3 WeaponFireArm::getActiveBarellOffset() { return mFireArms->getActiveBarellOffset(); }

bool WeaponFireArm::hasAsynchronousFire() {
    const quor::tal2::world::FireArmsSettings& s = mFireArms->armsSettings();
    const std::size_t positions = s.firingPositions.size();
    return positions == 1 || (s.asynchronyFire && positions >= 1);
}

bool WeaponFireArm::operator==(const Weapon& other) const {
    if (other.getId() != kFireArm)
        return false;
    return static_cast<const WeaponFireArm&>(other).mFireArms == mFireArms;
}

bool WeaponFireArm::hasAutoReload() { return mFireArms->armsSettings().autoReload; }

bool WeaponFireArm::hasHeat() { return !getTemplate()->getIsThrown() && mFireArms->getHasHeat(); }

void WeaponFireArm::refillAmmo(float fraction) {
    const float x = fraction * static_cast<float>(getTemplate()->getRefillAmount()) + mRefillRemainder;
    // A negative (or undefined) refill takes nothing away and is not kept.
    if (!(x >= 0.0f))
        return;
    const float whole = std::floor(x);
    mRefillRemainder = x - whole;
    if (whole >= 1.0f)
        mFireArms->reloadAmmo(static_cast<int>(whole));
}

void WeaponFireArm::setBotSkill(float skill, float firingTargetTime, float extraDeviation) {
    const WeaponTemplateImpl& t = *getTemplate();
    const float elapsed = gameTime() - firingTargetTime;
    float remaining = (1.0f - skill) * t.getDeviationCorrectionTime() - elapsed;
    if (!(remaining > 0.0f))
        remaining = 0.0f;
    const float deviation =
        extraDeviation * (1.0f - 0.75f * skill) +
        t.getDeviation() * (0.25f * (1.0f - skill) + remaining * t.getInverseDeviationCorrectionTime());
    mFireArms->setAIDeviation(deviation);
}

void WeaponFireArm::fire() { mTimeOfFiring = gameTime(); }

int WeaponFireArmReal::getAmmo() { return getFireArms()->getTotalAmmo(); }

int WeaponFireArmReal::getNMags() {
    return getFireArms()->getTotalAmmo() < 0 ? -1 : static_cast<int>(getFireArms()->getAmmo().size());
}

std::vector<int> WeaponFireArmReal::getMags() { return getFireArms()->getAmmo(); }

Mat4 WeaponFireArmReal::getAbsoluteTransformation() { return getFireArms()->getFireArmsTransformation(); }

Vec3 WeaponFireArmReal::getPosition() { return getFireArms()->getFireArmsPosition(); }

bool WeaponFireArmReal::isReadyToFire() { return getFireArms()->isReadyToUse(); }

float WeaponFireArmReal::getHeat() { return getFireArms()->mHeat; }

void WeaponFireArmReal::setFakeFire(bool fake) { getFireArms()->setFakeFire(fake); }

bool WeaponFireArmReal::getFakeFire() { return getFireArms()->getFakeFire(); }

WeaponFireArmKnown::WeaponFireArmKnown(FireArms* fireArms, WeaponTemplateImpl* weaponTemplate)
    : WeaponFireArm(fireArms, weaponTemplate), mTransformation(Mat4::getIdentity()) {
    snapshot();
}

bool WeaponFireArmKnown::update() {
    snapshot();
    return true;
}

void WeaponFireArmKnown::snapshot() {
    FireArms* fireArms = getFireArms();
    if (!fireArms)
        return;
    mPosition = fireArms->getFireArmsPosition();
    mTransformation = fireArms->getFireArmsTransformation();
    mAmmo = static_cast<float>(fireArms->getTotalAmmo());
    if (mAmmo > 0.0f) {
        const std::vector<int>& mags = fireArms->getAmmo();
        const int wanted = fireArms->armsSettings().numOfMag;
        const std::size_t count = wanted > 0 ? static_cast<std::size_t>(wanted) : 0;
        if (mMags.size() < count)
            mMags.resize(count, 0);
        // The game weapon may hold fewer magazines than its template names; those read empty.
        for (std::size_t i = 0; i < count; ++i)
            mMags[i] = i < mags.size() ? mags[i] : 0;
    }
    mReadyToFire = fireArms->isReadyToUse();
    mHeat = fireArms->mHeat;
}

}  // namespace quor::gw::ai
