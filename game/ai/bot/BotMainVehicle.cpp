// The vehicle the bot's player controls and what its type allows, and the paths and body calls that read it.
#include "game/ai/bot/BotMain.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/UrgencyGenerator.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/bot/BotSelf.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

// A bot entering a vehicle weighs 4/3 on it; leaving takes that back.
constexpr float kEnterWeight = 1.3333334f;
// The inverse of the weight above, so the two must change together: a vehicle at 3 goes to 4 when
// a bot enters and back to 3 when it leaves. As factors they stack, and two bots entering one at 9
// bring it to 16.
constexpr float kLeaveWeight = 0.75f;

// A landing craft left behind stops drifting about.
void leave(Information* old, AIPlayer& player, int side) {
    // old is null when no vehicle was held before. A dead player's craft keeps its physics. The
    // side handed over is that of the craft's object, and the bot's own only where there is no
    // object.
    if (old && player.getIsAlive() && isPrimaryRecord(old) && old->isOfType(ITNaval) && old->isOfType(ITTransportation))
        if (AIObjectPhysical* body = physicalPartOf(old); body && body->hasPhysicsEnabled())
            body->disablePhysics(old->getAIObject() ? old->getAIObject()->getSide() : side);
}

}  // namespace

// Compares the player's vehicle with the recorded equipment and, if they differ, leaves the old
// one, enters the new one and clears what was tied to the old.
bool BotMain::updateBotVehicle(bool* noVehicle) {
    AIPlayer* player = getPlayer();
    IAIObject* vehicle = player ? player->getCurrentVehicle() : nullptr;
    // Asked for ahead of all tests, so a call that finds the same vehicle and returns false still
    // leads to a new plan.
    mPlans.requestReplan();
    if (!vehicle) {
        mNavigation.resetPathfinding();
        mRecord.setCurrentEquipment(kNoHandle);
        if (noVehicle)
            *noVehicle = true;
        return true;
    }
    if (noVehicle)
        *noVehicle = false;
    const int side = getSide();
    const unsigned int equipment = vehicle->getInformation(side);
    // A vehicle with no information for this side never counts as unchanged: it goes on, so that
    // the old one is let go.
    if (equipment != kNoHandle && equipment == getCurrentEquipment())
        return false;
    // The airborne state and the removal distance belong to the old body and would be wrong for
    // the next.
    mBody.landed();
    mNavigation.forgetRemovalDistance();

    // Must be looked up before the record gets the new handle, which is the only link to the old
    // vehicle here.
    Information* old = lookUpInformation(getCurrentEquipment());
    leave(old, *player, side);
    Information* fresh = lookUpInformation(equipment);
    mNavigation.resetPathfinding();
    if (old)
        old->setOccupancyWeight(old->getOccupancyWeight() * kLeaveWeight);
    // The old vehicle has been left by now, so the bot ends with no equipment; plan lock, scouting
    // flag and controls stay as they are.
    if (!fresh) {
        mRecord.setCurrentEquipment(kNoHandle);
        return true;
    }
    fresh->setOccupancyWeight(fresh->getOccupancyWeight() * kEnterWeight);
    // A body whose physics was switched off when it was left moves again under its new driver.
    if (AIObjectPhysical* body = physicalPartOf(fresh); body && !body->hasPhysicsEnabled())
        body->enablePhysics(side);
    mRecord.setCurrentEquipment(equipment);
    mPlans.setPlanLock(false);
    mBody.setScouting(false);
    // Comes after the record has the new handle, because resetAllControls reads the equipment from
    // there and would otherwise work with the old one.
    resetAllControls(true, true, true);
    return true;
}

void BotMain::updateBot() {
    Information* body = lookUpInformation(getCurrentEquipment());
    IAIObject* object = body ? body->getAIObject() : nullptr;
    IAIObjectUnit* unit = object ? object->getUnitPlugIn() : nullptr;
    // All or nothing: if one of these is missing, the bot keeps its interpreter, behaviours,
    // memory and waypoints.
    if (!body || !body->hasPlugIn(IPTUnit) || !unit || !aiSettings)
        return;
    const int type = unit->getEquipmentType();
    mPlans.setPlanInterpreter(aiSettings->getPlanInterpreter(type));
    for (int i = 0; i < aiSettings->getNBehaviours(); ++i) {
        BotBehaviour* behaviour = aiSettings->getBehaviour(type, i);
        if (behaviour && !behaviour->isAplicable(body))
            behaviour = nullptr;
        if (behaviour)
            behaviour->reset(this);
        // Null is added too. Skipping the index would leave the behaviour of the previous type in
        // its place.
        addBehaviour(behaviour, i);
        if (behaviour && behaviour->getGenerator())
            behaviour->getGenerator()->unInit(this);
    }
    // Waits until every index is refilled, so that the selector does not work on a mix of old and
    // new behaviours.
    if (UrgencyGenerator* selector = mPlans.getSelector())
        selector->updateActiveUrgency(this);
    if (BotMemory* memory = getMemory())
        memory->reset();
    // The maker is a hook that may be empty. Without a new list the old waypoints stay; with one,
    // setWaypoints takes ownership.
    WaypointList* list = makeWPEmpty ? checkPointer(makeWPEmpty(body->getPosition())) : nullptr;
    if (list)
        setWaypoints(list);
}

// The record gets the side in any case; object and player only if they are there. The object is
// found through the current equipment, so a vehicle entered later is not changed by this call.
void BotMain::setSide(int value) {
    if (Information* body = lookUpInformation(getCurrentEquipment()))
        if (IAIObject* object = body->getAIObject())
            object->setSide(value);
    mRecord.setSide(value);
    if (AIPlayer* player = getPlayer())
        player->setSide(value);
}

bool BotMain::initPathfinding(const quor::tal2::Pos3& goal, int cache, float radius) {
    return mNavigation.initPathfinding(way(), goal, cache, radius);
}

bool BotMain::getNewIntermediatePathPos(bool& reachedEnd, MapPos& pos) {
    return mNavigation.getNewIntermediatePathPos(way(), reachedEnd, pos);
}

float BotMain::getMaxPathPosRemovalDistance() {
    return mNavigation.getMaxPathPosRemovalDistance(getCurrentEquipment());
}

std::vector<unsigned int> BotMain::getPotentialObstacles() {
    return mNavigation.obstacles().getPotentialObstacles(getCurrentEquipment());
}

const std::vector<std::pair<quor::tal2::Pos2, float>>& BotMain::getAvoidCircles() const {
    return mNavigation.obstacles().getAvoidCircles();
}

std::vector<unsigned int> BotMain::getObjectsPotentiallyBelowBot() {
    return mNavigation.obstacles().getObjectsPotentiallyBelowBot(getCurrentEquipment(), getSide());
}

// The body decides whether this counts as a new target. Only then are the shots told, so that
// their record is not started over without need.
void BotMain::setFiringTarget(unsigned int handle) {
    if (mBody.setFiringTarget(handle))
        mSenses.shots().newTarget(handle, mRecord.getBotId());
}

void BotMain::playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human) {
    mBody.playerRequestPlayerControlObject(human, getPlayer(), getSide());
}

unsigned int BotMain::getPlayerRequestedPlayerControlObject() { return mBody.getPlayerRequestedPlayerControlObject(); }

float BotMain::getPlayerRequestedPlayerControlObjectTime() { return mBody.getPlayerRequestedPlayerControlObjectTime(); }

}  // namespace quor::gw::ai
