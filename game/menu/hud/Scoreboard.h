#pragma once
// The in-game score board page: one list per team (team 2 "Allied", team 1 "Axis") of every player by score
// with his kit, name, score, kills, deaths, ping, number and medals; the team totals; the server's name,
// address and map; a running kick vote; and what can be done to a selected row (kick votes, buddies, scrolling).
// The root menu paints it every frame while it shows; the HUD manager shows it and hands it the kick votes.
#include "game/api/IHudManager.h"
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/hud/HudReach.h"

#include <array>
#include <string>

namespace quor::tal2::world {
class IPlayer;
}
namespace quor::tal2::fx {
class IFont;
}
namespace quor::vyne {
class GwListBoxData;
class StringData;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw {
class GWPlayer;
}

namespace quor::gw::menu {

class Scoreboard : public IMenuObject {
public:
    static constexpr int kColumns = 15;
    static constexpr int kIdColumn = 14;
    // Player ids the row table keeps; others take the next free row.
    static constexpr int kRowTableSize = 256;

    // What it reaches of the front end, and the HUD it belongs to (its debriefing and vote feedback).
    Scoreboard(const HudReach& reach, IHudManager& hud);

    void init(vyne::System* system) override { m_system = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // Rebuilds both lists from the player manager; the font is not used.
    void paintScoreboard(tal2::fx::IFont* font);
    void setShowSpawnScoreboard(bool show);
    bool getShowSpawnScoreboard() const { return m_spawnScoreBoard; }
    bool getMousePointerEnabled() const { return m_mousePointer || m_spawnMode; }
    void setServerName(const std::string& text);
    void setMapName(const std::string& text);
    void setIp(const std::string& text);
    void setKickVoteActiveMsg(const std::wstring& text);
    // Kick (kind 1) and team-kick votes.
    void processVoteKickEvent(const VoteStruct& vote);

    // What the HUD manager, the spawn screen, the input handling and the score display set.
    void setRefresh() { m_refresh = true; }
    bool getRefresh() const { return m_refresh; }
    void setSpawnMode(bool on) { m_spawnMode = on; }
    bool getSpawnMode() const { return m_spawnMode; }
    void setFromSpawnScoreboard(bool on) { m_fromSpawnScoreboard = on; }
    void setMousePointer(bool on) { m_mousePointer = on; }
    void setEndGame(bool on) { m_gameStatusEndGame = on; }
    bool getEndGame() const { return m_gameStatusEndGame; }
    void setSinglePlayer(bool on) { m_gameStatusSinglePlayer = on; }
    void setRoundsWon(int axis, int allied) {
        m_axisRoundWon = axis;
        m_alliedRoundWon = allied;
    }

    // The menu functions; each answers false while the page has no pointer.
    bool selectPlayerAllied();
    bool selectPlayerAxis();
    bool voteKickPlayer();
    bool voteKickTeamPlayer();
    bool kickPlayer();
    bool banPlayer();
    bool addBuddy();
    bool dropBuddy();
    bool scrollUpAxis();
    bool scrollDownAxis();
    bool scrollUpAllied();
    bool scrollDownAllied();

    static std::string getKitPicture(int kit, bool bot);
    static std::string getDeadKitPicture(bool bot);
    static std::string getDebriefingKitPicture(int index, bool bot);
    static std::string getMedalPicture(int slot, int team, int gold, int silver, int bronze);

    vyne::GwListBoxData* alliedList() const { return m_alliedList; }
    vyne::GwListBoxData* axisList() const { return m_axisList; }
    int getSelectedPlayerId() const { return m_selectedPlayerId; }

private:
    struct PaintPass;
    bool selectPlayer(vyne::GwListBoxData* list, vyne::GwListBoxData* other, int team);
    bool scroll(vyne::GwListBoxData* list, int step, bool requestIndex);
    // The selected player, when he exists and is human; null otherwise.
    tal2::world::IPlayer* selectedHuman() const;
    void writeRow(PaintPass& pass, GWPlayer& player, bool local);
    void updateActions(bool selectedSeen);
    void setWide(vyne::WstringData* data, std::wstring& mirror, const std::wstring& text);

    const HudReach& mReach;
    IHudManager& mHud;
    vyne::System* m_system = nullptr;
    bool m_scoreBoard = false;
    int m_axisRoundWon = 0, m_alliedRoundWon = 0;
    int m_axisPlayerTotal = 0, m_axisScoreTotal = 0, m_axisKillsTotal = 0, m_axisDeathsTotal = 0, m_axisPingTotal = 0;
    int m_alliedPlayerTotal = 0, m_alliedScoreTotal = 0, m_alliedKillsTotal = 0, m_alliedDeathsTotal = 0,
        m_alliedPingTotal = 0;
    bool m_spawnScoreBoard = false;
    bool m_refresh = true;
    bool m_remoteAdmin = false;
    bool m_spawnMode = true;
    bool m_fromSpawnScoreboard = false;
    bool m_enableVoteKickTeam = false, m_enableVoteKick = false, m_enableAddBuddy = false, m_enableRemBuddy = false;
    bool m_enableMapVoteButton = false;
    int m_selectedTeam = 0;
    int m_selectedPlayerId = 0;
    bool m_showScrollBarAllied = false, m_showScrollBarAxis = false;
    int m_kickVoteState = -1;
    vyne::GwListBoxData* m_alliedList = nullptr;
    vyne::GwListBoxData* m_axisList = nullptr;
    std::string m_serverName, m_mapName, m_serverIp;
    vyne::StringData* m_serverNameData = nullptr;
    vyne::StringData* m_mapNameData = nullptr;
    vyne::StringData* m_serverIpData = nullptr;
    std::wstring m_kickVoteActive;
    vyne::WstringData* m_kickVoteActiveData = nullptr;
    bool m_gameStatusEndGame = false;
    bool m_gameStatusSinglePlayer = false;
    int m_teamKickVoteId = 0, m_kickVoteId = 0;
    bool m_mousePointer = false;
    std::array<int, kRowTableSize> m_rowOfPlayer{};
};

}  // namespace quor::gw::menu
