// The root menu's frame: the per-frame update (lobby, menu manager, a pending single-player start, a join again
// with a password, the end of start-up's loading), the pointer moved by the game input, and the paint that
// switches interfaces, shows or hides the pointer and draws the menus with the HUD's pages.
#include "game/menu/hud/root/RootMenu.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/LineSpeed.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/menu/hud/BriefingMenu.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "menu/PaintData.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "menu/Pointer.h"
#include "menu/engine/Tal2System.h"

#include <algorithm>

namespace quor::gw {

namespace {

// The path node's child of each interface.
constexpr const char* kInterfaceChild[] = {"TarvosMenu", "InGame", "Map", "LoadMenu"};
constexpr float kHalfWidth = 400.0f;
constexpr float kHalfHeight = 300.0f;
constexpr float kMouseLookScale = 40.0f;
constexpr int kLoadTransitionEffect = 5;
constexpr int kLoadStateStarting = 2;

const char* interfaceChild(MenuInterface interface) {
    const int index = static_cast<int>(interface);
    return index >= 0 && index < 4 ? kInterfaceChild[index] : "";
}

}  // namespace

void RootMenu::update() {
    mParts.lobby->update();
    mParts.menus->update();
    endStartupLoading();
    if (mSkipUpdate) {
        mSkipUpdate = false;
        return;
    }
    if (mPendingSingleplayerStart)
        startPendingSingleplayer();
    else
        reconnectWithPassword();
}

void RootMenu::endStartupLoading() {
    // The options' loading updates the root before the menus are loaded: that is not the end of start-up.
    if (mStartupLoadingEnded || mLoadedMenus == 0)
        return;
    mStartupLoadingEnded = true;
    // A relaunch comes up on the loading screen; with no game to go on into, its page (or the main menu) follows.
    if ((mLoadedMenus & 1u) == 0 && !gameStarted())
        mNextInterface = MenuInterface::MainMenu;
}

void RootMenu::startPendingSingleplayer() {
    menu::SingleplayerMenu* single = mParts.menus->getSinglePlayer();
    const menu::SingleplayerMenu::CampaignSettings s = single->convertSinglePlayerSettings(true);
    const int index = single->getCampaignIndex();
    const bool firstSide = single->getTeam() == 1;
    const int first = firstSide ? s.first : s.second;
    const int second = firstSide ? s.second : s.first;
    const std::string profile = mParts.menus->getProfile();
    if (mParts.host) {
        if (single->getNewCampaign())
            mParts.host->newCampaign(index, index, profile, first, second, s.third, s.skill);
        else
            mParts.host->continueCampaign(index, profile, first, second, s.third, s.skill);
    }
    if (menu::GwLoadMenu* load = mParts.menus->getLoadPage()) {
        vyne::GwLocaleData* locale = mParts.data.getLocale();
        std::wstring name = menu::stringToWideString(mLevelName);
        if (locale)
            locale->getString(mLevelName.c_str(), name);
        load->setLevelName(name);
        load->setTransitionEffect(kLoadTransitionEffect);
        load->setLoadState(kLoadStateStarting);
    }
    if (mParts.host)
        mParts.host->toggleGamePause(true);
    mPendingSingleplayerStart = false;
}

void RootMenu::reconnectWithPassword() {
    menu::GwLoadMenu* load = mParts.menus->getLoadPage();
    if (!load || !load->getJoinPasswordRequest())
        return;
    if (mParts.host && mParts.host->reconnect(load->getPassword())) {
        auto* networked = game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
        if (networked)
            networked->setConnectionType(
                mInternetJoin ? menu::lineSpeedType(mParts.menus->getLineSpeed(), networked->getConnectionType())
                              : CTLanT1);
        if (menu::BriefingMenu* briefing = mParts.hud.getBriefingMenu())
            briefing->activateInfoMenu();
        mParts.host->setMenuActive(false);
    }
    load->clearJoinPasswordRequest();
}

void RootMenu::setGameInput(float, tal2::io::GameInput& input) {
    if (mInterface == MenuInterface::None)
        return;
    mSystem->setGameInput(input, 0);
    // Where the system pointer moved to over the window, the pointer goes (also while it is hidden, so that it
    // shows there). Once it has moved there, it tracks the mouse, and the mouse's movement is that same motion: read
    // a frame later at times, and as the place itself from an absolute device, it would move the pointer off. Else
    // (a pointer locked in place, or off the window) a shown pointer follows the mouse's movement.
    float fractionX = 0.0f, fractionY = 0.0f;
    if (mParts.host && mParts.host->systemPointer(fractionX, fractionY)) {
        const bool moved =
            mSystemPointer && (mSystemPointer->first != fractionX || mSystemPointer->second != fractionY);
        mSystemPointer.emplace(fractionX, fractionY);
        if (moved) {
            mSystemPointerTracks = true;
            mSystem->pointerMove((2.0f * fractionX - 1.0f) * kHalfWidth, (2.0f * fractionY - 1.0f) * kHalfHeight);
        }
        if (mSystemPointerTracks)
            return;
    } else {
        mSystemPointerTracks = false;
    }
    if (!mPointerNode)
        return;
    vyne::Coordinate2& position = mSystem->pointerPosition();
    const float x = position.x + kMouseLookScale * input.getInput(tal2::io::GIMouseLookX);
    const float y = position.y + kMouseLookScale * input.getInput(tal2::io::GIMouseLookY);
    mSystem->pointerMove(std::clamp(x, -kHalfWidth, kHalfWidth), std::clamp(y, -kHalfHeight, kHalfHeight));
}

bool RootMenu::menuInput(float frameTime, float ticksDue, bool menuActive, tal2::io::GameInput& input) {
    IMenuPages& pages = mParts.menus->getPageAnswers();
    // Escape goes back on the front end's pages as Backspace does, once a press: not again while the press that
    // ended a key capture is still held.
    const bool escape = input.testInput(tal2::io::GIEscape);
    const bool escapePressed = escape && !mEscapeHeld;
    mEscapeHeld = escape;
    if (menuActive) {
        const bool waiting = pages.isControlsWaitingForKey();
        if (waiting && pages.handleControlsInput())
            return true;
        updateMainMenu(frameTime, ticksDue);
        // A wait the menu began in this frame takes the inputs held now (the Enter or the click that began it) as
        // its start's, which it binds only once they have been released.
        if (!waiting && pages.isControlsWaitingForKey())
            pages.handleControlsInput();
    }
    tal2::io::GameInput menus = input;
    if (escapePressed && mInterface == MenuInterface::MainMenu) {
        menus.setInputIsMapped(tal2::io::GICancel, true);
        menus.setInput(tal2::io::GICancel, 1.0f);
    }
    setGameInput(frameTime, menus);
    if (input.testInput(tal2::io::GIDown))
        pages.arrowDownLevelsList();
    if (input.testInput(tal2::io::GIUp))
        pages.arrowUpLevelsList();
    return false;
}

bool RootMenu::wantsPointer() {
    menu::GwLoadMenu* load = mParts.menus->getLoadPage();
    const int loadState = load ? load->getLoadState() : 0;
    menu::DebriefingMenu* debriefing = mParts.hud.getDebriefingMenu();
    switch (mInterface) {
    case MenuInterface::MainMenu:
        return mParts.frontEnd.getShowCountdown() <= 0.0f || mParts.frame.IsMainMenu ||
               mParts.frontEnd.ShowInfoText == 2;
    case MenuInterface::InGame:
        return spawnScreenShown() || hudPageOpen();
    case MenuInterface::LoadingScreen:
        return (debriefing && debriefing->getShowDebriefing() != 0 && isSingleplayerGame()) ||
               (load && (loadState == 0 || load->getShowPassword() || load->getShowFailedToJoin() ||
                            (loadState == 4 && load->getTransitionEffect() == 0) || loadState == 2));
    default:
        return false;
    }
}

bool RootMenu::dropsPointer() {
    menu::GwLoadMenu* load = mParts.menus->getLoadPage();
    if (mPointerNode && mInterface != MenuInterface::MainMenu && load && load->getShowLoadingText())
        return true;
    if (mParts.frontEnd.InitEffect != 2)
        return true;
    switch (mInterface) {
    case MenuInterface::MainMenu:
        return mParts.frontEnd.getShowCountdown() > 0.0f && !mParts.frame.IsMainMenu;
    case MenuInterface::InGame:
        return !spawnScreenShown() && !hudPageOpen();
    case MenuInterface::LoadingScreen:
        return load && load->getLoadState() == 1 && !load->getShowPassword() && !load->getShowFailedToJoin();
    default:
        return false;
    }
}

void RootMenu::showPointer() {
    vyne::Pointer* pointer = mSystem->pointer();
    if (mPointerNode || !pointer)
        return;
    vyne::PictureNode* node = nullptr;
    if (!vyne::Object::create(*mSystem, node, vyne::PictureNode::absoluteClass()) || !node)
        return;
    node->picture = mSystem->pictureHandle("mouse_s2.tga");
    pointer->setGraphicalNode(*mSystem, node);
    mPointerNode = node;
}

void RootMenu::hidePointer() {
    if (vyne::Pointer* pointer = mSystem->pointer())
        pointer->setGraphicalNode(*mSystem, nullptr);
    mPointerNode = nullptr;
}

void RootMenu::linkMapNode() {
    vyne::Node* mapPath = vyne::classCast<vyne::Node>(mSystem->findNamedObject("MapPath"));
    vyne::Node* map = mMapNode.node;
    if (!mapPath || !map || mapPath->nextNode(0) == map)
        return;
    map->setNextNode(0, mapPath->nextNode(0));
    mapPath->setNextNode(0, map);
    mMapInTree = true;
}

void RootMenu::switchInterface() {
    unsigned int needed = 0;
    const char* file = nullptr;
    switch (mNextInterface) {
    case MenuInterface::MainMenu:
        needed = 1u, file = "Tarvos";
        break;
    case MenuInterface::InGame:
        mSystem->unloadTextures(1), mSystem->unloadTextures(4);
        needed = 2u, file = "InGame";
        break;
    case MenuInterface::LoadingScreen:
        mSystem->unloadTextures(1);
        needed = 4u, file = "LoadMenu";
        break;
    default:
        break;
    }
    if (file && (mLoadedMenus & needed) == 0) {
        loadMenuFile(file);
        if (needed == 2u)
            linkMapNode();
    }
    mInterface = mNextInterface;
    if (mInterface == MenuInterface::MainMenu)
        mParts.menus->initMouseScale();
    const char* child = interfaceChild(mInterface);
    vyne::PathNode* path = vyne::classCast<vyne::PathNode>(mSystem->findNamedObject("Path"));
    vyne::NameNode* shown = vyne::classCast<vyne::NameNode>(mSystem->findNamedObject(child));
    // Either missing object is named by the interface's child.
    for (bool missing : {!path, !shown})
        if (missing)
            tal2::debugError() << "Path::" << child << " not found";
    if (path && shown)
        path->setPath(shown, 0.0f, 0.0f, 0.0f, 0.0f, true);
    else
        tal2::debugError() << "GWMenu::paint() path not found";
    if (mInterface == MenuInterface::MainMenu) {
        showPointer();
        mParts.menus->setMenuDisplayMode();
    } else {
        hidePointer();
        if (isInGame())
            mParts.menus->restoreGameDisplayMode();
    }
}

void RootMenu::paint(tal2::fx::IFont* font) {
    if (!mPointerNode && wantsPointer())
        showPointer();
    if (mPointerNode && dropsPointer())
        hidePointer();
    if (!mMapLinked) {
        mMapLinked = true;
        linkMapNode();
    }
    if (mNextInterface != MenuInterface::None && mNextInterface != mInterface)
        switchInterface();
    mSystem->textureGroup = mInterface == MenuInterface::MainMenu ? 1 : mInterface == MenuInterface::InGame ? 2 : 4;
    mSystem->update(mParts.host ? mParts.host->getFrameTime() : 0.0f);
    mSystem->paint();
    if (menu::SpawnInterface* spawn = mParts.hud.getSpawnInterface())
        spawn->update(nullptr);
    paintInterfaceScreens(font);
}

void RootMenu::paintInterfaceScreens(tal2::fx::IFont* font) {
    if (mInterface != MenuInterface::InGame)
        return;
    if (mParts.hud.getShowScoreboard())
        if (menu::Scoreboard* board = mParts.hud.getScoreboard())
            board->paintScoreboard(font);
    if (mParts.hud.getShowMapVote())
        if (menu::MapVoteInterface* vote = mParts.hud.getMapVoteInterface())
            vote->paintMapVoteInterface();
}

}  // namespace quor::gw
