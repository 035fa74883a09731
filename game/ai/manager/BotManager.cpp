/*
 * Keeps the table of bots and moves them through their life. An added bot gets the next free table
 * index as its id, taken from the dormant pool or built anew, and enterTable files it under the
 * alive or dead list and maps its player id to it. Deactivation moves the index to a third list
 * and drops the player, while the record stays in the table, so indexes remain valid until reset
 * empties everything. Reports from the game arrive by player id, are resolved through
 * mPlayerToBotIndex and passed on to the bot and, if enabled, the strategic AI of its side.
 */
#include "game/ai/manager/BotManager.h"

#include "core/Debug.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/BotMorals.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/manager/ManagerWorld.h"
#include "game/ai/player/AIPlayer.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayerObject.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {


namespace world = quor::tal2::world;

namespace {

// Only the starting size of the player map; mapPlayer grows it for higher ids.
constexpr std::size_t kPlayerSlots = 256;

int maxBots() { return aiSettings ? aiSettings->getMaxNBots() : 0; }

IAIObject* aiObjectIn(world::IObject* object) {
    return object ? static_cast<IAIObject*>(object->queryComponent(IID_IAIObject, IID_IAIObject)) : nullptr;
}

// The object or the first of its parents that is a player control object.
bool isControlObject(world::IObject* object) {
    for (world::IObject* at = object; at; at = at->getParent())
        if (at->queryInterface(world::IID_IPlayerControlObject))
            return true;
    return false;
}

}  // namespace

// A static function rather than a direct call in the default argument, so the header can do with a
// forward declaration of ManagerWorld.
ManagerWorld& BotManager::defaultWorld() { return gameManagerWorld(); }

IBotManager* BotManager::create() { return new (std::nothrow) BotManager(); }

// aiMain is read once here, so it has to be set before the manager is made if the strategic AIs
// are to hear of deaths and spawns.
BotManager::BotManager(BotMaker& maker, ManagerWorld& world) : mMaker(maker), mWorld(world), mAIMain(aiMain) {
    botManager = this;
    botManagerModifier = this;
    applyDefaults();
    const int count = maxBots();
    mBotInfos.reserve(count > 0 ? static_cast<std::size_t>(count) : 0u);
    for (int i = 0; i < count; ++i) {
        auto parts = std::make_unique<BuiltBot>();
        // Pooled bots have no player, weights or order and stand on side 0; addBot supplies all of
        // these when it takes one. A failed build leaves a gap in the pooled ids, and addBot then
        // builds a bot for that id itself.
        if (!mMaker.build(*parts, new (std::nothrow) AIPlayer(), static_cast<unsigned int>(i), nullptr, nullptr,
                nullptr, 0)) {
            quor::tal2::debugError() << "AI::Allocation failed";
            continue;
        }
        mDormantBots.push_back(std::move(parts));
    }
    mPlayerToBotIndex.assign(kPlayerSlots, -1);
}

BotManager::~BotManager() {
    // The bots are destroyed while both globals still point at this manager.
    reset();
    mDormantBots.clear();
    if (botManager == this)
        botManager = nullptr;
    if (botManagerModifier == this)
        botManagerModifier = nullptr;
}

// The three-value calls list full, medium and light level of detail, except setSystemQuotient,
// which lists decision making, path finding and sensing. reset calls this too, so values set from
// outside are lost there.
void BotManager::applyDefaults() {
    setLodLevelTicks(3, 2, 1);
    setLodLevelPriority(3, 2, 1);
    setPlannedDecisionMakingThreshold(0.5, 1.0, 3.0);
    setUnplannedDecisionMakingThreshold(0.3, 0.8, 2.0);
    setDecisionMakingInterleave(2, 2);
    setSensingQuotient(1, 1);
    setSystemQuotient(20, 40, 40);
}

ISAI* BotManager::strategicAI(int side) const { return mAIMain ? mAIMain->getSAI(side) : nullptr; }

