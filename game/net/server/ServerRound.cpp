// The round's flags, waves and spawn pace, its tickets, its winner and victory type, and the campaign step.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/ServerRound.h"
#include "game/net/RoundRules.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/objective/Objective.h"
#include "world/game/objective/ObjectiveManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The single place that copes with a missing score manager; the helpers below only have to check
// the returned pointer.
world::TeamScore* teamScore(int team) {
    return world::scoreManager ? world::scoreManager->getTeamScore(static_cast<unsigned int>(team)) : nullptr;
}

// A missing score counts as 0 tickets. In a ticket mode with no time limit, decideWinner() would
// then see both teams run out and report a draw.
int ticketsOf(int team) {
    world::TeamScore* score = teamScore(team);
    return score ? score->getTickets() : 0;
}

// Does nothing when the team has no score, so callers needn't check first.
void setTicketsOf(int team, int tickets) {
    if (world::TeamScore* score = teamScore(team))
        score->setTickets(tickets);
}

// Looks for one living player and stops there. Players that are not a GWPlayer are ignored, and
// without a player manager nobody counts as alive.
bool anyAlive(int team) {
    if (!world::playerManager)
        return false;
    for (world::IPlayer* player : world::playerManager->getPlayers())
        if (GWPlayer* gwPlayer = asGWPlayer(player); gwPlayer && gwPlayer->getTeam() == team && gwPlayer->getIsAlive())
            return true;
    return false;
}

// The team has no spawn group and none to take, or nobody alive to take one.
bool inEndState(int team) {
    // Holding a single spawn group is enough to stay out of the end state, and so is a missing
    // spawn point manager. Only a team without groups is examined further.
    IGWSpawnPointManager* spawns = getGWSpawnPointManager();
    if (!spawns || !spawns->getGroupsForTeam(team).empty())
        return false;
    return !anyAlive(team) || !spawns->canTeamGetAnySpawnGroup(team);
}

// Without an objective manager or a root objective the completion is 0, which leaves the other
// team's tickets unscaled in updateRoundTickets().
float rootCompletion(int team) {
    world::ObjectiveManager* objectives = world::ObjectiveManager::current();
    world::Objective* root = objectives ? objectives->getRootObjective(team) : nullptr;
    return root ? root->getCompletion() : 0.0f;
}

}  // namespace

// Changes the running score only, not the configured tickets that startingTickets() works from.
// Team numbers other than 1 and 2 are ignored.
void ServerRound::setCurrentTickets(unsigned int team, int tickets) {
    if (team == 1 || team == 2)
        setTicketsOf(static_cast<int>(team), tickets);
}

int ServerRound::startingTickets(int team) const {
    // ticketFractionOf() makes the same choice of ratio. The two must agree, or a team's share
    // would be measured against a different start than the one it was given.
    const float ratio = mGame.mode == GPM_OBJECTIVEMODE ? mSettings.attackerTicketsMod : mSettings.ticketRatio;
    return rounds::startingTickets(mGame.maxPlayers, ratio, mGame.ticketsOf(static_cast<unsigned int>(team)));
}

void ServerRound::setTicketLostPerMin(unsigned int team, float perMinute) {
    if (team != 1 && team != 2)
        return;
    // Scaled with the maximum of players as it is at this call, so a later change of that maximum
    // takes effect when the rate is set again.
    const float effective = rounds::effectiveRate(perMinute, mGame.maxPlayers);
    mTicketLoss.lostPerMin[team - 1] = perMinute;
    mTicketLoss.effectiveLostPerMin[team - 1] = effective;
    // Seconds until one ticket is lost: an effective rate of 30 per minute gives 60 / 30 = 2
    // seconds. A rate of 0 or less gives 0 and avoids the division.
    mState.ticketLossTimer[team - 1] = effective > 0.0f ? 60.0f / effective : 0.0f;
}

void ServerRound::setTicketLostAtEndPerMin(float perMinute) {
    mTicketLoss.lostAtEndPerMin = perMinute;
    mRound.ticketLostAtEnd = rounds::effectiveRate(perMinute, mGame.maxPlayers);
}

void ServerRound::applyObjectiveDefender() {
    // Runs after both teams have received their starting tickets, as the first pre-game tick does
    // it. The defender's value is replaced by 100 and the other team keeps its own.
    if (world::ObjectiveManager* objectives = world::ObjectiveManager::current())
        setTicketsOf(objectives->getDefender(), 100);
    // Copies the current tickets into mStartTickets, from which updateRoundTickets() restores them
    // on each tick. Without this copy the first playing tick would overwrite the score with old
    // values.
    for (int team : {1, 2})
        setTicketsOf(team, mStartTickets[team - 1] = ticketsOf(team));
}

