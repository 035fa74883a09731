/*
 * Gathers the map's icons for one paint pass and drives the HUD hints that depend on what lies
 * close to the local player. The collect methods walk the object manager's containers; some turn
 * positions into map offsets and add icons to mLayers, others only switch HUD icons and tool tips.
 * PaintFrame carries results between them: collectControlPoints fills the area sums and the
 * nearness that ticketBlinks reads, so it must run first. The tool tip latches and the hold-all
 * flags outlive the frame, which lets a message appear on a change instead of on each paint.
 */
#include "core/Locale.h"
#include "game/api/GameStatus.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/api/IScoreManager.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/rules/GWPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IProjectileObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/controlpoint/ControlPointTemplate.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagTemplate.h"
#include "world/game/item/Item.h"
#include "world/game/objective/Objective.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

namespace {

// Row 3 of the transformation is the position. Height counts as well: an object 3 units away on
// the ground and 4 units higher is 5 away.
float distanceBetween(tal2::world::IObject& a, tal2::world::IObject& b) {
    const tal2::Vec3 d = a.getAbsoluteTransformation().at(3) - b.getAbsoluteTransformation().at(3);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Within the range of the local player's vehicle; without one nothing is.
bool withinOf(tal2::world::IObject* vehicle, tal2::world::IObject& object, float range) {
    // The pointer is tested first because distanceBetween needs two real objects. The bound is
    // inclusive, and a negative range matches nothing.
    return vehicle && distanceBetween(*vehicle, object) <= range;
}

int mapGamePlayMode(const menu::HudReach& reach) {
    return reach.host ? static_cast<int>(reach.host->getGamePlayMode()) : 0;
}

}  // namespace

// Without the menu pages there is no setting to read, and tool tips count as off.
bool MenuMapNode::toolTipsOn() const { return mReach.pages && mReach.pages->getToolTip(); }

// Shows a tip once on entering and withdraws it on leaving. `which` selects the latch kept here,
// while `index` is the tip's number in the manager, so both calls for one tip must pass the same
// pair. With tips off or no manager the latch stays as it was.
void MenuMapNode::proximityToolTip(const PaintFrame& frame, MapToolTip which, bool near, int index, const char* key,
    float seconds, int keyCount) {
    menu::ToolTipManager* tips = frame.tips;
    if (!frame.toolTips || !tips)
        return;
    bool& shown = mToolTipShown[which];
    // A caller may report nearness on every paint; the latch keeps the tip from being started
    // again until a call with `near` false has reset it.
    if (near && !shown) {
        shown = true;
        tips->enableToolTip(index, key, seconds, false, keyCount, 1, false);
    } else if (!near) {
        shown = false;
        tips->disableToolTip(index);
    }
}

void MenuMapNode::collectFlags(PaintFrame& frame) {
    menu::Score* score = frame.score;
    GWPlayer& local = *frame.local;
    // Null entries and objects with bit 0 of their flags set get neither an icon nor a nearness
    // test.
    for (tal2::world::IObject* flag : tal2::world::objectManager->getFlagVector()) {
        if (!flag || (flag->getFlags() & 1u))
            continue;
        const auto* item = dynamic_cast<const tal2::world::ItemTemplate*>(flag->getTemplate());
        // A template that is not an item yields team 0. Only teams 1 and 2 pass, which keeps the
        // index team - 1 within the two emblems.
        const int team = item ? item->itemSettings().team : 0;
        if (team != 1 && team != 2)
            continue;
        IconData icon;
        icon.picture = mPictures.emblem[team - 1];
        // Flags are drawn at half strength while the spawn interface is open: with mAlpha at 0.5
        // the alpha is 0.15 instead of 0.3.
        icon.colour.alpha = (mSpawnInterface ? 0.3f : 0.6f) * mAlpha;
        const MapPoint at = mapOffset(frame, *flag);
        icon.u = at.u, icon.v = at.v;
        mLayers.add(MapIconLayers::Flags, icon);
        const auto* flagTemplate = dynamic_cast<const tal2::world::FlagTemplate*>(item);
        // An item that has no flag template still gets its icon, but its radius of 0 makes it near
        // only at the very same position.
        const float radius = flagTemplate ? flagTemplate->flagSettings().radius : 0.0f;
        if (local.getIsAlive() && team != local.getTeam() && withinOf(frame.vehicle, *flag, radius)) {
            if (!frame.nearFlag)
                proximityToolTip(frame, FlagTip, true, 24, "TOOLTIP_CLOSE_TO_FLAG", 10.0f, 0);
            frame.nearFlag = true;
        }
    }
    if (!frame.nearFlag) {
        if (score) {
            // Slot 0 stands for flags and slot 1 for control points. The shared flag icon
            // therefore follows slot 1 here, so leaving a flag does not hide it from a player
            // still marked as close to a control point.
            score->setMapNearness(0, false);
            score->setShowFlagIcon(score->getMapNearness(1));
        }
        proximityToolTip(frame, FlagTip, false, 24, nullptr, 0.0f, 0);
    }
}

void MenuMapNode::collectControlPoints(PaintFrame& frame) {
    menu::Score* score = frame.score;
    GWPlayer& local = *frame.local;
    // Points held by team 1 and team 2, indexed by team - 1 and compared with the total in
    // announceHoldAll.
    int held[2] = {0, 0};
    int points = 0;
    for (tal2::world::IObject* object : tal2::world::objectManager->getControlPointVector()) {
        auto* point = tal2::world::objectOfKind<tal2::world::ControlPoint>(object, tal2::world::CID_ControlPointTemplate);
        if (!point)
            continue;
        // Fixed and neutral points count too. A side holds all only if the points that cannot
        // change hands are also its own.
        ++points;
        const int team = point->getTeam();
        const bool fixed = point->pointSettings().unableToChangeTeam;
        IconData icon;
        icon.colour.alpha = (mSpawnInterface ? 0.5f : 1.0f) * mAlpha;
        if (team == 1 || team == 2) {
            icon.picture = fixed ? mPictures.baseFlag[team - 1] : mPictures.controlPoint[team - 1];
            icon.size = fixed ? 32.0f : 16.0f;
            // A point has a separate area value for each side, and the one for its present holder
            // is added. ticketBlinks uses these sums.
            frame.areaSum[team - 1] += team == 1 ? point->getAreaValueTeam1() : point->getAreaValueTeam2();
            ++held[team - 1];
        } else if (team == 0) {
            icon.picture = mPictures.neutralControlPoint;
        }
        // Any other team number has no picture chosen above, so the point is left off the map,
        // though it was counted in the total.
        if (team >= 0 && team <= 2) {
            const MapPoint at = mapOffset(frame, *object);
            icon.u = at.u, icon.v = at.v;
            mLayers.add(MapIconLayers::ControlPoints, icon);
        }
        // Neutral points qualify, since 0 differs from the player's team. Fixed ones do not, as
        // they cannot be taken.
        if (local.getIsAlive() && team != local.getTeam() && !fixed &&
            withinOf(frame.vehicle, *object, point->pointSettings().radius)) {
            if (score) {
                score->setMapNearness(1, true);
                score->setShowFlagIcon(score->getMapNearness(0) || score->getMapNearness(1));
            }
            if (!frame.nearControlPoint)
                proximityToolTip(frame, ControlPointTip, true, 25, "TOOLTIP_CLOSE_TO_CONTROLPOINT", 15.0f, 0);
            frame.nearControlPoint = true;
        }
    }
    announceHoldAll(held, points);
}

// Compares this paint's counts with the state stored by the last one. With 5 points and held {5,
// 0}, team 1's message goes out once; at {4, 1} its flag drops, and a return to {5, 0} announces
// it again.
void MenuMapNode::announceHoldAll(const int held[2], int points) {
    static const char* const kKeys[2] = {"AXIS_HOLD_ALL_CONTROLPOINTS", "ALLIES_HOLD_ALL_CONTROLPOINTS"};
    for (int team = 0; team < 2; ++team) {
        // Without the test for points > 0, a map with no control points would give 0 == 0 and
        // announce both teams.
        const bool all = points > 0 && held[team] == points;
        // Once when the team comes to hold them all; again only after it lost one.
        if (all && !mHoldsAll[team])
            mMenu.outputGameInfoMessage(tal2::locale.getWideLocale(kKeys[team]), 0);
        mHoldsAll[team] = all;
    }
}

// Adds nothing to the map layers; the result is only whether the HUD's mine icon is shown.
void MenuMapNode::collectMines(PaintFrame& frame) {
    menu::GamePlay* gamePlay = frame.hud ? frame.hud->getGamePlay() : nullptr;
    GWPlayer& local = *frame.local;
    // The player's default vehicle is the soldier itself, so being in it means being on foot.
    const bool onFoot = frame.vehicle && frame.vehicle == local.getDefaultVehicle();
    // On foot kit 4 looks 15 units around and the other kits get -1, which turns the search off.
    // In any other vehicle the range is 30 whatever the kit.
    const float range = onFoot ? (frame.kit == 4 ? 15.0f : -1.0f) : 30.0f;
    bool near = false;
    // Nothing can be near a dead player, one without a vehicle or one on foot without the engineer's kit.
    const bool looks = local.getIsAlive() && frame.vehicle && range >= 0.0f;
    // mNoObjects takes the map's place when a search is pointless, so the method still reaches the
    // call that updates the icon.
    for (const auto& [key, object] : looks ? tal2::world::objectManager->getProjectileMap() : mNoObjects) {
        const auto* projectile =
            object ? dynamic_cast<const tal2::world::ProjectileTemplate*>(object->getTemplate()) : nullptr;
        tal2::world::IProjectileObject* flying = tal2::world::getProjectileObject(object);
        // The null tests must stay in front, because the later terms read through both pointers.
        if (!projectile || !flying || projectile->projectileSettings().projectileType != 1 || flying->getOwningTeam() != local.getTeam())
            continue;
        if (withinOf(frame.vehicle, *object, range))
            near = true;
    }
    if (gamePlay)
        gamePlay->setShowMineIcon(near);
}

// Objectives stay off the map until the game has left its pre-game state.
void MenuMapNode::collectObjectives(PaintFrame& frame) {
    tal2::world::ObjectiveManager* objectives = tal2::world::ObjectiveManager::current();
    if (!objectives || (game && game->getGameStatus() == GSPreGame))
        return;
    std::vector<tal2::world::Objective*> all;
    objectives->getAllObjectives(all);
    for (tal2::world::Objective* objective : all) {
        if (!objective || !objective->getObjectiveTemplate() || !objective->isShownOnMap())
            continue;
        IconData icon;
        icon.picture = mPictures.objective[objectivePictureIndex(objective->getCompletion())];
        icon.size = 32.0f;
        icon.colour = objective->getTeam() == 1 ? mTeam2Colour : mTeam1Colour;
        // Replaces the alpha that came with the team colour, so objectives do not fade with mAlpha
        // as flags and control points do.
        icon.colour.alpha = 1.0f;
        const MapPoint at = mapOffset(frame, *objective);
        icon.u = at.u, icon.v = at.v;
        mLayers.add(MapIconLayers::Objectives, icon);
    }
}

int MenuMapNode::objectivePictureIndex(float completion) {
    // The server's completion may lie outside 0 to 1: it picks one of nine pictures.
    const float done = std::clamp(completion, 0.0f, 1.0f);
    // The index runs backwards, from 0 for a finished objective to 8 for an untouched one, and
    // adding 0.5 rounds to the nearest. A completion of 0.25 gives 0.75 * 8 + 0.5 = 6.5, hence
    // picture 6.
    return static_cast<int>((1.0f - done) * 8.0f + 0.5f);
}

// Decides whose ticket count blinks, then withdraws the control point hints if no point was near
// in this frame.
void MenuMapNode::ticketBlinks(PaintFrame& frame) {
    if (mapGamePlayMode(mReach) == GPM_OBJECTIVEMODE) {
        for (int team = 1; team <= 2; ++team) {
            tal2::world::TeamScore* score = tal2::world::scoreManager ? tal2::world::scoreManager->getTeamScore(static_cast<unsigned int>(team)) : nullptr;
            // Blinks at 10 tickets or fewer. A team without a score object does not blink.
            frame.blink[team - 1] = score && score->getTickets() < 11;
        }
    } else {
        // The indices cross on purpose: a team blinks because of the area its opponent holds. If
        // team 2 holds areas worth 40, 40 and 20, areaSum[1] is 100 and blink[0] is set.
        frame.blink[0] = frame.areaSum[1] > 99;
        frame.blink[1] = frame.areaSum[0] > 99;
    }
    if (frame.nearControlPoint)
        return;
    // collectControlPoints only ever raises slot 1, so it is lowered here. The flag icon may still
    // stay on through slot 0.
    if (menu::Score* score = frame.score) {
        score->setMapNearness(1, false);
        score->setShowFlagIcon(score->getMapNearness(0) || score->getMapNearness(1));
        score->setShowNonTakeableFlagIcon(false);
    }
    proximityToolTip(frame, ControlPointTip, false, 25, nullptr, 0.0f, 0);
}

void MenuMapNode::collectDepots(PaintFrame& frame) {
    // One row per depot service: the two member functions that must both agree, the HUD icon
    // number, and the tool tip's latch, number and text key.
    struct Service {
        bool (tal2::world::SupplyDepot::*running)() const;
        bool (tal2::world::SupplyDepot::*shown)(tal2::world::IPlayer*);
        int icon;
        MapToolTip tip;
        int index;
        const char* key;
    };
    // `icon` also indexes `raised`, so it must stay within 0 to 2. The tip numbers 27, 26 and 28
    // do not follow the icon order.
    static const Service kServices[3] = {
        {&tal2::world::SupplyDepot::isRepairing, &tal2::world::SupplyDepot::showRepairIconInMenu, 0, RepairTip, 27,
            "TOOLTIP_CLOSE_TO_REPAIR"},
        {&tal2::world::SupplyDepot::isHealing, &tal2::world::SupplyDepot::showHealIconInMenu, 1, HealTip, 26,
            "TOOLTIP_CLOSE_TO_HEAL"},
        {&tal2::world::SupplyDepot::isReloading, &tal2::world::SupplyDepot::showAmmoIconInMenu, 2, ReloadTip, 28,
            "TOOLTIP_CLOSE_TO_RELOAD"},
    };
    menu::Score* score = frame.score;
    // The first depot that offers a service raises it and later ones are ignored, so two depots
    // side by side cannot make an icon flicker.
    bool raised[3] = {false, false, false};
    for (const auto& [key, object] : tal2::world::objectManager->getSupplyDepotMap()) {
        auto* depot = tal2::world::objectOfKind<tal2::world::SupplyDepot>(object, tal2::world::CID_SupplyDepotTemplate);
        // For a dead player each depot is skipped, `raised` stays false and the last loop turns
        // all three icons off.
        if (!depot || !frame.local->getIsAlive())
            continue;
        for (const Service& service : kServices)
            if ((depot->*service.running)() && (depot->*service.shown)(frame.local) && !raised[service.icon]) {
                raised[service.icon] = true;
                if (score)
                    score->setShowDepotIcon(service.icon, true);
                proximityToolTip(frame, service.tip, true, service.index, service.key, 10.0f, 0);
            }
    }
    // Withdrawal has to wait until all depots are seen, because one that does not serve the player
    // says nothing about the next.
    for (const Service& service : kServices)
        if (!raised[service.icon]) {
            if (score)
                score->setShowDepotIcon(service.icon, false);
            proximityToolTip(frame, service.tip, false, service.index, nullptr, 0.0f, 0);
        }
}

void MenuMapNode::showCallIcons(const PaintFrame& frame) {
    if (menu::Score* score = frame.score) {
        score->enableMedicIcon(frame.medicCallShown);
        score->enableEngineerIcon(frame.engineerCallShown);
    }
}

// Index 0 belongs to team 1, the Axis, and index 1 to team 2, the Allies, as in ticketBlinks.
void MenuMapNode::setTicketBlinks(const PaintFrame& frame) {
    if (menu::Score* score = frame.score) {
        score->setAxisTicketBlink(frame.blink[0]);
        score->setAlliedTicketBlink(frame.blink[1]);
    }
}

}  // namespace quor::gw