Bot* BotManager::getBotFromPlayerId(int playerId) {
    if (playerId < 0 || static_cast<std::size_t>(playerId) >= mPlayerToBotIndex.size())
        return nullptr;
    const int index = mPlayerToBotIndex[static_cast<std::size_t>(playerId)];
    return index < 0 ? nullptr : getBotFromId(static_cast<unsigned int>(index));
}

Bot* BotManager::getBotFromName(const std::string& name) {
    for (const auto& record : mBotInfos) {
        // A record without a player behind it is passed over before its name is read. With equal
        // names the lowest index wins.
        AIPlayer* player = record->bot->getPlayer();
        if (player && player->getPlayer() && player->getName() == name)
            return record->bot;
    }
    return nullptr;
}

Bot* BotManager::getBot(IAIObject* vehicle) {
    auto found = mVehicleToBotIndex.find(vehicle);
    return found == mVehicleToBotIndex.end() ? nullptr : getBot(found->second);
}

void BotManager::mapPlayer(Bot* bot) {
    const int playerId = bot->getPlayerId();
    if (playerId < 0)
        return;
    // Player id 300 grows a map of 256 entries to 301, the new ones filled with -1 for no bot.
    if (static_cast<std::size_t>(playerId) >= mPlayerToBotIndex.size())
        mPlayerToBotIndex.resize(static_cast<std::size_t>(playerId) + 1, -1);
    mPlayerToBotIndex[static_cast<std::size_t>(playerId)] = bot->getBotId();
}

void BotManager::unmapPlayer(int playerId) {
    if (playerId >= 0 && static_cast<std::size_t>(playerId) < mPlayerToBotIndex.size())
        mPlayerToBotIndex[static_cast<std::size_t>(playerId)] = -1;
}

// True means the tests passed and the move was asked for, not that the player now sits in the
// vehicle; addBot looks at the seat afterwards.
bool BotManager::seatInStartVehicle(IPlayer* player, IObject* vehicle) {
    // Every test that needs no move comes before the player leaves its seat, so a refusal moves nobody.
    IGWPlayer* gamePlayer = getGWPlayer(player);
    GWPlayer* gwPlayer = gamePlayer ? gamePlayer->asGWPlayer() : nullptr;
    if (!gwPlayer || !isControlObject(vehicle) || !vehicle->queryInterface(world::IID_IObject))
        return false;
    // A player in its default vehicle has nothing to leave; any other vehicle is left before the
    // new one is entered.
    if (game && player->getVehicle() != gamePlayer->getDefaultVehicle())
        game->exitVehicle(gwPlayer, false);
    if (game)
        game->enterVehicle(gwPlayer, dynamic_cast<world::IPlayerObject*>(vehicle), false, false);
    return true;
}

// Searches by id and not by position, because failed builds and earlier takes leave the pool with
// gaps. The caller becomes the owner.
std::unique_ptr<BuiltBot> BotManager::takeDormant(unsigned int id) {
    for (auto it = mDormantBots.begin(); it != mDormantBots.end(); ++it)
        if ((*it)->bot && static_cast<unsigned int>((*it)->bot->getBotId()) == id) {
            std::unique_ptr<BuiltBot> taken = std::move(*it);
            mDormantBots.erase(it);
            return taken;
        }
    return nullptr;
}

// Makes an order for the "Idle" behaviour with every weight at 1. The weights belong to parts and
// the order only points at them, so parts must outlive the order. Answers null after an error
// record when memory runs out.
BotOrder* BotManager::idleOrder(BuiltBot& parts) {
    const int behaviours = aiSettings ? aiSettings->getNBehaviours() : 0;
    const std::size_t count = behaviours > 0 ? static_cast<std::size_t>(behaviours) : 0u;
    parts.orderWeights.reset(new (std::nothrow) float[count > 0 ? count : 1]);
    auto* order = new (std::nothrow) BotOrder();
    if (!parts.orderWeights || !order) {
        quor::tal2::debugError() << "AI::Allocation failed";
        delete order;
        return nullptr;
    }
    std::fill(parts.orderWeights.get(), parts.orderWeights.get() + count, 1.0f);
    order->weights = parts.orderWeights.get();
    const int idle = botBehaviourManager ? botBehaviourManager->getBehaviourId("Idle") : -1;
    // Without a behaviour manager the id is -1, which is stored as 255 in the unsigned char.
    order->behaviour = static_cast<unsigned char>(idle);
    return order;
}

