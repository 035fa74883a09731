/*
 * Answers queries about single bots and about each side's strategic AI, mostly as text or plain
 * values. Each query looks its bot or strategic AI up anew through the helpers at the top and
 * keeps no pointer between calls. A missing target gives a fixed fallback, such as a word, a zero
 * or a default vector, so a query does not fail outright. The queries set nothing in the bots or
 * the strategic AI themselves.
 */
#include "game/ai/console/SmartFunctionContainer.h"

#include "core/IModule.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/player/AIPlayer.h"
#include "world/api/IObject.h"

#include <list>
#include <sstream>

namespace quor::gw::ai {

namespace {

// The bots exist only while an AI main object runs.
Bot* botOf(unsigned int botId) { return aiMain && botManager ? botManager->getBotFromId(botId) : nullptr; }

// Null both without an AI main object and for a side that has no strategic AI.
ISAI* saiOf(int side) { return aiMain ? aiMain->getSAI(side) : nullptr; }

// Lifts an unset count of -1 to 0. getBehaviourInfo casts the result to unsigned for its range
// check, where -1 would become 4294967295 and let nearly any index through to the bot's tables.
int behaviourCount() {
    const int count = aiSettings ? aiSettings->getNBehaviours() : 0;
    return count > 0 ? count : 0;
}

}  // namespace

SmartFunctionContainer::SmartFunctionContainer() = default;

SmartFunctionContainer::~SmartFunctionContainer() = default;

quor::tal2::IBase* SmartFunctionContainer::create(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<SmartFunctionContainer>(iid, outer);
}

std::string SmartFunctionContainer::getAllBots() const {
    std::string list;
    const int count = aiMain && botManager ? botManager->getBotCount() : 0;
    for (int id = 0; id < count; ++id) {
        Bot* bot = botManager->getBotFromId(static_cast<unsigned int>(id));
        // An id without a bot leaves a gap in the list, not an empty line.
        if (!bot)
            continue;
        AIPlayer* player = bot->getPlayer();
        // One line per bot, the id and then the name. A bot without an AI player keeps its line
        // with the name left blank.
        list += std::to_string(static_cast<unsigned int>(bot->getBotId())) + " " +
                (player ? player->getName() : std::string()) + "\n";
    }
    return list;
}

SmartFunctionContainer::Vec3 SmartFunctionContainer::getBotPosition(unsigned int botId) const {
    Bot* bot = botOf(botId);
    // Goes from the bot's equipment to its information, its AI object and at last the world
    // object. Any link may be missing, and each step passes null on to the final test.
    IInformation* information = bot ? getInformationOf(bot->getCurrentEquipment()) : nullptr;
    IAIObject* aiObject = information ? information->getAIObject() : nullptr;
    quor::tal2::world::IObject* object = aiObject ? aiObject->getObject() : nullptr;
    return object ? Vec3(object->getAbsolutePosition()) : Vec3();
}

SmartFunctionContainer::Vec3 SmartFunctionContainer::getBotGoalPosition(unsigned int botId) const {
    Bot* bot = botOf(botId);
    WaypointList* waypoints = bot ? bot->getWaypoints() : nullptr;
    quor::tal2::Pos3 goal(0.0f, 0.0f, 0.0f);
    // getGoalPoint fills in goal and tells whether it did. The && makes sure goal is read after
    // that call, and the zeros set above are not reported as a goal.
    return waypoints && waypoints->getGoalPoint(goal) ? Vec3(goal) : Vec3();
}

std::string SmartFunctionContainer::getBotVehicle(unsigned int botId) const {
    Bot* bot = botOf(botId);
    if (!bot)
        return "NoBot";
    AIPlayer* player = bot->getPlayer();
    IAIObject* vehicle = player ? player->getCurrentVehicle() : nullptr;
    // A bot on foot has its own soldier as current vehicle, which counts as none. A non-null
    // vehicle also proves that player is set, so the order of the two tests matters.
    if (!vehicle || vehicle == player->getSoldier())
        return "NoVehicle";
    return vehicle->getObjectTypeName();
}

KitType SmartFunctionContainer::getBotKit(unsigned int botId) const {
    Bot* bot = botOf(botId);
    // A missing bot reads as a scout, just like a bot that really spawns with that kit.
    return bot ? static_cast<KitType>(bot->getSpawnKit()) : KTScout;
}

int SmartFunctionContainer::getBotSide(unsigned int botId) const {
    Bot* bot = botOf(botId);
    return bot ? bot->getSide() : 0;
}

// True means dead or deactivated, not alive. An unknown bot gives false, the same answer as a
// living one.
bool SmartFunctionContainer::getBotVitals(unsigned int botId) const {
    Bot* bot = botOf(botId);
    return bot && (bot->isDead() || bot->isDeactivated());
}

std::string SmartFunctionContainer::getBotBehaviourList(unsigned int botId) const {
    // The id is used for this check alone; the list is the same for any bot. Its numbers are the
    // ones getBehaviourInfo takes.
    if (!botOf(botId))
        return "NoBot";
    std::string list;
    for (int i = 0; i < behaviourCount(); ++i)
        list += std::to_string(i) + " " +
                (botBehaviourManager ? botBehaviourManager->getBehaviourName(i) : std::string()) + "\n";
    return list;
}

std::string SmartFunctionContainer::getBehaviourInfo(unsigned int behaviour, unsigned int botId) const {
    Bot* bot = botOf(botId);
    if (!bot)
        return "NoBot";
    // The bot's tables have one entry per behaviour.
    if (behaviour >= static_cast<unsigned int>(behaviourCount()))
        return "NoBehaviour";
    // Both tables are indexed by behaviour number, and either may be null, as may a single
    // generator.
    BotBehaviour** generators = bot->getBehaviourUrgencyGenerators();
    const float* modifiers = bot->getCurrentBehaviourMods();
    BotBehaviour* generator = generators ? generators[behaviour] : nullptr;
    std::ostringstream line;
    if (generator)
        line << generator->getUrgency(bot);
    else
        line << "0";
    line << " " << (modifiers ? modifiers[behaviour] : 0.0f) << "\n";
    return line.str();
}

int SmartFunctionContainer::getActiveBehaviour(unsigned int botId) const {
    Bot* bot = botOf(botId);
    // The 0 for a missing bot is also the number of the first behaviour in the list.
    return bot ? bot->getActiveBehaviour() : 0;
}

std::string SmartFunctionContainer::getBotSenses(unsigned int botId) const {
    Bot* bot = botOf(botId);
    if (!bot)
        return "NoBot";
    const std::list<FireObject*>* fire = bot->getIncommingFire();
    std::ostringstream line;
    // Two incoming fires of total strength 1.5, three spotted enemies, one neutral unit and four
    // heard enemies read "F: 2/1.5, S: 3(1), H: 4".
    line << "F: " << (fire ? fire->size() : 0u) << "/" << bot->getIncommingFireTotalStrengthAgainstSelf()
         << ", S: " << bot->getSpottedEnemyObjects().size() << "(" << bot->getSpottedNeutralUnits().size()
         << "), H: " << bot->getSoundEmittingEnemyObjects().size();
    return line.str();
}

SmartFunctionContainer::Vec2 SmartFunctionContainer::getStrategyHeat(unsigned int strategy, int side) const {
    ISAI* sai = saiOf(side);
    return sai ? sai->getStrategyHeat(strategy) : Vec2(0.0f, 0.0f);
}

std::string SmartFunctionContainer::listSAIStrategies(int side) const {
    ISAI* sai = saiOf(side);
    // The text "0" stands for a missing strategic AI. getActiveStrategy uses it too, and there it
    // also covers a side with no strategy active.
    return sai ? sai->listStrategies() : "0";
}

std::string SmartFunctionContainer::getActiveStrategy(int side) const {
    ISAI* sai = saiOf(side);
    Strategy* strategy = sai ? sai->getActiveStrategy() : nullptr;
    return strategy ? strategy->getName() : "0";
}

}  // namespace quor::gw::ai
