/*
 * Adds the scout cameras and the local player's ring to the icon layers, and settles the vehicle
 * tool tip and the team blinks, for one paint of the map. The methods share the PaintFrame:
 * vehicleToolTip leaves nearVehicle there for collectVehicles to read after its loop, and
 * spawnBlinks relies on the teamAlive flags that collectPlayers sets, so it has to run later. The
 * ring takes two steps, its look from prepareRing and its place, warning and heading from
 * finishRing. What must outlast a paint, such as the tip, camera and sound flags, is kept in the
 * node.
 */
#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/SpawnNeighbours.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

namespace {

// Widens char by char without decoding; plain ASCII text comes through unchanged.
std::wstring cameraWide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

// Called by collectVehicles for a vehicle with hit points left. Being near takes two tests: at
// most 5 units between its origin and that of the player's own vehicle, then an entry point found
// for the player's team within 5 units of it.
void MenuMapNode::vehicleToolTip(PaintFrame& frame, tal2::world::IObject& vehicle) {
    if (!frame.toolTips || !frame.vehicle || !tal2::world::GWfindEntryPoint)
        return;
    const tal2::Vec3 d = vehicle.getAbsoluteTransformation().at(3) - frame.vehicle->getAbsoluteTransformation().at(3);
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > 5.0f)
        return;
    const tal2::Vec3& at = vehicle.getAbsoluteTransformation().at(3);
    if (!tal2::world::GWfindEntryPoint(tal2::Pos3(at.x, at.y, at.z), 5.0f, frame.local->getTeam(), true, nullptr, false))
        return;
    // Set before the shown check, so that a player who stays near does not arm the tip again.
    frame.nearVehicle = true;
    if (mToolTipShown[VehicleTip])
        return;
    if (menu::ToolTipManager* tips = frame.tips) {
        mToolTipShown[VehicleTip] = true;
        tips->addToolTipKeyString(23, 0, mReach.pages ? mReach.pages->getKeyStringFromIndex(0) : std::wstring());
        tips->enableToolTip(23, "TOOLTIP_CLOSE_TO_VEHICLE", 10.0f, false, 1, 1, false);
    }
}

void MenuMapNode::collectCameras(PaintFrame& frame) {
    menu::Score* score = frame.score;
    // With no seat the HUD's camera icon keeps its last state; a seat without an art position
    // switches it off.
    if (!frame.seat)
        return;
    if (!frame.seat->getArtPos()) {
        if (score)
            score->enableCameraIcon(false);
        return;
    }
    const std::vector<ScoutCameraEntry> cameras =
        mLinks.cameras ? mLinks.cameras->cameras()() : ScoutCameraChoice::gameCameras();
    const int team = frame.local->getTeam();
    // The front entry is announced once, to its owner's team. The id is kept only after the
    // message goes out, so an entry whose owner is not found or is an enemy is looked at again at
    // the next paint.
    if (!cameras.empty() && cameras.front().id != mAnnouncedCameraId) {
        const ScoutCameraEntry& first = cameras.front();
        GWPlayer* owner =
            tal2::world::playerManager ? asGWPlayer(tal2::world::playerManager->getPlayerFromId(first.owner)) : nullptr;
        if (owner && owner->getTeam() == team) {
            mMenu.outputGameInfoMessage(cameraWide(owner->getName()) + L" " +
                                            tal2::locale.getWideLocale("CALLED_FOR_ARTILLERY") + L": " +
                                            cameraWide(tal2::formatString("%d", static_cast<int>(first.timeLeft))) + L")",
                owner->getTeam());
            mAnnouncedCameraId = first.id;
        }
    }
    const unsigned int selectedId = mLinks.cameras ? mLinks.cameras->getSelectedCameraId() : 0;
    const bool selecting = mLinks.cameras && mLinks.cameras->getSelectingCamera();
    auto found = std::find_if(
        cameras.begin(), cameras.end(), [selectedId](const ScoutCameraEntry& c) { return c.id == selectedId; });
    // Points into the local list, which does not change during the loop.
    const ScoutCameraEntry* selected = found == cameras.end() ? nullptr : &*found;
    auto timer = [this](int seconds) {
        if (mLinks.updateCameraTimer)
            mLinks.updateCameraTimer(seconds);
    };
    bool friendly = false;
    for (const ScoutCameraEntry& camera : cameras) {
        // A selected camera with 12.7 seconds left puts 12 on the timer while selecting. Once its
        // time is up the choice is cleared and the pointer dropped, so the passes that follow send
        // 0 and draw no marker as selected.
        if (!selected || selected->timeLeft > 0.0f) {
            timer(selecting && selected ? static_cast<int>(selected->timeLeft) : 0);
        } else {
            timer(0);
            if (mLinks.cameras)
                mLinks.cameras->clearSelectedCamera();
            selected = nullptr;
        }
        if (camera.team != team || camera.timeLeft <= 0.0f)
            continue;
        // Noted before the marker can be ruled out, so the HUD's camera icon stays lit while the
        // spawn menu hides the markers.
        friendly = true;
        if (mSpawnInterface || !camera.object)
            continue;
        IconData icon;
        icon.size = 128.0f;
        const bool isSelected = selected && camera.id == selected->id;
        icon.picture = isSelected ? mPictures.selectedCamera : mPictures.camera;
        if (isSelected) {
            // With the default 0.5 and 1.0 the marker is hidden until the clock passes 0.5, shows
            // at 0.6 until it passes 1.0, and then the clock starts again at 0.
            icon.colour.alpha = mBlinkClock <= mCameraBlinkOffTime ? 0.0f : 0.6f;
            if (mBlinkClock > mCameraBlinkPeriod)
                mBlinkClock = 0.0f;
        }
        const tal2::Mat4& transformation = camera.object->getAbsoluteTransformation();
        const MapPoint at = mapOffset(frame, transformation);
        icon.u = at.u, icon.v = at.v;
        icon.turn = headingTurn(frame, transformation).lessQuarter();
        mLayers.add(MapIconLayers::ScoutCameras, icon);
    }
    if (score)
        score->enableCameraIcon(friendly);
    // Covers an empty list too, where the loop has not touched the timer.
    if (!friendly)
        timer(0);
}