// The id is the table size at this moment, so the result must enter the table before another bot
// is built, or two bots would share an id.
std::unique_ptr<BuiltBot> BotManager::buildBot(IPlayer* player, int side, BotMoralAdmin* admin, float* weights) {
    auto parts = std::make_unique<BuiltBot>();
    BotOrder* order = idleOrder(*parts);
    if (!mMaker.build(*parts, new (std::nothrow) AIPlayer(player), static_cast<unsigned int>(mBotInfos.size()), weights,
            order, admin, side))
        return nullptr;
    return parts;
}

void BotManager::enterTable(std::unique_ptr<BuiltBot> parts, std::list<unsigned int>& list) {
    auto record = std::make_unique<BotInfo>();
    record->bot = parts->bot.get();
    // Read before the record is pushed: with two records in the table the new one gets index 2,
    // the same number its bot was built with.
    record->index = static_cast<unsigned int>(mBotInfos.size());
    record->parts = std::move(parts);
    list.push_back(record->index);
    mBotInfos.push_back(std::move(record));
    // Done last, when the table already holds the record that the player map will lead to.
    mapPlayer(mBotInfos.back()->bot);
    mLastCreatedBot = mBotInfos.back()->bot;
}

bool BotManager::addBot(IPlayer* player, int side, BotMoralAdmin* admin, float* weights, IObject* vehicle) {
    // The count covers the whole table, so deactivated bots still use up places.
    if (!player || getBotCount() >= maxBots())
        return false;
    for (const auto& record : mBotInfos)
        if (record->bot->getPlayer() && record->bot->getPlayer()->getPlayer() == player)
            return false;
    // From here on a refused add leaves getLastCreatedBot null; the refusals above keep the
    // earlier answer.
    mLastCreatedBot = nullptr;
    if (vehicle && !seatInStartVehicle(player, vehicle))
        return false;
    // Tested after the seating, since that may have changed the player's vehicle. A bot is not
    // added without a vehicle that has an AI object.
    if (!aiObjectIn(player->getVehicle()))
        return false;

    const unsigned int id = static_cast<unsigned int>(mBotInfos.size());
    // No refusal follows for a pooled bot, so one that has left the pool always reaches the table.
    std::unique_ptr<BuiltBot> parts = takeDormant(id);
    if (parts) {
        Bot* bot = parts->bot.get();
        bot->getPlayer()->setPlayer(player);
        bot->setSide(side);
        bot->setMoralAdmin(admin);
        bot->setPersonality(weights);
        bot->moralUpdate(0.0f);
        bot->recieveOrder(idleOrder(*parts));
        bot->calculateMods();
    } else {
        parts = buildBot(player, side, admin, weights);
        if (!parts)
            return false;
        if (aiSettings)
            parts->bot->getPlayer()->setViewDistance(aiSettings->getViewDistance());
    }
    Bot* bot = parts->bot.get();
    // The bot takes in its present vehicle first, because the equipment read below decides its
    // occupancy weight and its first waypoints.
    bot->updateBotVehicle(nullptr);
    bot->updateBot();
    EquipmentReading equipment;
    if (mWorld.readEquipment(bot->getCurrentEquipment(), equipment)) {
        mWorld.addOccupancyWeight(bot->getCurrentEquipment(), 1.0f);
        if (makeWPEmpty)
            bot->setWaypoints(makeWPEmpty(equipment.position));
    }
    enterTable(std::move(parts), mAliveBots);
    return true;
}

