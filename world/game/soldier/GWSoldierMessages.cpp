// The template messages posted to the soldier: firing and reloading the item in hand, the slot choice,
// the parachute and the end of the exit-vehicle delay, with the first-person animations they start.
#include "core/Debug.h"
#include "world/api/IAnimatedBundle.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"

namespace quor::tal2::world {
namespace {

// Turns numbered messages into weapon use, item switches, parachute opening and the end of the
// exit delay. handleMessage filters by the soldier's condition, then passes weapon messages to the
// item in hand; fire, eject and reload go on to afterWeaponMessage for their animations, while
// item switches return before it. ExpPack and detonator work as a pair: the alternative fire of
// one asks for the other, and the detonator's fire sets off the pack's projectiles.
enum SoldierMessage : int {
    kMsgFire = 6,
    kMsgAltFire = 7,
    kMsgEject = 8,
    kMsgReload = 9,
    kMsgSelectSlot1 = 10,
    kMsgSelectSlot3 = 12,
    kMsgSelectExplosives = 13,
    kMsgSelectSlot5 = 14,
    kMsgSelectSlot8 = 17,
    kMsgOpenParachute = 18,
    kMsgDestroyed = 21,
    kMsgExitVehicleDelayOver = 22,
};

// The template's item template ids.
enum SoldierItemIndex { kItemExpPack = 1, kItemDetonator = 2, kItemMedPack = 3, kItemRepairPack = 4 };

constexpr char kExplosivesSlot = 4;
constexpr char kAfterExplosivesSlot = 11;

bool isItemHidden(IObject* item) { return item->getFlags() & OFIsDisabled; }

// The animations a weapon message starts once the weapon has taken it.
void afterWeaponMessage(GWSoldier& soldier, int message, FireArms* weapon) {
    if (!weapon)
        return;
    const bool lying = soldier.body().getLowerBodyFlags() & GWSoldierTemplate::IsLying;
    if (message == kMsgFire && soldier.view().isFirstPerson()) {
        const std::vector<int>& mags = weapon->mags();
        // Read after the shot has been handled, so a first magazine now at 0 shows the empty
        // weapon at once. A reload still running, or a weapon with magazine size 0, starts
        // nothing.
        if (weapon->timeToReloadFinished() <= 0.0f && weapon->getFireArmsTemplate()->getMagSize() >= 1 &&
            (mags.empty() || mags.front() <= 0))
            if (IAnimatedBundle* bundle = asAnimatedBundle(weapon))
                bundle->setAnimationState("WeaponOutOfAmmo" + templateNameOf(weapon));
    } else if (message == kMsgEject && soldier.view().isFirstPerson() && weapon->startedEjecting()) {
        soldier.animator().setAnimationState(1, lying ? "Ub_LieEjectClip" : "Ub_StandEjectClip", true);
    } else if (message == kMsgReload && weapon->startedReloading()) {
        float speed1 = 0.0f, speed2 = 0.0f, speed3 = 0.0f;
        soldier.body().layer(0).getCurrentState(speed1, speed2, speed3);
        // A crawling soldier seen from outside keeps his crawl.
        if (lying && soldier.view().isThirdPerson() && speed1 != 0.0f)
            return;
        soldier.animator().setAnimationState(1, lying ? "Ub_LieReload" : "Ub_StandReload", true);
        soldier.body().setHeadPitch(0.0f);
        soldier.body().setHeadYaw(0.0f);
    }
}

}  // namespace

// The order of the tests matters: destruction gets through for a dead soldier, and the parachute
// message is handled even while the weapon is hidden. What passes them all resets the pack
// progress before a pack can be used below.
void GWSoldier::handleMessage(TemplateMessage message, IPlayer* player) {
    const int number = static_cast<int>(message);
    if (number == kMsgDestroyed) {
        Bundle::handleMessage(message, player);
        return;
    }
    if (mBody.mIsDead)
        return;
    const GWSoldierTemplate* t = soldierTemplate();
    if (number == kMsgOpenParachute) {
        // The first test keeps a negative state from matching a negative entry in parachuteStates.
        if (mBody.getAnimationState(0) >= 0 && mBody.getAnimationState(0) == t->parachuteStates[0])
            mLocomotion.parachute().setIsParachuting(true);
        return;
    }
    if (mBody.getLowerBodyFlags() & GWSoldierTemplate::HideWeapon)
        return;
    mHealth.resetPackProgress();

    // Taken before the switch, so the animation at the end belongs to the weapon that was in hand
    // when the message came.
    IObject* item = mInventory.itemInHand();
    auto* weapon = dynamic_cast<FireArms*>(item);
    const auto is = [&](SoldierItemIndex which) {
        return item && item->getTemplate() &&
               static_cast<int>(item->getTemplate()->getId()) == t->itemTemplateIds[which];
    };
    const auto forward = [&] {
        if (item && !isItemHidden(item))
            item->handleMessage(message, player);
    };
    const auto maySwitch = [&] { return mView.isNotFireingOrHaveRecoil() && mView.recoilState() == 0; };

    switch (number) {
    case kMsgFire: {
        if (!item || isItemHidden(item))
            return;
        // The projectiles belong to the pack in slot 4, not to the detonator in hand. The
        // detonator gets its message even when no pack is found there; one that is not ready gets
        // the message without setting anything off.
        if (is(kItemDetonator) && weapon && weapon->isReadyToUseFire()) {
            IObject* charges = mInventory.getItem(kExplosivesSlot);
            auto* pack = dynamic_cast<FireArms*>(charges);
            if (pack && charges->getTemplate() &&
                static_cast<int>(charges->getTemplate()->getId()) == t->itemTemplateIds[kItemExpPack])
                pack->detonateProjectiles();
            else
                debugError() << "ExpPack NotFound!";
            forward();
        } else if ((is(kItemMedPack) || is(kItemRepairPack)) && weapon) {
            // A pack's reload time is the charge it regains per tick: one use needs more than that.
            const std::vector<int>& mags = weapon->mags();
            // The cast drops the fraction: a reload time of 5.7 gives 5, so a charge of 5 is too
            // little and 6 is enough. With enough charge the message is passed on if the use
            // succeeds; with too little it is passed on without trying one.
            const int needed = static_cast<int>(weapon->getFireArmsTemplate()->getReloadTime());
            if (!mags.empty() && mags.front() > needed) {
                if (is(kItemMedPack) ? mHealth.useMedPack() : mHealth.useRepairPack())
                    forward();
            } else {
                forward();
            }
        } else {
            forward();
        }
        break;
    }
    case kMsgAltFire:
        if (!item || isItemHidden(item))
            return;
        // A busy weapon gets the message itself, so changing between ExpPack and detonator waits
        // until it is ready.
        if (weapon && !weapon->isReadyToUse())
            forward();
        else if (is(kItemExpPack))
            mInventory.enableItem(kAfterExplosivesSlot);
        else if (is(kItemDetonator))
            handleMessage(TemplateMessage{kMsgSelectExplosives}, player);
        else
            forward();
        return;
    case kMsgEject:
    case kMsgReload:
        forward();
        break;
    case kMsgSelectExplosives:
        if (maySwitch()) {
            mInventory.enableItem(kExplosivesSlot);
            // The hand is read again because asking for slot 4 does not prove that an ExpPack is
            // now held; otherwise slot 11 is asked for.
            IObject* now = mInventory.itemInHand();
            if (!now || !now->getTemplate() ||
                static_cast<int>(now->getTemplate()->getId()) != t->itemTemplateIds[kItemExpPack])
                mInventory.enableItem(kAfterExplosivesSlot);
        }
        return;
    case kMsgExitVehicleDelayOver:
        mSeat.setExitedVehicle(nullptr);
        return;
    default:
        // 13 has its own case above, so the gap in the numbering does not reach the formula: 11
        // gives 11 - 10 + 1 = 2, and 16 gives 16 - 14 + 5 = 7.
        if (number >= kMsgSelectSlot1 && number <= kMsgSelectSlot8) {
            // Messages 10 to 12 choose slots 1 to 3, 14 to 17 slots 5 to 8.
            if (maySwitch())
                mInventory.enableItem(static_cast<char>(
                    number <= kMsgSelectSlot3 ? number - kMsgSelectSlot1 + 1 : number - kMsgSelectSlot5 + 5));
            return;
        }
        Bundle::handleMessage(message, player);
        return;
    }
    afterWeaponMessage(*this, number, weapon);
}

}  // namespace quor::tal2::world
