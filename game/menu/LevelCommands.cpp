/*
 * Builds the console table through which a level's menu script describes the level being loaded.
 * Each command row ties a name to a LevelManager setter through the global levelManager, and the
 * setters write into that manager's current level. A script's lines therefore reach the right
 * level only because addNewLevel makes the level current before it runs the script.
 */
#include "game/menu/LevelCommands.h"

#include "game/menu/LevelManager.h"

namespace quor::gw::menu {

using namespace quor::tal2;
using namespace quor::tal2::console;

namespace {

// Makes the row for a setter that takes one string; setLocalized takes a bool and is bound
// directly in the table. The address of the global is passed, not its value, since the table is
// built once while levelManager may be null at that moment or point to another manager later.
ConsoleRow text(const char* name, void (LevelManager::*setter)(std::string)) {
    return method(name, on(&levelManager, setter)).dynamic();
}

}  // namespace

const ConsoleTable& levelInformationCommands() {
    // Built on the first call and shared by later ones. A new text command needs a setter taking a
    // std::string by value, as text() accepts no other signature.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        method("setLocalized", on(&levelManager, &LevelManager::setLocalized)).dynamic(),
        text("setAlliedCampaign", &LevelManager::setAlliedCampaign),
        text("setAlliedHints", &LevelManager::setAlliedHints),
        text("setAlliedObjectives", &LevelManager::setAlliedObjectives),
        text("setAlliedSkirmish", &LevelManager::setAlliedSkirmish),
        text("setAxisCampaign", &LevelManager::setAxisCampaign),
        text("setAxisHints", &LevelManager::setAxisHints),
        text("setAxisObjectives", &LevelManager::setAxisObjectives),
        text("setAxisSkirmish", &LevelManager::setAxisSkirmish),
        text("setAlliedDebriefingMajorVictory", &LevelManager::setAlliedDebriefingMajorVictory),
        text("setAlliedDebriefingMinorVictory", &LevelManager::setAlliedDebriefingMinorVictory),
        text("setAlliedDebriefingMajorDefeat", &LevelManager::setAlliedDebriefingMajorDefeat),
        text("setAlliedDebriefingMinorDefeat", &LevelManager::setAlliedDebriefingMinorDefeat),
        text("setAxisDebriefingMajorVictory", &LevelManager::setAxisDebriefingMajorVictory),
        text("setAxisDebriefingMinorVictory", &LevelManager::setAxisDebriefingMinorVictory),
        text("setAxisDebriefingMajorDefeat", &LevelManager::setAxisDebriefingMajorDefeat),
        text("setAxisDebriefingMinorDefeat", &LevelManager::setAxisDebriefingMinorDefeat),
        text("setMultiplayerBriefingObjectives", &LevelManager::setMultiplayerBriefingObjectives),
        text("setMultiplayerBriefingMapType", &LevelManager::setMultiplayerBriefingMapType),
        text("setObjectiveBriefing", &LevelManager::setObjectiveBriefing),
        text("setObjectiveAlliedVictory", &LevelManager::setObjectiveAlliedVictory),
        text("setObjectiveAlliedDefeat", &LevelManager::setObjectiveAlliedDefeat),
        text("setObjectiveAxisVictory", &LevelManager::setObjectiveAxisVictory),
        text("setObjectiveAxisDefeat", &LevelManager::setObjectiveAxisDefeat),
        text("setLoadPicture", &LevelManager::setLoadPicture),
        text("setServerInfoIcon", &LevelManager::setServerInfoIcon),
        text("setMapId", &LevelManager::setMapId),
        text("setBackgroundMusic", &LevelManager::setBackgroundMusic),
    };
    return table;
}

}  // namespace quor::gw::menu
