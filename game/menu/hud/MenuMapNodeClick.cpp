/*
 * Turns a click on the map into a spawn-group choice and carries it into the respawn.
 * onButtonPress searches through chooseSpawnGroup and copies the chosen id to the confirmed one,
 * which respawn later hands to the game. On both paths a dead player also takes the kit selected
 * in the spawn menu. That menu may be absent; the choice then still stands in the node.
 */
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "game/api/IHudManager.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "menu/System.h"

#include <cmath>

namespace quor::gw {

namespace {

menu::SpawnInterface* mapSpawnMenu(const menu::HudReach& reach) {
    return reach.hud ? dynamic_cast<menu::SpawnInterface*>(reach.hud->getSpawnInterface()) : nullptr;
}

}  // namespace

bool MenuMapNode::onButtonPress(vyne::System& system, vyne::Rectangle&, vyne::Mode&, int button, int, int) {
    if (!mSpawnInterface || button != 1 || mMenu.isChatBoxOpen())
        return false;
    const float x = position().x, y = position().y, w = size().x, h = size().y;
    const vyne::Coordinate2 pointer = system.pointerPosition();
    // The pointer counts from the centre of an 800 by 600 screen: a map at x 100 and 512 wide has
    // its centre at 356, so a pointer x of -44 gives px 0.
    const float px = pointer.x - (x + w / 2 - 400.0f);
    const float py = pointer.y - (y + h / 2 - 300.0f);
    GWPlayer* player = localPlayer();
    if (std::fabs(px) >= w / 2 || std::fabs(py) >= h / 2) {
        // A click on a kit or on the done button: the kit highlighted stays the one he comes in with.
        if (player && !player->getIsAlive())
            takeSelectedKit(*player);
        return false;
    }
    MapView view = MapView::of(mFullscreenBlend, mZoom, mPosX, mPosZ, mRotation);
    view.place(x, y, w, h);
    if (player && getGWSpawnPointManager()) {
        chooseSpawnGroup(*player, view.fromCentreOffset(px, py));
        if (!player->getIsAlive())
            takeSelectedKit(*player);
        // A click near no group leaves the earlier choice in place, and that one is confirmed
        // again.
        mConfirmedSpawnPoint = mChosenSpawnPoint;
        if (menu::SpawnInterface* spawn = mapSpawnMenu(mReach))
            spawn->m_chosenSpawnGroup = mChosenSpawnPoint;
    }
    return true;
}

void MenuMapNode::chooseSpawnGroup(GWPlayer& player, MapPoint clicked) {
    IGWSpawnPointManager& manager = *getGWSpawnPointManager();
    const unsigned int before = manager.getGroup();
    // A copy: the manager refills its list on the next call.
    const std::vector<int> groups = manager.getGroupsForTeam(player.getTeam());
    // The square of 0.15 in map coordinates: offsets of 0.1 and 0.1 give 0.02 and count, 0.12 and
    // 0.1 give 0.0244 and do not.
    float best = 0.0225f;
    for (int id : groups) {
        // Reading a group means making it the manager's current one, so the former group has to be
        // put back after the loop.
        manager.setGroup(static_cast<unsigned int>(id));
        GWSpawnGroup* group = manager.getGroupPtr();
        if (!group || !group->getActive(false))
            continue;
        const tal2::Vec3& at = group->getPos();
        const MapPoint p = worldToMap(at.x, at.z);
        // Drops the whole part, so 1.25 and -0.75 both fall on 0.25.
        const float du = p.u - std::floor(p.u) - clicked.u;
        const float dv = p.v - std::floor(p.v) - clicked.v;
        const float d = du * du + dv * dv;
        if (d < best) {
            best = d;
            mChosenSpawnPoint = id;
        }
    }
    manager.setGroup(before);
}

void MenuMapNode::takeSelectedKit(GWPlayer& player) {
    menu::SpawnInterface* spawn = mapSpawnMenu(mReach);
    if (!spawn)
        return;
    spawn->GameKit = spawn->SelectedKit;
    player.setKit(spawn->GameKit);
}

bool MenuMapNode::respawn() {
    GWPlayer* player = localPlayer();
    if (!getGWSpawnPointManager() || !player)
        return false;
    if (!player->getIsAlive())
        takeSelectedKit(*player);
    // The chosen id can have been cleared since the click; the confirmed one brings it back.
    mChosenSpawnPoint = mConfirmedSpawnPoint;
    if (game)
        game->setSpawnGroup(player, mConfirmedSpawnPoint);
    if (menu::SpawnInterface* spawn = mapSpawnMenu(mReach))
        spawn->m_requestedSpawnGroup = mConfirmedSpawnPoint;
    return true;
}

}  // namespace quor::gw
