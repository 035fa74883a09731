/*
 * Runs the skirmish page from its list of levels to a started game. initSkirmish loads the
 * settings and fills the list, selectSkirmishLevel moves the choice, and startSkirmish saves and
 * then either starts directly or hands a restart command to the host. The direct way goes through
 * restartStartSkirmish, which picks the level and prepares the loading page, and
 * continueStartSkirmish, which turns the settings into bot shares and starts the game. The chosen
 * level is shared through levelManager and the side through the owning page, so both must be set
 * before the last step reads them.
 */
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/SkirmishMenu.h"

#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

namespace quor::gw::menu {

namespace {
constexpr const char* kSkirmish = "Skirmish";
constexpr int kSkirmishMode = 1;
}  // namespace

// The settings start from the skirmish defaults, so the published variables hold usable values
// even before initSkirmish has loaded the player's own.
SkirmishMenu::SkirmishMenu(SingleplayerMenu& owner) : mOwner(owner), mSettings(skirmishDefaults()) {}

const PageReach& SkirmishMenu::around() const { return mOwner.around(); }

SkirmishMenu::~SkirmishMenu() = default;

// The number and flag variables are bound to the addresses of the fields in mSettings, so a change
// made in the menu is what a later start reads, with no copying step. Needs init first: without a
// system nothing is published and the answer is false.
bool SkirmishMenu::registerMenuData() {
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    // The one variable here that is not bound to a field: it starts from the current text, and
    // showMap has to push each later picture through mMapData.
    mMapData = publish.data<vyne::StringData>(kSkirmish, "SkirmishMap", mMapPicture.c_str());
    publish.data<vyne::IntRefData>(kSkirmish, "SkirmishAiSkill", &mSettings.aiSkill);
    publish.data<vyne::IntRefData>(kSkirmish, "SkirmishBotRatio", &mSettings.botRatio);
    publish.data<vyne::IntRefData>(kSkirmish, "SkirmishTicketRatio", &mSettings.ticketRatio);
    publish.data<vyne::IntRefData>(kSkirmish, "SkirmishNrOfLives", &mSettings.nrOfLives);
    publish.data<vyne::IntRefData>(kSkirmish, "SkirmishOverallDifficulty", &mSettings.overallDifficulty);
    publish.data<vyne::IntRefData>(kSkirmish, "SkirmishDifficultyLevel", &mSettings.difficultyLevel);
    publish.data<vyne::BoolRefData>(kSkirmish, "SkirmishCustom", &mSettings.custom);
    publish.data<vyne::IntRefData>(kSkirmish, "ShowSkirmishDisconnectConfirm", &mSettings.disconnectConfirm);
    if (!publish.required(mLevelsList, kSkirmish, "SkirmishLevelsList"))
        return false;
    if (mLevelsList) {
        // Column 0 takes the level's icon and column 1 its translated name, as initSkirmish fills
        // them.
        mLevelsList->addColumn(8);
        mLevelsList->addColumn(200);
        mLevelsList->addHiddenColumn();
    }
    return true;
}

bool SkirmishMenu::registerMenuFunctions() {
    if (!mSystem)
        return false;
    MenuPublisher publish(*mSystem);
    publish.function(kSkirmish, "ScrollUpSkirmishLevelsList", this, &SkirmishMenu::scrollUpSkirmishLevelsList);
    publish.function(kSkirmish, "ScrollDownSkirmishLevelsList", this, &SkirmishMenu::scrollDownSkirmishLevelsList);
    publish.function(kSkirmish, "InitSkirmish", this, &SkirmishMenu::initSkirmish);
    publish.function(kSkirmish, "StartSkirmish", this, &SkirmishMenu::startSkirmish);
    publish.function(kSkirmish, "ReplaySkirmish", this, &SkirmishMenu::replaySkirmish);
    publish.function(kSkirmish, "DoneSkirmish", this, &SkirmishMenu::doneSkirmish);
    publish.function(kSkirmish, "NextSkirmish", this, &SkirmishMenu::nextSkirmish);
    publish.function(kSkirmish, "SelectSkirmishLevel", this, &SkirmishMenu::selectSkirmishLevel);
    return true;
}

// Worked out anew from the other settings on each call, so a value written into overallDifficulty
// by anything else lasts only until the next update.
void SkirmishMenu::update() { mSettings.overallDifficulty = overallDifficulty(mSettings); }

// The list data draws every language on one baseline: nothing to move.
void SkirmishMenu::setYTextOffset(int) {}

// The side is kept by the owning page, not in mSettings; continueStartSkirmish reads it back with
// getTeam.
void SkirmishMenu::setSkirmishTeam(int team) { mOwner.setTeam(team); }

bool SkirmishMenu::scrollUpSkirmishLevelsList() {
    if (mLevelsList)
        mLevelsList->scrollUp();
    return true;
}

bool SkirmishMenu::scrollDownSkirmishLevelsList() {
    if (mLevelsList)
        mLevelsList->scrollDown();
    return true;
}

// Before init there is no variable to push to, so only the text is kept; registerMenuData then
// publishes it as the starting picture.
void SkirmishMenu::showMap(const Level& level) {
    if (mSystem)
        mMapPicture = set(*mSystem, mMapData, level.getThumbnail());
    else
        mMapPicture = level.getThumbnail();
}

// Safe to repeat, since the list is emptied before it is filled. The settings are loaded even when
// there is no level manager, in which case the list stays empty.
bool SkirmishMenu::initSkirmish() {
    mOwner.loadSinglePlayerSettings();
    if (mLevelsList)
        mLevelsList->clearAll();
    if (!levelManager)
        return true;
    // row counts the listed levels only, not the position in getLevels. With levels A (no
    // single-player side), B and C, and C as the skirmish level, A is skipped, B is row 0, C is
    // row 1, and selected ends as 1. A skirmish level that is not listed leaves the focus on row
    // 0.
    int row = 0, selected = 0;
    for (Level* level : levelManager->getLevels()) {
        if (!level->mSinglePlayerAllied && !level->mSinglePlayerAxis)
            continue;
        // The first level that qualifies becomes the choice only when none was made before, so
        // reopening the page keeps the earlier selection.
        if (!levelManager->getSkirmishLevel())
            levelManager->setSkirmishLevel(level);
        if (level == levelManager->getSkirmishLevel())
            selected = row;
        if (mLevelsList) {
            // mSystem can be dereferenced below because mLevelsList is only filled in by
            // registerMenuData, which stops without a system.
            const std::string icon = level->getServerInfoIcon();
            if (icon.empty())
                mLevelsList->addCellData(0, std::string(), 1.0f, 1.0f, 1.0f, 1.0f);
            else
                mLevelsList->addCellData(0, vyne::GwListBoxData::getPictureHandle(*mSystem, icon), 16, 16, -5, 14);
            mLevelsList->addCellData(1, reach::lexicon(level->getName()), 1.0f, 1.0f, 1.0f, 1.0f);
            // The untranslated name, which selectSkirmishLevel reads back from the same cell to
            // find the level. Column 1 would not do, as its text depends on the language.
            mLevelsList->addCellData(3, level->getName(), 1.0f, 1.0f, 1.0f, 1.0f);
        }
        ++row;
    }
    // The choice is also made the current level, because startSkirmish refuses to start while
    // there is none.
    if (Level* chosen = levelManager->getSkirmishLevel()) {
        levelManager->setCurrentLevel(chosen);
        showMap(*chosen);
        if (mLevelsList)
            mLevelsList->setFocusIndex(selected);
    }
    return true;
}

// Finds the level by the name in the active row, ignoring case, and takes the first match. An
// unknown name, or the empty one used when there is no list, falls back to the last level. The
// highlight sound is played in either case.
bool SkirmishMenu::selectSkirmishLevel() {
    GwMenu* root = around().root();
    if (levelManager && !levelManager->getLevels().empty()) {
        const std::string name = mLevelsList ? mLevelsList->getActiveCellData(3) : std::string();
        Level* found = nullptr;
        for (Level* level : levelManager->getLevels())
            if (!found && tal2::equalsIgnoreCase(level->getName(), name))
                found = level;
        if (!found)
            found = levelManager->getLevels().back();
        levelManager->setCurrentLevel(found);
        levelManager->setSkirmishLevel(found);
        showMap(*found);
    }
    if (root)
        root->playMenuHighLight();
    return true;
}

// Answers false only when no level is current. A pending disconnect question answers true,
// although nothing has been saved or started yet.
bool SkirmishMenu::startSkirmish() {
    GwMenu* root = around().root();
    FrontEndHost* host = around().host();
    IMenuPages* pages = around().pages();
    if (!levelManager || !levelManager->getCurrentLevel())
        return false;
    if (around().asksToDisconnectFirst(mSettings.disconnectConfirm))
        return true;
    // Saved before the two ways part, so that the choices are stored before the host is asked to
    // restart.
    mOwner.saveSinglePlayerSettings();
    if (pages)
        pages->saveGeneralOptionsFromCode();
    if (root)
        root->playMenuOk();
    // Without a running game object the start goes on right here; otherwise the host gets a
    // command that asks for the skirmish to be continued.
    if (!game)
        restartStartSkirmish();
    else if (host)
        host->restartTarvosexe("+continueSkirmish 1", "");
    return true;
}

// Looks the level up again by its saved file name instead of trusting the current level, so it
// does not depend on a selection made on the page.
void SkirmishMenu::restartStartSkirmish() {
    GwMenu* root = around().root();
    FrontEndHost* host = around().host();
    IMenuPages* pages = around().pages();
    // After a restart the page has not been opened, so its list and settings are filled here,
    // before the saved map is looked up.
    if (host && host->getRestartFlag())
        initSkirmish();
    if (pages)
        pages->loadGeneralOptions();
    if (!levelManager || levelManager->getLevels().empty())
        return;
    Level* found = nullptr;
    for (Level* level : levelManager->getLevels())
        if (!found && level->getFilename() == mSavedSkirmishMap)
            found = level;
    // A saved map that is empty or no longer among the levels gives the last level; the list was
    // checked for being empty above.
    if (!found)
        found = levelManager->getLevels().back();
    levelManager->setCurrentLevel(found);
    // Nothing is put between the two names, so the directory has to bring its own separator:
    // "levels/" and "harbor" give "levels/harbor/".
    if (host)
        host->setLevelPath(found->getDirectory() + found->getFilename() + "/");
    // The kind of start has to be set before continueStartSkirmish opens the info screen, which
    // does nothing while no game is starting.
    if (root) {
        root->setLevelName(found->getName());
        root->setNextInterface(MenuInterface::LoadingScreen);
        root->setStartingGame(GameStart::Skirmish);
    }
    if (GwLoadMenu* load = around().loadPage()) {
        load->setLoadState(1);
        load->setLoadText(load->getLoadText(found->getFilename()));
        load->setTransitionEffect(2);
        load->setEscapeToCancel(reach::lexicon("LOADING_PRESS_ESCAPE_TO_CANCEL"));
    }
    continueStartSkirmish();
}

void SkirmishMenu::continueStartSkirmish() {
    FrontEndHost* host = around().host();
    IHudManager* hud = around().hud();
    if (!levelManager || !levelManager->getCurrentLevel())
        return;
    // The converted shares are ordered by player's side and other side, while the host wants Axis
    // and Allies. With first 30 and second 70, team 1 gives Axis 30 and Allies 70; team 2 gives
    // Axis 70 and Allies 30.
    const SingleplayerMenu::CampaignSettings c = mOwner.convertSinglePlayerSettings(false);
    const int team = mOwner.getTeam();
    const int axis = team == 1 ? c.first : c.second;
    const int allies = team == 1 ? c.second : c.first;
    if (host)
        host->startSinglePlayerGame(team, kSkirmishMode, axis, allies, c.third, c.skill);
    // Comes after the start call because it reads the rules from the game server, and before
    // activateInfoMenu, which shows them.
    copyServerRules();
    if (host)
        host->toggleGamePause(false);
    if (IBriefingMenu* briefing = hud ? hud->getBriefingMenu() : nullptr)
        briefing->activateInfoMenu();
    if (host)
        host->setMenuActive(false);
}

// Passes the server's rules to the create-game page and the info screen; without a server both
// keep what they had. Ratios become whole percents with the fraction cut off, so 0.5 gives 50 and
// 0.255 gives 25.
void SkirmishMenu::copyServerRules() {
    IHudManager* hud = around().hud();
    IGameServer* server = reach::gameServer();
    if (!server)
        return;
    const int tickets = static_cast<int>(server->getTicketRatio() * 100.0f);
    const int friendlyFire = static_cast<int>(server->getSoldierFFRatio() * 100.0f);
    const int gameTime = static_cast<int>(game->getTimeLimit());
    if (MenuManager* manager = around().manager())
        if (CreateGameMenu* create = manager->getCreateGame())
            create->setServerRules(tickets, static_cast<int>(server->getScoreLimit()), friendlyFire, gameTime);
    if (IBriefingMenu* briefing = hud ? hud->getBriefingMenu() : nullptr)
        briefing->setWelcomeInfo(
            static_cast<float>(friendlyFire), static_cast<float>(mSettings.nrOfLives), server->getAllowNoseCam());
}

// Restarts the map on the server that is already running, so no settings are saved or converted
// again. The old messages are cleared before the spawn menu comes up.
bool SkirmishMenu::replaySkirmish() {
    GwMenu* root = around().root();
    IHudManager* hud = around().hud();
    if (IGameServer* server = reach::gameServer())
        server->restartMap();
    if (root)
        root->clearMessages();
    if (ISpawnInterface* spawn = hud ? hud->getSpawnInterface() : nullptr)
        spawn->activateSpawnMenu(true);
    return true;
}

// Leaves through the host with the command "+goToInterface 0"; without a host nothing happens, yet
// the answer is still true.
bool SkirmishMenu::doneSkirmish() {
    FrontEndHost* host = around().host();
    if (host)
        host->restartTarvosexe(tal2::formatString("+goToInterface %d", 0), "");
    return true;
}

// There is no next level to go to in a skirmish, so this ends it just as doneSkirmish does.
bool SkirmishMenu::nextSkirmish() { return doneSkirmish(); }

}  // namespace quor::gw::menu
