#include "game/menu/hud/HudManager.h"

#include "game/api/GwMenu.h"
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/hud/Soldier.h"

namespace quor::gw::menu {

HudManager::HudManager() {
    hudManager = this;
    gamePlayPage = this;
    m_ammo = new Ammo();
    m_soldierAmmo = new SoldierAmmo(m_ammo);
    m_vehicleAmmo = new VehicleAmmo(m_ammo);
    m_crossHair = new CrossHair();
    m_overHeatRecover = new OverHeatRecover();
    m_soldier = new Soldier(m_soldierAmmo, m_crossHair, m_overHeatRecover);
    m_radio = new Radio(nullptr);
    m_toolTipManager = new ToolTipManager();
    m_spawnInterface = new SpawnInterface(nullptr, nullptr, m_soldier, m_radio, m_toolTipManager);
    // The radio asks the spawn screen for the local player's kit; the two are made one after the other.
    m_radio->setSpawnInterface(m_spawnInterface);
    m_briefingMenu = new BriefingMenu();
    m_debriefingMenu = new DebriefingMenu();
    m_scoreboard = new Scoreboard();
    m_score = new Score(m_toolTipManager, m_scoreboard);
    m_gamePlay = new GamePlay();

    // The radio before the tool tips when they take the system, after them when they publish.
    mInitOrder = {m_soldier, m_ammo, m_soldierAmmo, m_vehicleAmmo, m_crossHair, m_overHeatRecover, m_radio,
        m_toolTipManager, m_spawnInterface, m_briefingMenu, m_debriefingMenu, m_scoreboard, m_score, m_gamePlay};
    mRegistrationOrder = {m_soldier, m_ammo, m_soldierAmmo, m_vehicleAmmo, m_crossHair, m_overHeatRecover,
        m_toolTipManager, m_radio, m_spawnInterface, m_briefingMenu, m_debriefingMenu, m_scoreboard, m_score,
        m_gamePlay};
    mUpdateOrder = {m_ammo, m_soldierAmmo, m_vehicleAmmo, m_crossHair, m_overHeatRecover, m_toolTipManager, m_radio,
        m_spawnInterface};
}

HudManager::~HudManager() {
    // The shared ammunition, crosshair and recover displays go once, through their own members.
    delete m_ammo;
    delete m_soldierAmmo;
    delete m_vehicleAmmo;
    delete m_crossHair;
    delete m_overHeatRecover;
    delete m_soldier;
    delete m_radio;
    delete m_toolTipManager;
    delete m_spawnInterface;
    delete m_briefingMenu;
    delete m_debriefingMenu;
    delete m_scoreboard;
    delete m_score;
    delete m_gamePlay;
    if (hudManager == this)
        hudManager = nullptr;
    if (gamePlayPage == this)
        gamePlayPage = nullptr;
}

void HudManager::init(vyne::System* system) {
    m_system = system;
    for (IMenuObject* element : mInitOrder)
        element->init(system);
}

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

void HudManager::update(void* object) {
    // The weapon selector, updated between the recover display and the tool tips, takes null.
    for (IHudElement* element : mUpdateOrder)
        element->update(object);
}

void HudManager::enableScope(bool on) { setScopeIndex(on ? 1 : 0); }

void HudManager::setScopeIndex(int index) { m_crossHair->setScopeIndex(index); }

// The soldier's and the vehicle's displays are given the same crosshair, so either reads the one value.
int HudManager::getScopeIndex(bool) { return m_crossHair->getScopeIndex(); }

void HudManager::setShowCrossHair(bool shown) { m_crossHair->setShowCrossHair(shown); }

bool HudManager::getShowCrossHair(bool) { return m_crossHair->getShowCrossHair(); }

void HudManager::setShowRecover(int kind) { m_overHeatRecover->setShowRecover(kind); }

void HudManager::redrawAmmo() { m_vehicleAmmo->redrawAmmoIcon(); }

void HudManager::setCrossHairCenterPoint(bool on) { m_crossHair->setShowCenterPoint(on); }

bool HudManager::getShowScoreboard() { return m_scoreboard->getShowSpawnScoreboard(); }

bool HudManager::getSpawnScoreBoard() { return m_scoreboard->getSpawnMode(); }

bool HudManager::getScoreboardMousePointerEnabled() { return m_scoreboard->getMousePointerEnabled(); }

void HudManager::refreshScoreboard() { m_scoreboard->setRefresh(); }

void HudManager::showVoteMessage(const VoteStruct& vote, const unsigned char*) {
    // A map vote waits for the map-vote screen.
    if (vote.voteKind != 0)
        m_scoreboard->processVoteKickEvent(vote);
}

bool HudManager::getHudMap() { return m_score->getHudMap(); }

void HudManager::setHudMap(bool shown) { m_score->setHudMap(shown); }

void HudManager::hideSoldierVehicleAndWeapon() { m_soldier->hide(); }

void HudManager::setScoreShowMap(bool on) { m_score->setShowMap(on); }

void HudManager::outputScore() { m_score->outputScore(); }

void HudManager::objectiveCompleted(tal2::world::IObject* objective) { m_gamePlay->objectiveCompleted(objective); }

void HudManager::controlPointChange(int oldTeam, int newTeam, int controlPointIndex) {
    m_gamePlay->controlPointChange(oldTeam, newTeam, controlPointIndex);
}

}  // namespace quor::gw::menu
