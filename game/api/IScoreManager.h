#pragma once
// The score manager: both teams' counters, points, tickets and wins, the round's winner and how it was
// won, and the points each kind of score event (ScoreMsg) is worth. The game server reports the events;
// clients receive both teams' values through its networkable part.
#include "core/IBase.h"

#include <array>

namespace quor::gw {
class GWPlayer;
}

namespace quor::tal2::world {

inline constexpr unsigned int IID_IScoreManager = 50360;
inline constexpr unsigned int CID_ScoreManager = 50361;

// The kinds of score event.
enum ScoreMsg : int {
    SMFlagCapture = 0,
    SMAttack = 1,
    SMDefence = 2,
    SMKill = 3,
    SMDeath = 4,
    SMDeathNoMsg = 5,
    SMTK = 6,
    SMSpawned = 7,
    SMObjective = 8,
    SMObjectiveTK = 9,
};

// One team's values. The counters are indexed in the game player's order.
struct TeamScore {
    enum Counter { Deaths, Kills, Captures, Defences, Objectives, ObjectiveTKs, Attacks, TKs, CounterCount };

    std::array<int, CounterCount> round{};
    int roundScore = 0;
    std::array<int, CounterCount> total{};
    int totalScore = 0;
    int tickets = 0;
    int wins = 0;

    // Never below zero.
    void setTickets(int n) { tickets = n < 0 ? 0 : n; }
    void subTicket(int n) {
        const long long left = static_cast<long long>(tickets) - n;
        tickets = left < 0 ? 0 : left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(left);
    }
    int getTickets() const { return tickets; }
};

class IScoreManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IScoreManager;

    // Adds the kind's points and counts to the player and the player's team.
    virtual void scoreEvent(quor::gw::GWPlayer* player, ScoreMsg kind) = 0;
    // Team 1 or 2; any other team is reported and answers null.
    virtual TeamScore* getTeamScore(unsigned int team) = 0;

    // The points of each kind.
    virtual void setDeath(int points) = 0;
    virtual int getDeath() = 0;
    virtual void setKill(int points) = 0;
    virtual int getKill() = 0;
    virtual void setCapture(int points) = 0;
    virtual int getCapture() = 0;
    virtual void setTK(int points) = 0;
    virtual int getTK() = 0;
    virtual void setAttack(int points) = 0;
    virtual int getAttack() = 0;
    virtual void setDefence(int points) = 0;
    virtual int getDefence() = 0;
    virtual void setObjective(int points) = 0;
    virtual int getObjective() = 0;
    virtual void setObjectiveTK(int points) = 0;
    virtual int getObjectiveTK() = 0;

    // The winning team (0: none yet); setting 1 or 2 counts a win.
    virtual void setWinner(unsigned char team) = 0;
    virtual unsigned char getWinner() = 0;
    // 1, 2 or 3 by the winning margin; 4 while the round has no result.
    virtual void setVictoryType(unsigned char type) = 0;
    virtual unsigned char getVictoryType() = 0;

    // Starts a new round's scores: totals and wins stay.
    virtual void reset() = 0;

protected:
    ~IScoreManager() = default;
};

// The score manager; null until the application has made it.
extern IScoreManager* scoreManager;

}  // namespace quor::tal2::world
