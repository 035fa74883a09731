// The weapon's ammunition: the magazine list in use (its own or a linked weapon's), totals, reloading,
// ejecting a clip, refills from supplies, and the server's pool of networked projectiles.
#include "core/Debug.h"
#include "game/api/IGame.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemContainer.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// Pool entries of a weapon with endless magazines: the time-based size stops here.
constexpr float kEndlessPoolCeiling = 256.0f;
// This also bounds the result: the sixteenth weapon in the chain, fifteen links away, is the last
// that can be returned as the owner.
constexpr int kMaxLinkHops = 16;

// The link is an item index in the container that the player control object provides. Null comes
// back when there is no such object, when it is no container, or when the item is not a firearm.
FireArms* linkedPartner(IObject* weapon, int link) {
    IObject* position = getPlayerControlObject(weapon);
    auto* container = position ? static_cast<IItemContainerObject*>(position->queryInterface(IID_IItemContainerObject)) : nullptr;
    IObject* item = container ? container->getItem(link) : nullptr;
    if (!hasTemplateClass(item, CID_HandFireArmsTemplate) && !hasTemplateClass(item, CID_FireArmsTemplate))
        return nullptr;
    return dynamic_cast<FireArms*>(item);
}

}  // namespace

// Follows weaponLink until a weapon has none or its partner cannot be found. With A linked to B
// and B to C, all three use C's magazines. Two weapons linked to each other never reach an end, so
// each falls back to its own.
FireArms* FireArms::magazineOwner() {
    // Links may chain; a chain longer than any vehicle's weapons loops back and ends at this weapon.
    FireArms* weapon = this;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        const int link = weapon->armsSettings().weaponLink;
        if (link == -1)
            return weapon;
        // Only a found partner is remembered. A null result is looked up again on the next call,
        // so a partner that appears later is still picked up.
        if (!weapon->mLinkedWeapon)
            weapon->mLinkedWeapon = linkedPartner(weapon->getParent(), link);
        if (!weapon->mLinkedWeapon || weapon->mLinkedWeapon == weapon)
            return weapon;
        weapon = weapon->mLinkedWeapon;
    }
    return this;
}

std::vector<int>& FireArms::mags() { return magazineOwner()->mMags; }

// Minus one means endless, so it must not be added to other counts. Rounds waiting in mPartialAmmo
// are left out until they fill a magazine.
int FireArms::getTotalAmmo() {
    std::vector<int>& list = mags();
    if (armsSettings().numOfMag == -1 || (!list.empty() && list.front() == -1))
        return -1;
    int total = 0;
    for (int rounds : list)
        total += rounds;
    return total;
}

// The reference can point into the vector, so it must not be kept across a reload or refill that
// adds or removes magazines.
int& FireArms::getAmmoInActiveMag() {
    std::vector<int>& list = mags();
    // A weapon without magazines shows an empty one and stays without.
    mNoMagazine = 0;
    return list.empty() ? mNoMagazine : list.front();
}

// Only starts the reload: the magazine list stays as it is until ReloadFinished(). A second call
// that passes the checks sets the timer back to the full reloadTime.
void FireArms::Reload() {
    const FireArmsSettings& s = armsSettings();
    if (s.magSize == 0 || s.type == 1)
        return;
    if (s.allowReloadOnEmptyClipOnly && currentMag() > 0)
        return;
    timeToReloadFinished() = s.reloadTime;
    playCue(1);
    if (s.hideDuringFireTime > 0.0f)
        if (IObject* child = getChild())
            child->updateFlags(0, OFIsDisabled);
    if (mZoomRestoreFov > 0.0f)
        setZoom(false);
}

void FireArms::ReloadFinished() {
    const FireArmsSettings& s = armsSettings();
    if (!bulletInChamber()) {
        fireFinished();
        return;
    }
    for (IObject* dummy : mDummyProjectiles)
        dummy->updateFlags(OFIsVisible, s.disableWhenFired ? OFIsDisabled : 0);
    if (s.type == 1)
        return;
    std::vector<int>& list = mags();
    if (s.numOfMag == -1) {
        if (list.empty())
            list.push_back(0);
        list.front() = s.magSize;
    } else if (list.size() > 1) {
        // The front magazine goes with whatever is left in it: 5, 30, 30 becomes 30, 30, and the
        // total drops from 65 to 60. The last magazine is never removed here.
        list.erase(list.begin());
    }
    if (currentMag() > 0)
        mMagazineReady = true;
}

void FireArms::EjectClip() {
    timeToEjectClipFinished() = armsSettings().ejectClipTime;
    mMagazineReady = false;
    playCue(6);
}

// Returns the rounds that found no room. Endless magazines and a magSize of 0 or -1 hand back the
// whole delivery and skip the refill check too.
int FireArms::reloadAmmo(int rounds) {
    const FireArmsSettings& s = armsSettings();
    const int magSize = s.magSize;
    const int count = s.numOfMag;
    if (magSize == 0 || magSize == -1 || count == -1)
        return rounds;
    int left = 0;
    if (rounds > 0) {
        std::vector<int>& list = mags();
        // A single magazine is topped up: 20 of 30 with 15 delivered becomes 30, and 5 are
        // returned.
        if (count == 1) {
            if (list.empty())
                list.push_back(0);
            // Summed in 64 bits: a huge delivery is cut off, not wrapped.
            const long long filled = static_cast<long long>(list.front()) + rounds;
            list.front() = static_cast<int>(std::min<long long>(filled, magSize));
            left = static_cast<int>(std::max<long long>(0, filled - magSize));
        } else if (static_cast<int>(list.size()) < count) {
            // Here only whole magazines are added. With magSize 30, three allowed, one held and 10
            // waiting, a delivery of 75 makes 85: two magazines are added and 25 returned. A
            // delivery of 40 would add one and keep 20 waiting.
            mPartialAmmo += rounds;
            while (static_cast<int>(list.size()) < count && mPartialAmmo >= magSize) {
                list.push_back(magSize);
                mPartialAmmo -= magSize;
            }
            if (static_cast<int>(list.size()) >= count) {
                left = mPartialAmmo;
                mPartialAmmo = 0;
            }
        } else {
            left = rounds;
        }
        if (s.autoReload && timeToReloadFinished() <= 0.0f && timeToFireFinished() <= 0.0f && currentMag() == 0 &&
            mMags.size() > 1)
            requestReload();
    }
    checkIfToTriggerRefillSound();
    return left;
}

