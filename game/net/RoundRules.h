#pragma once
// The arithmetic of a round that the game server's status handlers share: starting tickets and ticket
// fractions, the conquest ticket bleed, the victory type, the single-player campaign step, the last-round
// test, the reconnect password and the relaunch's arguments.
#include <string>

namespace quor::gw::rounds {

// The running program is a single-player game.
bool singlePlayerGame();

// Truncation of (maximum players x 0.0625) x (ratio x tickets per team), in single precision.
int startingTickets(int maxPlayers, float ratio, int ticketsPerTeam);
// The team's tickets over its starting tickets; 0 when it started with none.
float ticketFraction(int tickets, int maxPlayers, float ratio, int ticketsPerTeam);
// A per-minute rate scaled by the maximum players (16 players: the rate itself).
float effectiveRate(float perMinute, int maxPlayers);

// One team's bleed for a tick. Bleeding in the end state at the end rate, or while the other team holds an
// area value of at least 100 at the team's own rate, scaled by that value; otherwise the timer is one
// period of the own rate again. Returns the tickets to take.
int bleedTickets(float& timer, float dt, bool endState, unsigned int otherAreaValue, float effectiveLossRate,
    float effectiveEndRate);

// 1 minor, 2 major, 3 total by the winner's margin over the loser's fraction.
unsigned char victoryType(float winnerFraction, float loserFraction, float minorThreshold, float majorThreshold);

// The campaign's score range of the mission (1 to 16); false for other missions.
bool campaignRange(unsigned int mission, int& lowest, int& highest);
struct CampaignState {
    int score = 0;
    int previousScore = 0;
    bool endCampaign = false;
    float progress = 0.0f;
};
// One round's step: the victory type added on a win of the local team, twice it taken on a loss; capped at
// the mission's highest; the campaign ends below its lowest. False (nothing changes) for other missions.
bool campaignStep(CampaignState& state, unsigned int mission, unsigned char victoryType, bool localTeamWon);

// The round is the last of the run: the restart flag, or at most one round left. -1 rounds is unlimited.
bool isLastRound(int roundsLeft, bool restartServer);
// The rounds left after a round that was not the last; unlimited stays unlimited.
int nextRoundsLeft(int roundsLeft);

// Four decimal digits from the system's random source; empty when the source fails.
std::string makeReconnectPassword();
// The program's arguments after a relaunch that reopens the reserved slots with the password; none are
// reopened without one.
std::string relaunchArguments(bool dedicated, const std::string& password, int reconnectSlots);

}  // namespace quor::gw::rounds