// For a player that has no vehicle yet: no seat is tested and the bot starts in the dead list. It
// is always built anew; the pool is left alone.
bool BotManager::addUnspawnedBot(IPlayer* player, int side, BotMoralAdmin* admin, float* weights) {
    mLastCreatedBot = nullptr;
    std::unique_ptr<BuiltBot> parts = buildBot(player, side, admin, weights);
    if (!parts)
        return false;
    enterTable(std::move(parts), mDeadBots);
    return true;
}

// Takes the bot that was deactivated longest ago, as indexes join at the back and leave at the
// front. It keeps its id and returns through the dead list, to wait for a spawn.
bool BotManager::reactivateBot(IPlayer* player, int side, const std::string& name) {
    if (mDeactivatedBots.empty())
        return false;
    const unsigned int index = mDeactivatedBots.front();
    Bot* bot = mBotInfos[index]->bot;
    bot->getPlayer()->setPlayer(player);
    bot->setSide(side);
    bot->setName(name);
    bot->setAsDeactivated(false);
    // Must follow setPlayer, because the map entry is made from the bot's present player id.
    mapPlayer(bot);
    mDeadBots.push_back(index);
    if (ISAI* sai = strategicAI(side))
        sai->addBot(bot);
    mDeactivatedBots.pop_front();
    return true;
}

// Gives up the first dead bot of the side and answers its table index, or -1 if there is none.
// Living bots are never chosen here.
int BotManager::deactivateBot(int side) {
    for (auto it = mDeadBots.begin(); it != mDeadBots.end(); ++it) {
        Bot* bot = mBotInfos[*it]->bot;
        if (bot->getSide() != side)
            continue;
        const unsigned int index = *it;
        mDeadBots.erase(it);
        mDeactivatedBots.push_back(index);
        // Must come before setPlayer(nullptr), while the bot can still tell its player id.
        unmapPlayer(bot->getPlayerId());
        bot->getPlayer()->setPlayer(nullptr);
        bot->setAsDeactivated(true);
        return static_cast<int>(index);
    }
    return -1;
}

int BotManager::deactivateBotFromPlayerId(int playerId) {
    Bot* bot = getBotFromPlayerId(playerId);
    if (!bot)
        return -1;
    const unsigned int index = static_cast<unsigned int>(bot->getBotId());
    // Both lists are searched before anything changes, so the answer -1 leaves the bot as it was.
    auto dead = std::find(mDeadBots.begin(), mDeadBots.end(), index);
    auto alive = std::find(mAliveBots.begin(), mAliveBots.end(), index);
    if (dead != mDeadBots.end())
        mDeadBots.erase(dead);
    else if (!bot->isDead() && alive != mAliveBots.end())
        mAliveBots.erase(alive);
    else
        return -1;
    mDeactivatedBots.push_back(index);
    bot->setAsDeactivated(true);
    bot->getPlayer()->setPlayer(nullptr);
    unmapPlayer(playerId);
    return static_cast<int>(index);
}

// Marks the bot as between death and spawn; the lists are not touched here. Until setBotIsAlive
// clears the mark, vehicle changes do not reach the bot.
void BotManager::setBotIsDead(int playerId) {
    Bot* bot = getBotFromPlayerId(playerId);
    if (!bot)
        return;
    bot->setIsInTransitionPhase(true);
    if (ISAI* sai = mAIMain && mAIMain->getSAIEnable() ? strategicAI(bot->getSide()) : nullptr)
        sai->setBotIsDead(static_cast<unsigned int>(bot->getBotId()));
}

void BotManager::setBotIsAlive(int playerId) {
    Bot* bot = getBotFromPlayerId(playerId);
    // Only a bot marked by setBotIsDead is brought back, so a repeated spawn report does nothing.
    if (!bot || !bot->isInTransitionPhase())
        return;
    bot->setIsInTransitionPhase(false);
    bot->updateBotVehicle(nullptr);
    bot->updateBot();
    EquipmentReading equipment;
    if (mWorld.readEquipment(bot->getCurrentEquipment(), equipment))
        bot->setSpawnCoord(equipment.position);
    if (ISAI* sai = mAIMain && mAIMain->getSAIEnable() ? strategicAI(bot->getSide()) : nullptr)
        sai->setBotIsAlive(static_cast<unsigned int>(bot->getBotId()));
}