IconData MenuMapNode::prepareRing(const PaintFrame& frame) {
    IconData ring;
    const int team = frame.local->getTeam();
    ring.colour = team == 1   ? vyne::Color(0.835938f, 0.175781f, 0.175781f, 1)
                  : team == 2 ? vyne::Color(0.328125f, 0.558594f, 0.914063f, 1)
                              : vyne::Color(1, 1, 1, 1);
    ring.colour.alpha = (mSpawnInterface ? 0.5f : 1.0f) * mAlpha;
    ring.size = 32.0f;
    ring.picture = mPictures.ring;
    // Replaces the whole colour, alpha included, so a flashing ring is opaque even on a faded map.
    if (mFlashOn && shouldFlash(frame.local->getId()))
        ring.colour = {1, 1, 0, 1};
    return ring;
}

void MenuMapNode::finishRing(PaintFrame& frame, IconData& ring) {
    const MapPoint at = mapOffset(frame, *frame.vehicle);
    ring.u = at.u, ring.v = at.v;
    getIconPos(&ring.u, &ring.v, frame.view.centreU, frame.view.centreV);
    // The cast drops any fraction, so a value of 0.9 already counts as not outside. frame.vehicle
    // must be set before this method is called.
    const int outside = static_cast<int>(frame.local->getTimeLeftOutsideArea());
    if (outside <= 0) {
        if (mLinks.updateOutsideTime)
            mLinks.updateOutsideTime(0);
        mOutsideSoundArmed = true;
    } else {
        // Plays once per stay outside: the flag is armed again when the time is back at zero.
        if (mOutsideSoundArmed && mLinks.playSoundOutsideWorld)
            mLinks.playSoundOutsideWorld();
        mOutsideSoundArmed = false;
        // Blinks the ring by making it transparent while the flash is on, which also overrides a
        // radio sender's yellow.
        if (mFlashOn) {
            ring.size = 24.0f;
            ring.colour.alpha = 0.0f;
        }
        const int allowed = game ? game->getTimeAllowedOutSideWorld() : 0;
        if (mLinks.setOutsideText)
            mLinks.setOutsideText(tal2::locale.getWideLocale("DESSERTION_MESSAGE"), allowed - outside);
    }
    const tal2::Mat4& m = frame.vehicle->getAbsoluteTransformation();
    // A row pointing straight up or down has no x and z to take a heading from, so row 1 stands in
    // for it.
    const tal2::Vec3& row = (m.at(2).y == 1.0f || m.at(2).y == -1.0f) ? m.at(1) : m.at(2);
    ring.turn = MapTurn::heading(frame.viewTurn, row.x, row.z);
    mLayers.add(MapIconLayers::Ring, ring);
}

void MenuMapNode::spawnBlinks(PaintFrame& frame) {
    IGWSpawnPointManager* manager = getGWSpawnPointManager();
    if (!mSpawnInterface || !manager)
        return;
    // A team blinks when none of its players is alive and it has no spawn group. The flag is only
    // ever raised here, so one set earlier stays.
    for (int team = 1; team <= 2; ++team)
        if (!frame.teamAlive[team - 1] && manager->getGroupsForTeam(team).empty())
            frame.blink[team - 1] = true;
}

}  // namespace quor::gw
