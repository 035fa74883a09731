#pragma once
// The whole HUD as one set of elements: the manager makes, owns and drives the soldier's displays, the
// ammunition, crosshair and recover displays, the radio, the tool tips, the spawn screen, the round's pages, the
// score board and the score, and switches the score board and the map vote for the in-game keys, the spawn screen
// and the end of the round. It gives its elements what they reach of the front end (the root menu's record, which
// the root fills). The root menu puts it in the slots of the game's HUD and game-play page for the code outside the
// menus. The map vote's switches are kept here and written to its screen at every change.
#include "game/api/IGamePlayPage.h"
#include "game/api/IHudManager.h"
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/BriefingMenu.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/hud/Soldier.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/hud/Vehicle.h"
#include "game/menu/hud/VoteFeedback.h"
#include "game/menu/hud/Weapon.h"
#include "game/menu/widgets/IMenuObject.h"

#include <vector>

namespace quor::gw::menu {

class HudManager : public IHudElement, public IHudManager, public IGamePlayPage {
public:
    // What the elements reach of the front end; the root fills it as the parts it names are made.
    explicit HudManager(const HudReach& reach);
    ~HudManager() override;
    HudManager(const HudManager&) = delete;
    HudManager& operator=(const HudManager&) = delete;

    void init(vyne::System* system) override;
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void show() override {}
    void hide() override {}
    void update(tal2::world::IObject* controlled) override;

    // The display switches of weapons, cameras and the per-frame HUD update. Both displays share one crosshair.
    void enableScope(bool on) override;
    void setScopeIndex(int index);
    int getScopeIndex(bool onFoot);
    void setShowCrossHair(bool shown);
    bool getShowCrossHair(bool onFoot);
    void setShowRecover(int kind);
    void redrawAmmo();
    void setCrossHairCenterPoint(bool on) override;

    // Source 0: the spawn screen or the round's end, others the in-game key. Action 0 close, 1 open, 2 the
    // pointer to the page, 3 stay open, 4 (round's end) open in end-of-round mode.
    void setShowScoreboard(int source, int action) override;
    // Source 0 and 2: the spawn screen, 1 and 3: the in-game key (3 from the other page).
    void setShowMapVote(int source, int action) override;
    void scoreBoard(bool show) override { setShowScoreboard(0, show ? 1 : 0); }
    void spawnScoreBoard(bool show) override { scoreBoard(show); }
    bool getShowScoreboard();
    bool getScoreboardIngame() override { return getShowScoreboard() && !mBoardKey.fromSpawn; }
    bool getShowMapVote();
    bool getMapVoteIngame() override { return getShowMapVote() && !mMapVoteKey.fromSpawn; }
    bool getSpawnScoreBoard() override;
    bool getScoreboardMousePointerEnabled() override;
    void refreshScoreboard() override;
    bool getSpawnMapVote() override { return mMapVote.spawnMode; }
    bool getMapVoteMousePointerEnabled() override { return mMapVote.pointer || mMapVote.spawnMode; }
    void refreshMapVote() override;
    // A page of the manager's holds the mouse pointer.
    bool getPointerActive() const { return m_pointerActive; }
    // Kinds 1 and 2 (kick votes) go to the score board, kind 0 to the map vote.
    void showVoteMessage(const VoteStruct& vote, const unsigned char* mapVotes) override;

    // The Menu key changes none of the manager's pages.
    void markMenuKeyPressed() override {}
    bool getHudMap() override;
    void setHudMap(bool shown) override;
    void hideSoldierVehicleAndWeapon() override;
    void setScoreShowMap(bool on) override;
    void outputScore() override;

    void objectiveCompleted(tal2::world::IObject* objective) override;
    void controlPointChange(int oldTeam, int newTeam, int controlPointIndex) override;

