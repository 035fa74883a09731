// The facade's bots: adding them for players that exist, killing them through the game, and the waypoint
// lists and orders it hands them.
#include "game/ai/console/AIConsole.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/player/AIPlayer.h"
#include "game/api/IGame.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"

#include <algorithm>

namespace quor::gw::ai {

namespace tal2 = quor::tal2;

namespace {

// The smallest radius a move list keeps.
constexpr float kMinimumMoveRadius = 5.0f;

// Both steps may come up empty, a bot without an AI player or an AI player without a game player.
// Either gives null, so the kill functions can pass any lookup result straight in.
tal2::world::IPlayer* gamePlayerOf(Bot* bot) {
    AIPlayer* player = bot ? bot->getPlayer() : nullptr;
    return player ? player->getPlayer() : nullptr;
}

// False stands for a null player and a missing game as well as for a kill the game refused, so
// callers report them all as one failure.
bool killGamePlayer(tal2::world::IPlayer* player) { return player && game && game->killPlayer(player->getId()); }

// The result is a reference, so the fallback text has to be static to outlive the call. Unlike
// gamePlayerOf, this reads through the bot unchecked, and callers must rule out null first.
const std::string& botName(Bot* bot) {
    static const std::string none;
    AIPlayer* player = bot->getPlayer();
    return player ? player->getName() : none;
}

// Whether the bot's equipment is known as an aircraft.
bool flies(Bot* bot) {
    // Equipment without information counts as not flying, so botMoveTo treats it as a ground unit
    // and botFlyTo ignores it.
    IInformation* information = getInformationOf(bot->getCurrentEquipment());
    return information && information->isOfType(ITAir);
}

// A null list, as from a missing maker function, is dropped, and the bot keeps the waypoints it
// has.
void give(Bot* bot, WaypointList* list) {
    if (list)
        bot->setWaypoints(list);
}

}  // namespace

// Sides 0, 1 and 2 pass. A non-null result also tells the caller that getActiveAIMain() is set,
// which both add functions rely on when they call through it unchecked.
tal2::world::IPlayer* AIConsole::playerForBot(const std::string& playerName, int side) {
    if (!getActiveAIMain() || side < 0 || side > 2 || !configured() || !tal2::world::playerManager)
        return nullptr;
    // The facade never makes players: the bot takes one that joined.
    return tal2::world::playerManager->getPlayerFromName(playerName);
}

// Works from the count after an addition: with three bots now counted it gives 2. It is meaningful
// directly after a successful add.
int AIConsole::newBotIndex() { return botManager ? botManager->getBotCount() - 1 : -1; }

// Everything is looked up before the AI main object is asked for the bot, so an unknown player,
// object, moral admin or personality returns -1 with nothing added.
int AIConsole::addBot(const std::string& playerName, int side, const std::string& moralAdmin,
    const std::string& personality, const std::string& equipment) {
    tal2::world::IPlayer* player = playerForBot(playerName, side);
    if (!player)
        return -1;
    tal2::world::IObject* object = nullptr;
    // This one word leaves the object null and goes on. Any other name has to resolve to an
    // object, or the whole call fails.
    if (equipment != "NoEquipment") {
        object = tal2::world::objectManager ? tal2::world::objectManager->getObjectFromNameHash(equipment) : nullptr;
        if (!object)
            return -1;
    }
    BotMoralAdmin* admin = getMoralAdminFromName(moralAdmin);
    float* weights = modifierSet(personality);
    if (!admin || !weights || !getActiveAIMain()->addBot(player, side, admin, weights, object))
        return -1;
    return newBotIndex();
}

// Follows the same steps as addBot, but takes no equipment and so needs no object manager.
int AIConsole::addUnspawnedBot(const std::string& playerName, int side, const std::string& moralAdmin,
    const std::string& personality) {
    tal2::world::IPlayer* player = playerForBot(playerName, side);
    if (!player)
        return -1;
    BotMoralAdmin* admin = getMoralAdminFromName(moralAdmin);
    float* weights = modifierSet(personality);
    if (!admin || !weights || !getActiveAIMain()->addUnspawnedBot(player, side, admin, weights))
        return -1;
    return newBotIndex();
}

void AIConsole::updateBot(int botId) {
    if (!aiMain)
        return;
    if (Bot* bot = getBotFromId(botId))
        bot->updateBot();
}

// A negative id becomes a large unsigned number, -1 turning into 4294967295, and is left to the
// manager's lookup. Callers must be ready for null.
Bot* AIConsole::getBotFromId(int botId) {
    return botManager ? botManager->getBotFromId(static_cast<unsigned int>(botId)) : nullptr;
}

std::string AIConsole::killBotName(const std::string& name) {
    if (!botManager)
        return "No active BotManager found.";
    Bot* bot = botManager->getBotFromName(name);
    if (!bot)
        return "Failed to find bot with name: " + name + ". Check caps.";
    const std::string id = std::to_string(static_cast<unsigned int>(bot->getBotId()));
    if (killGamePlayer(gamePlayerOf(bot)))
        return "Bot " + name + " id: " + id + " has been killed.";
    return "Failed to kill bot " + name + " id: " + id + ".";
}

std::string AIConsole::killBotId(int botId) {
    if (!botManager)
        return "No active BotManager found.";
    Bot* bot = getBotFromId(botId);
    // Made before the null test because the not-found message needs the id too.
    const std::string id = std::to_string(botId);
    if (!bot)
        return "Failed to find bot with id: " + id + ".";
    if (killGamePlayer(gamePlayerOf(bot)))
        return "Bot " + botName(bot) + " id: " + id + " has been killed.";
    return "Failed to kill bot " + botName(bot) + " id: " + id + ".";
}

void AIConsole::killAllBots() {
    if (!botManager)
        return;
    const int count = botManager->getBotCount();
    // Goes by position rather than by bot id. The result of each kill is ignored, so one bot that
    // cannot be killed does not stop the rest.
    for (int i = 0; i < count; ++i)
        killGamePlayer(gamePlayerOf(botManager->getBot(static_cast<unsigned int>(i))));
}

// The gate for movement and behaviour orders. Killing and updating go through the plain lookups
// and work without a configured AI.
Bot* AIConsole::configuredBot(int botId) { return configured() ? getBotFromId(botId) : nullptr; }

void AIConsole::botMoveTo(float radius, const Pos3& position, int botId) {
    Bot* bot = configuredBot(botId);
    if (!bot)
        return;
    const std::list<Pos3> points{position};
    // An aircraft gets the radius unchanged in all three places. Other bots get it raised to the
    // minimum: 2 becomes 5, while 12 stays 12.
    if (flies(bot))
        give(bot, makeWPAltitudeMoveTo ? makeWPAltitudeMoveTo(radius, radius, radius, 1, points) : nullptr);
    else
        give(bot, makeWPMoveTo ? makeWPMoveTo(std::max(radius, kMinimumMoveRadius), 1, points, -1) : nullptr);
}

void AIConsole::botFlyTo(int botId, float a, float b, float c, const Pos3& position) {
    Bot* bot = configuredBot(botId);
    if (bot && flies(bot) && makeWPAltitudeMoveTo)
        give(bot, makeWPAltitudeMoveTo(a, b, c, 1, std::list<Pos3>{position}));
}

void AIConsole::givePatrol(int botId, int count, const Pos3& p1, const Pos3& p2, const Pos3& p3, bool altitude,
    float radius) {
    Bot* bot = configuredBot(botId);
    // A waypoint list is never empty: its first point is read as soon as the bot follows it.
    if (!bot || count < 1)
        return;
    // The count picks how many of the three positions are used: 1 takes p1, 2 takes p1 and p2, 3
    // takes them all.
    std::list<Pos3> points{p1};
    if (count >= 2)
        points.push_back(p2);
    if (count >= 3)
        points.push_back(p3);
    // One more than the count, so 3 gives 4. The altitude maker takes it as a float, the ground
    // maker as an unsigned number.
    const unsigned int passed = static_cast<unsigned int>(count) + 1u;
    if (altitude)
        give(bot, makeWPAltitudePatrol ? makeWPAltitudePatrol(radius, 10.0f, static_cast<float>(passed), 100, points)
                                       : nullptr);
    else
        give(bot, makeWPPatrol ? makeWPPatrol(radius, passed, points) : nullptr);
}

void AIConsole::botSetWaypoints_Patrol(int botId, float radius, int count, const Pos3& p1, const Pos3& p2,
    const Pos3& p3) {
    givePatrol(botId, count, p1, p2, p3, false, radius);
}

void AIConsole::botSetWaypoints_Patrol3d(int botId, float radius, int count, const Pos3& p1, const Pos3& p2,
    const Pos3& p3) {
    givePatrol(botId, count, p1, p2, p3, true, radius);
}

void AIConsole::botGiveOrder(int botId, const std::string& behaviour, const std::string& personality) {
    Bot* bot = configuredBot(botId);
    const int id = botBehaviourManager ? botBehaviourManager->getBehaviourId(behaviour) : -1;
    float* weights = modifierSet(personality);
    // An unknown behaviour must be turned away here: narrowed to the order's unsigned char below,
    // -1 would become 255 and look like a real id.
    if (!bot || id == -1 || !weights)
        return;
    bot->recieveOrder(new BotOrder{weights, static_cast<unsigned char>(id)});
}

}  // namespace quor::gw::ai
