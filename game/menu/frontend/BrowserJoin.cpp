/*
 * Carries out a join from a server browser in steps that share the page parts. The confirmation
 * and the choice of mod come first, then the test whether the running program can join. For a join
 * in place, showLoadingScreen marks the start as a join, and connect later reads that mark to
 * decide whether the menu closes.
 */
#include "game/menu/frontend/BrowserJoin.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/XpackUtils.h"

#include <vector>

namespace quor::gw::menu::browserJoin {

namespace {

constexpr int kLoadTransition = 2;

}  // namespace

bool asksFirst(const PageParts& parts, int& confirm) {
    if (parts.root && parts.root->gameStarted() && confirm == 0) {
        confirm = 1;
        return true;
    }
    // Back to 0, so that the next join during a game asks again.
    if (confirm == 2)
        confirm = 0;
    return false;
}

CustomGame modOfGameId(const PageParts& parts, const std::string& gameId) {
    const std::vector<CustomGame> mods = parts.host ? parts.host->getCustomGameList() : std::vector<CustomGame>();
    const std::string running = parts.host ? parts.host->getModId() : std::string();
    // Starts with just the id filled in, so a running mod missing from the list is still named in
    // the result.
    CustomGame runningMod;
    runningMod.modId = running;
    for (const CustomGame& mod : mods) {
        // An empty game id is kept from matching, so it yields the running mod. A match returns at
        // once, ahead of the fallback.
        if (!gameId.empty() && tal2::equalsIgnoreCase(mod.modId, gameId))
            return mod;
        if (tal2::equalsIgnoreCase(mod.modId, running))
            runningMod = mod;
    }
    return runningMod;
}

bool joinsInProgram(const PageParts& parts, const CustomGame& mod) {
    const std::string running = parts.host ? parts.host->getModId() : std::string();
    // With a game loaded, or a different mod, the decision falls to the expansion check.
    if (!game && tal2::equalsIgnoreCase(mod.modId, running))
        return true;
    return XpackUtils::checkXpackModId(game, mod);
}

void showLoadingScreen(const PageParts& parts, const std::string& address, bool internet, GwLoadMenu* load) {
    if (parts.root) {
        parts.root->setNextInterface(MenuInterface::LoadingScreen);
        parts.root->setInternetJoin(internet);
        parts.root->setStartingGame(GameStart::Join);
    }
    if (load)
        load->setLoadState(1);
    if (parts.pages)
        parts.pages->loadGeneralOptions();
    const Level* current = levelManager ? levelManager->getCurrentLevel() : nullptr;
    // The texts and the picture are set only with a current level; the host address and the
    // transition below do not depend on one.
    if (current && load) {
        load->setEscapeToCancel(tal2::locale.getWideLocale("LOADING_PRESS_ESCAPE_TO_CANCEL"));
        load->setLevelName(tal2::locale.getWideLocale("BRIEFING_CONNECT") + L" " + stringToWideString(address));
        load->setShowDefaultLoadingPicture(true);
        if (parts.root)
            parts.root->setLevelName(current->getName());
    }
    if (frontEnd)
        frontEnd->setHostIp(address);
    if (load)
        load->setTransitionEffect(kLoadTransition);
}

void connect(const PageParts& parts, const std::string& address, GwLoadMenu* load,
    const std::function<ConnectionType(ConnectionType)>& type) {
    const std::string player = parts.pages ? parts.pages->getPlayerName() : std::string();
    // Empty without a loading screen, and passed on like that.
    const std::string password = load ? load->getPassword() : std::string();
    const bool started = parts.host && parts.host->startJoinGame(address, player, 0, password);
    // The game pointer is tested after startJoinGame, since joinsInProgram also lets joins through
    // while no game is loaded.
    if (!game || !started)
        return;
    // The type callback gets the game's current connection type and gives the new one; a game
    // without the networked interface is left alone.
    if (auto* networked = static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)))
        networked->setConnectionType(type(networked->getConnectionType()));
    if (parts.hud)
        if (IBriefingMenu* briefing = parts.hud->getBriefingMenu())
            briefing->activateInfoMenu();
    if (!parts.host)
        return;
    // Still marked as a join, the start hides the menu; with any other mark the menu stays active
    // and the host catches up.
    if (parts.root && parts.root->getStartingGame() == GameStart::Join) {
        parts.host->setMenuActive(false);
    } else {
        parts.host->setMenuActive(true);
        parts.host->catchUp();
    }
}

}  // namespace quor::gw::menu::browserJoin
