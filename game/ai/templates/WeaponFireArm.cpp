/*
 * Links a bot weapon to one gun of the game: queries are passed on to the gun, and the gun reports
 * its shots back through a callback. init registers that callback and, for the first weapon of a
 * template, measures a sample projectile to fill the template. The gun can vanish first, so
 * methods ask getFireArms anew and fall back to neutral values when it gives null. The Real kind
 * reads the live gun, while the Known kind keeps a snapshot that changes only on update.
 */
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

// Without a timer the time stands at 0, for shots and aiming alike.
float gameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

}  // namespace

// Carries the gun's events to the weapon. The weapon owns this object and takes it off the gun
// before it dies, so the reference stays valid.
class WeaponFireArm::FireCallback final : public quor::tal2::world::FireArmsCallback {
public:
    explicit FireCallback(WeaponFireArm& owner) : mOwner(owner) {}
    void fire() override { mOwner.fire(); }
    // The gun is being destroyed: nothing may reach it any more, not even to take this callback off.
    void fireArmsGone() override { mOwner.mFireArms = nullptr; }

private:
    WeaponFireArm& mOwner;
};

// Only stores the gun; shots are noticed once init has registered the callback.
WeaponFireArm::WeaponFireArm(FireArms* fireArms, WeaponTemplateImpl* weaponTemplate)
    : Weapon(weaponTemplate), mFireArms(fireArms) {}

// The callback is destroyed with the weapon, so the gun has to drop its pointer to it first.
WeaponFireArm::~WeaponFireArm() { forgetFireArms(); }

IWeapon* WeaponFireArm::createKnown() { return checkPointer(new WeaponFireArmKnown(this)); }

void WeaponFireArm::detachObject() {
    Weapon::detachObject();
    forgetFireArms();
}

// A gun that lives on without this weapon must not call it again.
void WeaponFireArm::forgetFireArms() {
    // The removal needs the gun pointer, so it comes before the pointer is cleared. After
    // fireArmsGone the pointer is already null and the gun is not touched. The callback object
    // itself is kept, which makes a later init return early.
    if (mFireArms && mFireCallback)
        mFireArms->removeFireCallback(mFireCallback.get());
    mFireArms = nullptr;
}

void WeaponFireArm::init() {
    // One callback for the weapon's life, however often it is initialised.
    FireArms* fireArms = getFireArms();
    if (mFireCallback || !fireArms)
        return;
    mFireCallback = std::make_unique<FireCallback>(*this);
    fireArms->addFireCallback(mFireCallback.get());
    // Weapons sharing a template share its measured data, so the sample projectile is made only
    // while the template is uninitialised.
    if (!getTemplate()->isInitialised())
        measureTemplate(*fireArms);
}

// Drag, gravity modifier and material of one sample projectile, which is made, activated and destroyed again.
void WeaponFireArm::measureTemplate(FireArms& fireArms) {
    using namespace quor::tal2::world;
    const FireArmsSettings& s = fireArms.armsSettings();
    IObjectTemplate* found = objectTemplateManager ? objectTemplateManager->getTemplate(s.projectileTemplate) : nullptr;
    auto* projectileTemplate =
        found ? static_cast<ProjectileTemplate*>(found->queryImplementation(CID_ProjectileTemplate)) : nullptr;
    // These values stand if no projectile can be made; the template is still initialised below
    // with the gun's velocity and ammunition.
    float drag = 0.0f;
    float gravityModifier = 0.0f;
    int material = -1;
    if (projectileTemplate) {
        if (IObject* sample = projectileTemplate->createObject()) {
            sample->init();
            if (auto* projectile = dynamic_cast<Projectile*>(sample))
                projectile->activate();
            IPhysicsNode* node = sample->getPhysicsNode();
            // A sample without a physics node counts as mass 1, so the division below still works.
            const float mass = node ? node->getMass() : 1.0f;
            // The radius is marked as outdated, on the parts of a composite too, so that it is
            // worked out afresh for the new sample.
            sample->updateFlags(OFBoundingRadiusDirty, 0);
            if (auto* composite = dynamic_cast<ICompositeObject*>(sample))
                composite->updateFlagsRecursive(OFBoundingRadiusDirty, 0);
            // The radius gives the cross-section for the drag, pi * r * r * drag / mass. With a
            // radius of 0.1, a drag setting of 0.5 and a mass of 2, that is about 0.00785.
            const float r = sample->getBoundingRadius();
            if (auto* simple = dynamic_cast<SimpleObject*>(sample))
                material = simple->getMaterial();
            gravityModifier = projectileTemplate->projectileSettings().gravityModifier;
            // A massless sample would give an endless drag.
            if (mass > 0.0f)
                drag = 3.14159265358979f * r * r * projectileTemplate->settings().drag / mass;
            // The sample exists only to be measured and must not stay in the world; everything
            // needed from it has been read by now.
            sample->immediateDestroy();
        }
    }
    getTemplate()->init(drag, gravityModifier, s.velocity, material, getAmmo(), getNMags() * getAmmo());
}

