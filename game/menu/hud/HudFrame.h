#pragma once
// The root menu's frame of the HUD: once per rendered frame of a game it reads the local player, his soldier or
// vehicle and the game, decides the menu mode (game running, game over or loading), starts the in-game music,
// shows the waiting and pause messages, turns death and spawning into one-frame events, feeds the map and the
// artillery's direction bar, keeps the death camera's name line and the game clock, and writes the HUD
// elements through the HUD manager. With it come the one-time HUD start, the map square of a position, the hit
// indicator, the full-screen map switch and the on-screen timers. The members named like menu variables are the
// root's published values; the root's table binds to them.
#include "core/Vector.h"
#include "game/api/GwMenu.h"
#include "game/menu/hud/PublishedText.h"

#include <string>

namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerControlObject;
class PlayerControlObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class MessageLines;
class RootMenuSound;
namespace menu {
class HudManager;
struct HudReach;
}

// The map square of a position: its column letter ("A" to "H"), its row number ("1" to "8") and both joined.
struct MapCoordinate {
    std::string letter;
    std::string number;
    std::string joined;
};

// What the direction bar of an artillery vehicle shows: the aim along its scales (0 to 256) and the normal
// elevation.
struct DirectionBarValues {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The vehicle template's bar scales; spans of 0 give the marker 0 on that axis.
DirectionBarValues directionBarValues(
    const tal2::world::PlayerControlObjectTemplate& vehicle, float elevation, float bearingDegrees);

class HudFrame {
public:
    HudFrame(vyne::System& system, GwMenu& root, const menu::HudReach& reach, menu::HudManager& hud,
        MessageLines& lines, RootMenuSound& sound);
    HudFrame(const HudFrame&) = delete;
    HudFrame& operator=(const HudFrame&) = delete;

    // The frame: its seconds, the ticks due, the local player (null: nothing happens) and the camera's forward
    // axis. Answers IconLookRotation, 0 when it stops early.
    float updateHud(float frameTime, float ticks, tal2::world::IPlayer* player, const tal2::Vec3& view);
    // Once in the program's life, by the first frame.
    void initHud();
    // The two teams' icons of their soldier templates; the briefing calls it for each level.
    void initNationalities();
    static MapCoordinate getCoordinate(const tal2::Vec3& position);

    void setOldDirectionBar();
    void setCameraBlink(float on, float off);
    void setPlayerBlink(float on, float off);
    void setSonarRotationSpeed(float speed);
    // While the submarine's depth display shows the map stays full screen.
    void toggleFullscreenMap();
    bool isFullscreenMap() const { return mFullscreenMap; }
    void hitFromPos(unsigned char direction, float strength) {
        HitFromDir = direction;
        HitFromDirAlpha = strength;
    }
    void playerLostHp(int) {}

    void setTimer(const std::wstring& text, int seconds);
    void setOutsideText(const std::wstring& text, int seconds);
    void updateOutsideTime(int seconds) { OutsideTime = seconds; }
    void setCameraTimer(const std::wstring& text, int seconds);
    // At 0 the scout camera's view ends.
    void updateCameraTimer(int seconds);

    // The frame's own state.
    bool mHudInitialised = false;
    int mMenuMode = -1;
    bool mRestartAnnounced = false;
    float mStatusMessageTime = 0.0f;
    int mMapZoomLevel = 1;
    bool mFullscreenMap = false;
    bool mWasAlive = false;
    int mLocaleRefreshFrames = 0;
    bool mPlayEndMusic = true;
    bool mPlayCampaignEndMusic = true;
    std::string mAxisSkin;
    std::string mAlliedSkin;
    HudItemTemplateIds mTemplateIds;
    int mTimeMinutes = 0;
    int mTimeSeconds = 0;

    // The root's menu variables this frame writes.
    int ShowDisconnect = 0;
    bool IsMainMenu = true;
    bool Valid = true;
    float IconLookRotation = 0.0f;
    float HitIndicationTime = 0.0f;
    int HitFromDir = 0;
    float HitFromDirAlpha = 0.0f;
    bool AxisFlagIcon = false;
    bool AlliedFlagIcon = false;
    bool ShowChaseCamera = false;
    menu::PublishedText ChaseCameraPlayerName;
    menu::PublishedText ChaseCameraToggle;
    bool ShowTime = false;
    menu::PublishedNarrowText Time;
    int Timer = 0;
    menu::PublishedText TimerText;
    int CameraTimer = 0;
    menu::PublishedText CameraTimerText;
    int OutsideTime = 0;
    menu::PublishedText OutsideText;
    menu::PublishedNarrowText AlliedTicketFlag, AlliedTicketFlagLoad, AxisTicketFlag, AxisTicketFlagLoad;
    menu::PublishedNarrowText AlliedCtfFlag, AlliedTeamFlag, AxisCtfFlag, AxisTeamFlag;

private:
    // Steps 4 to 7: false when a loading screen or the game's end takes the frame.
    bool menuState(float frameTime, float ticks);
    void startPlaying();
    void volumes();
    void waitingForPlayers();
    void statusMessageTime(float frameTime);
    void flagIcons(GWPlayer& player);
    void onFoot(GWPlayer& player, tal2::world::IObject& controlled);
    void kit(GWPlayer& player);
    void mapNode(GWPlayer& player, tal2::world::IObject& controlled, const tal2::Vec3& view, float frameTime);
    void soldierHitPoints(GWPlayer& player);
    void dead(GWPlayer& player, float frameTime);
    void deathCamera(GWPlayer& player);
    void alive();
    void spawnToolTips();
    void inVehicle(GWPlayer& player, tal2::world::IObject& vehicle, const tal2::Vec3& view);
    void artillery(tal2::world::IObject& vehicle, tal2::world::IObject& weapon,
        tal2::world::IPlayerControlObject& control, const tal2::world::PlayerControlObjectTemplate& vehicleTemplate);
    void scope(bool onFoot);
    void toolTipQueue();
    void gameClock();
    void setText(menu::PublishedText& member, const std::wstring& text) { member.set(mSystem, text); }
    void setText(menu::PublishedNarrowText& member, const std::string& text) { member.set(mSystem, text); }

    vyne::System& mSystem;
    GwMenu& mRoot;
    const menu::HudReach& mReach;
    menu::HudManager& mHud;
    MessageLines& mLines;
    RootMenuSound& mSound;
};

}  // namespace quor::gw
