/*
 * Measures the human players' cameras a few at a time and grades bots against those measurements.
 * updatePlayers and updateBots each keep a cursor, so successive calls continue where the last one
 * stopped. The player side writes a camera position and a radius per player, which updateBot then
 * compares with a bot's distance. A pass over the players ends in endPass, which drops records
 * that were not refreshed during it.
 */
#include "game/ai/manager/AILODManager.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/manager/ManagerWorld.h"
#include "game/ai/player/AIPlayer.h"
#include "game/api/IGWPlayer.h"
#include "world/api/IPlayer.h"

#include <cmath>
#include <new>

namespace quor::gw::ai {

namespace world = quor::tal2::world;

namespace {

float distance(const quor::tal2::Pos3& a, const quor::tal2::Pos3& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

// Full and Medium below these ratios, by the previous level, so that a bot near a boundary does not flip.
void thresholdsFor(BotLodLevel previous, float& full, float& medium) {
    // At a ratio of 1.02 a Full bot stays Full and a Medium one stays Medium, so small movements
    // around 1 change nothing.
    switch (previous) {
    case BLLFull:
        full = 1.05f, medium = 1.5f;
        return;
    case BLLMedium:
        full = 0.95f, medium = 1.575f;
        return;
    default:
        full = 1.0f, medium = 1.425f;
    }
}

}  // namespace

AILODManager::AILODManager(float basicLodDistance, float speedFactor)
    : AILODManager(basicLodDistance, speedFactor, gameManagerWorld()) {}

AILODManager::AILODManager(float basicLodDistance, float speedFactor, ManagerWorld& world)
    : mWorld(world), mBasicLodDistance(basicLodDistance), mSpeedFactor(speedFactor),
      mCreatedLodDistance(basicLodDistance) {
    updateAllPlayers();
    // Only the first manager registers itself, and the destructor clears the pointer only if it is
    // its own, so a second manager can come and go unnoticed.
    if (!aiLODManager)
        aiLODManager = this;
}

AILODManager::~AILODManager() {
    if (aiLODManager == this)
        aiLODManager = nullptr;
}

IAILODManager* AILODManager::create(float basicLodDistance, float speedFactor) {
    return new (std::nothrow) AILODManager(basicLodDistance, speedFactor);
}

bool AILODManager::updatePlayer(IPlayer* player) {
    // With detail off nothing is measured, but the player still counts towards the caller's limit.
    if (!mLodEnabled)
        return true;
    if (!player || player->getIsAIPlayer())
        return false;
    if (IGWPlayer* gamePlayer = getGWPlayer(player); gamePlayer && !gamePlayer->getIsConnected())
        return false;
    PlayerLODStats& stats = mPlayerStats[player->getId()];
    // The AIPlayer is made at the first refresh and reused until the record is dropped.
    if (!stats.aiPlayer)
        stats.aiPlayer = std::make_unique<AIPlayer>(player);
    quor::tal2::Mat4 lookAt;
    stats.aiPlayer->getCameraLookAtTransformation(lookAt);
    stats.cameraPosition = quor::tal2::Pos3(lookAt.at(3));
    float speed = 0.0f;
    // A dead player, or one without a vehicle, counts as standing still.
    if (stats.aiPlayer->getIsAlive())
        if (IAIObject* vehicle = stats.aiPlayer->getCurrentVehicle())
            speed = mWorld.vehicleSpeed(vehicle, stats.aiPlayer->getSide());
    // With basic distance 100, factor 2, speed 10 and a view modifier of 1, the radius is 120.
    stats.lodRadius = (mBasicLodDistance + mSpeedFactor * speed) * stats.aiPlayer->getFieldOfViewModifier();
    mUpdatedPlayers.insert(player->getId());
    return true;
}

void AILODManager::endPass() {
    // A refreshed player always has a record, so equal sizes mean the same ids and there is
    // nothing to drop.
    if (mPlayerStats.size() != mUpdatedPlayers.size())
        for (auto it = mPlayerStats.begin(); it != mPlayerStats.end();)
            it = mUpdatedPlayers.count(it->first) ? std::next(it) : mPlayerStats.erase(it);
    mUpdatedPlayers.clear();
}

void AILODManager::updateAllPlayers() {
    if (!mLodEnabled || !world::playerManager)
        return;
    for (IPlayer* player : world::playerManager->getPlayers())
        updatePlayer(player);
    endPass();
}

void AILODManager::updatePlayers() {
    world::IPlayerManager* players = world::playerManager;
    if (!players)
        return;
    IPlayer* start = players->getPlayerFromId(mPlayerCursor);
    // A cursor of -1 or a player who has left leads back to the front of the list.
    if (!start) {
        if (players->getPlayers().empty()) {
            mUpdatedPlayers.clear();
            return;
        }
        start = players->getPlayers().front();
    }
    IPlayer* next = start;
    // Players that updatePlayer rejects do not use up the limit of three; coming round to the
    // start ends the loop.
    for (int refreshed = 0; next && refreshed < 3;) {
        IPlayer* player = next;
        const bool counted = updatePlayer(player);
        next = players->getNextPlayerFromId(player->getId());
        if (counted)
            ++refreshed;
        if (next == start)
            break;
    }
    if (!next) {
        endPass();
        mPlayerCursor = -1;
        return;
    }
    mPlayerCursor = next->getId();
    // Reaching the front again also completes a pass. Ending it earlier would drop players whose
    // turn had not come.
    if (!players->getPlayers().empty() && next == players->getPlayers().front())
        endPass();
}

bool AILODManager::updateBot(Bot* bot) {
    if (!bot)
        return false;
    const BotLodLevel previous = bot->getLodLevel();
    // Light is set first so that the early return below leaves it in place.
    bot->setLodLevel(BLLLight);
    EquipmentReading equipment;
    if (bot->isDead() || !mWorld.readEquipment(bot->getCurrentEquipment(), equipment))
        return false;
    const float speed = equipment.mobile ? equipment.speed : 0.0f;
    float full = 0.0f, medium = 0.0f;
    thresholdsFor(previous, full, medium);
    for (const auto& [id, stats] : mPlayerStats) {
        // A moving bot counts as nearer: distance 130, speed 10, factor 1 and radius 100 give 1.2,
        // which makes a Light bot Medium.
        const float ratio =
            (distance(stats.cameraPosition, equipment.position) - speed * mSpeedFactor) / stats.lodRadius;
        if (ratio < full) {
            bot->setLodLevel(BLLFull);
            IAIObject* object = equipment.aiObject;
            // Physics is switched on only when the bot enters Full, and only for an object with
            // both parts whose physics is still off.
            if (previous != BLLFull && object && mWorld.hasMobilePart(object) && mWorld.hasPhysicalPart(object) &&
                !mWorld.hasPhysicsEnabled(object))
                mWorld.enablePhysics(object, bot->getSide());
            return true;
        }
        // The search goes on after Medium, because another player's camera may still make the bot
        // Full.
        if (bot->getLodLevel() == BLLLight && ratio < medium)
            bot->setLodLevel(BLLMedium);
    }
    return true;
}

void AILODManager::updateBots() {
    const int count = botManager ? botManager->getBotCount() : 0;
    if (count <= 0)
        return;
    const unsigned int bots = static_cast<unsigned int>(count);
    // The number of bots may have shrunk since the last call.
    if (mBotCursor >= bots)
        mBotCursor = 0;
    Bot* first = botManager->getBot(mBotCursor++);
    if (mLodEnabled) {
        int classified = updateBot(first) ? 1 : 0;
        // Bots that updateBot rejects do not count towards the four, and the end of the list stops
        // the round early.
        while (classified < 4 && mBotCursor < bots)
            if (updateBot(botManager->getBot(mBotCursor++)))
                ++classified;
    } else if (first) {
        // With detail off, each call raises one bot to Full.
        first->setLodLevel(BLLFull);
    }
    if (mBotCursor >= bots)
        mBotCursor = 0;
}

void AILODManager::removePlayer(IPlayer* player) {
    if (!player)
        return;
    mPlayerStats.erase(player->getId());
    mUpdatedPlayers.erase(player->getId());
    // A cursor on the departing player would find nobody, so the next call starts from the front.
    if (mPlayerCursor == player->getId())
        mPlayerCursor = -1;
}

void AILODManager::reset() {
    updatePlayers();
    // Records and refreshed ids are emptied together, as endPass relies on their matching; the
    // cursors keep their values.
    mPlayerStats.clear();
    mUpdatedPlayers.clear();
    mLodEnabled = true;
}

}  // namespace quor::gw::ai
