// Hosting from the create-game page: the checks, the map list and the server settings written, then the
// server started from what those files hold, in this run or in the next one ("+hostServer 1"), and the hosted
// game advertised on "matchnet" or "lan" through the lobby's host matchmaking.
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/HostMatchmaking.h"
#include "game/api/IGame.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/ISetupMapList.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/Console.h"
#include "platform/mac/GameRanger.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

namespace quor::gw::menu {

namespace creategamehost {

// Column of the selected-levels list that holds the level name findByLevelName looks for.
constexpr int kLevelKeyColumn = 3;
// Column of the game-type list whose text gameTypeMode turns into a mode number.
constexpr int kTypeKeyColumn = 2;

// Searches by the level's own name, as the page's list holds it, ignoring case. Null when there is
// no level manager or no match.
Level* findByLevelName(const std::string& name) {
    if (!levelManager)
        return nullptr;
    for (Level* level : levelManager->getLevels())
        if (tal2::equalsIgnoreCase(level->getName(), name))
            return level;
    return nullptr;
}

// Searches by folder name, as the host's map list and current level hold it. The two names can
// differ, so the two searches are not interchangeable.
Level* findByFolder(const std::string& fileName) {
    if (!levelManager)
        return nullptr;
    for (Level* level : levelManager->getLevels())
        if (tal2::equalsIgnoreCase(level->getFilename(), fileName))
            return level;
    return nullptr;
}

bool platformComputerName(std::string& name) {
    char buffer[256] = {};
    // The call takes the buffer's capacity through this variable and writes the name's length back
    // into it. On failure the caller's string is left unchanged.
    DWORD size = sizeof buffer;
    if (!GetComputerNameA(buffer, &size))
        return false;
    name = buffer;
    return true;
}

}  // namespace creategamehost

// hostGame's answer is dropped and true is returned either way. mInternet must be set before
// hostGame, which saves the settings and may start the server.
bool CreateGameMenu::hostInternetGame() {
    if (!asksToDisconnectFirst(mParts, mValues.ShowInternetHostDisconnectConfirm)) {
        mInternet = true;
        hostGame();
    }
    // Reported as ready even when hosting failed: the matchmaking application waits for the word.
    if (startedByGameRanger())
        PSL::GRHostReady();
    return true;
}

bool CreateGameMenu::hostLanGame() {
    // A LAN game is refused when the matchmaking application started the program, and the message
    // comes from the platform's string resources.
    if (startedByGameRanger()) {
        char text[256] = {};
        if (mParts.root)
            mParts.root->showErrorDialog(PSL::GetResStringAsCString("kErrNotWithGameRanger_err", text, sizeof text));
        return false;
    }
    if (asksToDisconnectFirst(mParts, mValues.ShowLanHostDisconnectConfirm))
        return true;
    mInternet = false;
    return hostGame();
}

// Always returns false, so a failed check can show its message, play the sound and leave in one
// statement.
bool CreateGameMenu::refused(const char* lexiconKey) {
    if (mParts.root) {
        mParts.root->showErrorDialog(lexiconKey);
        mParts.root->playMenuInvalid();
    }
    return false;
}

void CreateGameMenu::showLoading(const std::string& levelName) {
    if (GwLoadMenu* load = loadPage(mParts))
        load->setLevelName(reach::lexicon("BRIEFING_LOADING") + L" " + reach::lexicon(levelName));
}

// Checks the input, builds the map list, writes the settings and then starts here or in a new run.
// False comes from a refused check, or from the start in this run; true is also returned when no
// level could be used and nothing is hosted.
bool CreateGameMenu::hostGame() {
    using namespace creategamehost;
    if (mSystem) {
        mServerName = get(*mSystem, mServerNameItem);
        mPassword = get(*mSystem, mPasswordItem);
    }
    if (mServerName.empty()) {
        // A name function set on the page takes the place of the platform's own. It is asked only
        // when the name field was left empty.
        const bool named = mComputerName ? mComputerName(mServerName) : platformComputerName(mServerName);
        if (!named) {
            tal2::debugError() << "Unable to retrive computername";
            mServerName.clear();
        }
    }
    // A name the file can hold and the browsers can show.
    if (mServerName.empty())
        mServerName = "Server";
    // A space anywhere in the password refuses it; an empty password passes.
    if (mPassword.find(' ') != std::string::npos)
        return refused("ERROR_PASSWORD");
    if (mValues.MaxPlayers < 1)
        return refused("ERROR_MAX_PLAYERS");
    if (mParts.pages)
        mParts.pages->saveGeneralOptionsFromCode();
    // Emptied before the levels are added, so that nothing from an earlier attempt stays in the
    // cycle.
    if (mParts.host)
        mParts.host->clearMapList();
    if (!SelectedLevelsList || SelectedLevelsList->getNumberOfRows() == 0)
        return refused("ERROR_SERVER_LIST");
    const char* word = modeWord(mValues.GameType);
    // A row whose level is no longer known is skipped and the remaining rows are still added.
    for (int row = 0; row < SelectedLevelsList->getNumberOfRows(); ++row)
        if (Level* level = findByLevelName(SelectedLevelsList->getCellData(kLevelKeyColumn, row)); level && mParts.host)
            mParts.host->addLevel(level->getFilename(), word, level->getMapId());
    Level* first = findByLevelName(SelectedLevelsList->getCellData(kLevelKeyColumn, 0));
    // A level whose name the map list refused (it said why) is left out of the cycle: the cycle starts with the
    // first level it took, and with none nothing is hosted.
    const std::vector<MapListEntry> cycle = mParts.host ? mParts.host->getMapList() : std::vector<MapListEntry>();
    if (!first || cycle.empty())
        return true;
    // With rows A and B where A was refused, the cycle begins with B. The first level is then
    // looked up again by folder, so that the loading text and the level name fit the map that is
    // really played first.
    if (!tal2::equalsIgnoreCase(first->getFilename(), cycle.front().mapName))
        first = findByFolder(cycle.front().mapName);
    if (!first)
        return true;
    // The host needs no test here, since without one the cycle would be empty and the function
    // would have returned.
    mParts.host->storeMaplist(cycle.front());
    mParts.host->setCurrentLevel(cycle.front());
    mParts.host->setDedicatedServer(mValues.Dedicated);
    if (mParts.root)
        mParts.root->setLevelName(first->getName());
    showLoading(first->getName());
    const int mode = gameTypeMode(GameTypeList ? GameTypeList->getActiveCellData(kTypeKeyColumn) : std::string());
    if (mParts.host)
        mParts.host->setServerGamePlayMode(static_cast<GamePlayMode>(mode));
    mValues.GameType = mode;
    if (mParts.root)
        mParts.root->setStartingGame(GameStart::Host);
    // The mode has to be stored before this, and the start must come after it, because
    // restartStartHost reads the settings back from what is written here.
    saveServerSettings();
    if (mParts.root)
        mParts.root->playMenuOk();
    // A running game or a dedicated server needs a fresh run; otherwise the server starts within
    // this one.
    if (game || mValues.Dedicated) {
        if (mParts.host)
            mParts.host->restartTarvosexe("+hostServer 1", "");
    } else {
        restartStartHost();
    }
    return true;
}

// Loads the settings and the map list from their files even when hostGame has just written them,
// so both ways of starting go through the same data.
bool CreateGameMenu::restartStartHost() {
    using namespace creategamehost;
    loadServerSettings();
    if (mParts.pages)
        mParts.pages->loadGeneralOptions();
    if (mParts.host) {
        // The script adds its levels to the host's list, so the list is cleared first to avoid
        // having them twice.
        mParts.host->clearMapList();
        if (tal2::io::mainConsole)
            tal2::io::mainConsole->run(mParts.host->getValidLoadSettingsDir("Settings/maplist.con"), "", "", "", "", "",
                "", "", "", tal2::io::Console::ignoredString_);
        mParts.host->storeMaplist();
    }
    // The host's current level is a folder name, which is why the level is searched for by folder
    // below.
    const std::string levelName = mParts.host ? mParts.host->getCurrentLevel() : std::string();
    if (mParts.root)
        mParts.root->setLevelName(levelName);
    GwLoadMenu* load = loadPage(mParts);
    if (load)
        load->setEscapeToCancel(reach::lexicon("LOADING_PRESS_ESCAPE_TO_CANCEL"));
    showLoading(levelName);
    // If the level is not found, the hosting goes on without a current level being set or a load
    // picture being shown.
    if (Level* level = findByFolder(levelName)) {
        if (levelManager)
            levelManager->setCurrentLevel(level);
        if (load)
            load->setLoadPicture(level->getLoadPicture());
    }
    if (mParts.root)
        mParts.root->setNextInterface(MenuInterface::LoadingScreen);
    if (load)
        load->setLoadState(1);
    if (mParts.root)
        mParts.root->setStartingGame(GameStart::Host);
    if (load)
        load->setTransitionEffect(2);
    return continueStartHost();
}

// Translates the page's values into what the host expects. Percentages become fractions, so
// friendly fire 50 gives 0.5 for soldiers and vehicles alike and tickets 100 give 1.0. The single
// start delay is used for both the game and each round.
bool CreateGameMenu::continueStartHost() {
    const Values& v = mValues;
    HostGameValues values;
    values.serverName = mServerName;
    values.maxPlayers = v.MaxPlayers;
    values.scoreLimit = v.ScoreLimit;
    values.timeLimit = v.GameTime;
    values.startDelay = static_cast<float>(v.GameStartDelay);
    values.roundStartDelay = static_cast<float>(v.GameStartDelay);
    values.soldierFriendlyFire = static_cast<float>(v.FriendlyFire) / 100.0f;
    values.vehicleFriendlyFire = static_cast<float>(v.FriendlyFire) / 100.0f;
    values.ticketRatio = static_cast<float>(v.Tickets) / 100.0f;
    values.attackerTicketsMod = static_cast<float>(v.AttackerTicketsModifier) * 0.01f;
    values.numberOfRounds = v.NrOfRounds;
    values.spawnTime = v.SpawnTime;
    values.password = mPassword;
    values.freeCamera = false;
    if (mParts.host)
        mParts.host->startHostGame(values);
    IBriefingMenu* briefing = mParts.hud ? mParts.hud->getBriefingMenu() : nullptr;
    // The briefing's opening answers nothing here: the information screen is shown or it is not.
    if (briefing)
        briefing->activateInfoMenu();
    if (mParts.host)
        mParts.host->setMenuActive(false);
    // Tells whether there was a briefing menu to open, not whether the server started.
    return briefing != nullptr;
}

// Advertises the game on one network and withdraws it from the other, so that switching from LAN
// to internet leaves no old entry behind. Returns true even when there is no lobby or no
// matchmaking to use.
bool CreateGameMenu::startHost(const std::string& address, int port, bool internet) {
    if (!multiplayerLobby)
        return true;
    multiplayerLobby->host(address);
    matchmaking::HostMatchmaking* host = multiplayerLobby->getHostMatchmaking();
    if (!host)
        return true;
    // The port is set before the advertising starts.
    host->setPort(port);
    host->startHost(internet ? "matchnet" : "lan");
    host->stopHost(internet ? "lan" : "matchnet");
    return true;
}

void CreateGameMenu::stopHost() {
    matchmaking::HostMatchmaking* host = multiplayerLobby ? multiplayerLobby->getHostMatchmaking() : nullptr;
    if (!host)
        return;
    // Both networks are stopped, because the function is not told which one was in use.
    host->stopHost("matchnet");
    host->stopHost("lan");
}

}  // namespace quor::gw::menu
