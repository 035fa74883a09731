#pragma once
// The map of the HUD: a small turning minimap in the upper right corner that grows into a large north-up map,
// placed, zoomed, turned and eased every frame by the HUD update; while the spawn menu is open a click near a
// spawn group of the own team chooses it. It keeps the radio senders that flash on it, the buddy list and the
// pictures it paints with, and reaches the root's scout-camera choice and, through the record the root gives the
// HUD's parts, the pages' tool-tip switch and key names, the host's game mode and the HUD it paints with.
#include "core/Matrix4.h"
#include "game/api/GwMenu.h"
#include "game/menu/hud/BuddyList.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/MapFlashList.h"
#include "game/menu/hud/MapIconLayers.h"
#include "game/menu/hud/MapPictures.h"
#include "game/menu/hud/MapUnits.h"
#include "menu/PaintData.h"
#include "menu/TransformNode.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {
class IObject;
class IPlayerControlObject;
class PlayerControlObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ScoutCameraChoice;
namespace menu {
class HudManager;
class Score;
class SpawnInterface;
class ToolTipManager;
}  // namespace menu

// What the map reaches of the root besides its menu interface: the scout-camera choice (null: none), the current
// profile's name (for the buddy file) and the HUD frame's camera timer and leaving-the-area warning.
struct MapNodeLinks {
    ScoutCameraChoice* cameras = nullptr;
    BuddyList::ProfileSource profile;
    std::function<void(int)> updateCameraTimer;
    std::function<void(int)> updateOutsideTime;
    std::function<void(const std::wstring&, int)> setOutsideText;
    std::function<void()> playSoundOutsideWorld;
};

class MenuMapNode final : public vyne::TransformNode, public IMenuMapNode {
public:
    MenuMapNode(vyne::System& system, GwMenu& root, const menu::HudReach& reach, MapNodeLinks links);
    ~MenuMapNode() override;
    MenuMapNode(const MenuMapNode&) = delete;
    MenuMapNode& operator=(const MenuMapNode&) = delete;

    // The HUD update's setters, in its order, then the step.
    void setLocalPlayerId(unsigned int id) override { mLocalPlayerId = id; }
    void setSpawnInterface(bool open) override { mSpawnInterface = open; }
    void setPos(float u, float v) { mPosX = u, mPosZ = v; }
    void setAngle(float angle) { mAngle = angle; }
    void set(float u, float v, float angle) override { setPos(u, v), setAngle(angle); }
    void setZoom(float level) override;
    void setAlpha(float alpha) override { mAlphaTarget = alpha; }
    void setFullscreen(bool on) override { mFullscreen = on; }
    bool getFullscreen() override { return mFullscreen; }
    void update(float seconds) override;
    bool isVisible() override { return mAlpha > 0.01f; }
    float getFullscreenBlend() override { return mFullscreenBlend; }

    // The general options.
    void setAlphaModifier(float modifier) override { mAlphaModifier = modifier; }
    void setStaticMap(bool on) override { mStaticMap = on, mRotation = 0.0f; }

    // The start-up scripts' timings.
    void setCameraBlink(float offTime, float period) override { mCameraBlinkOffTime = offTime, mCameraBlinkPeriod = period; }
    void setPlayerBlink(float onTime, float period) override { mPlayerBlinkOnTime = onTime, mPlayerBlinkPeriod = period; }
    void setSonarRotation(float speed, float fade) override { mSonarSpeed = speed, mSonarFade = fade; }
    void setSonarSweepAngle(float angle) override { mSonarSweep = angle; }

    // Pictures: the level's map, the teams' emblems, control points and base flags.
    void setPicture(const std::string& name) override;
    void setAxisMap(const std::string& name) override;
    void setAlliedMap(const std::string& name) override;
    void setAxisControlPoint(const std::string& name) override;
    void setAlliedControlPoint(const std::string& name) override;

    // Radio senders.
    void addPlayerToFlashList(int id, float count) override { mFlashList.add(id, count); }
    void decreaseFlashTimeFlash() { mFlashList.decrease(); }
    bool shouldFlash(int id) { return mFlashList.shouldFlash(id); }

    // The paint: the map picture, the icons in their layers, the spawn points and the minimap's frame.
    void onPaint(vyne::System& system, vyne::Mode& mode, vyne::Rectangle& rectangle, vyne::Rectangle* clip,
        vyne::EffectPipe& pipe) override;
    const MapIconLayers& layers() const { return mLayers; }
    // Which of the nine objective pictures a completion shows (0 done, 8 untouched).
    static int objectivePictureIndex(float completion);
    // The bearing the sonar sweep meets an object at (x2, z2) seen from (x1, z1).
    static float sonarBearing(float x1, float z1, float x2, float z2);
    const std::vector<std::pair<unsigned int, float>>& sonarContacts() const { return mSonarContacts; }
    float getSonarSweep() const { return mSonarSweep; }