void BotManager::setBotChangedVehicle(int playerId, IAIObject* exited) {
    Bot* bot = getBotFromPlayerId(playerId);
    if (!bot)
        return;
    // Handled before the test for dead bots, so a vehicle left by a bot that has just died gets
    // its physics back as well.
    if (exited && mWorld.hasPhysicalPart(exited))
        mWorld.enablePhysics(exited, exited->getSide());
    if (bot->isInTransitionPhase() || bot->isDead())
        return;
    bot->updateBotVehicle(nullptr);
    bot->updateBot();
    // The plan was made with the previous vehicle.
    bot->invalidatePlan();
    if (ISAI* sai = mAIMain && mAIMain->getSAIEnable() ? strategicAI(bot->getSide()) : nullptr)
        sai->setBotHasChangedEquipment(static_cast<unsigned int>(bot->getBotId()));
}

void BotManager::registerDamageOnBot(float damage, int index, int attacker) {
    if (index < 0 || static_cast<std::size_t>(index) >= mBotInfos.size())
        return;
    BotInfo& record = *mBotInfos[static_cast<std::size_t>(index)];
    // Damage adds up but the attacker is replaced: 10 from bot 3 and then 15 from bot 5 leaves 25,
    // put down to bot 5.
    record.pendingDamage += damage;
    record.damageSourceBot = attacker;
}

world::IPlayerControlObject* BotManager::getBotRequestedPlayerControlObject(IPlayer* player) {
    Bot* bot = player && player->getIsAIPlayer() ? getBotFromPlayerId(player->getId()) : nullptr;
    if (!bot || bot->isDead())
        return nullptr;
    // The answer is the vehicle the bot wants to change to, not the one it sits in.
    EquipmentReading target;
    if (!mWorld.readEquipment(bot->getChangeTarget(), target) || !target.aiObject)
        return nullptr;
    world::IObject* object = target.aiObject->getObject();
    return object ? static_cast<world::IPlayerControlObject*>(object->queryInterface(world::IID_IPlayerControlObject))
                  : nullptr;
}

void BotManager::playerRequestPlayerControlObject(IPlayer* requester, IPlayer* botPlayer) {
    if (!requester || !botPlayer || !botPlayer->getIsAIPlayer())
        return;
    IGWPlayer* asking = getGWPlayer(requester);
    IGWPlayer* asked = getGWPlayer(botPlayer);
    // Only players of the same team may ask. The requester may be human or AI; the one asked must
    // be an AI player.
    if (!asking || !asked || asking->getTeam() != asked->getTeam())
        return;
    Bot* bot = getBotFromPlayerId(botPlayer->getId());
    if (bot && !bot->isDead())
        bot->playerRequestPlayerControlObject(requester);
}

void BotManager::reset() {
    // The queues, searches and selection hold raw pointers to the records, so they are emptied
    // before the table destroys them. The dormant pool is kept: if bots 0 and 1 of four were taken
    // from it, the next two adds build new bots and the two after them use the pooled 2 and 3.
    mVehicleToBotIndex.clear();
    mActivePathSearches.clear();
    mPhaseSelection.clear();
    mPlannedDecisionQueue.clear();
    mUnplannedDecisionQueue.clear();
    mPathfindingQueue.clear();
    mSensingQueue.clear();
    mBotInfos.clear();
    mAliveBots.clear();
    mDeadBots.clear();
    mDeactivatedBots.clear();
    std::fill(mPlayerToBotIndex.begin(), mPlayerToBotIndex.end(), -1);
    mLastCreatedBot = nullptr;
    applyDefaults();
    mHearingCursor = 0;
}

void BotManager::enableBotScriptDebugger(bool on) {
    // Reaches dead and deactivated bots as well, but not bots added later.
    for (const auto& record : mBotInfos)
        record->bot->enableBotScriptDebugger(on);
}

}  // namespace quor::gw::ai
