/*
 * Remembers the chosen scout camera by id and looks it up in a freshly fetched list at each
 * operation, so no camera pointer is kept that could go stale. Stepping stores a new id and then
 * runs selectCamera, which checks the camera, sets the timer text and asks the game to change the
 * view. Id 0 means none is chosen, and a separate flag records whether the view is on. The key
 * class passes presses on to this choice and sets the fade variable.
 */
#include "game/menu/hud/ScoutCameraChoice.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IProjectileObject.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

namespace {

// The local player's team, or -1 without a local game player (no camera's team matches it then).
int teamOf(tal2::world::IPlayer* player) {
    GWPlayer* gamePlayer = asGWPlayer(player);
    return gamePlayer ? gamePlayer->getTeam() : -1;
}

// Null at any stage gives null: no player, nothing controlled, or a controlled object without the
// control interface.
tal2::world::IPlayerControlObject* controlOf(tal2::world::IPlayer* player) {
    tal2::world::IObject* controlled = player ? player->getVehicle() : nullptr;
    return controlled ? static_cast<tal2::world::IPlayerControlObject*>(
                            controlled->queryInterface(tal2::world::IID_IPlayerControlObject))
                      : nullptr;
}

constexpr int kArtillerySupport = 59;

}  // namespace

ScoutCameraChoice::ScoutCameraChoice(GwMenu& root, HudFrame& frame, CameraSource cameras)
    : mRoot(root), mFrame(frame), mCameras(std::move(cameras)) {}

std::vector<ScoutCameraEntry> ScoutCameraChoice::gameCameras() {
    std::vector<ScoutCameraEntry> entries;
    if (!game)
        return entries;
    for (tal2::world::IObject* object : game->getScoutCameraList()) {
        tal2::world::IProjectileObject* projectile = tal2::world::getProjectileObject(object);
        // Objects that are not projectiles are skipped, as team, owner and remaining time are all
        // read from the projectile.
        if (projectile)
            entries.push_back(ScoutCameraEntry{object->mId, projectile->getOwningTeam(),
                projectile->getOwningPlayerId(), projectile->getTime(), object});
    }
    return entries;
}

int ScoutCameraChoice::localTeam() const { return teamOf(mRoot.getLocalPlayer()); }

// Compares the owner's present team, not the team stored in the entry, which is what step goes by.
// An owner the player manager no longer knows makes the answer false.
bool ScoutCameraChoice::belongsToLocalSide(const ScoutCameraEntry& camera) const {
    tal2::world::IPlayer* owner =
        tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromId(camera.owner) : nullptr;
    return owner && mRoot.getLocalPlayer() && teamOf(owner) == localTeam();
}

bool ScoutCameraChoice::controlledHasActiveCamera() const {
    tal2::world::IPlayerControlObject* control = controlOf(mRoot.getLocalPlayer());
    return control && control->getActiveCamera();
}

void ScoutCameraChoice::step(bool forward) {
    std::vector<ScoutCameraEntry> list = mCameras();
    // Reversing the local copy lets one forward search serve both directions.
    if (!forward)
        std::reverse(list.begin(), list.end());
    const int team = localTeam();
    auto ownSide = [team](const ScoutCameraEntry& entry) { return entry.team == team; };
    if (list.empty() || !mRoot.getLocalPlayer())
        return;
    // With nothing chosen, a backward step picks the last own-side camera, since the list is
    // already reversed.
    if (mSelectedCameraId == 0) {
        // The other team's entries are passed over here as in the steps below.
        auto first = std::find_if(list.begin(), list.end(), ownSide);
        if (first != list.end()) {
            mSelectedCameraId = first->id;
            // False marks this as no key press; otherwise a view that is already on would be
            // switched off instead of moved.
            selectCamera(false);
        }
        return;
    }
    if (list.size() == 1)
        return;
    auto chosen = std::find_if(list.begin(), list.end(),
        [&](const ScoutCameraEntry& entry) { return ownSide(entry) && entry.id == mSelectedCameraId; });
    // A chosen camera that is gone from the list ends the step and leaves the id as it is; the
    // next selectCamera resets it.
    if (chosen == list.end())
        return;
    // With own-side ids 7 and 9 around the other team's 8, a step from 9 computes (2 + 1) % 3 = 0
    // and takes 7; a step from 7 passes over 8 and takes 9. Stopping at size - 1 keeps the loop
    // from returning to the chosen entry.
    for (std::size_t n = 1; n < list.size(); ++n) {
        const ScoutCameraEntry& next = list[(static_cast<std::size_t>(chosen - list.begin()) + n) % list.size()];
        if (ownSide(next)) {
            mSelectedCameraId = next.id;
            selectCamera(false);
            return;
        }
    }
}

