// The side's strategic AI: its parts, the queries over its strategies and books, the calls of the strategic
// objects, and its handling of its bots as the bot manager reports them.
#include "game/ai/strategic/SAI.h"

#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/BotEquipment.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/SAIMapRenderUtil.h"
#include "game/ai/strategic/Strategy.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai::strategic {

namespace {

struct OverlayPlace {
    int type;
    float size;
};

// The five debug overlays (the first is kept out of sight).
constexpr OverlayPlace kOverlays[] = {{SMRTTemperature, 0.0f}, {SMRTTemperature, 0.2f}, {SMRTStatus, 0.2f},
    {SMRTBalance, 0.2f}, {SMRTSecurity, 0.2f}};

bool renderingActive() { return aiSettings && aiSettings->hasActiveRenderer(); }

}  // namespace

// The two cell counts are not used: the map starts as 1 by 1 and gets its size through
// setMapXDimension and setMapYDimension. Side 1 has side 2 as its enemy, and any other side has
// side 1.
SAI::SAI(int side, int, int, const Vec2& minCorner, const Vec2& maxCorner)
    : side(side), friendMask(bitOf(side)), enemyMask(side == 1 ? bitOf(2) : bitOf(1)), books(side) {
    strategicMap = new (std::nothrow) SAIMap(side, 1, 1, minCorner, maxCorner, nullptr);
    // The object lives on without a map, which is why the methods below test the pointer before
    // using it.
    if (!strategicMap)
        quor::tal2::debugError() << "AI::Allocation failed";
    // Overlays are made here or not at all, so a renderer that becomes active later finds an empty
    // list.
    if (renderingActive() && strategicMap)
        for (const OverlayPlace& place : kOverlays)
            if (SAIMapRendInfo* info = SAIMapRenderUtil::createRenderInfo(strategicMap, place.type)) {
                if (info->overlay)
                    info->overlay->setSize(Vec2(place.size, place.size));
                mapOverlays.push_back(info);
            }
}

// The overlays were made over the map, so they are released while it still exists.
SAI::~SAI() {
    for (SAIMapRendInfo* info : mapOverlays)
        SAIMapRenderUtil::releaseRenderInfo(info);
    delete strategicMap;
}

// Null when the allocation fails, so the caller must test the result.
ISAI* SAI::create(int side, int mapX, int mapY, const Vec2& minCorner, const Vec2& maxCorner) {
    return new (std::nothrow) SAI(side, mapX, mapY, minCorner, maxCorner);
}

// An implementation already installed is left in place, and releaseSAIHook takes the hook away
// only when it is this one.
void fillSAIHook() {
    if (!ISAI::create)
        ISAI::create = &SAI::create;
}

void releaseSAIHook() {
    if (ISAI::create == &SAI::create)
        ISAI::create = nullptr;
}

AIStrategicObjectManager& SAI::objectManager() { return *aiStrategicObjectManagerImpl(); }

ai::Strategy* SAI::getActiveStrategy() { return strategies.activeStrategy(); }

// Without an active container the three values are set to 0, so the caller never reads what it
// passed in.
ai::Strategy* SAI::getActiveStrategy(float& heat, float& prerequisite, float& activationTime) {
    const StrategyContainer* active = getActiveContainer();
    heat = active ? active->heat : 0.0f;
    prerequisite = active ? active->prerequisite : 0.0f;
    activationTime = active ? active->activationTime : 0.0f;
    return strategies.activeStrategy();
}

// The current strategy goes on when the choice gives no container.
void SAI::chooseStrategy() {
    if (StrategyContainer* next = strategies.choose(side, strategicMap))
        changeStrategy(*next);
}

// Nothing is touched when the container cannot be activated. Otherwise the new strategy starts
// from a clean slate: its modifiers go to the map, the objects release this side's assigned
// resources, and both their pools of available bots are emptied back into the books.
void SAI::changeStrategy(StrategyContainer& container) {
    if (!strategies.activate(container))
        return;
    if (strategicMap && container.strategy)
        strategicMap->setTemperatureTreeModifiers(container.strategy->getTemperatureTreeModifiers());
    for (AIStrategicObject* object : objectManager().getStrategicObjects()) {
        if (!object)
            continue;
        object->releaseAssignedResources(side);
        for (bool attackers : {true, false}) {
            BotSet& pool = object->getAvailableBots(attackers, side);
            // The loop has no step of its own, because each branch has to move the iterator on:
            // free takes it along for a known bot, and an id without a record is erased.
            for (BotIterator it = pool.begin(); it != pool.end();) {
                if (BotInfo* info = getBotInfo(*it))
                    books.free(*info, object, attackers, it);
                else
                    it = pool.erase(it);
            }
        }
    }
    // Stamped after the switch, with 0 standing in when there is no timer.
    container.activationTime = aiTimer ? aiTimer->getGameTime() : 0.0f;
    container.renewals = 1;
}

