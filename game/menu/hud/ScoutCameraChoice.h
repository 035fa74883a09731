#pragma once
// The scout cameras a player at an artillery position looks through: the map keeps the camera chosen and
// whether the view through it is on, steps through the cameras of the own side and switches the view; the root
// menu offers the keys' operations, fades the view at every change ("CameraFade") and announces a camera the
// local player placed.
#include <functional>
#include <vector>

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class GwMenu;
class HudFrame;
namespace menu {
class HudManager;
}

// One placed camera as the choice reads it: its object id, the team it was placed for, the player who placed
// it and the seconds it has left.
struct ScoutCameraEntry {
    unsigned int id = 0;
    int team = 0;
    int owner = -1;
    float timeLeft = 0.0f;
    tal2::world::IObject* object = nullptr;
};

class ScoutCameraChoice {
public:
    using CameraSource = std::function<std::vector<ScoutCameraEntry>()>;

    // The cameras come from the source, the game's list by default; the frame shows the camera's timer.
    ScoutCameraChoice(GwMenu& root, HudFrame& frame, CameraSource cameras = gameCameras);
    // The game's placed cameras in its order (projectiles only); none without a game.
    static std::vector<ScoutCameraEntry> gameCameras();

    // The map's steps: with none chosen the first entry when it is the own side's, else the next (previous)
    // own-side entry after the chosen one, wrapping; the other team's entries are passed over.
    void nextCamera() { step(true); }
    void prevCamera() { step(false); }
    // The view through the chosen camera on (true) or off; a press by the user while it is on switches it off.
    bool selectCamera(bool byUser);
    // The chosen camera's object; null when the list holds none with the chosen id.
    tal2::world::IObject* getCurrentMarker() const;
    void disableSelecting() { mSelectingCamera = false; }
    // The chosen camera's time ran out.
    void clearSelectedCamera() { mSelectedCameraId = 0; }

    // The camera's owner exists and is on the local player's team.
    bool belongsToLocalSide(const ScoutCameraEntry& camera) const;
    const CameraSource& cameras() const { return mCameras; }
    unsigned int getSelectedCameraId() const { return mSelectedCameraId; }
    bool getSelectingCamera() const { return mSelectingCamera; }

private:
    void step(bool forward);
    int localTeam() const;
    // The controlled object's control interface has an active camera.
    bool controlledHasActiveCamera() const;
    void switchOff();

    GwMenu& mRoot;
    HudFrame& mFrame;
    CameraSource mCameras;
    unsigned int mSelectedCameraId = 0;
    bool mSelectingCamera = false;
};

// The root menu's six camera operations over the map's choice.
class ScoutCameraKeys {
public:
    ScoutCameraKeys(GwMenu& root, ScoutCameraChoice& choice, menu::HudManager& hud);

    void nextCamera();
    void previousCamera();
    bool selectCamera();
    // The keys apply: the local player controls an artillery position and the own side has a camera.
    bool isSelectingCamera() const;
    void disableSelecting() { mChoice.disableSelecting(); }
    // "PLAYER_CALLED_FOR_ARTILLERY" as game information and radio message 59 to the own side.
    bool localPlayerPlacesScoutCamera();

    // The root's menu variable "Camera/CameraFade".
    int CameraFade = 0;

private:
    GwMenu& mRoot;
    ScoutCameraChoice& mChoice;
    menu::HudManager& mHud;
};

}  // namespace quor::gw
