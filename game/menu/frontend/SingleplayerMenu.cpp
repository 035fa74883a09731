/*
 * Joins the campaign and skirmish pages into one single-player front end: it owns both, forwards
 * setup and updates to them, and publishes the functions that load, start or cancel a game. init()
 * has to run before the two register calls, because without a menu system they publish nothing of
 * this class. The other parts of the front end are reached through mAround at each call and tested
 * for null, so a missing one only skips its own step. Settings are saved as text and loaded by
 * running the file in the console, with the team and the skirmish choices kept while a skirmish
 * level is set.
 */
#include "game/menu/frontend/SingleplayerMenu.h"

#include "game/api/GamePause.h"
#include "game/api/GwMenu.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/frontend/SkirmishMenu.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "menu/RefData.h"

namespace quor::gw::menu {

namespace {
constexpr int kLoadStateStart = 1, kLoadStateRunning = 3;
constexpr float kMainMenuDelay = 2.0f;
}  // namespace

// Both pages receive this object while it is still being built.
SingleplayerMenu::SingleplayerMenu(const PageReach& around)
    : mAround(around), mCampaign(std::make_unique<CampaignMenu>(*this)),
      mSkirmish(std::make_unique<SkirmishMenu>(*this)) {}

// The pages were given a reference to this object, so they are destroyed explicitly, campaign
// first, while its other members still exist.
SingleplayerMenu::~SingleplayerMenu() {
    mCampaign.reset();
    mSkirmish.reset();
}

void SingleplayerMenu::init(vyne::System* system) {
    mSystem = system;
    mCampaign->init(system);
    mSkirmish->init(system);
}

bool SingleplayerMenu::registerMenuData() {
    mCampaign->registerMenuData();
    mSkirmish->registerMenuData();
    // The address of mTeam is published, not its value, so this object must stay in place for as
    // long as the menu uses the entry.
    if (mSystem)
        MenuPublisher(*mSystem).data<vyne::IntRefData>("Campaign", "Team", &mTeam);
    return true;
}

bool SingleplayerMenu::registerMenuFunctions() {
    mCampaign->registerMenuFunctions();
    mSkirmish->registerMenuFunctions();
    if (mSystem) {
        MenuPublisher publish(*mSystem);
        // The menu knows these functions by the quoted names, so renaming a method does not change
        // what the menu calls, but changing a string does.
        publish.function(nullptr, "LoadSinglePlayer", this, &SingleplayerMenu::loadSinglePlayer);
        publish.function(nullptr, "StartSinglePlayer", this, &SingleplayerMenu::startSinglePlayer);
        publish.function(nullptr, "CancelSinglePlayer", this, &SingleplayerMenu::cancelSinglePlayer);
    }
    return true;
}

void SingleplayerMenu::update() {
    mCampaign->update();
    mSkirmish->update();
}

// Sets the load page to its start state and, when a level is current, gives it the text for that
// level's file. Only a campaign start also leaves a pending start with the root menu.
bool SingleplayerMenu::loadSinglePlayer() {
    GwMenu* root = mAround.root();
    if (GwLoadMenu* load = mAround.loadPage()) {
        load->setLoadState(kLoadStateStart);
        if (levelManager && levelManager->getCurrentLevel())
            load->setLoadText(load->getLoadText(levelManager->getCurrentLevel()->getFilename()));
    }
    if (root && isCampaignStart(mAround.startingGame()))
        root->setPendingSingleplayerStart();
    return true;
}

bool SingleplayerMenu::startSinglePlayer() {
    FrontEndHost* host = mAround.host();
    GwMenu* root = mAround.root();
    // While the load screen is showing nothing is changed, and the result is still true, so the
    // caller cannot tell from it whether the game was started.
    if (host && host->isShowingLoadScreen())
        return true;
    if (root) {
        root->setNextInterface(MenuInterface::InGame);
        root->playMenuStartGame();
    }
    if (host)
        host->setMenuActive(false);
    // The HUD and its spawn interface can each be missing; the rest of the start goes on without
    // them.
    if (ISpawnInterface* spawn = mAround.hud() ? mAround.hud()->getSpawnInterface() : nullptr)
        spawn->activateSpawnMenu(true);
    if (GwLoadMenu* load = mAround.loadPage())
        load->setLoadState(kLoadStateRunning);
    // Called whether or not there is a root menu or a host, so the game does not stay paused when
    // one of them is missing.
    unpauseGame();
    if (root)
        root->clearPauseMessage();
    return true;
}

// Leads back to the main menu: the root drops the disconnect prompt and the pending kind of start,
// and changes the music. The host then makes the menu active, and the show delay is set last.
bool SingleplayerMenu::cancelSinglePlayer() {
    FrontEndHost* host = mAround.host();
    GwMenu* root = mAround.root();
    if (root) {
        root->setShowDisconnect(0);
        root->setStartingGame(GameStart::None);
        root->setNextInterface(MenuInterface::MainMenu);
        root->stopMusic();
        root->playMusic(reach::kMenuMusic);
    }
    if (host)
        host->setMenuActive(true);
    if (root)
        root->setShowDelay(kMainMenuDelay);
    return true;
}

SingleplayerMenu::CampaignSettings SingleplayerMenu::convertSinglePlayerSettings(bool campaign) {
    // The result is filled by position, so the order first, second, lives, AI skill must match the
    // order of the fields in CampaignSettings.
    const ConvertedSettings c = convertSettings(campaign ? mCampaign->settings() : mSkirmish->settings());
    return {c.first, c.second, c.lives, c.aiSkill};
}

// A path that cannot be confined or a file that cannot be opened ends the save without a message.
// The saved skirmish map is then unchanged too, because it is updated only after the file is open.
void SingleplayerMenu::saveSinglePlayerSettings() {
    std::string path = singlePlayerSettingsPath(mAround.currentProfile());
    if (FrontEndHost* host = mAround.host())
        path = host->getValidSaveSettingsDir(path);
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    tal2::io::File file;
    if (!confined || !file.open(*confined, tal2::io::FM_CREATE, tal2::io::FA_WRITE))
        return;
    const Level* current = levelManager ? levelManager->getCurrentLevel() : nullptr;
    if (current)
        mSkirmish->setSavedSkirmishMap(current->getFilename());
    // Read back after the update above, so it names the current level when there is one. Without a
    // level a null pointer is passed instead of the older name. The local string keeps the pointer
    // valid during the call.
    const std::string saved = mSkirmish->getSavedSkirmishMap();
    file.write(singlePlayerSettingsText(mSkirmish->settings(), mTeam, current ? &saved : nullptr, mCampaign->settings()));
    file.close();
}

// The file is run as console commands, which can set the live values, so what must survive is
// copied before the run and put back afterwards. Without a confined path or a console nothing is
// run, but the steps after it still take place.
void SingleplayerMenu::loadSinglePlayerSettings() {
    const bool keep = levelManager && levelManager->getSkirmishLevel();
    const int team = mTeam;
    // A copy and not a reference, since the live settings can change during the run.
    const SinglePlayerSettings skirmish = mSkirmish->settings();
    std::string path = singlePlayerSettingsPath(mAround.currentProfile());
    if (FrontEndHost* host = mAround.host())
        path = host->getValidLoadSettingsDir(path);
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    if (confined && tal2::io::mainConsole)
        tal2::io::mainConsole->run(
            confined->str(), "", "", "", "", "", "", "", "", tal2::io::Console::ignoredString_);
    SinglePlayerSettings& s = mSkirmish->settings();
    // The flag is derived from the difficulty level and not taken as loaded: level 1 sets it, any
    // other level clears it.
    s.custom = s.difficultyLevel == 1;
    mCampaign->settings().custom = mCampaign->settings().difficultyLevel == 1;
    // While a skirmish level is set, the team and five skirmish values go back to what they were
    // before the load. If the AI skill was 80 and the file sets 50, it stays 80. The campaign's
    // settings keep what was loaded.
    if (keep) {
        mTeam = team;
        s.aiSkill = skirmish.aiSkill;
        s.botRatio = skirmish.botRatio;
        s.ticketRatio = skirmish.ticketRatio;
        s.nrOfLives = skirmish.nrOfLives;
        s.difficultyLevel = skirmish.difficultyLevel;
    }
}

// These accessors ask the pages at each call, so this class holds no second copy of their state
// that could fall out of step.
int SingleplayerMenu::getCampaignIndex() { return mCampaign->getCampaignId(); }
bool SingleplayerMenu::getNewCampaign() { return mCampaign->getNewCampaignFlag(); }
void SingleplayerMenu::setCampaignYTextOffset(int offset) { mCampaign->setYTextOffset(offset); }
void SingleplayerMenu::setSkirmishYTextOffset(int offset) { mSkirmish->setYTextOffset(offset); }

int SingleplayerMenu::getCampaignAiSkill() const { return mCampaign->settings().aiSkill; }
int SingleplayerMenu::getCampaignBotRatio() const { return mCampaign->settings().botRatio; }
int SingleplayerMenu::getCampaignNrOfLives() const { return mCampaign->settings().nrOfLives; }
int SingleplayerMenu::getCampaignDifficultyLevel() const { return mCampaign->settings().difficultyLevel; }
int SingleplayerMenu::getSkirmishNrOfLives() const { return mSkirmish->settings().nrOfLives; }
bool SingleplayerMenu::getDoneCampaign() const { return mCampaign->getDone(); }
bool SingleplayerMenu::getDoneSkirmish() const { return mSkirmish->getDone(); }
void SingleplayerMenu::setCampaignVictory(int code) { mCampaign->setVictory(code); }
void SingleplayerMenu::setShowCampaignDisconnectConfirm(int value) { mCampaign->settings().disconnectConfirm = value; }
void SingleplayerMenu::setShowSkirmishDisconnectConfirm(int value) { mSkirmish->settings().disconnectConfirm = value; }

// Each page has its own prompt flag, so both are cleared and the caller need not know which kind
// of game was running.
void SingleplayerMenu::hideDisconnectConfirms() {
    setShowCampaignDisconnectConfirm(0);
    setShowSkirmishDisconnectConfirm(0);
}

}  // namespace quor::gw::menu