// Clears the side's statistics and the progress of its updates; the bots' books and the respawn
// queue are not touched here.
bool SAI::reset() {
    strategies.resetWeights();
    for (int i = 0; i < kSAIStrengths; ++i)
        enemyStrengths[i] = enemyTypes[i] = ownStrengths[i] = ownTypes[i] = 0.0f;
    mapUpdated = false;
    lastPrepareTime = -1000.0f;
    updateStage = 18;
    distribution.reset();
    return true;
}

void SAI::renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {
    const bool rendering = renderingActive();
    // The flag is used up here, so the hottest squares are sorted once per map update and not once
    // per frame. That sorting runs without a renderer too, while the overlays are refreshed and
    // drawn only with one.
    if (mapUpdated) {
        if (rendering)
            for (SAIMapRendInfo* info : mapOverlays)
                SAIMapRenderUtil::update(info);
        mapUpdated = false;
        if (strategicMap)
            strategicMap->getTemperatureMap().sortLargest(10, hottestSquares);
    }
    if (rendering)
        for (SAIMapRendInfo* info : mapOverlays)
            SAIMapRenderUtil::render(info);
}

void SAI::setMapXDimension(int cells) {
    if (strategicMap)
        strategicMap->setMapDimensionX(cells);
}

void SAI::setMapYDimension(int cells) {
    if (strategicMap)
        strategicMap->setMapDimensionY(cells);
}

const ai::SAIMap* SAI::getStrategicMap() const { return strategicMap; }
ai::SAIMap* SAI::getMutableStrategicMap() { return strategicMap; }

bool SAI::isEnemy(int other) const { return (enemyMask & bitOf(other)) != 0; }
bool SAI::isFriend(int other) const { return (friendMask & bitOf(other)) != 0; }

const float* SAI::friendlyStatistics() const { return strategicMap ? strategicMap->getFriendlyStates() : nullptr; }

// A bot without a record answers -22 here, -44 for the ordered object and -1 for the last ordered
// one. None of these may be passed on as an object's id.
int SAI::getBotCurrentPos(int botId) const {
    const BotInfo* info = getBotInfo(botId);
    return info ? info->getPresentObject() : -22;
}

int SAI::getBotOrderedPos(int botId) const {
    const BotInfo* info = getBotInfo(botId);
    return info ? info->getAssignedObject() : -44;
}

int SAI::getBotLastOrderedPos(int botId) const {
    const BotInfo* info = getBotInfo(botId);
    return info ? info->getLastOrderedObject() : -1;
}

// A null bot is looked up as id -1, so it gets the same answer as an unknown one.
int SAI::getBotCurrentPos(Bot* bot) { return getBotCurrentPos(bot ? bot->getBotId() : -1); }
int SAI::getBotOrderedPos(Bot* bot) { return getBotOrderedPos(bot ? bot->getBotId() : -1); }
bool SAI::isBotFree(Bot* bot) { return bot && isBotFree(bot->getBotId()); }
bool SAI::isBotAssigned(Bot* bot) { return bot && isBotAssigned(bot->getBotId()); }

int SAI::getSpawnsToPoint(int spawnPoint) const {
    // Looked up with find, since the index operator would add an entry for each point asked about.
    auto found = spawnsToPoint.find(spawnPoint);
    return found == spawnsToPoint.end() ? 0 : found->second;
}

// Answers the object the bot was at, or -1 when the bot or the object is unknown, in which case
// nothing is assigned.
int SAI::assignBot(BotIterator& it, int objectId, int botId, bool attack) {
    BotInfo* info = getBotInfo(botId);
    AIStrategicObject* object = objectManager().getStrategicObject(objectId);
    if (!info || !object)
        return -1;
    // Read before the assignment, which may change the bot's record.
    const int present = info->getPresentObject();
    books.assignToObject(*info, it, object, attack);
    return present;
}

// Empties the object's assigned set for this side and answers how many bots were freed; erased ids
// without a record are not counted.
int SAI::releaseUnitsFromObject(int objectId, int) {
    AIStrategicObject* object = objectManager().getStrategicObject(objectId);
    if (!object)
        return 0;
    BotSet& assigned = object->getAssignedUnits(side);
    int released = 0;
    for (BotIterator it = assigned.begin(); it != assigned.end();) {
        BotInfo* info = getBotInfo(*it);
        if (!info) {
            // An id without a record breaks the books' invariant; it goes rather than stalling the walk.
            it = assigned.erase(it);
            continue;
        }
        // The removal comes first and moves the iterator on, so the walk stays valid while the set
        // shrinks; only then is the bot put among the free ones.
        books.removeAssigned(*info, object, it, true);
        books.free(*info, false);
        ++released;
    }
    return released;
}

bool SAI::releaseUnitFromObject(int objectId, BotIterator& it, int) {
    AIStrategicObject* object = objectManager().getStrategicObject(objectId);
    // The end is tested before the iterator is read. The iterator must come from this object's
    // assigned set for this side, or the comparison means nothing.
    BotInfo* info = object && it != object->getAssignedUnits(side).end() ? getBotInfo(*it) : nullptr;
    if (!info)
        return false;
    books.removeAssigned(*info, object, it, true);
    books.free(*info, false);
    return true;
}

