/*
 * Drives the HUD from updateHud, which runs its steps in a fixed order for the local player. The
 * one-time start comes first, then menuState, which can give the frame to loading or the
 * debriefing; in that case no later step runs. The steps pass results to one another through the
 * frame's members and the HUD manager's parts. Pointers in the reach may be null and are tested
 * where they are used. The timer and blink setters at the end store published values or pass them
 * straight to the map node.
 */
#include "game/menu/hud/HudFrame.h"

#include "game/api/GameStatus.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/HudFrameParts.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/RoundPages.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Soldier.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/rules/GWPlayer.h"
#include "menu/api/IMenuManager.h"
#include "sound/api/IGroupVolumeManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

#include <cstdio>

namespace quor::gw {

namespace {

constexpr float kRestartMessageSeconds = 6.0f;

}  // namespace

tal2::menu::GwLoadMenu* loadMenu(const menu::HudReach& reach) {
    return reach.menus ? reach.menus->getLoadMenu() : nullptr;
}

void setDefaultVolume(float volume) {
    if (groupVolumeManager)
        groupVolumeManager->setVolume("Default", volume);
}

// Turns inversion off and uses the common sensitivity. The debriefing and a dead player get this;
// onFoot() puts the infantry values back once the player's soldier is alive.
void commonMouse(const menu::HudReach& reach) {
    if (reach.pages)
        reach.pages->setMouse(false, reach.pages->getCommonMouseSensitivity());
}

HudFrame::HudFrame(vyne::System& system, GwMenu& root, const menu::HudReach& reach, menu::HudManager& hud,
    MessageLines& lines, RootMenuSound& sound)
    : mSystem(system), mRoot(root), mReach(reach), mHud(hud), mLines(lines), mSound(sound) {}

float HudFrame::updateHud(float frameTime, float ticks, tal2::world::IPlayer* player, const tal2::Vec3& view) {
    IGWPlayer* gamePlayer = getGWPlayer(player);
    GWPlayer* local = gamePlayer ? gamePlayer->asGWPlayer() : nullptr;
    if (!local)
        return 0.0f;
    // Stands before menuState() so that the start happens even when the first frame belongs to a
    // loading screen, but not until there is a local player.
    if (!mHudInitialised) {
        initHud();
        mHudInitialised = true;
    }
    IsMainMenu = false;
    ShowDisconnect = isMultiplayerStart(mRoot.getStartingGame()) ? 1 : 2;
    if (!menuState(frameTime, ticks))
        return 0.0f;
    volumes();
    waitingForPlayers();
    statusMessageTime(frameTime);
    flagIcons(*local);
    mHud.outputScore();

    // A player between bodies for a frame controls nothing: what needs the object waits.
    tal2::world::IObject* controlled = local->getVehicle();
    if (controlled)
        onFoot(*local, *controlled);
    else
        mHud.getSoldier()->setSoldierStanding();
    kit(*local);
    menu::SpawnInterface& spawn = *mHud.getSpawnInterface();
    if (spawn.ShowChangeKit && !spawn.allowKitChange())
        spawn.disableKitChange();
    if (controlled) {
        mapNode(*local, *controlled, view, frameTime);
        mHud.getScore()->setMapCoordinate(getCoordinate(controlled->getAbsoluteTransformation().at(3)).joined);
    }
    soldierHitPoints(*local);
    if (local->getIsAlive())
        alive();
    else
        dead(*local, frameTime);

    mHud.getRadio()->updateRadioKeys();
    const int viewMode = cameraViewMode(*local);
    if (viewMode == 3 || viewMode == 0)
        mHud.setShowCrossHair(true);
    // Controlling nothing counts as being on foot, so inVehicle() is never called with a null
    // object.
    const bool onFootNow = !controlled || controlled == local->getDefaultVehicle();
    if (!onFootNow)
        inVehicle(*local, *controlled, view);
    scope(onFootNow);

    HitIndicationTime = local->getHitIndicationTime();
    mHud.getRadio()->updateRadioMessageTime(frameTime);
    mLines.updateMessages(frameTime);
    toolTipQueue();
    // Clears Valid in as many frames as were asked for: a count of 3 does it in three frames.
    // Frames that menuState() stops don't use up the count.
    if (mLocaleRefreshFrames > 0) {
        --mLocaleRefreshFrames;
        Valid = false;
    }
    gameClock();
    // Comes after the view mode has switched the cross hair on, so following another player wins
    // over it.
    if (ShowChaseCamera)
        mHud.setShowCrossHair(false);
    mHud.update(nullptr);
    return IconLookRotation;
}

bool HudFrame::menuState(float frameTime, float ticks) {
    tal2::menu::GwLoadMenu* load = loadMenu(mReach);
    const bool loadingText = load && load->getShowLoadingText();
    const int loadState = load ? load->getLoadState() : 0;
    menu::DebriefingMenu& debriefing = *mHud.getDebriefingMenu();
    // Must be tested before the next case, which takes any frame with loading text. States 4 and 5
    // are moved on to 6, and 6 stays there, so this branch keeps the frame while the text is
    // shown.
    if (loadingText && (loadState == 4 || loadState == 5 || loadState == 6)) {
        mRoot.disableChatBox();
        load->setLoadState(6);
        mMenuMode = 3;
        return false;
    }
    if ((game && game->getGameStatus() == GSEndGame) || loadingText) {
        mRoot.disableChatBox();
        commonMouse(mReach);
        debriefing.handleDebriefing(frameTime, ticks);
        return false;
    }
    // Only frames without loading text get this far, so states 4 and 5 mean something different
    // here than above: the load state is left alone and the music is kept going.
    if (loadState == 2 || loadState == 4 || loadState == 5) {
        debriefing.setShowDebriefing(0);
        mMenuMode = 3;
        mRoot.disableChatBox();
        mSound.updateMusic(frameTime * ticks);
        if (mReach.pages && game)
            mReach.pages->setCreateGameType(game->getGamePlayMode());
        return false;
    }
    // A missing game is handled like a running one. Only the pre-game state resets the debriefing,
    // and both ways let the rest of the frame run.
    if (!game || game->getGameStatus() != GSPreGame) {
        startPlaying();
    } else {
        debriefing.reset();
        mPlayEndMusic = true;
        mMenuMode = 1;
    }
    return true;
}

// Called on every frame that passes menuState() outside the pre-game state, not once per game, so
// whatever is added here must bear repeating.
void HudFrame::startPlaying() {
    mPlayEndMusic = true;
    mPlayCampaignEndMusic = true;
    mHud.getDebriefingMenu()->setShowDebriefing(0);
    mMenuMode = 1;
    if (tal2::menu::GwLoadMenu* load = loadMenu(mReach))
        load->clearLoadingFinished();
    mSound.playMusic(MMBackground);
    if (mReach.menus && mReach.host) {
        const tal2::menu::VideoOptions& video = mReach.menus->getVideoOptions();
        // A base distance of -1 leaves the host's setting alone. Otherwise the percentage scales
        // it: 50 percent of 600 gives 300. The comparison avoids setting the same distance again
        // on each frame.
        if (video.baseViewDistance != -1.0f) {
            const float wanted = static_cast<float>(video.viewDistancePercent) / 100.0f * video.baseViewDistance;
            if (wanted != mReach.host->getViewDistance())
                mReach.host->setViewDistance(wanted);
        }
    }
    if (!mReach.pages || !mReach.pages->getToolTip())
        return;
    menu::ToolTipManager& tips = *mHud.getToolTipManager();
    const int mode = game ? game->getGamePlayMode() : 0;
    if (mode == GPM_CQ || mode == GPM_COOP)
        tips.enableToolTip(0, "TOOLTIP_ENTER_GAME", 10.0f, false, 0, 2, true);
    tips.addToolTipKeyString(30, 0, 60);
    tips.addToolTip(30, "TOOLTIP_RESPAWN", 10.0f, false, 1, 2, true);
}

void HudFrame::volumes() {
    const float master = mReach.pages ? static_cast<float>(mReach.pages->getMasterVolume()) / 100.0f : 1.0f;
    if (isMultiplayerStart(mRoot.getStartingGame()))
        setDefaultVolume(master);
    if (game && game->getGameStatus() == GSPaused) {
        // A pause mutes the group without saving its volume; the other branch works it out again
        // from the master setting, where 80 becomes 0.8.
        setDefaultVolume(0.0f);
        mLines.outputPauseMessage();
    } else {
        setDefaultVolume(master);
        mLines.clearPauseMessage();
    }
}

void HudFrame::waitingForPlayers() {
    if (mRestartAnnounced || !isMultiplayerStart(mRoot.getStartingGame()) || !game)
        return;
    const int present = tal2::world::playerManager ? tal2::world::playerManager->getNumberOfPlayers() : 0;
    // With a minimum of 4 players and 3 present, one is missing and the message ends in " 1". At 0
    // or below the restart message is shown instead, and mRestartAnnounced stops this step from
    // then on.
    const int missing = game->getMinNrOfPlayers() - present;
    if (missing < 1) {
        mStatusMessageTime = kRestartMessageSeconds;
        mLines.outputStatusMessage(menu::lexicon("INFO_MESSAGE_GAME_IS_RESTARTING"));
        mRestartAnnounced = true;
        return;
    }
    wchar_t count[16];
    std::swprintf(count, 16, L" %d", missing);
    mLines.outputStatusMessage(menu::lexicon("INFO_MESSAGE_GAME_NOT_STARTED") + count);
}

void HudFrame::statusMessageTime(float frameTime) {
    if (mStatusMessageTime <= 0.0f)
        return;
    mStatusMessageTime -= frameTime;
    // The text goes when less than one second is left, so a message of 6 seconds stands for about
    // 5. Until the time reaches 0 each frame clears it again, but resetting the flag lets the
    // spawn menu reopen just once.
    if (mStatusMessageTime >= 1.0f)
        return;
    mLines.clearStatusMessage();
    menu::SpawnInterface& spawn = *mHud.getSpawnInterface();
    if (spawn.m_reopenAfterMessage) {
        spawn.activateSpawnMenu(true);
        spawn.m_reopenAfterMessage = false;
    }
}

void HudFrame::flagIcons(GWPlayer& player) {
    AlliedFlagIcon = false;
    AxisFlagIcon = false;
    // The carrier holds the other team's flag.
    if (player.getCarriesFlag() && mReach.host && mReach.host->getGamePlayMode() == GPM_CTF)
        (player.getTeam() == 1 ? AlliedFlagIcon : AxisFlagIcon) = true;
}

void HudFrame::toolTipQueue() {
    menu::ToolTipManager& tips = *mHud.getToolTipManager();
    // A waiting tip is held back while another is shown, so at most one leaves the list per frame.
    if (!mReach.pages || !mReach.pages->getRadioToolTip() || tips.isShown() || tips.getActiveToolTipList().empty())
        return;
    menu::ToolTip* next = tips.getActiveToolTipList().front();
    tips.getActiveToolTipList().pop_front();
    tips.enableToolTip(
        next->m_index, next->m_key, next->m_time, next->m_small, next->m_keyCount, next->m_prio, next->m_once);
}

void HudFrame::gameClock() {
    if (!game || game->getTimeLimit() < 1) {
        ShowTime = false;
        return;
    }
    ShowTime = true;
    // The fraction is cut off: a limit of 600 at world time 475.5 leaves 124, which splits into 4
    // seconds and 2 minutes and is shown as "02:04".
    const int remaining = static_cast<int>(static_cast<double>(game->getTimeLimit()) - tal2::WorldPref::mWorldTime);
    mTimeSeconds = remaining % 60;
    mTimeMinutes = (remaining - mTimeSeconds) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%.2d:%.2d", mTimeMinutes, mTimeSeconds);
    setText(Time, text);
}

void HudFrame::setTimer(const std::wstring& text, int seconds) {
    setText(TimerText, text);
    Timer = seconds;
}

void HudFrame::setOutsideText(const std::wstring& text, int seconds) {
    setText(OutsideText, text);
    OutsideTime = seconds;
}

void HudFrame::setCameraTimer(const std::wstring& text, int seconds) {
    setText(CameraTimerText, text);
    CameraTimer = seconds;
}

// Setting 0 has an effect beyond the display: it also calls on the game to toggle the scout
// camera.
void HudFrame::updateCameraTimer(int seconds) {
    CameraTimer = seconds;
    if (seconds == 0 && game)
        game->toggleScoutCamera(static_cast<unsigned int>(-1));
}

void HudFrame::setCameraBlink(float on, float off) {
    if (IMenuMapNode* map = mRoot.getMapPictureNode())
        map->setCameraBlink(on, off);
}

void HudFrame::setPlayerBlink(float on, float off) {
    if (IMenuMapNode* map = mRoot.getMapPictureNode())
        map->setPlayerBlink(on, off);
}

void HudFrame::setSonarRotationSpeed(float speed) {
    // The node gets the speed as given and divided by pi, so the second value is 1 when the first
    // is about 3.14.
    if (IMenuMapNode* map = mRoot.getMapPictureNode())
        map->setSonarRotation(speed, speed / 3.1415927f);
}

}  // namespace quor::gw
