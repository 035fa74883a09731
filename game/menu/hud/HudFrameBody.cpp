// The HUD frame's steps about the player's body: his soldier's pose and kit, the map, his hit points, and the
// frames of death and of spawning with the death camera's name line.
#include "game/api/GameStatus.h"
#include "game/api/IArmor.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudFrameParts.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/RoundPages.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Soldier.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/hud/Weapon.h"
#include "game/rules/GWPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayer.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/WorldPref.h"
#include "world/game/kit/KitTemplate.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"
#include "world/template/FreeCamera.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace quor::gw {

namespace {

constexpr float kSpawnMenuDelay = 5.0f;

// One spawn tool tip: its number, text key, seconds and the controls whose key names fill its lines.
struct SpawnTip {
    int index;
    const char* key;
    float seconds;
    std::vector<int> controls;
};

// The tip of each kit type, 0 to 5.
const SpawnTip& kitTip(int kit) {
    static const SpawnTip tips[] = {
        {2, "TOOLTIP_SOLDIER_SCOUT", 15.0f, {18, 19, 20, 21, 22}},
        {3, "TOOLTIP_SOLDIER_ASSAULT", 25.0f, {18, 19, 20, 21}},
        {4, "TOOLTIP_SOLDIER_AT", 15.0f, {18, 19, 20, 21}},
        {5, "TOOLTIP_SOLDIER_MEDIC", 15.0f, {18, 19, 20, 21, 22}},
        {6, "TOOLTIP_SOLDIER_ENGINEER", 15.0f, {18, 19, 20, 21, 22, 23}},
        {55, "TOOLTIP_ROCKETPACK", 25.0f, {18, 19, 20, 21}},
    };
    return tips[kit];
}

void addSpawnTip(menu::ToolTipManager& tips, const SpawnTip& tip) {
    int line = 0;
    for (int control : tip.controls)
        tips.addToolTipKeyString(tip.index, line++, control);
    tips.addToolTip(tip.index, tip.key, tip.seconds, false, static_cast<int>(tip.controls.size()), 2, true);
}

}  // namespace

tal2::world::GWSoldier* frameSoldier(tal2::world::IObject* object) {
    return tal2::world::objectOfKind<tal2::world::GWSoldier>(object, tal2::world::CID_GWSoldierTemplate);
}

// Passes null through, so callers can hand over a player's default vehicle without testing it.
tal2::world::IArmor* frameArmor(tal2::world::IObject* object) {
    return object ? static_cast<tal2::world::IArmor*>(
                        object->queryComponent(tal2::world::IID_IArmor, tal2::world::IID_IArmor))
                  : nullptr;
}

// Widens char by char without decoding, so it suits plain ASCII; a multi-byte character would
// become several wide ones.
std::wstring frameWide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The -1 for a missing camera equals neither of the modes, 0 and 3, for which updateHud() shows
// the cross hair.
int cameraViewMode(GWPlayer& player) {
    tal2::world::ICameraObject* camera = player.getCamera();
    return camera ? static_cast<int>(camera->getViewMode()) : -1;
}

void HudFrame::onFoot(GWPlayer& player, tal2::world::IObject& controlled) {
    menu::Soldier& display = *mHud.getSoldier();
    tal2::world::GWSoldier* soldier = frameSoldier(&controlled);
    // updateHud() calls this for whatever the player controls, so a vehicle gets here too. It
    // shows the standing pose and leaves the mouse, parachute and radio icon as they are.
    if (!soldier) {
        display.setSoldierStanding();
        return;
    }
    const tal2::world::GWSoldierTemplate& t = *soldier->soldierTemplate();
    const int pose = soldier->locomotion().getPose();
    if (pose == 1)
        display.setSoldierData(1, t.soldierCrouchIcon);
    else if (pose == 2)
        display.setSoldierData(2, t.soldierProneIcon);
    else
        display.setSoldierData(0, t.soldierStandingIcon);
    mHud.getScore()->setShowParachute(soldier->locomotion().parachute().isOpen());
    // Undoes commonMouse() after a loading screen, debriefing or death. It is repeated each frame,
    // so changed infantry settings take effect at once.
    if (player.getIsAlive() && mReach.pages)
        mReach.pages->setMouse(mReach.pages->getInfMouseInvert(), mReach.pages->getInfMouseSensitivity());
    display.update(&controlled);
    mHud.getRadio()->RadioIconType = 0;
}

