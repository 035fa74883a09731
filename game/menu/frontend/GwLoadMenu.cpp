/*
 * Runs the loading screen and the password and failed-join boxes that belong to it. The load calls
 * updateLoadBar with its progress; each call settles the level or its music, polls the escape key
 * and then has the menu system draw one update. The two register methods tie the members and
 * handlers to menu names, so the menus see later changes of the members. Cancelling, by button or
 * by a third password, goes through cancelLoading, which leads the root menu back to the main menu
 * and then clears the loading state.
 */
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/GwLoadMenu.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IHudManager.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "menu/RefData.h"
#include "menu/System.h"
#include "menu/ValueData.h"
#include "sound/api/IGroupVolumeManager.h"

#include <algorithm>
#include <cstdio>

namespace quor::gw::menu {

namespace {

// The pages an aborted load relaunches into.
constexpr int kInternetJoinPage = 6;
constexpr int kLanJoinPage = 7;
constexpr int kMenuMusic = 1;
constexpr int kLoadMusic = 2;
constexpr int kLoadingLook = 2;
constexpr int kEscapeScanCode = 1;
constexpr float kMainMenuShowDelay = 2.0f;

// Directory, file name and "/", compared ignoring case.
bool isLevelPath(const Level& level, const std::string& path) {
    // The built path ends in "/", so the argument must too: with directory "Levels/" and file name
    // "Abc", "levels/abc/" matches and "levels/abc" does not.
    return tal2::equalsIgnoreCase(level.getDirectory() + level.getFilename() + "/", path);
}

}  // namespace

// Needs mSystem to be set. The Ref items get the address of a member, so a plain assignment shows
// in the menu and this object must stay in place while they are in use. The text items are kept as
// handles instead, and are changed and read through set and get.
bool GwLoadMenu::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::IntRefData>("Password", "ShowPassword", &mShowPassword);
    mNewPassword = publish.data<vyne::StringData>("Password", "NewPassword", mPassword.c_str());
    publish.data<vyne::IntRefData>("Join", "ShowFailedToJoin", &mShowFailedToJoin);
    publish.data<vyne::FloatRefData>("Load", "LoadPercent", &mLoadPercent);
    publish.data<vyne::IntRefData>("Load", "LoadState", &mLoadState);
    mLevelNameItem = publish.data<vyne::WstringData>("Load", "LevelName", mLevelName.c_str());
    mEscapeItem = publish.data<vyne::WstringData>("Briefing", "EscapeToCancel", mEscapeText.c_str());
    publish.data<vyne::IntRefData>(nullptr, "TransitionEffect", &mTransitionEffect);
    mPictureItem = publish.data<vyne::StringData>("Load", "LoadPicture", mPicture.c_str());
    publish.data<vyne::BoolRefData>("Load", "ShowDefaultLoadingPicture", &mShowDefaultLoadingPicture);
    publish.data<vyne::BoolRefData>("Loading", "ShowLoadingText", &mShowLoadingText);
    return true;
}

bool GwLoadMenu::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    publish.function("Password", "JoinPassword", this, &GwLoadMenu::joinPassword);
    publish.function("Password", "CancelPassword", this, &GwLoadMenu::cancelPassword);
    publish.function(nullptr, "ContinueLoading", this, &GwLoadMenu::continueLoading);
    publish.function(nullptr, "CancelLoading", this, &GwLoadMenu::cancelLoading);
    publish.function("Join", "FailedToJoin", this, &GwLoadMenu::failedToJoin);
    publish.function("Join", "UpdateVersion", this, &GwLoadMenu::updateVersion);
    return true;
}

void GwLoadMenu::updateLoadBar(float percent, float frameTime) {
    // One call either looks for the level or loads its music, so the music comes at the earliest
    // one call after the level was found. Without a level manager the music branch runs and
    // returns at once.
    if (levelManager && !levelManager->getCurrentLevel())
        findCurrentLevel();
    else
        loadLevelMusic();
    if (abortedByEscape(frameTime))
        return;
    showLoadingLook(percent, frameTime);
}

void GwLoadMenu::findCurrentLevel() {
    FrontEndHost* host = mAround.host();
    const std::string path = host ? host->getLevelPath() : std::string();
    const std::vector<Level*>& levels = levelManager->getLevels();
    // Without a host the path is empty and matches no level, since a level's path holds at least
    // its final "/". The current level then stays unset and the next call searches again.
    const auto found = std::find_if(levels.begin(), levels.end(), [&](Level* l) { return isLevelPath(*l, path); });
    if (found != levels.end())
        levelManager->setCurrentLevel(*found);
}