float WeaponFireArm::getReloadTime() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->armsSettings().reloadTime : 0.0f;
}

std::vector<int> WeaponFireArm::getMags() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->getAmmo() : std::vector<int>();
}

Vec3 WeaponFireArm::getProjectileOrigin() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->armsSettings().projectilePosition : Vec3(0.0f, 0.0f, 0.0f);
}

Vec3 WeaponFireArm::getActiveBarellOffset() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->getActiveBarellOffset() : Vec3(0.0f, 0.0f, 0.0f);
}

bool WeaponFireArm::hasAsynchronousFire() {
    FireArms* fireArms = getFireArms();
    if (!fireArms)
        return false;
    const quor::tal2::world::FireArmsSettings& s = fireArms->armsSettings();
    const std::size_t positions = s.firingPositions.size();
    // A single firing position counts as asynchronous whatever the setting says; two or more need
    // the setting, and none gives false.
    return positions == 1 || (s.asynchronyFire && positions >= 1);
}

// Two handles are equal when they stand for the same gun. The id check must come first, since the
// cast below relies on it. A weapon whose gun is gone equals nothing, not even itself.
bool WeaponFireArm::operator==(const Weapon& other) const {
    if (other.getId() != kFireArm)
        return false;
    FireArms* fireArms = getFireArms();
    return fireArms && static_cast<const WeaponFireArm&>(other).getFireArms() == fireArms;
}

bool WeaponFireArm::hasAutoReload() {
    FireArms* fireArms = getFireArms();
    return fireArms && fireArms->armsSettings().autoReload;
}

// A thrown weapon reports no heat, even if its gun has some.
bool WeaponFireArm::hasHeat() {
    FireArms* fireArms = getFireArms();
    return fireArms && !getTemplate()->getIsThrown() && fireArms->getHasHeat();
}

void WeaponFireArm::refillAmmo(float fraction) {
    // Fractions are carried over to the next call, so that many small refills add up. With a
    // refill amount of 6 and a fraction of 0.25, the first call gives 1.5: 1 is reloaded and 0.5
    // kept. The second gives 2.0: 2 are reloaded and nothing is kept.
    const float x = fraction * static_cast<float>(getTemplate()->getRefillAmount()) + mRefillRemainder;
    // A negative (or undefined) refill takes nothing away and is not kept.
    FireArms* fireArms = getFireArms();
    if (!(x >= 0.0f) || !fireArms)
        return;
    const float whole = std::floor(x);
    mRefillRemainder = x - whole;
    if (whole >= 1.0f)
        fireArms->reloadAmmo(static_cast<int>(whole));
}

void WeaponFireArm::setBotSkill(float skill, float firingTargetTime, float extraDeviation) {
    FireArms* fireArms = getFireArms();
    if (!fireArms)
        return;
    const WeaponTemplateImpl& t = *getTemplate();
    const float elapsed = gameTime() - firingTargetTime;
    // The correction time still to run since the bot began to aim: skill 0.5, a correction time of
    // 4 and 1 second elapsed leave 0.5 * 4 - 1 = 1. A skill of 1 needs no correction time.
    float remaining = (1.0f - skill) * t.getDeviationCorrectionTime() - elapsed;
    if (!(remaining > 0.0f))
        remaining = 0.0f;
    // Sums a part that skill cuts to a quarter at best and the template's own deviation, which
    // shrinks as the remaining time runs out. Following on with an extra deviation of 1, a
    // template deviation of 2 and an inverse time of 0.25: 1 * 0.625 + 2 * (0.125 + 0.25) = 1.375.
    // Once no time remains, it settles at 0.875.
    const float deviation =
        extraDeviation * (1.0f - 0.75f * skill) +
        t.getDeviation() * (0.25f * (1.0f - skill) + remaining * t.getInverseDeviationCorrectionTime());
    fireArms->setAIDeviation(deviation);
}

