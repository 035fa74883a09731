#pragma once
// ServerRound: the running round of the game server: its first-tick handlers' flags, the spawn waves and the
// spawn pass's pace, the tickets (the objective mode's around the conquest bleed), the winner with the
// victory type and the single-player campaign's step.
#include "game/net/server/GameServerSettings.h"

#include <array>

namespace quor::gw {

class ServerRound {
public:
    // What the round's rules read of the game: its mode, player limit, time limit and starting tickets per
    // team, and the settings the campaign step and the bleed change.
    struct Rules {
        int mode;
        int maxPlayers;
        unsigned int timeLimit;
        std::array<int, 2> tickets;
        GameServerSettings& settings;
        GameServerRoundSettings& round;
    };
    // The first-tick handlers of the round's three statuses.
    enum class Stage { PreGame, Playing, EndGame };

    const GameServerRoundState& state() const { return mState; }
    const GameServerTicketLoss& ticketLoss() const { return mTicketLoss; }

    // A new game: the first round's first ticks run their handlers.
    void reset() { mState = GameServerRoundState(); }
    // The round starts over: every first-tick handler runs again, the waves start at once and the campaign
    // score is the previous round's.
    void restart(GameServerSettings& settings);
    // The current round is the last.
    void markLast() { mState.restartServer = true; }
    bool isLastRound(const GameServerSettings& settings) const;
    // True once per round and stage, until firstTickDone.
    bool isFirstTick(Stage stage) const;
    void firstTickDone(Stage stage);

    // The wave countdown runs; true when a new wave's countdown starts.
    bool updateSpawnWaves(float dt, GameServerRoundSettings& round);
    float waveCountdown() const { return mState.waveCountdown; }
    // The spawn pass runs every third tick: true when it is due now.
    bool takeSpawnPass();

    // The team's (1 or 2) current tickets.
    static void setCurrentTickets(unsigned int team, int tickets);
    // The bleed's rates of a team (1 or 2) and at the end, scaled by the maximum players.
    void setTicketLostPerMin(unsigned int team, float perMinute, int maxPlayers);
    void setTicketLostAtEndPerMin(float perMinute, int maxPlayers, GameServerRoundSettings& round);
    // The objective mode's defender starts with 100 tickets; both teams' tickets become their start.
    void applyObjectiveDefender();
    // A death of a team in objective mode costs its start tickets.
    void loseStartTickets(int team, int tickets) { mStartTickets[team - 1] -= tickets; }
    // Steps 11 to 14 of a playing tick: the objective mode's tickets around the conquest bleed.
    void updateRoundTickets(float dt, const Rules& rules);
    // The round's winner, 0 for a draw, -1 while undecided; its victory type; the campaign's step.
    int decideWinner(const Rules& rules) const;
    unsigned char victoryTypeOf(int winner, const Rules& rules) const;
    void campaignStep(int winner, unsigned char victoryType, const Rules& rules);

private:
    void updateTicketLoss(float dt, const GameServerRoundSettings& round);
    float ticketFractionOf(int team, const Rules& rules) const;

    GameServerRoundState mState;
    GameServerTicketLoss mTicketLoss;
    // The objective mode's tickets before the objectives' completion scales them.
    int mStartTickets[2] = {0, 0};
    int mSpawnPassCounter = 2;
};

}  // namespace quor::gw
