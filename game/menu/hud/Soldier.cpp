/*
 * Feeds the on-foot part of the HUD: it publishes its own pose, icons and hit points to the menu
 * and passes what the held item shows on to the shared ammunition, crosshair and recover displays.
 * Each update takes the active item of the controlled soldier, lets showItem set those displays,
 * and then lets showKitPartHeat use the recover bar if the item has left it free. That order
 * matters, because showItem hides or resets the recover display on each of its paths. The pose,
 * icons and hit points do not come from update but from the setters.
 */
#include "game/menu/hud/Soldier.h"

#include "game/api/GwMenu.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::gw::menu {

namespace {
// The explosive pack the detonator sets off.
constexpr int kExplosivePackSlot = 4;
// Kinds of recover bar: a med pack, a repair pack, a hot kit part.
constexpr int kMedPackBar = 1, kRepairPackBar = 2, kKitPartHeatBar = 3;

// An id of -1 stands for no item and is skipped, so a template whose own id is -1 never matches an
// unset entry.
bool isCountedItem(const HudItemTemplateIds& ids, int templateId) {
    for (int id : {ids.medPack, ids.expPack, ids.landmine, ids.repairPack, ids.detonator})
        if (id != -1 && id == templateId)
            return true;
    return false;
}
}  // namespace

Soldier::Soldier(const HudReach& reach, SoldierAmmo* soldierAmmo, CrossHair* crossHair,
    OverHeatRecover* overHeatRecover)
    : mReach(reach), mSoldierAmmo(soldierAmmo), mCrossHair(crossHair), mOverHeatRecover(overHeatRecover) {}

bool Soldier::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::IntRefData>("Soldier", "SoldierPose", &mPose);
    publish.data<vyne::BoolRefData>("Soldier", "ShowSoldierIcon", &mShowSoldierIcon);
    publish.data<vyne::FloatRefData>("Soldier", "SoldierHitPoints", &mHitPoints);
    publish.data<vyne::FloatRefData>("Soldier", "SoldierMaxHitPoints", &mMaxHitPoints);
    // A string returns a handle that is kept with its text for later changes, whereas the numbers
    // and flags above are published by address and changed by plain assignment.
    mIcon.data = publish.data<vyne::StringData>("Soldier", "SoldierIcon", mIcon.text.c_str());
    mHealthBarIcon.data =
        publish.data<vyne::StringData>("Soldier", "SoldierHealthBarIcon", mHealthBarIcon.text.c_str());
    mHealthBarFullIcon.data =
        publish.data<vyne::StringData>("Soldier", "SoldierHealthBarFullIcon", mHealthBarFullIcon.text.c_str());
    return true;
}

void Soldier::setSoldierData(int pose, const std::string& icon) {
    mPose = pose;
    mIcon.set(*mSystem, icon);
    // Only the standing icon is remembered: after crouching or lying down, setSoldierStanding goes
    // back to the last icon given with pose 0.
    if (pose == 0)
        mStandingIcon = icon;
}

void Soldier::setHealthBarData(const std::string& bar, const std::string& fullBar) {
    mHealthBarIcon.set(*mSystem, bar);
    mHealthBarFullIcon.set(*mSystem, fullBar);
}

void Soldier::update(tal2::world::IObject* controlled) {
    auto* soldier = tal2::world::objectOfKind<tal2::world::GWSoldier>(controlled, tal2::world::CID_GWSoldierTemplate);
    tal2::world::IObject* item = soldier ? soldier->getItem(soldier->getActiveItemIndex()) : nullptr;
    if (!item)
        return;
    showItem(*soldier, item);
    // A bar of the held item has priority; a kit part's heat is looked at only while no recover
    // bar is on.
    if (mOverHeatRecover->getShowRecover() == 0)
        showKitPartHeat(*soldier);
}

void Soldier::showItem(tal2::world::GWSoldier& soldier, tal2::world::IObject* item) {
    // With something other than a fire arm in hand, only the recover display is hidden; ammunition
    // and crosshair keep their last data.
    tal2::world::FireArms* arms = tal2::world::asFireArms(item);
    if (!arms) {
        mOverHeatRecover->hide();
        return;
    }
    mSoldierAmmo->setSoldierAmmoData(arms->getFireArmsTemplate());
    mCrossHair->setCrossHairData(arms->getFireArmsTemplate());
    const HudItemTemplateIds ids = mReach.root ? mReach.root->getHudItemTemplateIds() : HudItemTemplateIds();
    const int templateId = item->getTemplate()->getId();
    if (isCountedItem(ids, templateId)) {
        mOverHeatRecover->hide();
        mOverHeatRecover->setOverHeatData(arms);
        tal2::world::FireArms* counted = arms;
        // A detonator shows the ammunition of the pack it sets off: with 3 left in slot 4 the
        // display reads 3. If that slot holds no fire arm, the detonator's own numbers stay.
        if (templateId == ids.detonator)
            if (tal2::world::FireArms* pack = tal2::world::asFireArms(soldier.getItem(kExplosivePackSlot)))
                counted = pack;
        mSoldierAmmo->setPrimaryAmmo(counted->getTotalAmmo(), counted->armsSettings().magSize, 0);
        const tal2::world::SoldierPacks& packs = soldier.health().packs();
        // A negative progress means that no bar is due, while 0 already shows one. The med pack is
        // asked first, so with 0.4 for it and 0.7 for the repair pack the bar shows 0.4.
        if (packs.getMedPackProgress() >= 0.0f)
            mOverHeatRecover->setRecoverData(kMedPackBar, packs.getMedPackProgress());
        else if (packs.getRepairPackProgress() >= 0.0f)
            mOverHeatRecover->setRecoverData(kRepairPackBar, packs.getRepairPackProgress());
        else
            mOverHeatRecover->setShowRecover(0);
    } else if (item->getTemplate()->getClassID() == tal2::world::CID_HandFireArmsTemplate) {
        mOverHeatRecover->hide();
        mOverHeatRecover->setOverHeatData(arms);
        mSoldierAmmo->setPrimaryAmmo(arms);
        mCrossHair->setSpread(arms);
    } else {
        mOverHeatRecover->hide();
    }
}

void Soldier::showKitPartHeat(tal2::world::GWSoldier& soldier) {
    for (tal2::world::IPlayerObject* part : soldier.getActiveKitParts()) {
        const tal2::world::ActiveKitPart* kitPart = tal2::world::asActiveKitPart(part);
        // The first part that is not switched off and has heat takes the bar; later ones are not
        // looked at, as there is one bar to fill.
        if (kitPart && kitPart->getCurrentState() != tal2::world::ActiveKitPart::SwitchedOff && kitPart->hasHeat()) {
            mOverHeatRecover->setRecoverData(kKitPartHeatBar, kitPart->getHeat());
            return;
        }
    }
}

}  // namespace quor::gw::menu
