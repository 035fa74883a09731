/*
 * Gives the bots an object's weapons, either as perceived copies or straight from the armament
 * part. A change of weapons only sets a flag on the Known view; the next read or setTime then
 * rebuilds the copies. Choosing a weapon and rearming go to the live part in both views.
 */
#include "game/ai/world/IPIArmament.h"

#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool IPIArmamentKnown::s_pool(sizeof(IPIArmamentKnown), 10);
MemoryPool IPIArmamentReal::s_pool(sizeof(IPIArmamentReal), 10);

int IPIArmament::getWeaponIdFromActivationId(int activate, int fire) {
    return AIObjectArmament::getWeaponIdFromActivationId(activate, fire);
}

IWeapon* IPIArmament::getLastFiredWeapon() { return mPart ? mPart->getLastFiredWeapon() : nullptr; }

// Another side's call is ignored. With 3 slots, index 2 is kept while 3 and -1 both select slot 0.
void IPIArmament::setActiveWeapon(int index, int side) {
    if (side != mPart->getOwner()->getSide())
        return;
    mPart->setActiveWeaponSlot(index >= 0 && index < mPart->getWeaponCount() ? index : 0);
}

bool IPIArmament::isAntiAircraft() { return mPart->getTemplate() && mPart->getTemplate()->isAntiAircraft(); }

void IPIArmament::rearm(float amount, int side) { mPart->rearm(amount, side); }

// The flag starts out true, so this builds the first set of copies.
IPIArmamentKnown::IPIArmamentKnown(Information* information, AIObjectArmament* part) : IPIArmament(information, part) {
    rebuildIfFlagged();
}

void IPIArmamentKnown::rebuildIfFlagged() {
    if (!mNeedsRebuild)
        return;
    mKnownWeapons.clear();
    // One place for each slot keeps the part's indices valid here; slots whose weapon is missing
    // or has a non-zero id stay null.
    mKnownWeapons.resize(static_cast<std::size_t>(mPart->getWeaponCount()));
    for (int i = 0; i < mPart->getWeaponCount(); ++i) {
        IWeapon* weapon = mPart->getWeapon(i);
        if (weapon && weapon->getId() == 0)
            mKnownWeapons[static_cast<std::size_t>(i)].reset(weapon->createKnown());
    }
    // Taken at the rebuild, so a later switch on the live part shows here after the next one.
    mActiveWeapon = mPart->getActiveWeapon();
    mNeedsRebuild = false;
}

// Rebuilds first, so that the current copies are the ones updated.
void IPIArmamentKnown::setTime(float) {
    rebuildIfFlagged();
    for (const SmartPtr<IWeapon>& weapon : mKnownWeapons)
        if (weapon)
            weapon->update();
}

int IPIArmamentKnown::getActiveWeapon() {
    rebuildIfFlagged();
    return mActiveWeapon;
}

IWeapon* IPIArmamentKnown::getWeapon(int index) {
    rebuildIfFlagged();
    return index >= 0 && index < static_cast<int>(mKnownWeapons.size())
               ? mKnownWeapons[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// Null entries are kept, so positions match the slots. The view still holds the references, and a
// rebuild lets go of them.
std::vector<IWeapon*> IPIArmamentKnown::getWeapons() {
    rebuildIfFlagged();
    std::vector<IWeapon*> weapons;
    for (const SmartPtr<IWeapon>& weapon : mKnownWeapons)
        weapons.push_back(weapon.get());
    return weapons;
}

int IPIArmamentReal::getActiveWeapon() { return mPart->getActiveWeapon(); }

IWeapon* IPIArmamentReal::getWeapon(int index) { return mPart->getWeapon(index); }

std::vector<IWeapon*> IPIArmamentReal::getWeapons() {
    std::vector<IWeapon*> weapons;
    for (int i = 0; i < mPart->getWeaponCount(); ++i)
        weapons.push_back(mPart->getWeapon(i));
    return weapons;
}

}  // namespace quor::gw::ai