    // The spawn-point choice.
    bool onButtonPress(vyne::System& system, vyne::Rectangle& rectangle, vyne::Mode& mode, int button, int inputIndex,
        int repeat) override;
    int getChosenSpawnPoint() override { return mChosenSpawnPoint; }
    void clearChosenSpawnPoint() override { mChosenSpawnPoint = 0; }
    bool respawn() override;
    void toggleDebugMap() {}

    // Offsets from the view centre: every icon's, and the local player's own (kept inside the minimap).
    void getIconPos(float* u, float* v, float centreU, float centreV) const;
    void translateIconPos(float centreU, float centreV, float* u, float* v) const;
    // The vehicle's minimap picture and size (picture 0 for an object that is no player-control object).
    void getVehicleIcon(tal2::world::IObject* object, int* picture, float* size);

    // The scout-camera choice.
    void nextCamera();
    void prevCamera();
    bool selectCamera();
    const MapCameraMarker* getCurrentMarker() override;

    // Buddies.
    bool isInBuddyList(int id) override { return mBuddies.isInBuddyList(id); }
    bool isInBuddyListName(const std::string& name) const { return mBuddies.isInBuddyListName(name); }
    bool addPlayerToBuddyList(int id) override { return mBuddies.addPlayerToBuddyList(id); }
    bool addPlayerToBuddyListByName(const std::string& name) override {
        return mBuddies.addPlayerToBuddyListByName(name);
    }
    void removePlayerFromBuddyList(int id) override { mBuddies.removePlayerFromBuddyList(id); }
    void removePlayerFromBuddyListNoSave(int id) override { mBuddies.removePlayerFromBuddyListNoSave(id); }
    std::string buddyList() override { return mBuddies.buddyList(); }
    void loadBuddyList() override { mBuddies.loadBuddyList(); }
    BuddyList& buddies() { return mBuddies; }

    // What the paint and the tests read.
    unsigned int getLocalPlayerId() const { return mLocalPlayerId; }
    float getPosX() const { return mPosX; }
    float getPosZ() const { return mPosZ; }
    float getAngle() const { return mAngle; }
    float getAlphaTarget() const { return mAlphaTarget; }
    float getZoom() const { return mZoom; }
    float getZoomTarget() const { return mZoomTarget; }
    float getAlpha() const { return mAlpha; }
    float getRotation() const { return mRotation; }
    bool getFlashOn() const { return mFlashOn; }
    int getConfirmedSpawnPoint() const { return mConfirmedSpawnPoint; }
    const MapZoomRanges& zoomRanges() const { return mZoomRanges; }
    const MapPictures& pictures() const { return mPictures; }
    // The view of the paint over the rectangle (the centre clamped unless full screen).
    MapView paintView(const vyne::Rectangle& rectangle) const;

private:
    // What one paint works with.
    struct PaintFrame {
        PaintFrame(vyne::System& system, vyne::Rectangle& rectangle, vyne::EffectPipe& pipe, MapView view);
        vyne::System& system;
        vyne::Rectangle& rectangle;
        vyne::EffectPipe& pipe;
        MapView view;
        MapTurn viewTurn;
        WorldToMap toMap;
        GWPlayer* local = nullptr;
        // The HUD's parts the paint reaches, found once (null: none).
        menu::HudManager* hud = nullptr;
        menu::Score* score = nullptr;
        menu::ToolTipManager* tips = nullptr;
        menu::SpawnInterface* spawn = nullptr;
        bool toolTips = false;
        tal2::world::IObject* vehicle = nullptr;
        tal2::world::IPlayerControlObject* seat = nullptr;
        bool teamAlive[2] = {false, false};
        bool medicCallShown = false;
        bool engineerCallShown = false;
        int kit = -1;
        bool nearFlag = false;
        bool nearControlPoint = false;
        bool nearVehicle = false;
        unsigned int areaSum[2] = {0, 0};
        bool blink[2] = {false, false};
    };
    // The proximity tool tips, each shown once as the player comes near and armed again when he is near none.
    enum MapToolTip { FlagTip, ControlPointTip, ReloadTip, RepairTip, HealTip, VehicleTip };
    bool toolTipsOn() const;
    void proximityToolTip(const PaintFrame& frame, MapToolTip which, bool near, int index, const char* key,
        float seconds, int keyCount);
    void collectFlags(PaintFrame& frame);
    void collectControlPoints(PaintFrame& frame);
    void announceHoldAll(const int held[2], int points);
    void collectMines(PaintFrame& frame);
    void collectObjectives(PaintFrame& frame);
    void ticketBlinks(PaintFrame& frame);
    void collectDepots(PaintFrame& frame);
    void showCallIcons(const PaintFrame& frame);
    void setTicketBlinks(const PaintFrame& frame);
    void vehicleToolTip(PaintFrame& frame, tal2::world::IObject& vehicle);
    void collectCameras(PaintFrame& frame);
    void finishRing(PaintFrame& frame, IconData& ring);
    void spawnBlinks(PaintFrame& frame);
    void collectSonar(PaintFrame& frame);
    vyne::Color teamColour(int team, bool buddy) const;
    static MapPoint mapOffset(const PaintFrame& frame, const tal2::Mat4& transformation);
    static MapPoint mapOffset(const PaintFrame& frame, tal2::world::IObject& object);
    // The view's turn less the object's heading.
    static MapTurn headingTurn(const PaintFrame& frame, const tal2::Mat4& transformation);
    void paintObject(const PaintFrame& frame, float du, float dv, const MapTurn& turn, float width, float height,
        int picture, const vyne::Color& colour) const;
    void paintMapPicture(const PaintFrame& frame) const;
    void placeIcon(const PaintFrame& frame, int layer, IconData& icon, tal2::world::IObject& object, bool turned);
    void collectPlayers(PaintFrame& frame);
    // Whether a vehicle shows by its team and riders, with their colour, layer and the last rider met.
    bool riddenLook(const PaintFrame& frame, tal2::world::IPlayerControlObject& control, IconData& icon, int& layer,
        GWPlayer*& lastRider) const;
    void collectVehicles(PaintFrame& frame);
    IconData prepareRing(const PaintFrame& frame);
    void paintSpawnPoints(const PaintFrame& frame);

