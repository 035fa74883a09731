#include "game/ai/bot/BotMain.h"

#include "core/Debug.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/api/BotMorals.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/Frustum.h"

#include <cfloat>
#include <new>

namespace quor::gw::ai {

using namespace quor::tal2::io;

unsigned char BotMain::mu8NBehaviours = 0;
float* BotMain::maBasicWeights = nullptr;

namespace {

// The inputs a bot drives.
constexpr int kMappedInputs[] = {PIYaw, PIPitch, PIRoll, PIThrottle, PIMouseLookX, PIMouseLookY, PIFire, PIUse,
    PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PIMenuSelect4, PIMenuSelect5, PIMenuSelect6, PIMenuSelect7,
    PIMenuSelect8, PIMenuSelect9, PIAltFire, PIReload, PILie, PICrouch};

// A fresh array of count values, null (reported) when it cannot be had.
template <class T>
std::unique_ptr<T[]> freshArray(std::size_t count, T value) {
    std::unique_ptr<T[]> made(checkPointer(new (std::nothrow) T[count > 0 ? count : 1]));
    if (made)
        for (std::size_t i = 0; i < count; ++i)
            made[i] = value;
    return made;
}

// Whether the handle names a record of that type; false for a handle that does not resolve.
bool equipmentIs(unsigned int handle, InformationType type) {
    Information* record = lookUpInformation(handle);
    return record && record->isOfType(type);
}

}  // namespace

BotMain::BotMain(AIPlayer* player, unsigned int botId, float* personality, float moralFactor, float,
    int harmlessThreshold, float moral, BotOrder* order, BotMoralAdmin* moralAdmin, BotMemory* memory,
    PlanInterpreter* planInterpreter, int side, UrgencyGenerator* selector,
    UrgencyGenerator** behaviourUrgencyGenerators)
    : botId(botId), personality(personality), moralFactor(moralFactor), harmlessThreshold(harmlessThreshold),
      side(side), moral(moral), memory(memory), moralAdmin(moralAdmin), planInterpreter(planInterpreter),
      selector(selector), behaviourUrgencyGenerators(behaviourUrgencyGenerators), player(player),
      precisionTimeStamp(-FLT_MAX), poseChangeTime(-FLT_MAX), requestedControlObjectTime(-FLT_MAX) {
    fireCorrection.reset(checkPointer(new (std::nothrow) FireCorrectionData()));
    if (fireCorrection)
        fireCorrection->resultKnown = true;
    objectsBelowTime = static_cast<float>(botGameTime());

    neutralOrders = freshArray<float>(mu8NBehaviours, 1.0f);
    currentOrders = neutralOrders.get();
    currentBehaviourMods = freshArray<float>(mu8NBehaviours, 1.0f);
    behaviours = freshArray<BotBehaviour*>(mu8NBehaviours, nullptr);

    if (this->memory) {
        this->memory->activeBehaviour = -1;
        this->memory->activeSince = 0.0;
    }
    if (moralAdmin)
        moralAdmin->moralUpdate(this);
    if (order)
        recieveOrder(order);
    if (moralAdmin && order)
        calculateMods();

    playerInput.reset(checkPointer(new (std::nothrow) PlayerInput()));
    if (playerInput)
        for (int id : kMappedInputs)
            playerInput->setInputIsMapped(id, true);

    visionFrustum.reset(checkPointer(new (std::nothrow) quor::tal2::Frustum()));
    focusFrustum.reset(checkPointer(new (std::nothrow) quor::tal2::Frustum()));
    // Until the first sensing the field of view is empty.
    for (quor::tal2::Frustum* frustum : {visionFrustum.get(), focusFrustum.get()})
        if (frustum) {
            frustum->setupFrustum(1.0f, 1.0f, 0.01f, 0.01f);
            frustum->transform(quor::tal2::Mat4::getIdentity());
        }
    scriptContext.reset(checkPointer(new (std::nothrow) BAPContext()));
    sensingCandidates.reserve(40);
    for (auto& path : pathCaches)
        path.reset(new Path());
    activePath = pathCaches[0].get();
}

BotMain::~BotMain() {
    // A bot that goes with the game takes its plan with it.
    dropPlan();
    releaseSearch();
    dropPotentialObstacles();
    delete waypoints;
    delete debugger;
    for (FireObject* fire : incommingFire)
        delete fire;
    incommingFire.clear();
    for (auto& [time, sound] : soundMemory)
        delete sound;
    if (player)
        player->removePlayerFromGame();
}

void BotMain::dropPlan() {
    if (!plan)
        return;
    delete plan;
    plan = nullptr;
    planInvalid = true;
}

void BotMain::reset() {
    scouting = false;
    dropPlan();
    orderedObjects.clear();
    orderedBehaviour = 255;
    uninitAllBehaviours();
    resetPathfinding();
    clearVisionMemory();
    for (FireObject* fire : incommingFire)
        delete fire;
    incommingFire.clear();
    incommingFireAttackers.clear();
    // The attackers' latest fires went with the list.
    attackers.clear();
    incommingFireTotalStrength = 0.0f;
    incommingFireTotalStrengthAgainstSelf = 0.0f;
    nearbyStrangeSounds.clear();
    sensingCandidates.clear();
    sensingCycleTime = botGameTime() - 1000000.0;
    sensingCursor = 0;
    sensingState = 0;
}

void BotMain::setWaypoints(WaypointList* list) {
    delete waypoints;
    waypoints = list;
}

int BotMain::getPlayerId() { return player ? player->getId() : -1; }
int BotMain::getInputId() { return player ? player->getInputId() : -1; }
std::string BotMain::getName() { return player ? player->getName() : std::string(); }

void BotMain::setName(const std::string& name) {
    if (player)
        player->setName(name);
}

bool BotMain::isDead() { return deactivated || !player || !player->getIsAlive(); }

int BotMain::getSpawnPoint() { return player ? player->getSpawnGroup() : 0; }
int BotMain::getSpawnKit() { return player ? player->getSpawnKit() : 0; }

void BotMain::getSpawnTarget(int& group, int& kit) {
    group = getSpawnPoint();
    kit = getSpawnKit();
}

void BotMain::setSpawnTarget(int group, int kit) {
    if (!player)
        return;
    player->setSpawnGroup(group);
    player->setSpawnKit(kit);
}

int BotMain::getActiveBehaviour() { return memory ? memory->activeBehaviour : -1; }

BotBehaviour* BotMain::getActiveBotBehaviour() {
    const int id = getActiveBehaviour();
    return behaviours && id >= 0 && id < mu8NBehaviours ? behaviours[static_cast<std::size_t>(id)] : nullptr;
}

void BotMain::addBehaviour(BotBehaviour* behaviour, int index) {
    if (!behaviours || index < 0 || index >= mu8NBehaviours) {
        quor::tal2::debugError() << "No behaviour slot " << index << " for bot " << botId;
        return;
    }
    if (behaviour) {
        const std::size_t level = behaviour->getDecisionGroup();
        if (level >= decisionQueue.size())
            decisionQueue.resize(level + 1);
        const unsigned char id = behaviour->getBehaviourId();
        if (id < mu8NBehaviours && !behaviours[id])
            decisionQueue[level].push_back(id);
    }
    behaviours[static_cast<std::size_t>(index)] = behaviour;
    if (behaviourUrgencyGenerators)
        behaviourUrgencyGenerators[index] = behaviour;
}

void BotMain::uninitAllBehaviours() {
    for (std::size_t i = 0; behaviours && i < mu8NBehaviours; ++i)
        if (BotBehaviour* behaviour = behaviours[i]; behaviour && behaviour->getGenerator())
            behaviour->getGenerator()->unInit(this);
}

void BotMain::resetAllControls(bool steering, bool looking, bool actions) {
    if (!playerInput)
        return;
    PlayerInput& input = *playerInput;
    if (steering) {
        for (int id : {PIYaw, PIPitch, PIRoll})
            input.setInput(id, 0.0f);
        // Aircraft keep their throttle.
        if (!equipmentIs(currentEquipment, ITAir))
            input.setInput(PIThrottle, 0.0f);
    }
    if (looking) {
        input.setInput(PIMouseLookX, 0.0f);
        input.setInput(PIMouseLookY, 0.0f);
    }
    if (actions) {
        for (int id : {PIFire, PIAltFire, PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PIMenuSelect4, PIMenuSelect5,
                 PIMenuSelect6})
            input.setInput(id, 0.0f);
        // A living soldier keeps its pose.
        if (isDead() || !equipmentIs(currentEquipment, ITSoldier)) {
            input.setInput(PICrouch, 0.0f);
            input.setInput(PILie, 0.0f);
        }
        input.setInput(PIUse, 0.0f);
        input.setInput(PIReload, 0.0f);
    }
}

void BotMain::updatePlayerAction(bool clearTriggers) {
    if (!playerInput)
        return;
    if (clearTriggers)
        for (int id : {PILie, PIFire, PIAltFire, PIReload})
            playerInput->setInput(id, 0.0f);
    if (player)
        player->addInput(*playerInput);
}

}  // namespace quor::gw::ai
