// The expansion rules and the server compatibility that only the game application's lobby and join pages
// ask.
#include "core/StringHelpers.h"
#include "game/app/Mods.h"
#include "game/app/Setup.h"
#include "game/app/XpackUtils.h"

namespace quor::gw {

using quor::tal2::equalsIgnoreCase;

namespace {

// Answers questions about mod ids for expansions: which engine name goes with a game, whether a
// base game entry may stand for the running expansion, and whether a server's mods suit this
// installation. The expansion checks ignore case, while the engine name and server checks compare
// exactly.
bool expansionRuns(const std::string& modId) {
    return equalsIgnoreCase(modId, "RIrez1") || equalsIgnoreCase(modId, "RIrez2");
}

bool named(const std::string& modId) { return !modId.empty() && modId != "(NONE)"; }

}  // namespace

// The caller's engineName is left untouched for other ids.
void XpackUtils::getXpackEngineName(const std::string& gameId, std::string& engineName) {
    if (gameId == "RIrez2")
        engineName = "tarvosx2mac";
}

bool XpackUtils::checkXpackModId(IGame* game, const CustomGame& customGame) {
    return !game && checkXpackModId(customGame);
}

bool XpackUtils::checkXpackModId(const CustomGame& customGame) {
    return equalsIgnoreCase(customGame.modId, "TARVOS") && setup && expansionRuns(setup->getModId());
}

// "tarvos" requested while "RIrez2" runs gives "RIrez2"; with a non-expansion running it stays
// "tarvos".
std::string XpackUtils::getClosestModId(const std::string& requested, const std::string& running) {
    return equalsIgnoreCase(requested, "tarvos") && expansionRuns(running) ? running : requested;
}

bool Mods::isCompatibleServer(const std::string& modId, const std::string& secondModId) const {
    const std::string running = mSetup.getModId();
    // Installation matters only when both ids are named and neither is the running mod; one empty
    // or "(NONE)" id is enough to count as compatible.
    if (running != modId && running != secondModId && named(modId) && named(secondModId))
        return isInstalledMod(modId);
    return true;
}

}  // namespace quor::gw
