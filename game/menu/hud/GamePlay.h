#pragma once
// The game-play announcements: a control point that changes hands, a completed objective and the flag events
// of a capture-the-flag game become game-information lines of the HUD and short announcements.
#include "game/api/IGamePlayPage.h"
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/hud/HudReach.h"

namespace quor::gw {

class GWPlayer;

// The flag events as the game server sends them; its value follows the acting player's team.
enum CTFMessage : int {
    CTFTeam1Stole = 0,
    CTFTeam2Stole,
    CTFTeam1Captured,
    CTFTeam2Captured,
    CTFTeam1Returned,
    CTFTeam2Returned,
    CTFTeam2Dropped,
    CTFTeam1Dropped,
};

}  // namespace quor::gw

namespace quor::gw::menu {

class GamePlay : public IMenuObject, public IGamePlayPage {
public:
    // What it reaches of the front end: the root menu that shows its lines and plays its announcements.
    explicit GamePlay(const HudReach& reach) : mReach(reach) {}

    void init(vyne::System* system) override { m_system = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override { return true; }

    // The point is the control point of that index in the object manager's list; none, nothing happens.
    void controlPointChange(int oldTeam, int newTeam, int controlPointIndex) override;
    void objectiveCompleted(tal2::world::IObject* objective) override;
    void captureTheFlag(CTFMessage message, GWPlayer* player);
    // The map raises it while a friendly mine is near.
    void setShowMineIcon(bool on) { m_showMineIcon = on; }
    bool getShowMineIcon() const { return m_showMineIcon; }

private:
    const HudReach& mReach;
    vyne::System* m_system = nullptr;
    bool m_showMineIcon = false;
};

}  // namespace quor::gw::menu
