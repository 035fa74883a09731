/*
 * Wires the HUD's elements together, fixes the orders in which they are started, registered and
 * updated, and passes calls from the rest of the game to the element concerned. The constructor
 * fills three lists of pointers to the member elements, and init, the two register steps and
 * update do nothing but walk them. Most other methods are one-line forwards, so values such as the
 * scope index or the HUD map flag live in the element, not here. The map vote is different: its
 * switches are held by the manager and pushed to its screen by writeMapVote.
 */
#include "game/menu/hud/HudManager.h"

#include "game/api/GwMenu.h"

namespace quor::gw::menu {

// The record is kept by reference and must outlive the manager. The lists point into this very
// object, so a member-wise copy would drive the elements of its source.
HudManager::HudManager(const HudReach& reach) : mReach(reach) {
    m_vehicle.setWeaponSelector(&m_weapon);
    m_radio.setSpawnInterface(&m_spawnInterface);

    // The radio before the tool tips when they take the system, after them when they publish.
    mInitOrder = {&m_soldier, &m_vehicle, &m_ammo, &m_soldierAmmo, &m_vehicleAmmo, &m_crossHair, &m_overHeatRecover,
        &m_weapon, &m_radio, &m_toolTipManager, &m_spawnInterface, &m_briefingMenu, &m_debriefingMenu, &m_scoreboard,
        &m_mapVoteInterface, &m_score, &m_gamePlay, &m_voteFeedback};
    // It holds the same elements as the init list, with just the radio and the tool tips swapped.
    // A new element has to be entered in both by hand.
    mRegistrationOrder = {&m_soldier, &m_vehicle, &m_ammo, &m_soldierAmmo, &m_vehicleAmmo, &m_crossHair,
        &m_overHeatRecover, &m_weapon, &m_toolTipManager, &m_radio, &m_spawnInterface, &m_briefingMenu,
        &m_debriefingMenu, &m_scoreboard, &m_mapVoteInterface, &m_score, &m_gamePlay, &m_voteFeedback};
    // Only these elements are updated from here. The vehicle display is missing because
    // HudFrame::inVehicle updates it itself, after setting its values.
    mUpdateOrder = {&m_ammo, &m_soldierAmmo, &m_vehicleAmmo, &m_crossHair, &m_overHeatRecover, &m_weapon,
        &m_toolTipManager, &m_radio, &m_spawnInterface};
}

IHudCrossHair* HudManager::getHudCrossHair() { return &m_crossHair; }

// Members are destroyed in reverse order of declaration, so the spawn screen goes before the radio
// that points to it. The radio's destructor must not use that pointer.
HudManager::~HudManager() = default;

void HudManager::init(vyne::System* system) {
    m_system = system;
    for (IMenuObject* element : mInitOrder)
        element->init(system);
}

// The result is true whatever the elements do; their own results aren't looked at.
bool HudManager::registerMenuData() {
    for (IMenuObject* element : mRegistrationOrder)
        element->registerMenuData();
    return true;
}

bool HudManager::registerMenuFunctions() {
    for (IMenuObject* element : mRegistrationOrder)
        element->registerMenuFunctions();
    return true;
}

void HudManager::update(tal2::world::IObject* controlled) {
    // The weapon selector, updated between the recover display and the tool tips, takes null.
    for (IHudElement* element : mUpdateOrder)
        element->update(element == &m_weapon ? nullptr : controlled);
}

// Switching on selects index 1, even if setScopeIndex had chosen a higher one before.
void HudManager::enableScope(bool on) { setScopeIndex(on ? 1 : 0); }

void HudManager::setScopeIndex(int index) { m_crossHair.setScopeIndex(index); }

// The soldier's and the vehicle's displays are given the same crosshair, so either reads the one value.
int HudManager::getScopeIndex(bool) { return m_crossHair.getScopeIndex(); }

void HudManager::setShowCrossHair(bool shown) { m_crossHair.setShowCrossHair(shown); }

// The argument is ignored, as in getScopeIndex.
bool HudManager::getShowCrossHair(bool) { return m_crossHair.getShowCrossHair(); }

void HudManager::setShowRecover(int kind) { m_overHeatRecover.setShowRecover(kind); }

void HudManager::redrawAmmo() { m_vehicleAmmo.redrawAmmoIcon(); }

void HudManager::setCrossHairCenterPoint(bool on) { m_crossHair.setShowCenterPoint(on); }

// The map vote's in-game key also reads this, to learn whether the other page is still open.
bool HudManager::getShowScoreboard() { return m_scoreboard.getShowSpawnScoreboard(); }

bool HudManager::getSpawnScoreBoard() { return m_scoreboard.getSpawnMode(); }

bool HudManager::getScoreboardMousePointerEnabled() { return m_scoreboard.getMousePointerEnabled(); }

void HudManager::refreshScoreboard() { m_scoreboard.setRefresh(); }

// Only kind 0 uses mapVotes. The cast keeps the bytes but changes how they read: 255 arrives as
// -1.
void HudManager::showVoteMessage(const VoteStruct& vote, const unsigned char* mapVotes) {
    if (vote.voteKind == 0)
        m_mapVoteInterface.processVoteMapEvent(vote, reinterpret_cast<const signed char*>(mapVotes));
    else
        m_scoreboard.processVoteKickEvent(vote);
}

IVehicleElement* HudManager::getVehicle() { return &m_vehicle; }

IVoteFeedback* HudManager::getVoteFeedback() { return &m_voteFeedback; }

DirectionBar* HudManager::getDirectionBar() { return m_vehicle.getDirectionBar(); }

bool HudManager::getShowMapVote() { return m_mapVoteInterface.isActive(); }

void HudManager::refreshMapVote() { m_mapVoteInterface.setRebuild(); }

// Changes to mMapVote reach the screen only through this call. mapVoteInGame makes it before the
// spawn menu may reopen, since that menu refuses to open over a page still open in game.
void HudManager::writeMapVote() {
    m_mapVoteInterface.setActive(mMapVote.active);
    m_mapVoteInterface.setFromSpawn(mMapVote.fromSpawn);
    m_mapVoteInterface.setPointerFlags(mMapVote.spawnMode, mMapVote.pointer);
}

bool HudManager::getHudMap() { return m_score.getHudMap(); }

void HudManager::setHudMap(bool shown) { m_score.setHudMap(shown); }

void HudManager::hideSoldierVehicleAndWeapon() {
    m_vehicle.hide();
    m_soldier.hide();
    m_weapon.hide();
}

void HudManager::setScoreShowMap(bool on) { m_score.setShowMap(on); }

void HudManager::outputScore() { m_score.outputScore(); }

// This event and the one below are handed on at once; the manager keeps nothing of them.
void HudManager::objectiveCompleted(tal2::world::IObject* objective) { m_gamePlay.objectiveCompleted(objective); }

void HudManager::controlPointChange(int oldTeam, int newTeam, int controlPointIndex) {
    m_gamePlay.controlPointChange(oldTeam, newTeam, controlPointIndex);
}

}  // namespace quor::gw::menu