void HudFrame::kit(GWPlayer& player) {
    // Reads the default vehicle rather than the controlled one, so the kit stays known while the
    // player sits in another vehicle. GameKit must be set before alive() runs, because the spawn
    // tool tips are chosen by it.
    tal2::world::GWSoldier* soldier = frameSoldier(player.getDefaultVehicle());
    if (!soldier)
        return;
    menu::Soldier& display = *mHud.getSoldier();
    mHud.getSpawnInterface()->GameKit = soldier->inventory().kit().getKitType();
    tal2::world::IObject* kit = tal2::world::objectFromAnyGrid(soldier->getKitId());
    const auto* kitTemplate = kit ? dynamic_cast<const tal2::world::KitTemplate*>(kit->getTemplate()) : nullptr;
    // When the kit object isn't found, the health bar and weapon icons keep what an earlier frame
    // gave them.
    if (kitTemplate) {
        display.setHealthBarData(kitTemplate->kitSettings().healthBarIcon, kitTemplate->kitSettings().healthBarFullIcon);
        mHud.getWeapon()->updateWeaponIcons(kitTemplate->kitSettings().weaponIcons);
    }
    if (display.getIcon().empty())
        display.setSoldierData(0, soldier->soldierTemplate()->soldierStandingIcon);
}

void HudFrame::mapNode(GWPlayer& player, tal2::world::IObject& controlled, const tal2::Vec3& view, float frameTime) {
    IMenuMapNode* map = mRoot.getMapPictureNode();
    if (!map)
        return;
    const bool spawnMenu = mHud.getSpawnInterface()->isSpawnMenuShown();
    map->setLocalPlayerId(static_cast<unsigned int>(player.getId()));
    map->setSpawnInterface(spawnMenu);
    const tal2::Vec3& at = controlled.getAbsoluteTransformation().at(3);
    float x = at.x;
    float z = at.z;
    float width = tal2::WorldPref::mWorldMapSizeX;
    float depth = tal2::WorldPref::mWorldMapSizeX;
    if (game && game->getUseActiveCombatArea()) {
        float x0 = 0.0f, z0 = 0.0f;
        game->getActiveCombatArea(&x0, &z0, &width, &depth);
        x -= x0;
        z -= z0;
    }
    // The position becomes a share of the map or of the active combat area, with z negated. In an
    // area starting at 512, 256 and 1024 wide and deep, the point 768, 512 gives 0.25 and -0.25. A
    // view straight along z has angle 0, one along x a quarter turn.
    map->set(x / width, -z / depth, std::atan2(view.x, view.z));
    map->setZoom(static_cast<float>(mMapZoomLevel));
    const bool hudMap = mHud.getHudMap();
    // With only the HUD map on, the map is opaque but not full screen. With all three off it is
    // marked full screen, but its alpha of 0 hides it.
    map->setAlpha(mFullscreenMap || hudMap || spawnMenu ? 1.0f : 0.0f);
    map->setFullscreen(mFullscreenMap || !hudMap || spawnMenu);
    map->update(frameTime);
    mHud.setScoreShowMap(map->isVisible());
}

void HudFrame::soldierHitPoints(GWPlayer& player) {
    tal2::world::IArmor* armor = frameArmor(player.getDefaultVehicle());
    // Without armour the soldier is given 1 of 1 hit points, which is a full share.
    if (armor)
        mHud.getSoldier()->setSoldierHitPoints(armor->getHitPoints(), armor->getMaxHitPoints());
    else
        mHud.getSoldier()->setSoldierHitPoints(1.0f, 1.0f);
}

void HudFrame::dead(GWPlayer& player, float frameTime) {
    menu::SpawnInterface& spawn = *mHud.getSpawnInterface();
    spawn.IsAlive = false;
    mHud.hideSoldierVehicleAndWeapon();
    mHud.setScopeIndex(0);
    const bool beforeStart = game && game->getGameStatus() == GSPreGame;
    // Written again on each dead frame, since the respawn time runs down. The cast drops the
    // fraction, so 7.9 seconds show as 7.
    setTimer(menu::lexicon(beforeStart ? "TIME_TO_START" : "TIME_TO_SPAWN"), static_cast<int>(player.getRespawnTime()));
    commonMouse(mReach);
    mHud.getRadio()->hide();
    // True only in the first dead frame after a life, because alive() sets the mark and this block
    // clears it. A player who hasn't lived yet therefore doesn't start the delay here.
    if (mWasAlive) {
        // The spawn menu opens by itself once the delay has run.
        spawn.m_respawnTimerRunning = true;
        spawn.m_respawnTimer = kSpawnMenuDelay;
        mHud.setShowRecover(0);
        if (mReach.host) {
            mReach.host->setFullscreenMap(false);
            mReach.host->setItemSelection(0);
        }
        mWasAlive = false;
    }
    spawn.updateSpawnText(player, frameTime);
    deathCamera(player);
}