void GwLoadMenu::loadLevelMusic() {
    GwMenu* root = mAround.root();
    FrontEndHost* host = mAround.host();
    const Level* level = levelManager ? levelManager->getCurrentLevel() : nullptr;
    // This runs at each progress call, and hasLevelMusic keeps the same piece from being loaded
    // again and again.
    if (!level || !root || root->hasLevelMusic())
        return;
    const std::string music = level->getBackgroundMusic();
    // The level names its music relative to the mod, so the mod's path goes in front.
    if (!music.empty())
        root->loadLevelMusic((host ? host->getCurrentModPath() : std::string()) + music);
}

bool GwLoadMenu::abortedByEscape(float frameTime) {
    GwMenu* root = mAround.root();
    FrontEndHost* host = mAround.host();
    tal2::io::IInputDeviceManager* input = tal2::io::inputDeviceManager;
    if (!input)
        return false;
    // The devices are brought up to date here because the game's own input pass does not run
    // during the load; without this the key state would be stale.
    input->update(frameTime);
    tal2::io::IInputDevice* device = input->getInputDevice(tal2::io::IDFKeyboard);
    auto* keyboard =
        device ? static_cast<tal2::io::IKeyboardDevice*>(device->queryInterface(tal2::io::IID_IKeyboardDevice))
               : nullptr;
    if (!keyboard || !keyboard->isKeyDown(kEscapeScanCode))
        return false;
    const GameStart starting = root ? root->getStartingGame() : GameStart::None;
    // Most starts map straight to a page number. A join has two possible pages, so the root menu
    // decides between 6 for the internet and 7 for the LAN. The root is not null in that branch,
    // as a missing one gives None.
    int page = startNumber(starting);
    if (starting == GameStart::Join)
        page = root->getInternetJoin() ? kInternetJoinPage : kLanJoinPage;
    // Large enough for any page number: 15 characters of text, at most 11 for an int and the
    // closing zero make 27.
    char options[32];
    std::snprintf(options, sizeof options, "+goToInterface %d", page);
    if (host)
        host->restartTarvosexe(options, std::string());
    // True even without a host to restart, so updateLoadBar draws nothing more in this call once
    // escape is down.
    return true;
}

void GwLoadMenu::showLoadingLook(float percent, float frameTime) {
    GwMenu* root = mAround.root();
    if (root) {
        root->setInitEffect(kLoadingLook);
        root->setShowBackground(true);
        root->setIsMainMenu(false);
    }
    mLoading = true;
    // A disconnect question still open on one of these pages would otherwise remain up during the
    // load.
    if (MenuManager* pages = mAround.manager()) {
        if (LanMenu* lan = pages->getLan())
            lan->hideDisconnectConfirms();
        if (InternetMenu* internet = pages->getInternet())
            internet->hideDisconnectConfirms();
        if (CreateGameMenu* create = pages->getCreateGame())
            create->hideDisconnectConfirms();
        if (SingleplayerMenu* single = pages->getSinglePlayer())
            single->hideDisconnectConfirms();
    }
    // Must be set before updateUnread below, since the menu reads the member itself and would draw
    // the previous percentage.
    mLoadPercent = percent;
    if (root)
        root->playMusic(kLoadMusic);
    // The load runs within one game frame: no input is read while it lasts.
    if (mSystem)
        mSystem->updateUnread(frameTime);
}

// The picture comes from whichever level is current, not from the text. getLoadText makes its
// level the current one, so it belongs before this call if the two are to agree.
void GwLoadMenu::setLoadText(const std::wstring& text) {
    FrontEndHost* host = mAround.host();
    std::wstring name = text;
    std::replace(name.begin(), name.end(), L'_', L' ');
    setLevelName(name);
    const Level* level = levelManager ? levelManager->getCurrentLevel() : nullptr;
    // Without a current level an empty name is set, which replaces the picture of an earlier load.
    setLoadPicture(level ? level->getLoadPicture() : std::string());
    mTransitionEffect = kLoadTextEffect;
    if (host && host->hasRenderSetup())
        host->restartLoadScreen();
}

