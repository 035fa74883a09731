#pragma once
// ServerRound: the running round of the game server: its first-tick handlers' flags, the spawn waves and the
// spawn pass's pace, the tickets (the objective mode's around the conquest bleed), the winner with the
// victory type and the single-player campaign's step. It reads the game's mode, limits and tickets and the
// server's settings, and changes those the campaign step and the bleed change.
#include "game/net/server/GameServerSettings.h"

namespace quor::gw {

struct GameState;

class ServerRound {
public:
    // The first-tick handlers of the round's three statuses.
    enum class Stage { PreGame, Playing, EndGame };

    ServerRound(const GameState& game, GameServerSettings& settings, GameServerRoundSettings& round)
        : mGame(game), mSettings(settings), mRound(round) {}

    const GameServerRoundState& state() const { return mState; }
    const GameServerTicketLoss& ticketLoss() const { return mTicketLoss; }

    // A new game: the first round's first ticks run their handlers.
    void reset() { mState = GameServerRoundState(); }
    // The round starts over: every first-tick handler runs again, the waves start at once and the campaign
    // score is the previous round's.
    void restart();
    // The current round is the last.
    void markLast() { mState.restartServer = true; }
    bool isLastRound() const;
    // True once per round and stage, until firstTickDone.
    bool isFirstTick(Stage stage) const;
    void firstTickDone(Stage stage);

    // The wave countdown runs; true when a new wave's countdown starts.
    bool updateSpawnWaves(float dt);
    float waveCountdown() const { return mState.waveCountdown; }
    // The spawn pass runs every third tick: true when it is due now.
    bool takeSpawnPass();

    // The team's starting tickets, the ratio being the attacker modifier in objective mode.
    int startingTickets(int team) const;
    // The team's (1 or 2) current tickets.
    static void setCurrentTickets(unsigned int team, int tickets);
    // The bleed's rates of a team (1 or 2) and at the end, scaled by the maximum players.
    void setTicketLostPerMin(unsigned int team, float perMinute);
    void setTicketLostAtEndPerMin(float perMinute);
    // The objective mode's defender starts with 100 tickets; both teams' tickets become their start.
    void applyObjectiveDefender();
    // A death of a team in objective mode costs its start tickets.
    void loseStartTickets(int team, int tickets) { mStartTickets[team - 1] -= tickets; }
    // Steps 11 to 14 of a playing tick: the objective mode's tickets around the conquest bleed.
    void updateRoundTickets(float dt);
    // The round's winner, 0 for a draw, -1 while undecided; its victory type; the campaign's step.
    int decideWinner() const;
    unsigned char victoryTypeOf(int winner) const;
    void campaignStep(int winner, unsigned char victoryType);

private:
    void updateTicketLoss(float dt);
    float ticketFractionOf(int team) const;

    const GameState& mGame;
    GameServerSettings& mSettings;
    GameServerRoundSettings& mRound;
    GameServerRoundState mState;
    GameServerTicketLoss mTicketLoss;
    // The objective mode's tickets before the objectives' completion scales them.
    int mStartTickets[2] = {0, 0};
    int mSpawnPassCounter = 2;
};

}  // namespace quor::gw
