/*
 * Drives the front end around the game. updateMainMenu runs per input sample: it settles the menu
 * mode, updates sound, passes typed keys to the menu system, advances the countdown that brings up
 * the main menu and updates the pages. goToInterface and postShowEvent start that countdown, and
 * disconnect leads back to a page either by relaunching with its number or by calling
 * goToInterface directly. The dialogs share one path that first takes the focus from the edit
 * boxes. The menu mode and the main-menu flag live in the HudFrame, which this class changes in
 * place.
 */
#include "game/menu/hud/FrontEndDriver.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudFrameParts.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/widgets/GwEditData.h"
#include "menu/System.h"
#include "menu/api/IMenuManager.h"
#include "sound/api/ISoundManager.h"

#include <cstdio>

namespace quor::gw {

namespace {

// The menu comes up once less than one second is left, so the wait is a little over one second,
// not two; see showCountdown.
constexpr float kShowCountdown = 2.0f;
// The menu mode of a level that loads.
constexpr int kLoadingMode = 3;
// The ASCII codes of the two keys that the menu system takes as buttons instead of characters.
constexpr unsigned char kTypedBackspace = 8, kTypedTab = 9;
// The browsers a joined game was started from.
constexpr int kInternetJoinPage = 6, kLanJoinPage = 7;

// Maps a page number to the call that opens it. Numbers without a case, and missing pages, give
// false.
bool opening(const menu::HudReach& reach, int page) {
    if (!reach.pages)
        return false;
    switch (page) {
    case 0: return reach.pages->initSkirmish();
    case 1: return reach.pages->initCampaign();
    case 3: return reach.pages->initCreateGame();
    case 6: return reach.pages->startInternetJoin();
    case 7: return reach.pages->startLanJoin();
    case 8: return reach.pages->initCustomGame();
    default: return false;
    }
}

// Compares without regard to case, and the first match in the manager's order wins. Nothing is put
// between directory and file name, so the directory must bring its own separator.
menu::Level* firstLevel(const std::string& name, bool withDirectory) {
    if (!menu::levelManager)
        return nullptr;
    for (menu::Level* level : menu::levelManager->getLevels()) {
        const std::string candidate =
            withDirectory ? level->getDirectory() + level->getFilename() + "/" : level->getFilename();
        if (tal2::compareIgnoreCase(candidate, name) == 0)
            return level;
    }
    return nullptr;
}

}  // namespace

// Keeps its six arguments by reference, so they must outlive the driver.
FrontEndDriver::FrontEndDriver(vyne::System& system, GwMenu& root, const menu::HudReach& reach, HudFrame& frame,
    RootMenuSound& sound, IgnoreList& ignore)
    : mSystem(system), mRoot(root), mReach(reach), mFrame(frame), mSound(sound), mIgnore(ignore) {}

void FrontEndDriver::updateMainMenu(float frameTime, float samples) {
    tal2::menu::GwLoadMenu* load = loadMenu(mReach);
    const int loadState = load ? load->getLoadState() : 0;
    // A level that is loading, or has just finished, keeps its mode here; the next test can still
    // bring the menu back.
    if (mFrame.mMenuMode != kLoadingMode && !(load && load->getLoadingFinished()))
        mFrame.mMenuMode = 0;
    // A shown menu overrides even the loading mode, unless the load menu is busy with a password,
    // a failed join or load state 1. Without a load menu nothing holds it back.
    if (mReach.host && mReach.host->isMenuShown() &&
        !(load && (load->getShowPassword() || load->getWaitingForPassword() || load->getShowFailedToJoin())) &&
        loadState != 1)
        mFrame.mMenuMode = 0;
    // The master volume is in per cent: 80 becomes 0.8.
    if (mReach.pages && soundManager)
        soundManager->setGlobalVolume(
            mReach.pages->getDisableSound() ? 0.0f : mReach.pages->getMasterVolume() / 100.0f);
    mSound.setMoviesPlaying(mReach.host && mReach.host->hasMoviesToPlay());
    // The initial effect waits until no movies are left to play. goToInterface sets InitEffect to
    // 2, so a directly opened page does not start it.
    if (InitEffect == -1 && !mSound.getMoviesPlaying())
        mRoot.startInitEffect();
    if (mReach.host)
        mReach.host->updateSound(frameTime * samples);
    mSound.updateMusic(frameTime * samples);
    if (mRoot.isMultiplayerGame())
        setDefaultVolume(0.0f);
    typedCharacters();
    if (mFrame.mMenuMode == kLoadingMode && (loadState == 0 || loadState == 1))
        mFrame.IsMainMenu = false;
    showCountdown(frameTime);
    if (mReach.pages) {
        // The network pages below are updated in other menu modes as well.
        if (mFrame.mMenuMode == 0) {
            mReach.pages->updateVideoPerformance();
            mReach.pages->updateSingleplayer();
        }
        mReach.pages->updateInternetPage(frameTime);
        mReach.pages->updateLanPage(frameTime);
        mReach.pages->forceSetMouse(false, mReach.pages->getCommonMouseSensitivity());
    }
    if (mReach.host)
        mReach.host->setConsoleOverlay(false);
}

void FrontEndDriver::typedCharacters() {
    unsigned char key = 0;
    // Empties the queue of typed keys in one pass. Press and release are sent together, so no key
    // stays held.
    while (takeConsoleKey(key)) {
        if (key == kTypedBackspace || key == kTypedTab) {
            const int button = key == kTypedTab ? kButtonTab : kButtonBackspace;
            mSystem.buttonPress(button, 0, 1);
            mSystem.buttonRelease(button, 0);
        } else {
            mSystem.unicodePress(key, 0, 1);
            mSystem.unicodeRelease(key, 0);
        }
    }
}

void FrontEndDriver::showCountdown(float frameTime) {
    if (mShowCountdown <= 0.0f)
        return;
    // With steps of 0.25 seconds the countdown from 2.0 reads 0.75 after five calls, and the sixth
    // sets it to 0 and raises the main menu.
    if (mShowCountdown < 1.0f) {
        mShowCountdown = 0.0f;
        mFrame.IsMainMenu = true;
    } else {
        mShowCountdown -= frameTime;
    }
}

// The value picks the dialog's form, such as 3 for the yes/no question. State and text must belong
// to the same dialog, since the caller passes them separately.
void FrontEndDriver::dialog(int& state, int value, menu::PublishedText& text, const std::string& key) {
    releaseEditBoxFocus();
    state = value;
    text.set(mSystem, tal2::locale.getWideLocale(key));
}

void FrontEndDriver::showBigErrorDialog(const std::string& headingKey, const std::string& text) {
    releaseEditBoxFocus();
    ShowBigErrorText = 1;
    BigErrorTitle.set(mSystem, tal2::locale.getWideLocale(headingKey));
    BigErrorText.set(mSystem, text);
}

void FrontEndDriver::releaseEditBoxFocus() {
    static constexpr EditBox kOrder[] = {ConfirmEditJoinServerIp, ConfirmEditJoinServerPort, ConfirmEditPlayerName,
        ConfirmEditProfileName, PlayerNameEditData, ServerNameEditData, PasswordEditData};
    // Boxes not yet filled in through editData() are null and skipped.
    for (EditBox box : kOrder)
        if (mEditData[box])
            mEditData[box]->releaseFocus(mSystem);
    if (mReach.pages)
        mReach.pages->releaseFilterFocus();
    if (vyne::GwEditData* numbers = mEditData[EditDataInt]) {
        // Set before the release, so that the call already finds the box marked; this is why
        // EditDataInt is not in the list above.
        numbers->mIntNode = true;
        numbers->releaseFocusMultiple(mSystem);
    }
}

// An unknown page such as 2 still sets Navigate and starts the countdown; just the result is
// false.
bool FrontEndDriver::goToInterface(int page) {
    InitEffect = 2;
    ShowBackground = true;
    Navigate = page;
    const bool opened = opening(mReach, page);
    mShowCountdown = kShowCountdown;
    return opened;
}

bool FrontEndDriver::postShowEvent() {
    // A running countdown is left alone, so repeated events cannot put off the menu.
    if (mShowCountdown <= 0.0f && !mFrame.IsMainMenu)
        mShowCountdown = kShowCountdown;
    return true;
}

bool FrontEndDriver::disconnect() {
    // Read before StartingGame is cleared below, because the last step still needs to know whether
    // the game was joined.
    const GameStart started = gameStartOf(StartingGame);
    if (started == GameStart::Skirmish || isCampaignStart(started) || started == GameStart::Host) {
        // The page number alone goes on the command line.
        char arguments[32];
        // CampaignAgain is sent as Campaign, so both come back to the same page. The text needs at
        // most 27 characters with its terminator, which fits the buffer.
        std::snprintf(arguments, sizeof arguments, "+goToInterface %d",
            startNumber(started == GameStart::CampaignAgain ? GameStart::Campaign : started));
        if (mReach.host)
            mReach.host->restartTarvosexe(arguments, "");
        return true;
    }
    setDefaultVolume(0.0f);
    mFrame.ShowDisconnect = 0;
    StartingGame = startNumber(GameStart::None);
    tal2::menu::GwLoadMenu* load = loadMenu(mReach);
    if (load)
        load->setMultiplayerCancelled();
    if (auto* networked = game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr)
        networked->disconnect(1);
    if (IGameClient* client = getGameClient())
        client->clearReconnect();
    // The player's own leaving shows no reason; the front end comes back as a cancelled load brings it, on the
    // browser the game was joined from.
    if (started == GameStart::Join && load) {
        // A game joined over the LAN comes back on page 7, which goToInterface opens through
        // startLanJoin.
        load->cancelLoading();
        goToInterface(mRoot.getInternetJoin() ? kInternetJoinPage : kLanJoinPage);
    }
    return true;
}

void FrontEndDriver::userDisconnected(int playerId) {
    mIgnore.removeFromIgnoreList(playerId);
    if (IMenuMapNode* map = mRoot.getMapPictureNode())
        map->removePlayerFromBuddyListNoSave(playerId);
}

bool FrontEndDriver::playIntro() {
    mSound.stopMusic();
    // Set before the render check, so the flag is raised even if nothing is played; the next
    // updateMainMenu pass replaces it with the host's answer.
    mSound.setMoviesPlaying(true);
    if (!mReach.host || !mReach.host->hasRenderSetup())
        return true;
    const std::string path = mReach.host->getIntroMoviePath(mReach.host->getModId());
    mReach.host->playBink(path.empty() ? "Movies/intro.bik" : path, 0.0f);
    return true;
}

// Without a host or a matching level the current level becomes null, and getCurrentMapId then
// gives an empty id.
void FrontEndDriver::setCurrentLevel() {
    if (menu::levelManager)
        menu::levelManager->setCurrentLevel(mReach.host ? firstLevel(mReach.host->getCurrentLevel(), false) : nullptr);
}

std::string FrontEndDriver::getCurrentMapId() const {
    menu::Level* current = menu::levelManager ? menu::levelManager->getCurrentLevel() : nullptr;
    return current ? current->getMapId() : std::string();
}

std::string FrontEndDriver::getMapId(const std::string& levelName) const {
    // The file name is tried on the whole list first, so such a match beats one by directory
    // anywhere in the list.
    menu::Level* level = firstLevel(levelName, false);
    if (!level)
        level = firstLevel(levelName, true);
    return level ? level->getMapId() : std::string();
}

}  // namespace quor::gw
