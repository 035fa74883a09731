// The bot's body: the vehicle its player controls and what its type allows, the shots it fires and its
// target, the smoothed inclinations, and the flags and values others set and read.
#include "core/Debug.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/behaviour/UrgencyGenerator.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPDebugger.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Vec3;

namespace {

// A bot entering a vehicle weighs 4/3 on it; leaving takes that back.
constexpr float kEnterWeight = 1.3333334f;
constexpr float kLeaveWeight = 0.75f;

}  // namespace

bool BotMain::updateBotVehicle(bool* noVehicle) {
    IAIObject* vehicle = player ? player->getCurrentVehicle() : nullptr;
    replanRequested = true;
    planInvalid = true;
    defaultPlan = false;
    if (!vehicle) {
        resetPathfinding();
        currentEquipment = kNoHandle;
        if (noVehicle)
            *noVehicle = true;
        return true;
    }
    if (noVehicle)
        *noVehicle = false;
    const unsigned int equipment = vehicle->getInformation(side);
    if (equipment != kNoHandle && equipment == currentEquipment)
        return false;
    airBorn = false;
    maxPathPosRemovalDistance = 0.0f;

    // A landing craft left behind stops drifting about.
    Information* old = lookUpInformation(currentEquipment);
    if (old && player->getIsAlive() && isPrimaryRecord(old) && old->isOfType(ITNaval) &&
        old->isOfType(ITTransportation))
        if (AIObjectPhysical* body = physicalPartOf(old); body && body->hasPhysicsEnabled())
            body->disablePhysics(old->getAIObject() ? old->getAIObject()->getSide() : side);

    Information* fresh = lookUpInformation(equipment);
    resetPathfinding();
    if (old)
        old->setOccupancyWeight(old->getOccupancyWeight() * kLeaveWeight);
    if (!fresh) {
        currentEquipment = kNoHandle;
        return true;
    }
    fresh->setOccupancyWeight(fresh->getOccupancyWeight() * kEnterWeight);
    // A body whose physics was switched off when it was left moves again under its new driver.
    if (AIObjectPhysical* body = physicalPartOf(fresh); body && !body->hasPhysicsEnabled())
        body->enablePhysics(side);
    currentEquipment = equipment;
    setPlanLock(false);
    scouting = false;
    resetAllControls(true, true, true);
    return true;
}

void BotMain::updateBot() {
    Information* body = lookUpInformation(currentEquipment);
    IAIObject* object = body ? body->getAIObject() : nullptr;
    IAIObjectUnit* unit = object ? object->getUnitPlugIn() : nullptr;
    if (!body || !body->hasPlugIn(IPTUnit) || !unit || !aiSettings)
        return;
    const int type = unit->getEquipmentType();
    planInterpreter = aiSettings->getPlanInterpreter(type);
    for (int i = 0; i < aiSettings->getNBehaviours(); ++i) {
        BotBehaviour* behaviour = aiSettings->getBehaviour(type, i);
        if (behaviour && !behaviour->isAplicable(body))
            behaviour = nullptr;
        if (behaviour)
            behaviour->reset(this);
        addBehaviour(behaviour, i);
        if (behaviour && behaviour->getGenerator())
            behaviour->getGenerator()->unInit(this);
    }
    if (selector)
        selector->updateActiveUrgency(this);
    if (memory)
        memory->reset();
    WaypointList* list = makeWPEmpty ? checkPointer(makeWPEmpty(body->getPosition())) : nullptr;
    if (list)
        setWaypoints(list);
}

void BotMain::setSide(int value) {
    if (Information* body = lookUpInformation(currentEquipment))
        if (IAIObject* object = body->getAIObject())
            object->setSide(value);
    side = value;
    if (player)
        player->setSide(value);
}

void BotMain::stepMoveInclination() {
    moveInclination = 0.2f * pendingMoveInclination + 0.8f * moveInclination;
    pendingMoveInclination = 0.0f;
}

void BotMain::stepFireInclination() {
    fireInclination = 0.2f * pendingFireInclination + 0.8f * fireInclination;
    pendingFireInclination = 0.0f;
}

const Vec3& BotMain::event_firing(bool& accepted, int shotId, const Vec3& firePoint) {
    static const Vec3 nowhere(0.0f, 0.0f, 0.0f);
    lastFiringTime = static_cast<float>(botGameTime());
    accepted = false;
    if (!fireCorrection)
        return nowhere;
    FireCorrectionData& data = *fireCorrection;
    accepted = data.resultKnown && !data.pathKnown;
    if (accepted) {
        data.resultKnown = false;
        data.shotId = shotId;
        data.newShot = true;
        data.missTime = -1.0f;
        data.firePoint = firePoint;
    } else {
        data.newShot = false;
    }
    return data.aimPoint;
}

void BotMain::setFiringTarget(unsigned int handle) {
    if (handle == firingTarget)
        return;
    firingTarget = handle;
    firingTargetTime = static_cast<float>(botGameTime());
    if (fireCorrection) {
        // A new target starts the correction afresh.
        fireCorrection->newTarget(handle);
        fireCorrection->pathKnown = false;
    }
    if (aiCollisionHandler)
        aiCollisionHandler->removeBotProjectile(botId);
}

bool BotMain::isJustSpawned() {
    if (!player || !player->getIsAlive()) {
        wasDead = true;
        return true;
    }
    const bool spawned = wasDead;
    wasDead = false;
    return spawned;
}

void BotMain::playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human) {
    if (!human || AIPlayer(human).getSide() != side || !player)
        return;
    IAIObject* vehicle = player->getCurrentVehicle();
    if (!vehicle || vehicle->isOfType(ITSoldier))
        return;
    requestedControlObject = vehicle->getInformation(side);
    requestedControlObjectTime = static_cast<float>(botGameTime());
}

void BotMain::event_airborn() {
    Information* body = lookUpInformation(currentEquipment);
    airBorn = body && body->isOfType(ITAir);
}

void BotMain::enableBotScriptDebugger(bool on) {
    if (!on) {
        delete debugger;
        debugger = nullptr;
        return;
    }
    if (!debugger)
        debugger = checkPointer(new (std::nothrow) BAPDebugger());
}

}  // namespace quor::gw::ai
