#pragma once
// The team scores, the tickets and their warnings, the map's control-point bar and grid coordinate, and the
// minimap's status icons. Every frame it turns the score manager's team records into the texts of the game
// mode, tells the radio the mode's menu set, counts the control points each team holds and warns the local
// player when his team's tickets run low: a tool tip, one announcement and a heartbeat that grows louder.
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/hud/HudReach.h"

#include <string>

namespace quor::vyne {
class StringData;
}

namespace quor::gw {
class IRadioElement;
}

namespace quor::gw::menu {

class Scoreboard;
class ToolTipManager;

class Score : public IMenuObject {
public:
    static constexpr int kControlPointSlots = 7;

    // What it reaches of the front end, the tool tips, the score board it passes the rounds won to and the radio it
    // gives the game mode; any of the last three may be null.
    Score(const HudReach& reach, ToolTipManager* toolTips, Scoreboard* scoreboard, IRadioElement* radio)
        : mReach(reach), mToolTips(toolTips), mScoreboard(scoreboard), mRadio(radio) {}

    void init(vyne::System* system) override { m_system = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override { return true; }

    void outputScore();
    void checkTicketLow(float tickets, float startTickets);
    void setAlliedTicketBlink(bool on) { setTicketBlink(2, on); }
    void setAxisTicketBlink(bool on) { setTicketBlink(1, on); }
    void enableCameraIcon(bool on) { raiseIcon(m_cameraPlaced, on); }
    void enableMedicIcon(bool on) { raiseIcon(m_medicNeeded, on); }
    void enableEngineerIcon(bool on) { raiseIcon(m_engineerNeeded, on); }
    void setMapCoordinate(const std::string& text);

    // What the per-frame HUD update, the map node, the debriefing and the map settings set directly.
    void setShowMap(bool on) { m_showMap = on; }
    bool getHudMap() const { return m_hudMap; }
    void setHudMap(bool on) { m_hudMap = on; }
    void setShowParachute(bool on) { m_showParachute = on; }
    bool getShowParachute() const { return m_showParachute; }
    bool getShowMap() const { return m_showMap; }
    // A scout camera is placed ("CameraPlaced" above 0).
    bool getCameraPlaced() const { return m_cameraPlaced != 0; }
    bool getMedicIcon() const { return m_medicNeeded != 0; }
    bool getEngineerIcon() const { return m_engineerNeeded != 0; }
    bool getTicketBlink(int team) const { return team == 1 ? m_showAxisTicketBlink : m_showAlliedTicketBlink; }
    // The map's marks: near an enemy flag (0) or control point (1), and the icons they show.
    void setMapNearness(int which, bool on) { m_mapNodeFlags[which] = on; }
    bool getMapNearness(int which) const { return m_mapNodeFlags[which]; }
    void setShowFlagIcon(bool on) { m_showFlagIcon = on; }
    bool getShowFlagIcon() const { return m_showFlagIcon; }
    void setShowNonTakeableFlagIcon(bool on) { m_showNonTakeableFlagIcon = on; }
    // The supply depot's services near: repair (0), heal (1), reload (2).
    void setShowDepotIcon(int which, bool on) { *depotIcon(which) = on; }
    bool getShowDepotIcon(int which) { return *depotIcon(which); }
    bool getShowNonTakeableFlagIcon() const { return m_showNonTakeableFlagIcon; }

private:
    bool* depotIcon(int which) { return which == 0 ? &m_showRepairIcon : which == 1 ? &m_showHealIcon : &m_showReloadIcon; }
    void setTicketBlink(int team, bool on);
    static void raiseIcon(int& icon, bool on) { icon = on ? (icon == 0 ? 1 : icon) : 0; }
    void outputControlPoints();
    void ticketsOf(int team);

    const HudReach& mReach;
    ToolTipManager* mToolTips;
    Scoreboard* mScoreboard;
    IRadioElement* mRadio;
    vyne::System* m_system = nullptr;
    bool m_showAlliedTicketBlink = false;
    bool m_showAxisTicketBlink = false;
    bool m_showMap = true;
    bool m_hudMap = true;
    bool m_showParachute = false;
    int m_medicNeeded = 0;
    int m_engineerNeeded = 0;
    int m_cameraPlaced = 0;
    bool m_showFlagIcon = false;
    bool m_mapNodeFlags[2] = {false, false};
    bool m_showRepairIcon = false, m_showHealIcon = false, m_showReloadIcon = false, m_showNonTakeableFlagIcon = false;
    bool m_lowTicketSoundPlayed = false;
    bool m_blinkSoundPlayed = false;
    bool m_showControlPoints = false;
    int m_controlPoint[kControlPointSlots] = {};
    bool m_showMapCoordinates = false;
    std::string m_mapCoordinate;
    vyne::StringData* m_mapCoordinateData = nullptr;
};

}  // namespace quor::gw::menu