// --- the side's handling of its bots as the bot manager reports them ---

void SAI::addBot(Bot* bot) {
    if (bot)
        newBots.push_back(bot);
}

void SAI::handleDeadBot(BotInfo& info, int botId) {
    // Read before the books let go of the bot, because the respawn entry has to remember the
    // object it was assigned to.
    const int assigned = info.getAssignedObject();
    books.remove(info);
    respawnQueue.emplace_back(botId, assigned);
    books.setAsDead(info);
}

void SAI::setBotIsDead(unsigned int botId) {
    const int id = static_cast<int>(botId);
    if (BotInfo* info = getBotInfo(id))
        handleDeadBot(*info, id);
}

// Null for equipment that does not resolve or is no unit, so callers must be ready for a bot
// without a place.
AIStrategicObject* SAI::closestObjectFor(Bot* bot) const {
    const BotEquipment equipment = readBotEquipment(bot);
    if (!equipment.isUnit())
        return nullptr;
    // The landing test takes the unit's AI vehicle type; a unit without a mobile part lands nowhere.
    return objectManager().getClosestObject(equipment.values.position, equipment.equipmentType, equipment.vehicleNumber,
        side);
}

void SAI::setBotIsAlive(unsigned int botId) {
    const int id = static_cast<int>(botId);
    BotInfo* info = getBotInfo(id);
    // A bot that is still dead, or for which no object is found below, keeps its entry in the
    // respawn queue, so a later call can still bring it back.
    if (!info || !info->getBot() || info->getBot()->isDead())
        return;
    AIStrategicObject* object = closestObjectFor(info->getBot());
    if (!object)
        return;
    books.respawn(*info, object);
    auto queued = std::find_if(respawnQueue.begin(), respawnQueue.end(),
        [id](const std::pair<int, int>& entry) { return entry.first == id; });
    if (queued != respawnQueue.end())
        respawnQueue.erase(queued);
}

void SAI::removeBot(Bot* bot) {
    if (!bot)
        return;
    // A bot not registered yet leaves only its pending entry.
    std::erase(newBots, bot);
    const int id = bot->getBotId();
    BotInfo* info = getBotInfo(id);
    if (!info)
        return;
    // A queued bot was already taken out of the books when it died, so it loses just its queue
    // entry; a living one is removed from them here. The record is dropped last in both cases,
    // because the removal still needs it.
    auto queued = std::find_if(respawnQueue.begin(), respawnQueue.end(),
        [id](const std::pair<int, int>& entry) { return entry.first == id; });
    if (queued != respawnQueue.end())
        respawnQueue.erase(queued);
    else
        books.remove(*info);
    books.drop(id);
}

void SAI::setBotHasChangedEquipment(unsigned int botId) {
    const int id = static_cast<int>(botId);
    BotInfo* info = getBotInfo(id);
    if (!info)
        return;
    AIStrategicObjectManager& objects = objectManager();
    // New equipment can make the old order unsuitable, so a bot that is not free yet loses its
    // assignment and becomes free. One without an assigned object is freed only when it is present
    // somewhere.
    if (!books.getFreeBots().count(id)) {
        if (AIStrategicObject* assigned = objects.getStrategicObject(info->getAssignedObject())) {
            books.removeAssigned(*info, assigned, true);
            books.free(*info, false);
        } else if (info->getPresentObject() != -1) {
            books.free(*info, true);
        }
    }
    // The closest object depends on the vehicle, so a change of equipment can move the bot's
    // presence without the bot moving. The books change only when both objects exist and differ.
    AIStrategicObject* closest = closestObjectFor(info->getBot());
    AIStrategicObject* present = objects.getStrategicObject(info->getPresentObject());
    if (closest && present && closest != present)
        books.occupy(*info, present, closest);
}

void SAI::registerTeleporter(int botId) { teleportingBots.push_back(botId); }

void SAI::handleTeleportingBot(int botId) {
    BotInfo* info = getBotInfo(botId);
    if (!info || !info->getBot())
        return;
    // Group 0 means no place to spawn, as does a missing spawner. The bot is left as it was then,
    // because nothing has been changed up to here.
    const int group = botSpawner ? botSpawner->findSuitableSpawnGroup(side) : 0;
    if (group == 0)
        return;
    Bot* bot = info->getBot();
    bot->setIsInTransitionPhase(true);
    // A teleport is booked as a death: the bot leaves its object and waits in the respawn queue
    // until setBotIsAlive places it again.
    handleDeadBot(*info, botId);
    if (AIPlayer* player = bot->getPlayer()) {
        // The group is set before the teleport is asked for, so that the player already carries
        // its destination.
        player->setSpawnGroup(group);
        if (aiEnvironment)
            aiEnvironment->teleportBot(player);
    }
}

}  // namespace quor::gw::ai::strategic
