// The expansion rules that only the game application's lobby and join pages ask.
#include "core/StringHelpers.h"
#include "game/api/CustomGame.h"
#include "game/api/ISetup.h"
#include "game/rules/XpackUtils.h"

namespace quor::gw {

using quor::tal2::equalsIgnoreCase;

namespace {

// The base game's id and an empty id both give false.
bool expansionRuns(const std::string& modId) {
    return equalsIgnoreCase(modId, "RIrez1") || equalsIgnoreCase(modId, "RIrez2");
}

}  // namespace

void XpackUtils::getXpackEngineName(const std::string& gameId, std::string& engineName) {
    if (gameId == "RIrez2")
        engineName = "tarvosx2mac";
}

bool XpackUtils::checkXpackModId(IGame* game, const CustomGame& customGame) {
    return !game && checkXpackModId(customGame);
}

// While "rirez2" runs, a "Tarvos" custom game gives true and a "RIrez2" one gives false. Without a
// setup object the answer is false.
bool XpackUtils::checkXpackModId(const CustomGame& customGame) {
    return equalsIgnoreCase(customGame.modId, "TARVOS") && setup && expansionRuns(setup->getModId());
}

// Asked for "Tarvos" while "RIrez1" runs, it returns "RIrez1"; asked for "RIrez2", it returns that
// unchanged.
std::string XpackUtils::getClosestModId(const std::string& requested, const std::string& running) {
    return equalsIgnoreCase(requested, "tarvos") && expansionRuns(running) ? running : requested;
}

}  // namespace quor::gw
