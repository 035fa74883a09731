// The vehicle display's frame: the bars of its first two kinds of weapon, the heat of its engine, the submarine
// display, and its tool tip.
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Submarine.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/hud/Vehicle.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/physics/Engine.h"
#include "world/physics/VehiclePartIds.h"

#include <deque>

namespace quor::gw::menu {

namespace {

// Less than this much of a reload or a pause between shots left counts as ready.
constexpr float kReadyWithin = 0.1f;
constexpr int kLastSlot = 2;
// The controls entries of the vehicle tool tip's four key texts.
constexpr int kToolTipControls[] = {35, 36, 62, 34};
constexpr float kToolTipSeconds = 15.0f;
constexpr int kToolTipPriority = 2;

// Kinds of one family are mostly numbered: their names differ at the end, told apart without a compare call.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || a.back() == b.back()) && a == b;
}

unsigned int partClass(const tal2::world::IObject* object) {
    return object && object->getTemplate() ? object->getTemplate()->getClassID() : 0;
}

}  // namespace

tal2::world::Engine* getEngineFromChildsAndSiblings(tal2::world::IObject* object) {
    std::deque<tal2::world::IObject*> pending;
    if (object)
        pending.push_back(object);
    while (!pending.empty()) {
        tal2::world::IObject* next = pending.front();
        pending.pop_front();
        const unsigned int kind = partClass(next);
        if (kind == tal2::world::CID_EngineTemplate)
            return dynamic_cast<tal2::world::Engine*>(next);
        if (kind == tal2::world::CID_EffectBundleTemplate || kind == tal2::world::CID_GWSoldierTemplate)
            continue;
        for (tal2::world::ICompositeObject* child = next->getChild(); child; child = child->getSibling())
            pending.push_back(child);
    }
    return nullptr;
}

void Vehicle::update(tal2::world::IObject* vehicle) {
    // Their own classes' updates, called without a virtual dispatch.
    mReloadBar->ReloadBar::update(vehicle);
    mDirectionBar->DirectionBar::update(vehicle);
    auto* control = vehicle ? static_cast<tal2::world::IPlayerControlObject*>(
                                  vehicle->queryInterface(tal2::world::IID_IPlayerControlObject))
                            : nullptr;
    if (!control)
        return;
    if (control->getSubPos())
        mSubmarine->updateSubmarineData(dynamic_cast<tal2::world::IPlayerObject*>(vehicle), mView);
    // Read in place: nothing in the frame adds or removes a weapon.
    const std::vector<tal2::world::IObject*>& list = control->getWeapons();
    if (list.empty())
        return;
    weapons(list);
    heat(*vehicle);
}

void Vehicle::weapons(const std::vector<tal2::world::IObject*>& list) {
    int slot = 1;
    const tal2::world::IObjectTemplate* shown = nullptr;
    for (tal2::world::IObject* item : list) {
        if (slot > kLastSlot)
            break;
        // Twin guns of one kind count once (a template name names one template).
        const tal2::world::IObjectTemplate* kind = item ? item->getTemplate() : nullptr;
        if (!kind || kind == shown || kind->getClassID() != tal2::world::CID_FireArmsTemplate)
            continue;
        if (shown && sameName(kind->getName(), shown->getName()))
            continue;
        tal2::world::FireArms* weapon = tal2::world::asFireArms(item);
        if (!weapon)
            continue;
        const tal2::world::FireArmsTemplate* t = weapon->getFireArmsTemplate();
        // The displays' setters over the values read here: calls of their own for each would cost more than
        // the reads.
        mOverHeatRecover->setOverHeat(weapon->mHeat);
        setReloadBar(reloadFraction(weapon->timeToReloadFinished(), weapon->timeToFireFinished(), *t), slot);
        mCrossHair->setSpread(weapon->getMenuCrossHairRadius(), weapon->getMenuCrossHairSize());
        mVehicleAmmo->setAmmo(weapon, slot == 1);
        shown = kind;
        ++slot;
    }
}

void Vehicle::heat(tal2::world::IObject& vehicle) {
    const int id = static_cast<int>(vehicle.mId);
    const int recover = mOverHeatRecover->getShowRecover();
    if (id == mHeatVehicleId || (recover >= 1 && recover <= 3)) {
        if (id != mHeatVehicleId)
            mHeatEngine = nullptr;
        else if (mHeatEngine)
            showEngineHeat();
        return;
    }
    // Another vehicle: its engine is looked for once, not every frame.
    mHeatEngine = nullptr;
    mHeatVehicleId = id;
    ++mEngineSearches;
    tal2::world::Engine* engine = getEngineFromChildsAndSiblings(&vehicle);
    if (engine && engine->hasHeat()) {
        mHeatEngine = engine;
        showEngineHeat();
    }
}

void Vehicle::showEngineHeat() {
    const float heat = mHeatEngine->getHeat();
    mOverHeatRecover->setRecoverData(mHeatEngine->getHeatBarType(), mHeatEngine->isHeatInversed() ? 1.0f - heat : heat);
}

// The share of the reload or of the pause between shots still to go; 0 when ready. The pause is a division of
// its own, made only when it is shown: a frame of idle weapons divides nothing.
float Vehicle::reloadFraction(float timeToReload, float timeToFire, const tal2::world::FireArmsTemplate& t) {
    if (timeToReload > kReadyWithin) {
        const float reloadTime = t.getReloadTime();
        return reloadTime != 0.0f ? timeToReload / reloadTime : 0.0f;
    }
    if (!(timeToFire > kReadyWithin))
        return 0.0f;
    const float rate = t.fireArmsSettings().roundOfFire;
    return pauseFraction(timeToFire, rate != 0.0f ? 1.0f / rate : 0.0f);
}

float Vehicle::pauseFraction(float timeToFire, float timeBetweenShots) {
    return timeBetweenShots != 0.0f ? timeToFire / timeBetweenShots : 0.0f;
}

void Vehicle::updateAmmoBar(tal2::world::FireArms* weapon, float timeToReload, float timeToFire, float reloadTime,
    float timeBetweenShots, int slot) {
    mOverHeatRecover->setOverHeatData(weapon);
    float fraction = 0.0f;
    if (timeToReload > kReadyWithin)
        fraction = reloadTime != 0.0f ? timeToReload / reloadTime : 0.0f;
    else if (timeToFire > kReadyWithin)
        fraction = pauseFraction(timeToFire, timeBetweenShots);
    setReloadBar(fraction, slot);
}

void Vehicle::setReloadBar(float fraction, int slot) {
    if (slot == 1)
        mReloadBar->setReloadTime(1.0f - fraction);
    else if (slot == 2)
        mReloadBar->setReloadTimeSecondary(1.0f - fraction);
}

void Vehicle::enableVehicleTooltip(int toolTipType) {
    ToolTipManager* tips = mToolTips;
    if (!tips)
        return;
    const ToolTipIndex index = ToolTipManager::getToolTipIndex(toolTipType);
    std::string text;
    ToolTipManager::getToolTipString(toolTipType, text);
    for (int slot = 0; slot < 4; ++slot)
        tips->addToolTipKeyString(index, slot, kToolTipControls[slot]);
    tips->enableToolTip(index, text, kToolTipSeconds, false, 0, kToolTipPriority, false);
}

}  // namespace quor::gw::menu