// The game is told only when a camera is active, with -1 as the largest unsigned value in place of
// an id. Both fields are reset in any case, so the next selection starts afresh.
void ScoutCameraChoice::switchOff() {
    if (controlledHasActiveCamera() && game)
        game->toggleScoutCamera(static_cast<unsigned int>(-1));
    mSelectedCameraId = 0;
    mSelectingCamera = false;
}

bool ScoutCameraChoice::selectCamera(bool byUser) {
    const std::vector<ScoutCameraEntry> list = mCameras();
    tal2::world::IPlayer* local = mRoot.getLocalPlayer();
    if (!local || list.empty())
        return false;
    const int team = localTeam();
    const ScoutCameraEntry* camera = nullptr;
    // A chosen id is matched without regard to team; with none chosen, the first own-side camera
    // is taken and its id stored below.
    for (const ScoutCameraEntry& entry : list)
        if (mSelectedCameraId != 0 ? entry.id == mSelectedCameraId : entry.team == team) {
            camera = &entry;
            break;
        }
    if (camera && mSelectedCameraId == 0)
        mSelectedCameraId = camera->id;
    // A time of exactly 0 still passes; only a negative one switches the view off.
    if ((mSelectingCamera && byUser) || !camera || camera->timeLeft < 0.0f) {
        switchOff();
        return false;
    }
    if (!belongsToLocalSide(*camera))
        return false;
    // The manager and the owner are known to exist, because belongsToLocalSide just found one
    // through the other.
    tal2::world::IPlayer* owner = tal2::world::playerManager->getPlayerFromId(camera->owner);
    // The seconds are cut, not rounded: 12.7 is handed over as 12.
    mFrame.setCameraTimer(tal2::locale.getWideLocale("SCOUT") + L" " + menu::stringToWideString(owner->getName()) +
                              L": ",
        static_cast<int>(camera->timeLeft));
    if (controlledHasActiveCamera() && game)
        game->toggleScoutCamera(camera->id);
    // Set even when no camera was active and the game was not asked to toggle.
    mSelectingCamera = true;
    return true;
}

tal2::world::IObject* ScoutCameraChoice::getCurrentMarker() const {
    for (const ScoutCameraEntry& entry : mCameras())
        if (entry.id == mSelectedCameraId)
            return entry.object;
    return nullptr;
}

ScoutCameraKeys::ScoutCameraKeys(GwMenu& root, ScoutCameraChoice& choice, menu::HudManager& hud)
    : mRoot(root), mChoice(choice), mHud(hud) {}

// The fade is set before the step and whether or not another camera is found.
void ScoutCameraKeys::nextCamera() {
    CameraFade = 1;
    mChoice.nextCamera();
}

void ScoutCameraKeys::previousCamera() {
    CameraFade = 1;
    mChoice.prevCamera();
}

bool ScoutCameraKeys::selectCamera() {
    const bool on = mChoice.selectCamera(true);
    // Unlike the steps, a press fades only when the view ends up on.
    if (on)
        CameraFade = 1;
    return on;
}

bool ScoutCameraKeys::isSelectingCamera() const {
    tal2::world::IPlayerControlObject* control = controlOf(mRoot.getLocalPlayer());
    if (!control || !control->getArtPos())
        return false;
    const std::vector<ScoutCameraEntry> list = mChoice.cameras()();
    return std::any_of(list.begin(), list.end(),
        [this](const ScoutCameraEntry& entry) { return mChoice.belongsToLocalSide(entry); });
}

bool ScoutCameraKeys::localPlayerPlacesScoutCamera() {
    tal2::world::IPlayer* local = mRoot.getLocalPlayer();
    if (!local)
        return false;
    mRoot.outputGameInfoMessage(tal2::locale.getWideLocale("PLAYER_CALLED_FOR_ARTILLERY"), teamOf(local));
    menu::Radio* radio = mHud.getRadio();
    // The message above goes out even without a radio; the answer reports the radio call alone.
    return radio && radio->sendRadioMessage(kArtillerySupport);
}

}  // namespace quor::gw