// In objective mode the visible tickets are the start tickets scaled by the enemy's progress. The
// unscaled count is put back first, the bleed works on that, and the result is stored and scaled
// again.
void ServerRound::updateRoundTickets(float dt) {
    const int mode = mGame.mode;
    const bool objective = mode == GPM_OBJECTIVEMODE;
    // Without this step the scaling would compound: 100 tickets at 25 % enemy completion show 75,
    // and the next tick would turn those 75 into 56.
    if (objective)
        for (int team : {1, 2})
            setTicketsOf(team, mStartTickets[team - 1]);
    // In the test mode, once the first wait and spawn window have passed, a team with nobody alive
    // loses all its tickets. In objective mode the 0 is also stored as the start below, so it
    // lasts.
    if (mSettings.gameModeTest && WorldPref::mWorldTime > mRound.timeToNextWave + mRound.spawnWaveTime)
        for (int team : {1, 2})
            if (!anyAlive(team))
                setTicketsOf(team, 0);
    if (mode == GPM_CQ || mode == GPM_COOP || objective)
        updateTicketLoss(dt);
    if (objective)
        for (int team : {1, 2}) {
            mStartTickets[team - 1] = ticketsOf(team);
            // The opposing team is 3 - team, so 1 gives 2 and 2 gives 1. A fully completed enemy
            // root objective leaves 0 tickets.
            const float left = 1.0f - rootCompletion(3 - team);
            setTicketsOf(team, static_cast<int>(static_cast<float>(mStartTickets[team - 1]) * left));
        }
}

// Adds up the area values of the control points each team holds, then lets each team bleed for
// what the other one holds. Points of neither team add nothing.
void ServerRound::updateTicketLoss(float dt) {
    unsigned int area[2] = {0, 0};
    if (world::objectManager)
        for (world::IObject* object : world::objectManager->getControlPointVector())
            if (auto* point = dynamic_cast<world::ControlPoint*>(object)) {
                if (point->getTeam() == 1)
                    area[0] += point->getAreaValueTeam1();
                else if (point->getTeam() == 2)
                    area[1] += point->getAreaValueTeam2();
            }
    for (int team : {2, 1}) {
        // The index area[2 - team] picks the enemy's sum: team 2 reads area[0], which is team 1's,
        // and team 1 reads area[1].
        const int n = rounds::bleedTickets(mState.ticketLossTimer[team - 1], dt, inEndState(team), area[2 - team],
            mTicketLoss.effectiveLostPerMin[team - 1], mRound.ticketLostAtEnd);
        if (n > 0)
            if (world::TeamScore* score = teamScore(team))
                score->subTicket(n);
    }
}

float ServerRound::ticketFractionOf(int team) const {
    const float ratio = mGame.mode == GPM_OBJECTIVEMODE ? mSettings.attackerTicketsMod : mSettings.ticketRatio;
    const int configured = mGame.ticketsOf(static_cast<unsigned int>(team));
    return rounds::ticketFraction(ticketsOf(team), mGame.maxPlayers, ratio, configured);
}

// Tickets are looked at first, then the time limit, whose result replaces the ticket result once
// the limit has passed. It reads scores and settings without changing them, so the caller stores
// the outcome.
int ServerRound::decideWinner() const {
    const int mode = mGame.mode;
    const bool tickets = mode == GPM_CQ || mode == GPM_COOP;
    int winner = -1;
    if (tickets) {
        const bool out1 = ticketsOf(1) < 1, out2 = ticketsOf(2) < 1;
        // Both teams below one ticket make a draw; otherwise the team that still has tickets wins.
        // In other modes the winner stays -1 until the time limit.
        winner = out1 && out2 ? 0 : out1 ? 2 : out2 ? 1 : -1;
    }
    const unsigned int limit = mGame.timeLimit;
    // A limit of 0 means no limit. The comparison is strict, so a limit of 600 ends the round
    // after 600 seconds, not at exactly 600.
    if (limit == 0 || !(WorldPref::mWorldTime > static_cast<double>(limit)))
        return winner;
    if (tickets || mode == GPM_OBJECTIVEMODE) {
        // When time runs out on an assault map the attacker has failed, so the other team wins
        // whatever tickets are left.
        if (mSettings.assaultTeam == 1)
            return 2;
        if (mSettings.assaultTeam != 0)
            return 1;
        // Shares are compared instead of raw tickets, because the teams may have started with
        // different counts. Shares of 0.25 and 0.4 make team 2 the winner.
        const float first = ticketFractionOf(1), second = ticketFractionOf(2);
        return first > second ? 1 : second > first ? 2 : 0;
    }
    world::TeamScore* one = teamScore(1);
    world::TeamScore* two = teamScore(2);
    // Modes without tickets compare the round scores; a missing score counts as 0 and equal scores
    // are a draw.
    const int first = one ? one->roundScore : 0, second = two ? two->roundScore : 0;
    return first > second ? 1 : second > first ? 2 : 0;
}