void HudFrame::deathCamera(GWPlayer& player) {
    auto* camera = dynamic_cast<tal2::world::FreeCamera*>(player.getDefaultCamera());
    // Another kind of camera, a followed id of -1 and an id that no longer has a player all end in
    // a null target, which takes the name line away.
    const int followed = camera ? camera->getFollowedPlayerId() : -1;
    tal2::world::IPlayer* target =
        followed != -1 && tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromId(followed) : nullptr;
    if (!target) {
        ShowChaseCamera = false;
        return;
    }
    ShowChaseCamera = true;
    IGWPlayer* targetPlayer = getGWPlayer(target);
    tal2::world::IArmor* armor = frameArmor(targetPlayer ? targetPlayer->getDefaultVehicle() : nullptr);
    // Stays -1 when no share can be worked out, and the line then ends in "[-1%]". With 45 of 60
    // hit points it ends in "[75%]".
    int percent = -1;
    // A soldier of no hit points at all counts as one without armour.
    if (armor && armor->getMaxHitPoints() > 0.0f)
        percent = static_cast<int>(armor->getHitPoints() / armor->getMaxHitPoints() * 100.0f);
    wchar_t share[32];
    std::swprintf(share, 32, L"[%d%lc]", percent, static_cast<wint_t>(L'%'));
    setText(ChaseCameraPlayerName, frameWide(target->getName()) + share);
    const std::wstring key = mReach.pages ? mReach.pages->getToggleCameraKey() : std::wstring();
    setText(ChaseCameraToggle, key + L": " + menu::lexicon("DEATH_CAMERA_TOGGLE"));
}

void HudFrame::alive() {
    menu::SpawnInterface& spawn = *mHud.getSpawnInterface();
    spawn.IsAlive = true;
    ShowChaseCamera = false;
    mHud.getRadio()->show();
    // What follows runs once per life, in its first frame; the lines above repeat while the player
    // lives.
    if (mWasAlive)
        return;
    // Stops the delay that dead() started, so that it can't open the spawn menu for a player who
    // is already alive.
    spawn.m_respawnTimerRunning = false;
    mHud.redrawAmmo();
    mLines.clearLocalKillMessage();
    Valid = false;
    spawn.AllowTeamChange = 0;
    // Takes away the countdown that dead() last wrote, as nothing in this path sets it again.
    Timer = 0;
    spawn.ShowSpawnText = false;
    if (mReach.host)
        mReach.host->setPlayerInputHoldOff(1);
    if (mReach.pages && mReach.pages->getRadioToolTip())
        spawnToolTips();
    spawn.m_closedByPlayer = false;
    mWasAlive = true;
}

void HudFrame::spawnToolTips() {
    menu::ToolTipManager& tips = *mHud.getToolTipManager();
    addSpawnTip(tips, {1, "TOOLTIP_INTERFACE", 20.0f, {24, 25, 76}});
    const int kit = mHud.getSpawnInterface()->GameKit;
    // Keeps the index inside kitTip()'s table; another kit number simply gets no kit tip, while
    // the two general ones are still added.
    if (kit >= 0 && kit <= 5)
        addSpawnTip(tips, kitTip(kit));
    addSpawnTip(tips, {22, "TOOLTIP_COMMUNICATION", 35.0f, {69, 70, 71, 72, 73, 74, 75, 76}});
}

void HudFrame::scope(bool onFoot) {
    // Runs after inVehicle(), so it judges the scope and cross hair as this frame left them. A
    // scope index that remains without a cross hair is dropped together with the direction bar; an
    // index of 0 leaves the bar untouched.
    if (mHud.getScopeIndex(onFoot) == 0 || mHud.getShowCrossHair(onFoot))
        return;
    if (menu::DirectionBar* bar = mHud.getDirectionBar())
        bar->hide();
    mHud.setScopeIndex(0);
}

}  // namespace quor::gw