// Called by the gun's callback when it fires; it only notes the time and does not shoot.
void WeaponFireArm::fire() { mTimeOfFiring = gameTime(); }

int WeaponFireArmReal::getAmmo() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->getTotalAmmo() : 0;
}

int WeaponFireArmReal::getNMags() {
    FireArms* fireArms = getFireArms();
    if (!fireArms)
        return 0;
    // A negative total has no meaningful magazine count and is passed on as -1.
    return fireArms->getTotalAmmo() < 0 ? -1 : static_cast<int>(fireArms->getAmmo().size());
}

std::vector<int> WeaponFireArmReal::getMags() { return WeaponFireArm::getMags(); }

Mat4 WeaponFireArmReal::getAbsoluteTransformation() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->getFireArmsTransformation() : Mat4::getIdentity();
}

Vec3 WeaponFireArmReal::getPosition() {
    FireArms* fireArms = getFireArms();
    return fireArms ? Vec3(fireArms->getFireArmsPosition()) : Vec3(0.0f, 0.0f, 0.0f);
}

bool WeaponFireArmReal::isReadyToFire() {
    FireArms* fireArms = getFireArms();
    return fireArms && fireArms->isReadyToUse();
}

float WeaponFireArmReal::getHeat() {
    FireArms* fireArms = getFireArms();
    return fireArms ? fireArms->mHeat : 0.0f;
}

void WeaponFireArmReal::setFakeFire(bool fake) {
    if (FireArms* fireArms = getFireArms())
        fireArms->setFakeFire(fake);
}

bool WeaponFireArmReal::getFakeFire() {
    FireArms* fireArms = getFireArms();
    return fireArms && fireArms->getFakeFire();
}

// The base class gets no gun, so this object has none of its own to detach from. The counted
// reference keeps the source weapon alive as long as this snapshot.
WeaponFireArmKnown::WeaponFireArmKnown(WeaponFireArm* source)
    : WeaponFireArm(nullptr, source->getTemplate()), mSource(quor::tal2::addRefed(source)),
      mTransformation(Mat4::getIdentity()) {
    snapshot(getFireArms());
}

WeaponFireArmKnown::WeaponFireArmKnown(FireArms* fireArms, WeaponTemplateImpl* weaponTemplate)
    : WeaponFireArm(nullptr, weaponTemplate), mTransformation(Mat4::getIdentity()) {
    // Looks up the bot weapon attached to the gun as a component, to hold it as the source. The
    // first snapshot reads the given gun directly and does not depend on that lookup.
    if (fireArms)
        mSource = quor::tal2::addRefed(
            dynamic_cast<WeaponFireArm*>(static_cast<IWeapon*>(fireArms->queryComponent(IID_IWeapon, IID_IWeapon))));
    snapshot(fireArms);
}

// Reports success even when the gun is gone; the old values then simply remain.
bool WeaponFireArmKnown::update() {
    snapshot(getFireArms());
    return true;
}

void WeaponFireArmKnown::snapshot(FireArms* fireArms) {
    // A gun that is gone leaves the last snapshot standing.
    if (!fireArms)
        return;
    mPosition = fireArms->getFireArmsPosition();
    mTransformation = fireArms->getFireArmsTransformation();
    mAmmo = static_cast<float>(fireArms->getTotalAmmo());
    if (mAmmo > 0.0f) {
        const std::vector<int>& mags = fireArms->getAmmo();
        // The magazine count comes from the gun's settings, not from its current list: with 4 set
        // and a list of 30 and 30, the snapshot holds 30, 30, 0, 0.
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
