// The HUD's start: the teams' icons, the voices, the radio's control points and the item templates the HUD
// counts; the map square of a position; and the switches of the map and the direction bar.
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudFrameParts.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/Submarine.h"
#include "game/menu/hud/Vehicle.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldierTemplate.h"

namespace quor::gw {

namespace {

// The id of the template of the name; `missing` when there is none.
int templateIdOf(const char* name, int missing) {
    tal2::world::IObjectTemplate* t =
        tal2::world::objectTemplateManager ? tal2::world::objectTemplateManager->getTemplate(name) : nullptr;
    return t ? static_cast<int>(t->getId()) : missing;
}

const tal2::world::GWSoldierTemplate* soldierTemplate(const std::string& name) {
    if (!tal2::world::objectTemplateManager)
        return nullptr;
    return dynamic_cast<const tal2::world::GWSoldierTemplate*>(
        tal2::world::objectTemplateManager->getTemplate(name, tal2::world::CID_GWSoldierTemplate));
}

}  // namespace

void HudFrame::initHud() {
    initNationalities();
    // Another voice language makes every soldier take his side's voices again.
    const std::string before = mReach.pages ? mReach.pages->getVoiceLanguage() : std::string();
    mSound.checkLanguageSoundDir();
    if (mReach.pages && mReach.pages->getVoiceLanguage() != before)
        mSound.reloadAllSoldierSoundScript();
    mHud.getRadio()->initControlPointCoordinates();
    if (mTemplateIds.medPack != -1)
        return;
    // A level without med packs is looked at once.
    mTemplateIds.medPack = templateIdOf("MedPack", -2);
    mTemplateIds.expPack = templateIdOf("ExpPack", -1);
    mTemplateIds.landmine = templateIdOf("LandmineProjectile", -1);
    mTemplateIds.repairPack = templateIdOf("RepairPack", -1);
    mTemplateIds.detonator = templateIdOf("Detonator", -1);
}

void HudFrame::initNationalities() {
    if (!game)
        return;
    mAlliedSkin = game->getTeamSkin(2);
    mAxisSkin = game->getTeamSkin(1);
    IMenuMapNode* map = mRoot.getMapPictureNode();
    if (const tal2::world::GWSoldierTemplate* allied = soldierTemplate(mAlliedSkin)) {
        if (map) {
            map->setAlliedMap(allied->minimapIcon);
            map->setAlliedControlPoint(allied->controlPointIcon);
        }
        setText(AlliedTicketFlag, allied->ticketIcon);
        setText(AlliedTicketFlagLoad, allied->ticketIcon);
        setText(AlliedCtfFlag, allied->teamFlagIcon);
        setText(AlliedTeamFlag, allied->teamFlagIcon);
    }
    if (const tal2::world::GWSoldierTemplate* axis = soldierTemplate(mAxisSkin)) {
        if (map) {
            map->setAxisMap(axis->minimapIcon);
            map->setAxisControlPoint(axis->controlPointIcon);
        }
        setText(AxisTicketFlag, axis->ticketIcon);
        setText(AxisTicketFlagLoad, axis->ticketIcon);
        setText(AxisCtfFlag, axis->teamFlagIcon);
        setText(AxisTeamFlag, axis->teamFlagIcon);
    }
}

MapCoordinate HudFrame::getCoordinate(const tal2::Vec3& position) {
    float x = position.x;
    float z = position.z;
    if (game && game->getUseActiveCombatArea()) {
        float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
        game->getActiveCombatArea(&a, &b, &c, &d);
        const float worldSize = tal2::WorldPref::mWorldMapSizeX;
        // An area of no extent leaves the position as it is.
        if (c != 0.0f)
            x = worldSize / c * (x - a);
        if (d != 0.0f)
            z = worldSize / d * (z - b);
    }
    MapCoordinate square;
    const float sizeX = tal2::WorldPref::mWorldMapSizeX;
    const float sizeZ = tal2::WorldPref::mWorldMapSizeZ;
    for (int i = 1; i <= 8 && (square.letter.empty() || square.number.empty()); ++i) {
        if (square.letter.empty() && x <= sizeX * 0.125f * static_cast<float>(i))
            square.letter = std::string(1, static_cast<char>('A' + i - 1));
        if (square.number.empty() && z >= sizeZ - sizeZ * 0.125f * static_cast<float>(i))
            square.number = std::to_string(i);
    }
    square.joined = square.letter + square.number;
    return square;
}

void HudFrame::setOldDirectionBar() { mHud.getDirectionBar()->setOldDirectionBar(); }

void HudFrame::toggleFullscreenMap() {
    // The submarine's depth display keeps the map full screen.
    mFullscreenMap = mHud.getVehicleDisplay()->getSubmarine()->getShowDepthHud() || !mFullscreenMap;
}

}  // namespace quor::gw
