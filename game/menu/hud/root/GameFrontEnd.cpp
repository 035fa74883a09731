/*
 * Passes the game program's calls on to the root menu and its pages, and keeps the root menu and,
 * where needed, a level list alive. Calls that need the root menu do nothing before createRootMenu
 * or after deleteRootMenu, and page calls also do nothing when the page getter gives null. The
 * level queries work on the shared slot menu::levelManager instead, so they do not need a root
 * menu from here.
 */
#include "game/menu/hud/root/GameFrontEnd.h"

#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/SkirmishMenu.h"

#include "game/menu/LevelAnswers.h"
#include "game/menu/LevelManager.h"

namespace quor::gw {

// Members go in reverse order of declaration, so mLevels is destroyed before the root menu.
GameFrontEnd::~GameFrontEnd() = default;

bool GameFrontEnd::createRootMenu() {
    // A second call keeps the existing root menu and still reports success.
    if (mRoot)
        return true;
    // The application's host, which the composition root hands to the parts that use it.
    RootMenu::Services services = mServices;
    // Read at each creation and put over whatever host the constructor was given, so the global
    // has to be set before this call. Only the local copy is changed and moved from; mServices
    // stays whole for a root menu created again after a delete.
    services.host = menu::frontEndHost;
    mRoot = RootMenu::create(std::move(services));
    return mRoot != nullptr;
}

void GameFrontEnd::initRootMenu() {
    if (mRoot)
        mRoot->init();
}

void GameFrontEnd::setMusicAllowed(bool allowed) {
    if (mRoot)
        mRoot->sound().setMusicEnabled(allowed);
}

void GameFrontEnd::goToInterface(int page) {
    if (mRoot)
        mRoot->frontEnd().goToInterface(page);
}

void GameFrontEnd::setCurrentInterface(int page) {
    // Sets the page number directly, where goToInterface makes a call for it.
    if (mRoot)
        mRoot->frontEnd().Navigate = page;
}

void GameFrontEnd::setCurrentLevel(const std::string& level) {
    if (!mRoot)
        return;
    // The name goes in first, because setCurrentLevel takes no argument that would tell it the
    // level.
    mRoot->setLevelName(level);
    mRoot->frontEnd().setCurrentLevel();
}

void GameFrontEnd::stopHost() {
    // One test covers both cases: without a root menu the pointer is null, just as when the getter
    // finds no page. The page calls below follow the same pattern.
    if (menu::CreateGameMenu* createGame = mRoot ? mRoot->menus().getCreateGame() : nullptr)
        createGame->stopHost();
}

void GameFrontEnd::restartStartHost() {
    if (menu::CreateGameMenu* createGame = mRoot ? mRoot->menus().getCreateGame() : nullptr)
        createGame->restartStartHost();
}

void GameFrontEnd::loadCreateGameServerSettings() {
    if (menu::CreateGameMenu* createGame = mRoot ? mRoot->menus().getCreateGame() : nullptr)
        createGame->loadServerSettings();
}

void GameFrontEnd::startHost(const std::string& address, int port, bool internet) {
    if (menu::CreateGameMenu* createGame = mRoot ? mRoot->menus().getCreateGame() : nullptr)
        createGame->startHost(address, port, internet);
}

void GameFrontEnd::setHostIp(const std::string& address) {
    if (menu::CreateGameMenu* createGame = mRoot ? mRoot->menus().getCreateGame() : nullptr)
        createGame->setHostIp(address);
}

void GameFrontEnd::restartStartSkirmish() {
    if (menu::SingleplayerMenu* single = mRoot ? mRoot->menus().getSinglePlayer() : nullptr)
        single->skirmish().restartStartSkirmish();
}

void GameFrontEnd::restartStartCampaign(const std::string& profile, int campaignId, bool newCampaign) {
    if (menu::SingleplayerMenu* single = mRoot ? mRoot->menus().getSinglePlayer() : nullptr)
        single->campaign().restartStartCampaign(profile, campaignId, newCampaign);
}

void GameFrontEnd::restartInternetJoin(const std::string& address) {
    if (menu::InternetMenu* page = mRoot ? mRoot->menus().getInternet() : nullptr)
        page->restartInternetJoin(address);
}

void GameFrontEnd::restartLanJoin(const std::string& address) {
    if (menu::LanMenu* page = mRoot ? mRoot->menus().getLan() : nullptr)
        page->restartLanJoin(address);
}

void GameFrontEnd::setLoadPassword(const std::string& password) {
    if (menu::GwLoadMenu* load = mRoot ? mRoot->menus().getLoadPage() : nullptr)
        load->setPassword(password);
}

bool GameFrontEnd::createLevelManager(const std::string& levelsFolder) {
    // A list already in the slot is used as it stands and levelsFolder is then ignored. Since
    // deleteLevelManager resets only mLevels, it concerns the list made here.
    if (!menu::levelManager)
        mLevels.make(levelsFolder);
    return true;
}

std::string GameFrontEnd::getCurrentLevelModId() { return menu::currentLevelModId(menu::levelManager); }

// Asks the shared slot and not mLevels, so the answer comes from whichever list fills it.
std::vector<LevelInfo> GameFrontEnd::getLevels() { return menu::levelInfos(menu::levelManager); }

void GameFrontEnd::setLevelManagerCurrentLevel(const std::string& level) {
    menu::setCurrentLevelByName(menu::levelManager, level);
}

}  // namespace quor::gw
