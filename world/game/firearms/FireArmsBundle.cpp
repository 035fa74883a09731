/*
 * Fires several child firearms as one weapon. Messages arrive in handleMessage, which drops them
 * while a pause runs and otherwise hands fire to the barrel whose turn it is, or to all of them.
 * The two pauses are set by a shot and a reload and run down in handleUpdate. The barrel list is
 * gathered from the children on each call, so just the turn and the timers are kept between calls.
 */
#include "world/game/firearms/FireArmsBundle.h"

#include "world/game/firearms/FireArms.h"
#include "world/object/ObjectSearch.h"

namespace quor::tal2::world {

namespace {

// The bit of the update flags of a replayed step: no pause runs down.
constexpr unsigned int kStopBundleUpdates = 0x4;

}  // namespace

FireArmsBundle::FireArmsBundle(const FireArmsBundleTemplate* objectTemplate) : Bundle(objectTemplate) {
    // Needed for the pauses to end, since only handleUpdate lowers the timers.
    updateFlags(OFHasUpdate, 0);
}

const FireArmsBundleTemplate* FireArmsBundle::getFireArmsBundleTemplate() const {
    return static_cast<const FireArmsBundleTemplate*>(getTemplate());
}

// The order of the children is the firing order. A child that fails either test is left out, so
// the list holds no null entries.
std::vector<FireArms*> FireArmsBundle::barrels() {
    std::vector<FireArms*> found;
    for (IObject* child = getChild(); child; child = child->getSibling())
        if (hasTemplateClass(child, CID_FireArmsTemplate))
            if (auto* barrel = dynamic_cast<FireArms*>(child))
                found.push_back(barrel);
    return found;
}

void FireArmsBundle::handleUpdate(float timeStep, unsigned int flags) {
    // Counting a replayed step as well would take its time off the pauses twice.
    if (flags & kStopBundleUpdates)
        return;
    if (mReloadTimer > 0.0f)
        mReloadTimer -= timeStep;
    if (mFireTimer > 0.0f)
        mFireTimer -= timeStep;
}

void FireArmsBundle::handleMessage(TemplateMessage message, IPlayer* player) {
    const bool paused = mReloadTimer > 0.0f || mFireTimer > 0.0f;
    if (message == kFireArmsFire || message == kFireArmsAltFire) {
        if (!paused)
            fire(message, player);
        // Fire stops here even when it was ignored; passed on to the base class it would get round
        // the turn order.
        return;
    }
    if (message == kFireArmsReload) {
        if (paused)
            return;
        mReloadTimer = getFireArmsBundleTemplate()->bundleSettings().reloadTime;
        mNextBarrel = 0;
    }
    Bundle::handleMessage(message, player);
}

void FireArmsBundle::fire(TemplateMessage message, IPlayer* player) {
    const std::vector<FireArms*> all = barrels();
    // The turn is read before it is stepped, so three barrels fire as 0, 1, 2, 0. Without barrels
    // the index stays at 0.
    const int firing = mNextBarrel;
    if (++mNextBarrel >= static_cast<int>(all.size()))
        mNextBarrel = 0;
    const bool allAtOnce = getFireArmsBundleTemplate()->bundleSettings().fireAllAtOnce;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (allAtOnce || i == firing)
            all[i]->handleMessage(message, player);
    // A rate of 10 gives a pause of 0.1 seconds, which starts whether or not the barrel could
    // really fire.
    mFireTimer = 1.0f / getFireArmsBundleTemplate()->bundleSettings().roundOfFire;
}

int FireArmsBundle::getTotalAmmo() {
    int total = 0;
    for (FireArms* barrel : barrels()) {
        const int rounds = barrel->getTotalAmmo();
        // Returned at once because -1 must not enter the sum: 30 and -1 would read as 29 rounds.
        if (rounds == -1)
            return -1;
        total += rounds;
    }
    return total;
}

std::vector<int>& FireArmsBundle::getAmmo() {
    // Callers get a writable reference, so anything they added is removed before the next one
    // reads it.
    mAmmo.clear();
    return mAmmo;
}

IObjectTemplate* FireArmsBundle::getProjectileTemplate() {
    const std::vector<FireArms*> all = barrels();
    return all.empty() ? nullptr : all.front()->getProjectileTemplate();
}

Mat4 FireArmsBundle::getFireArmsTransformation() { return getAbsoluteTransformation(); }

Pos3 FireArmsBundle::getFireArmsPosition() { return getAbsolutePosition(); }

}  // namespace quor::tal2::world