// Compares with the total stored by the previous call. Rounds that only went into mPartialAmmo do
// not raise it and so send no event.
void FireArms::checkIfToTriggerRefillSound() {
    const int total = getTotalAmmo();
    if (total > mLastTotalAmmo)
        if (IPlayerControlObject* position = positionAbove(this))
            if (IPlayer* player = position->getOccupingPlayer())
                if (authority)
                    authority->triggerSpecialGameEvent(player, 0);
    mLastTotalAmmo = total;
}

// The pool size: the shots that can be in the air at once (those of the projectile's life time at the
// rate of fire over the reload), at most the rounds the weapon carries, plus one.
int FireArms::projectilePoolSize() {
    const FireArmsTemplate* t = getFireArmsTemplate();
    if (t->fireArmsSettings().type == 2)
        return 1;
    if (t->getName() == "ExpPack" || t->getName() == "Landmine")
        return 2 * t->fireArmsSettings().magSize + 1;
    const float limit = t->fireArmsSettings().numOfMag == -1 ? kEndlessPoolCeiling
                                                             : static_cast<float>(t->fireArmsSettings().magSize) *
                                                                   static_cast<float>(t->fireArmsSettings().numOfMag);
    float size = limit;
    if (t->fireArmsSettings().reloadTime > 0.0f) {
        float lifeTime = 1.0f;
        bool known = true;
        // The cast is unchecked, so the pointer is read only in the branches after the class ID
        // has matched.
        const auto* projectile = static_cast<const ProjectileTemplate*>(mProjectileTemplate);
        if (mProjectileTemplate->getClassID() != CID_ProjectileTemplate)
            known = false;
        else if (projectile->projectileSettings().timeToLive.mType == CRD_NONE)
            lifeTime = projectile->projectileSettings().timeToLive.mParam1;
        else if (projectile->projectileSettings().timeToLive.mType == CRD_UNIFORM)
            lifeTime = projectile->projectileSettings().timeToLive.mParam2;
        else
            known = false;
        if (!known)
            debugError() << "Indefinitive timeToliveParam";
        // A fixed life time of 5 at roundOfFire 10 and reloadTime 1 gives 51. Three magazines of
        // 30 set the limit at 90, so the pool gets 52.
        const float timeBased =
            known ? lifeTime * (t->fireArmsSettings().roundOfFire / t->fireArmsSettings().reloadTime) + 1.0f : 1.0f;
        // NaN and values above the limit take the limit.
        if (timeBased < limit)
            size = timeBased;
    }
    // A negative limit, as from a magSize of -1, becomes 0, which still leaves a pool of one.
    if (!(size >= 0.0f))
        size = 0.0f;
    return static_cast<int>(std::floor(size)) + 1;
}

void FireArms::initProjectilePool() {
    // The null test must come first, since projectilePoolSize() reads the template without
    // checking it.
    if (!mProjectileTemplate || isVehicleTemplate(mProjectileTemplate) || mProjectileTemplate->getNetworkableInfo().empty() ||
        !isServerMachine())
        return;
    const int size = projectilePoolSize();
    std::vector<unsigned int>& ids = gw::game->spawnMultipleObjects(mProjectileTemplate, size);
    for (unsigned int id : ids)
        if (IObject* projectile = objectFromAnyGrid(static_cast<int>(id))) {
            if (hasTemplateClass(projectile, CID_ProjectileTemplate))
                static_cast<Projectile*>(projectile)->resetProjectile();
            mProjectilePool.push_back(addRefed(projectile));
        }
    if (mProjectilePool.empty())
        debugError() << "Failed to spawn projectile";
    // Counted from the list and not from the requested size, because ids that lead to no object
    // are skipped.
    mPoolCount = static_cast<int>(mProjectilePool.size());
    mPoolNext = 0;
}

void FireArms::releaseProjectilePool() {
    // Destruction comes before the clear, which drops the pool's references. Without a game object
    // the entries are only let go.
    if (gw::game)
        for (const SmartPtr<IObject>& projectile : mProjectilePool)
            if (!projectile->isObjectDestroyed())
                gw::game->destroyObject(projectile.get());
    mProjectilePool.clear();
    mPoolCount = mPoolNext = mPoolLast = 0;
}

// Goes through the whole pool, whichever entries are in flight, and leaves the entries in place.
// The class test guards the unchecked cast.
void FireArms::detonateProjectiles() {
    for (const SmartPtr<IObject>& projectile : mProjectilePool)
        if (hasTemplateClass(projectile.get(), CID_ProjectileTemplate))
            static_cast<Projectile*>(projectile.get())->detonate();
}

}  // namespace quor::tal2::world