    void updateRotation(float blend);
    GWPlayer* localPlayer() const;
    // The click's search over the own team's spawn groups.
    void chooseSpawnGroup(GWPlayer& player, MapPoint clicked);
    // A dead player comes back with the kit highlighted on the spawn screen: the spawn menu's current kit and
    // the player's kit take its selected kit.
    void takeSelectedKit(GWPlayer& player);

    GwMenu& mMenu;
    const menu::HudReach& mReach;
    vyne::System& mSystem;
    MapNodeLinks mLinks;
    MapPictures mPictures;
    MapFlashList mFlashList;
    BuddyList mBuddies;
    MapCameraMarker mMarker;
    MapIconLayers mLayers;
    // The minimap picture of each object template met (templates live as long as the level's objects); null
    // for a template of no player-control object.
    struct VehicleIcon {
        const void* kind;
        const tal2::world::PlayerControlObjectTemplate* vehicle;
        int picture;
    };
    std::vector<VehicleIcon> mVehicleIcons;
    // Visited in place of a map that cannot matter this frame.
    std::map<unsigned int, tal2::world::IObject*> mNoObjects;

    unsigned int mLocalPlayerId = ~0u;
    bool mFullscreen = false;
    bool mSpawnInterface = false;
    float mFullscreenBlend = 0.0f;
    float mZoom = 0.0f, mZoomTarget = 0.0f;
    float mAlpha = 1.0f, mAlphaTarget = 1.0f;
    float mAlphaModifier = 1.0f;
    bool mStaticMap = false;
    float mPosX = 0.0f, mPosZ = 0.0f;
    float mRotation = 0.0f;
    float mAngle = 0.0f;
    int mConfirmedSpawnPoint = 0;
    int mChosenSpawnPoint = 0;
    // Until the start-up scripts set them.
    float mCameraBlinkOffTime = 0.5f, mCameraBlinkPeriod = 1.0f;
    float mPlayerBlinkOnTime = 0.25f, mPlayerBlinkPeriod = 0.5f;
    float mBlinkClock = 0.0f;
    float mFlashClock = 0.0f;
    bool mFlashOn = false;
    float mSonarSpeed = 0.05f, mSonarFade = 0.05f / 3.14159265f;
    float mSonarSweep = 0.0f;
    std::vector<std::pair<unsigned int, float>> mSonarContacts;
    std::vector<std::pair<tal2::world::IObject*, float>> mSensed;
    vyne::Color mBuddyColour[2] = {{0, 1, 0, 1}, {0, 1, 0, 1}};
    float mFullscreenIconRange[4] = {-1.49f, -0.51f, -0.49f, 0.49f};
    MapZoomRanges mZoomRanges;
    bool mToolTipShown[6] = {};
    bool mHoldsAll[2] = {false, false};
    bool mOutsideSoundArmed = true;
    unsigned int mAnnouncedCameraId = 0;
    vyne::Color mTeam1Colour{0.996094f, 0.316406f, 0.316406f, 1};
    vyne::Color mTeam2Colour{0.296875f, 0.496094f, 0.996094f, 1};
};

}  // namespace quor::gw