// Expects a decided round, with winner 0, 1 or 2: the loser is worked out as 3 - winner, which has
// no meaning for the undecided -1. Modes without tickets know only 0 for a draw and 1 for a win.
unsigned char ServerRound::victoryTypeOf(int winner) const {
    const int mode = mGame.mode;
    if (mode != GPM_CQ && mode != GPM_COOP && mode != GPM_OBJECTIVEMODE)
        return winner == 0 ? 0 : 1;
    if (winner == 0)
        return 0;
    return rounds::victoryType(ticketFractionOf(winner), ticketFractionOf(3 - winner), mSettings.minorVictory,
        mSettings.majorVictory);
}

void ServerRound::campaignStep(int winner, unsigned char victoryType) {
    GameServerSettings& settings = mSettings;
    const int mode = mGame.mode;
    if ((mode != GPM_CQ && mode != GPM_COOP) || !rounds::singlePlayerGame() || settings.missionNr < 1)
        return;
    GWPlayer* local = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    if (!local)
        return;
    // The step works on a copy of the campaign values. They are written back only if it reports
    // true, so a refused step leaves settings and state untouched.
    rounds::CampaignState state{settings.campaignScores, mState.previousCampaignScore, settings.endCampaign,
        mState.campaignProgress};
    if (!rounds::campaignStep(state, static_cast<unsigned int>(settings.missionNr), victoryType,
            winner == local->getTeam()))
        return;
    settings.campaignScores = state.score;
    mState.previousCampaignScore = state.previousScore;
    settings.endCampaign = state.endCampaign;
    mState.campaignProgress = state.progress;
    // The progress is held as a fraction and stored in the settings as a whole percentage, cut
    // off: 0.5 becomes 50.
    settings.campaignProgress = static_cast<int>(state.progress * 100.0f);
}

bool ServerRound::isLastRound() const { return rounds::isLastRound(mSettings.roundsLeft, mState.restartServer); }

// mSpawnPassCounter is not part of this, so the spawn pass keeps its pace across rounds. The wave
// window is refilled by ServerRestart::resetTimers().
void ServerRound::restart() {
    mState.waveCountdown = 0.0f;
    mState.firstPreGame = mState.firstPlaying = mState.firstEndGame = true;
    mState.restartServer = false;
    mSettings.campaignScores = mState.previousCampaignScore;
}

bool ServerRound::isFirstTick(Stage stage) const {
    return stage == Stage::PreGame   ? mState.firstPreGame
           : stage == Stage::Playing ? mState.firstPlaying
                                     : mState.firstEndGame;
}

// The conditional picks the flag itself, not a copy, so the assignment clears the member. The
// mapping has to match isFirstTick(), or a handler would run on every tick.
void ServerRound::firstTickDone(Stage stage) {
    (stage == Stage::PreGame      ? mState.firstPreGame
        : stage == Stage::Playing ? mState.firstPlaying
                                  : mState.firstEndGame) = false;
}

// Alternates between two phases: the countdown to a wave, then an open window during which the
// countdown rests at 0. It returns true on the tick the window closes and the next countdown
// begins.
bool ServerRound::updateSpawnWaves(float dt) {
    GameServerRoundSettings& round = mRound;
    float& countdown = mState.waveCountdown;
    countdown -= dt;
    if (!(countdown < 0.0f))
        return false;
    // The countdown is negative here, so adding it takes the overrun off the window. With a window
    // of 1.0 and ticks of 0.5 from countdown 0, the window goes to 0.5, then 0.0, and the third
    // tick takes it below 0 and starts the next countdown.
    round.spawnWaveWindow += countdown;
    if (round.spawnWaveWindow >= 0.0f) {
        countdown = 0.0f;
        return false;
    }
    countdown = round.timeToNextWave;
    round.spawnWaveWindow = round.spawnWaveTime;
    return true;
}

bool ServerRound::takeSpawnPass() {
    // Starting at 2, two calls count down and return false, and the third finds 0, refills the
    // counter and returns true.
    if (mSpawnPassCounter != 0) {
        --mSpawnPassCounter;
        return false;
    }
    mSpawnPassCounter = 2;
    return true;
}

}  // namespace quor::gw