    // The elements, which live as long as the manager.
    SpawnInterface* getSpawnInterface() override { return &m_spawnInterface; }
    DebriefingMenu* getDebriefingMenu() override { return &m_debriefingMenu; }
    Radio* getRadio() override { return &m_radio; }
    IVehicleElement* getVehicle() override;
    IVoteFeedback* getVoteFeedback() override;
    BriefingMenu* getBriefingMenu() override { return &m_briefingMenu; }
    ToolTipManager* getToolTipManager() override { return &m_toolTipManager; }
    Soldier* getSoldier() { return &m_soldier; }
    Ammo* getAmmo() { return &m_ammo; }
    SoldierAmmo* getSoldierAmmo() { return &m_soldierAmmo; }
    VehicleAmmo* getVehicleAmmo() { return &m_vehicleAmmo; }
    CrossHair* getCrossHair() { return &m_crossHair; }
    IHudCrossHair* getHudCrossHair() override;
    OverHeatRecover* getOverHeatRecover() { return &m_overHeatRecover; }
    Scoreboard* getScoreboard() { return &m_scoreboard; }
    Score* getScore() { return &m_score; }
    GamePlay* getGamePlay() { return &m_gamePlay; }
    Vehicle* getVehicleDisplay() { return &m_vehicle; }
    Weapon* getWeapon() { return &m_weapon; }
    MapVoteInterface* getMapVoteInterface() { return &m_mapVoteInterface; }
    VoteFeedback* getVoteFeedbackPage() { return &m_voteFeedback; }
    // The vehicle display's direction bar.
    DirectionBar* getDirectionBar();

    // The elements in the order each step of the protocol reaches them.
    const std::vector<IMenuObject*>& initOrder() const { return mInitOrder; }
    const std::vector<IMenuObject*>& registrationOrder() const { return mRegistrationOrder; }
    const std::vector<IHudElement*>& updateOrder() const { return mUpdateOrder; }

private:
    // What the manager writes of the map-vote screen: "MapVoteActive", "FromSpawnMapVote", its spawn mode and
    // its pointer flag.
    struct MapVoteSwitches {
        bool active = false;
        bool fromSpawn = false;
        bool spawnMode = true;
        bool pointer = false;
    };
    // A page's key: it stays open when released, it was released since the last toggle, the page is open on
    // behalf of the spawn screen (or the round's end).
    struct PageKey {
        bool sticky = false;
        bool keyUp = true;
        bool fromSpawn = false;
    };
    // What an in-game request does to either page (action 1 only the common part), with the action as changed.
    int keyStep(PageKey& key, int action, bool otherShowing, bool& resume);
    void afterKey(int action, bool resume);
    void scoreboardFromSpawn(int action);
    int scoreboardInGame(int action);
    int mapVoteInGame(int action);
    // An in-game page opened over the spawn menu closes it until both pages are closed.
    void suspendSpawnMenu();
    void resumeSpawnMenu();
    // The switches as the map-vote screen shows them.
    void writeMapVote();

    const HudReach& mReach;
    vyne::System* m_system = nullptr;
    // The elements by value, each made after those it is given.
    Ammo m_ammo;
    SoldierAmmo m_soldierAmmo{&m_ammo};
    VehicleAmmo m_vehicleAmmo{&m_ammo};
    CrossHair m_crossHair;
    OverHeatRecover m_overHeatRecover;
    Weapon m_weapon{mReach, m_vehicleAmmo, m_crossHair};
    ToolTipManager m_toolTipManager{mReach};
    // The radio asks the spawn screen for the local player's kit, which is made after it (given later).
    Radio m_radio{mReach, nullptr};
    Scoreboard m_scoreboard{mReach, *this};
    Score m_score{mReach, &m_toolTipManager, &m_scoreboard, &m_radio};
    Soldier m_soldier{mReach, &m_soldierAmmo, &m_crossHair, &m_overHeatRecover};
    Vehicle m_vehicle{mReach, &m_vehicleAmmo, &m_crossHair, &m_overHeatRecover, &m_score, &m_toolTipManager};
    SpawnInterface m_spawnInterface{mReach, *this, &m_weapon, &m_vehicle, &m_soldier, &m_radio, &m_toolTipManager};
    BriefingMenu m_briefingMenu{mReach, *this};
    DebriefingMenu m_debriefingMenu{mReach, *this};
    // The map vote begins and ends the vote feedback's messages.
    VoteFeedback m_voteFeedback{mReach};
    MapVoteInterface m_mapVoteInterface{mReach, &m_voteFeedback};
    GamePlay m_gamePlay{mReach};

    bool m_pointerActive = false;
    PageKey mBoardKey;
    PageKey mMapVoteKey;
    bool m_spawnMenuSuspended = false;
    MapVoteSwitches mMapVote;

    std::vector<IMenuObject*> mInitOrder;
    std::vector<IMenuObject*> mRegistrationOrder;
    std::vector<IHudElement*> mUpdateOrder;
};

}  // namespace quor::gw::menu
