// The AI object's queries of the running bots and of the sides' strategic AIs, which answer as for a missing
// bot or side while there is no AI main object, and the bot placements of the level's scripts, which live
// for the whole run.
#include "game/ai/api/IBotManager.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AIMapCommands.h"
#include "game/ai/console/SmartFunctionContainer.h"

namespace quor::gw::ai {

namespace {

using namespace bindings;
using console_names::kPos3;
using console_names::kUint;
using console_names::kVec3;
using Queries = SmartFunctionContainer;

Queries* queries() { return dynamic_cast<Queries*>(smartFunctionContainer); }
bool hasQueries() { return queries() != nullptr; }
ConsoleRow whileQueries(const ConsoleRow& row) { return whileExists(row, hasQueries); }

// A query of one bot id.
template <class R>
ConsoleRow botQuery(const char* name, R (Queries::*query)(unsigned int) const) {
    return method(name, on(&queries, query)).dynamic().argType(0, kUint);
}

AIKitType botKit(unsigned int botId) { return queries()->getBotKit(botId); }

// The script's "int" bot id reaches the query with its bits.
std::string botBehaviourList(int botId) { return queries()->getBotBehaviourList(static_cast<unsigned int>(botId)); }

// The command takes the bot first, the query the behaviour first.
std::string behaviourInfo(unsigned int botId, unsigned int behaviour) {
    return queries()->getBehaviourInfo(behaviour, botId);
}

}  // namespace

std::vector<ConsoleRow> aiBotQueryRows() {
    return {
        method("getAllBots", on(&queries, &Queries::getAllBots)).dynamic(),
        botQuery("getBotPosition", &Queries::getBotPosition),
        botQuery("getBotGoalPosition", &Queries::getBotGoalPosition),
        botQuery("getBotSide", &Queries::getBotSide),
        botQuery("getBotVitals", &Queries::getBotVitals),
        botQuery("getBotVehicle", &Queries::getBotVehicle),
        whileQueries(method("getBotKit", botKit)).argType(0, kUint),
        whileQueries(method("getBotBehaviourList", botBehaviourList)),
        whileQueries(method("getBehaviourInfo", behaviourInfo)).argType(0, kUint).argType(1, kUint),
        botQuery("getActiveBehaviour", &Queries::getActiveBehaviour),
        botQuery("getBotSenses", &Queries::getBotSenses),
        method("getStrategyHeat", on(&queries, &Queries::getStrategyHeat)).dynamic().argType(0, kUint),
        method("listSAIStrategies", on(&queries, &Queries::listSAIStrategies)).dynamic(),
        method("getActiveStrategy", on(&queries, &Queries::getActiveStrategy)).dynamic(),
        method("addPlacement", on(&botPlacementManager, &IBotPlacementManager::addPlacement))
            .dynamic()
            .argType(1, kPos3)
            .argType(2, kVec3),
        method("spawnBot", on(&botPlacementManager, &IBotPlacementManager::spawnBot)).dynamic(),
    };
}

}  // namespace quor::gw::ai
