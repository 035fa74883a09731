// The AI object's commands for the AI as a whole: starting it, adding, ordering and killing bots, the time
// split, the strategic AI, the debug displays, the attached camera and the path finder's counts. Facade rows
// are found while the console facade exists, the others from AI.init until the AI goes.
#include "game/ai/bindings/AIBotCommands.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/main/AIMain.h"

namespace quor::gw::ai {

namespace {

using namespace bindings;
using console_names::kPos3;
using console_names::kUint;
using console_names::kVec3;
using Pos3 = quor::tal2::Pos3;

// The rows are given this function and not its result, so the table can be built while there is no
// main object and each use finds the one that is active then.
AIMain* activeAIMainObject() { return AIConsole::getActiveAIMain(); }
bool hasBotManagerObject() { return botManager != nullptr; }
// Needed by rows whose function goes through botManager itself: botCountOf does not test the
// pointer, so such a row must not be found while it is null.
ConsoleRow whileBotManagerObject(const ConsoleRow& row) { return whileExists(row, hasBotManagerObject); }

// The switches are reached through the main object, so they come and go with it. Null is passed on
// when there is none, which keeps displays() from being called on a null pointer.
DisplaySwitches* activeDisplaySwitches() {
    AIMain* main = activeAIMainObject();
    return main ? &main->displays() : nullptr;
}

// Calls the given counter on the current bot manager, which must exist. The cast is there for the
// shown type: the manager counts in int, the command answers unsigned, so a -1 would show as
// 4294967295.
unsigned int botCountOf(int (IBotManager::*count)()) { return static_cast<unsigned int>((botManager->*count)()); }

// count is a plain function pointer, so only a lambda without captures fits; the rows below each
// name their counter inside the lambda. The result is shown as "tal2::uint" instead of the type's
// default name.
ConsoleRow botCountRow(const char* name, unsigned int (*count)()) {
    return whileBotManagerObject(method(name, count)).returnType(kUint);
}

// Getter and setter are template arguments, so a switch whose members do not have exactly these
// signatures fails to compile. Both ends of the property look the switches up through the same
// function, so reading and writing reach the same main object's switches.
template <bool (DisplaySwitches::*Get)() const, void (DisplaySwitches::*Set)(bool)>
ConsoleRow displayRow(const char* name) {
    return property(name, on(activeDisplaySwitches, Get), on(activeDisplaySwitches, Set)).dynamic();
}

// The reverse of botCountRow: the facade counts unsigned and the command answers int, so no type
// name has to be set. A count above 2147483647 would come out negative.
ConsoleRow pathCountRow(const char* name, unsigned int (AIConsole::*count)()) {
    // The member pointer is captured by value because the parameter is gone by the time the
    // command runs. The lambda uses facade() without a test, which whileFacade makes possible.
    return whileFacade(method(name, [count] { return static_cast<int>((facade()->*count)()); }));
}

// Five arguments patrol through two positions; the third then is the origin.
ConsoleRow patrolRow(const char* name,
    void (AIConsole::*patrol)(int, float, int, const Pos3&, const Pos3&, const Pos3&)) {
    // The default value fills the last parameter, the third position. Argument indexes count from
    // zero: 0 to 2 are the int, the float and the int, 3 to 5 the positions.
    return method(name, on(&facade, patrol), Pos3(0.0f, 0.0f, 0.0f))
        .dynamic()
        .argType(3, kPos3)
        .argType(4, kPos3)
        .argType(5, kPos3);
}

}  // namespace

// Acts on the facade because the rows on the main object are found only once AI.init has run;
// bound to the main object, it could not be the command that starts the AI.
ConsoleRow aiInitRow() { return method("init", on(&facade, &AIConsole::init)).dynamic(); }

// Builds the rows in registration order; aiRows() appends them as they stand, so moving a row here
// moves it in the AI table. A row built with on(...) needs only dynamic(), while a row with its
// own lambda must be wrapped in whileFacade or whileBotManagerObject, since the lambda uses the
// instance untested.
std::vector<ConsoleRow> aiBotCommandRows() {
    // A pointer to the function, not a call: calling it here would fix the rows to whatever main
    // object exists while the table is built.
    const auto main = activeAIMainObject;
    // The cast picks the form that takes an int and returns bool; the bare name of an overloaded
    // member would leave on() no single type to deduce.
    const auto deactivate = static_cast<bool (AIMain::*)(int)>(&AIMain::deactivateBot);
    // argType indexes must follow the member's parameters: the position is argument 1 of botMoveTo
    // but 4 of botFlyTo. showBotSense stands among the display switches but acts on the bot
    // manager, so displayRow does not fit it. numAStarResources converts both ways, so setting -1
    // hands the facade 4294967295.
    return {
        method("debug", on(&facade, &AIConsole::debug)).dynamic(),
        property("aiSystemQuotient", on(main, &AIMain::getAISystemQuotient), on(main, &AIMain::setAISystemQuotient))
            .dynamic(),
        method("setAISystemComponentsQuotient", on(main, &AIMain::setAISystemComponentsQuotient))
            .dynamic()
            .argType(0, kUint)
            .argType(1, kUint),
        method("getBotManagerQuotient", on(main, &AIMain::getBotManagerQuotient)).dynamic(),
        method("getSAIQuotient", on(main, &AIMain::getSAIQuotient)).dynamic(),
        property("botStatisticUpdateSpeed", on(main, &AIMain::getBotStatisticUpdateSpeed),
            on(main, &AIMain::setBotStatisticUpdateSpeed))
            .dynamic(),
        botCountRow("getBotCount", [] { return botCountOf(&IBotManager::getBotCount); }),
        botCountRow("getNumberOfActiveBots", [] { return botCountOf(&IBotManager::getNumberOfActiveBots); }),
        botCountRow("getNumberOfDeactivedBots", [] { return botCountOf(&IBotManager::getNumberOfDeactivedBots); }),
        method("addBot", on(&facade, &AIConsole::addBot)).dynamic(),
        method("addUnspawnedBot", on(&facade, &AIConsole::addUnspawnedBot)).dynamic(),
        method("deactivateBot", on(main, deactivate)).dynamic(),
        method("updateBot", on(&facade, &AIConsole::updateBot)).dynamic(),
        method("killBotId", on(&facade, &AIConsole::killBotId)).dynamic(),
        method("killBotName", on(&facade, &AIConsole::killBotName)).dynamic(),
        method("killAllBots", on(&facade, &AIConsole::killAllBots)).dynamic(),
        method("botGiveOrder", on(&facade, &AIConsole::botGiveOrder)).dynamic(),
        patrolRow("botSetWaypoints_Patrol", &AIConsole::botSetWaypoints_Patrol),
        patrolRow("botSetWaypoints_Patrol3d", &AIConsole::botSetWaypoints_Patrol3d),
        method("botMoveTo", on(&facade, &AIConsole::botMoveTo)).dynamic().argType(1, kPos3),
        method("botFlyTo", on(&facade, &AIConsole::botFlyTo)).dynamic().argType(4, kPos3),
        method("createSAI", on(main, &AIMain::createSAI)).dynamic(),
        property("saiEnable", on(main, &AIMain::getSAIEnable), on(main, &AIMain::setSAIEnable)).dynamic(),
        property("saiMapXDimension", on(main, &AIMain::getSAIMapXDimension), on(main, &AIMain::setSAIMapXDimension))
            .dynamic(),
        property("saiMapYDimension", on(main, &AIMain::getSAIMapYDimension), on(main, &AIMain::setSAIMapYDimension))
            .dynamic(),
        method("addSAIStrategy", on(&facade, &AIConsole::addSAIStrategy)).dynamic(),
        property("renderSide", on(main, &AIMain::getRenderSide), on(main, &AIMain::setRenderSide)).dynamic(),
        property("snoopBot", on(main, &AIMain::getSnoopBot), on(main, &AIMain::setSnoopBot)).dynamic(),
        property("validateDataStructuresEnabled", on(main, &AIMain::getValidateDataStructuresEnabled),
            on(main, &AIMain::setValidateDataStructuresEnabled))
            .dynamic(),
        displayRow<&DisplaySwitches::getShowBotUrgencies, &DisplaySwitches::setShowBotUrgencies>("showBotUrgencies"),
        displayRow<&DisplaySwitches::getShowBotSpawnCoord, &DisplaySwitches::setShowBotSpawnCoord>("showBotSpawnCoord"),
        displayRow<&DisplaySwitches::getShowStrategies, &DisplaySwitches::setShowStrategies>("showStrategies"),
        displayRow<&DisplaySwitches::getShowSAIStats, &DisplaySwitches::setShowSAIStats>("showSAIStats"),
        displayRow<&DisplaySwitches::getShowBotStats, &DisplaySwitches::setShowBotStats>("showBotStats"),
        property("showBotSense", on(&botManager, &IBotManager::getRenderBotSensing),
            on(&botManager, &IBotManager::setRenderBotSensing))
            .dynamic(),
        displayRow<&DisplaySwitches::getShowStrategicAreas, &DisplaySwitches::setShowStrategicAreas>(
            "showStrategicAreas"),
        method("showAll", on(activeDisplaySwitches, &DisplaySwitches::showAll)).dynamic(),
        method("showStrategic", on(activeDisplaySwitches, &DisplaySwitches::showStrategic)).dynamic(),
        method("showBot", on(activeDisplaySwitches, &DisplaySwitches::showBot)).dynamic(),
        method("getRendCameraPosition", on(&facade, &AIConsole::getRendCameraPosition)).dynamic().returnType(kVec3),
        method("getRendCameraRotation", on(&facade, &AIConsole::getRendCameraRotation)).dynamic().returnType(kVec3),
        property("attachCamera", on(main, &AIMain::getAttachCamera), on(main, &AIMain::setAttachCamera)).dynamic(),
        method("attachCameraCycle", on(main, &AIMain::attachCameraCycle)).dynamic(),
        whileFacade(property(
            "numAStarResources", [] { return static_cast<int>(facade()->getNAStarResources()); },
            [](int count) { facade()->setNAStarResources(static_cast<unsigned int>(count)); })),
        pathCountRow("getNSearchMaps", &AIConsole::getNSearchMaps),
        pathCountRow("getNSearchTypes", &AIConsole::getNSearchTypes),
        pathCountRow("getNVehicles", &AIConsole::getNVehicles),
    };
}

}  // namespace quor::gw::ai