// More than a getter: the level it finds becomes the current one. Without a match the current
// level stays and only the lexicon's loading text comes back.
std::wstring GwLoadMenu::getLoadText(const std::string& levelPath) {
    const std::wstring loading = tal2::locale.getWideLocale("BRIEFING_LOADING");
    if (!levelManager)
        return loading;
    for (Level* level : levelManager->getLevels()) {
        // A full path is compared ignoring case, a bare file name exactly: for the file name
        // "Abc", "Abc" is found and "abc" is not.
        if (isLevelPath(*level, levelPath) || level->getFilename() == levelPath) {
            levelManager->setCurrentLevel(level);
            return loading + L" " + tal2::locale.getWideLocale(level->getName());
        }
    }
    return loading;
}

void GwLoadMenu::setLevelName(const std::wstring& name) {
    // The member takes what set returns, or the plain text when there is no menu system; the
    // escape text and the picture work alike.
    mLevelName = mSystem ? set(*mSystem, mLevelNameItem, name) : name;
}

void GwLoadMenu::setEscapeToCancel(const std::wstring& text) {
    mEscapeText = mSystem ? set(*mSystem, mEscapeItem, text) : text;
}

void GwLoadMenu::setLoadPicture(const std::string& picture) {
    mPicture = mSystem ? set(*mSystem, mPictureItem, picture) : picture;
}

// Only these two boxes can be set by name; any other name is ignored.
void GwLoadMenu::setLoadMenuValue(const std::string& name, int value) {
    if (name == "ShowPassword")
        mShowPassword = value;
    else if (name == "ShowFailedToJoin")
        mShowFailedToJoin = value;
}

void GwLoadMenu::setShowLoadingText(bool show) {
    IHudManager* hud = mAround.hud();
    mShowLoadingText = show;
    // Hiding the text ends here, so the debriefing menu is only ever switched on by this method,
    // never off.
    if (!show || !hud)
        return;
    if (IDebriefingMenu* debriefing = hud->getDebriefingMenu())
        debriefing->setToggled(true);
}

bool GwLoadMenu::joinPassword() {
    // The typed text lives in the published item, so it is fetched into mPassword before
    // mPasswordEntered reports it.
    mPassword = mSystem ? get(*mSystem, mNewPassword) : mPassword;
    mShowPassword = 0;
    // The third password on one loading screen gives up.
    if (++mPasswordTries > 2)
        cancelPassword();
    else
        mPasswordEntered = true;
    return true;
}

bool GwLoadMenu::cancelPassword() { return cancelLoading(); }

bool GwLoadMenu::continueLoading() {
    GwMenu* root = mAround.root();
    // Only an internet join has something to continue; for any other start the button does
    // nothing.
    if (!root || !root->getInternetJoin() || root->getStartingGame() != GameStart::Join)
        return true;
    if (MenuManager* pages = mAround.manager())
        if (InternetMenu* internet = pages->getInternet())
            internet->continueInternetJoin();
    return true;
}

bool GwLoadMenu::cancelLoading() {
    // Leads the root menu to the main menu first, then clears the state. Afterwards the starting
    // game is None, so a late continueLoading has no effect.
    backToMenus();
    resetForMenus();
    return true;
}

bool GwLoadMenu::failedToJoin() {
    // Closes the box by its published flag before the loading effect is cancelled.
    mShowFailedToJoin = 0;
    cancelLoadingEffect();
    return true;
}

// There is no newer version to look for on this platform: the box just closes.
bool GwLoadMenu::updateVersion() { return failedToJoin(); }

void GwLoadMenu::backToMenus() {
    GwMenu* root = mAround.root();
    FrontEndHost* host = mAround.host();
    if (host)
        host->setMenuActive(true);
    if (root) {
        root->setNextInterface(MenuInterface::MainMenu);
        // Ends whatever the load was playing before the menu piece starts.
        root->stopMusic();
        root->playMusic(kMenuMusic);
    }
}

void GwLoadMenu::resetForMenus() {
    GwMenu* root = mAround.root();
    mLoadState = -1;
    mLoading = false;
    if (root) {
        root->setShowDisconnect(0);
        root->setStartingGame(GameStart::None);
    }
    // Turns the "Default" sound group down to silence on the way back to the menus.
    if (groupVolumeManager)
        groupVolumeManager->setVolume("Default", 0.0f);
    // With false this only clears the flag; the debriefing menu is left alone.
    setShowLoadingText(false);
    if (root) {
        root->setShowInfoText(0);
        root->setInitEffect(kLoadingLook);
        root->setShowDelay(kMainMenuShowDelay);
    }
}

}  // namespace quor::gw::menu
