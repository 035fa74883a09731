// The eight scoreManager commands through which the score settings scripts set the points per kind of
// score event; each acts on the global score manager while there is one.
#include "core/ConsoleBinding.h"
#include "game/api/IScoreManager.h"
#include "game/rules/ScoreManagerCommands.h"

namespace quor::tal2::world {

namespace {

using namespace console;

ConsoleRow points(const char* name, int (IScoreManager::*getter)(), void (IScoreManager::*setter)(int)) {
    return property(name, on(&scoreManager, getter), on(&scoreManager, setter)).dynamic();
}

}  // namespace

const ConsoleTable& scoreManagerCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ScoreManager", 2),
        points("death", &IScoreManager::getDeath, &IScoreManager::setDeath),
        points("kill", &IScoreManager::getKill, &IScoreManager::setKill),
        points("TK", &IScoreManager::getTK, &IScoreManager::setTK),
        points("attack", &IScoreManager::getAttack, &IScoreManager::setAttack),
        points("defence", &IScoreManager::getDefence, &IScoreManager::setDefence),
        points("capture", &IScoreManager::getCapture, &IScoreManager::setCapture),
        points("Objective", &IScoreManager::getObjective, &IScoreManager::setObjective),
        points("ObjectiveTK", &IScoreManager::getObjectiveTK, &IScoreManager::setObjectiveTK),
    };
    return table;
}

}  // namespace quor::tal2::world
