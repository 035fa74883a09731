// The round's tickets, its winner and victory type, the campaign step, and the end game: statistics, medals,
// then a map restart or, after the last round, the relaunch on the next level.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/RoundRules.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/objective/Objective.h"
#include "world/game/objective/ObjectiveManager.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

world::TeamScore* teamScore(int team) {
    return world::scoreManager ? world::scoreManager->getTeamScore(static_cast<unsigned int>(team)) : nullptr;
}

int ticketsOf(int team) {
    world::TeamScore* score = teamScore(team);
    return score ? score->getTickets() : 0;
}

void setTicketsOf(int team, int tickets) {
    if (world::TeamScore* score = teamScore(team))
        score->setTickets(tickets);
}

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
    IGWSpawnPointManager* spawns = getGWSpawnPointManager();
    if (!spawns || !spawns->getGroupsForTeam(team).empty())
        return false;
    return !anyAlive(team) || !spawns->canTeamGetAnySpawnGroup(team);
}

float rootCompletion(int team) {
    world::ObjectiveManager* objectives = world::ObjectiveManager::current();
    world::Objective* root = objectives ? objectives->getRootObjective(team) : nullptr;
    return root ? root->getCompletion() : 0.0f;
}

}  // namespace

void GameServer::setNumberOfTickets(unsigned int team, int tickets) {
    if (team == 1 || team == 2)
        mTickets[team - 1] = tickets;
}

void GameServer::setNumberOfTicketPerPlayer(unsigned int team, float perPlayer) {
    if (team != 1 && team != 2)
        return;
    const float half = static_cast<float>(getMaxNrOfPlayers() / 2);
    const float share = team == 1 ? mSettings.teamRatio[0] / mSettings.teamRatio[1]
                                  : mSettings.teamRatio[1] / mSettings.teamRatio[0];
    mTickets[team - 1] = static_cast<int>(static_cast<unsigned int>(perPlayer * (half * share)));
}

void GameServer::setCurrentNumberOfTickets(unsigned int team, int tickets) {
    if (team == 1 || team == 2)
        setTicketsOf(static_cast<int>(team), tickets);
}

void GameServer::setTicketLostPerMin(unsigned int team, float perMinute) {
    if (team != 1 && team != 2)
        return;
    const float effective = rounds::effectiveRate(perMinute, getMaxNrOfPlayers());
    mTicketLoss.lostPerMin[team - 1] = perMinute;
    mTicketLoss.effectiveLostPerMin[team - 1] = effective;
    mRoundState.ticketLossTimer[team - 1] = effective > 0.0f ? 60.0f / effective : 0.0f;
}

void GameServer::setTicketLostAtEndPerMin(float perMinute) {
    mTicketLoss.lostAtEndPerMin = perMinute;
    mRound.ticketLostAtEnd = rounds::effectiveRate(perMinute, getMaxNrOfPlayers());
}

void GameServer::applyObjectiveDefender() {
    if (world::ObjectiveManager* objectives = world::ObjectiveManager::current())
        setTicketsOf(objectives->getDefender(), 100);
    for (int team : {1, 2})
        setTicketsOf(team, mStartTickets[team - 1] = ticketsOf(team));
}

void GameServer::updateRoundTickets(float dt) {
    const bool objective = getGamePlayMode() == GPM_OBJECTIVEMODE;
    if (objective)
        for (int team : {1, 2})
            setTicketsOf(team, mStartTickets[team - 1]);
    if (mSettings.gameModeTest && WorldPref::mWorldTime > mRound.timeToNextWave + mRound.spawnWaveTime)
        for (int team : {1, 2})
            if (!anyAlive(team))
                setTicketsOf(team, 0);
    const int mode = getGamePlayMode();
    if (mode == GPM_CQ || mode == GPM_COOP || objective)
        updateTicketLoss(dt);
    if (objective)
        for (int team : {1, 2}) {
            mStartTickets[team - 1] = ticketsOf(team);
            const float left = 1.0f - rootCompletion(3 - team);
            setTicketsOf(team, static_cast<int>(static_cast<float>(mStartTickets[team - 1]) * left));
        }
}

void GameServer::updateTicketLoss(float dt) {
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
        const int n = rounds::bleedTickets(mRoundState.ticketLossTimer[team - 1], dt, inEndState(team),
            area[2 - team], mTicketLoss.effectiveLostPerMin[team - 1], mRound.ticketLostAtEnd);
        if (n > 0)
            if (world::TeamScore* score = teamScore(team))
                score->subTicket(n);
    }
}

float GameServer::ticketFractionOf(int team) {
    const float ratio = getGamePlayMode() == GPM_OBJECTIVEMODE ? mSettings.attackerTicketsMod : mSettings.ticketRatio;
    return rounds::ticketFraction(ticketsOf(team), getMaxNrOfPlayers(), ratio,
        getNumberOfTickets(static_cast<unsigned int>(team)));
}

int GameServer::decideWinner() {
    const int mode = getGamePlayMode();
    const bool tickets = mode == GPM_CQ || mode == GPM_COOP;
    int winner = -1;
    if (tickets) {
        const bool out1 = ticketsOf(1) < 1, out2 = ticketsOf(2) < 1;
        winner = out1 && out2 ? 0 : out1 ? 2 : out2 ? 1 : -1;
    }
    const unsigned int limit = getTimeLimit();
    if (limit == 0 || !(WorldPref::mWorldTime > static_cast<double>(limit)))
        return winner;
    if (tickets || mode == GPM_OBJECTIVEMODE) {
        if (mSettings.assaultTeam == 1)
            return 2;
        if (mSettings.assaultTeam != 0)
            return 1;
        const float first = ticketFractionOf(1), second = ticketFractionOf(2);
        return first > second ? 1 : second > first ? 2 : 0;
    }
    world::TeamScore* one = teamScore(1);
    world::TeamScore* two = teamScore(2);
    const int first = one ? one->roundScore : 0, second = two ? two->roundScore : 0;
    return first > second ? 1 : second > first ? 2 : 0;
}

unsigned char GameServer::victoryTypeOf(int winner) {
    const int mode = getGamePlayMode();
    if (mode != GPM_CQ && mode != GPM_COOP && mode != GPM_OBJECTIVEMODE)
        return winner == 0 ? 0 : 1;
    if (winner == 0)
        return 0;
    return rounds::victoryType(ticketFractionOf(winner), ticketFractionOf(3 - winner), mSettings.minorVictory,
        mSettings.majorVictory);
}

void GameServer::campaignStep(int winner, unsigned char victoryType) {
    const int mode = getGamePlayMode();
    if ((mode != GPM_CQ && mode != GPM_COOP) || !rounds::singlePlayerGame() || mSettings.missionNr < 1)
        return;
    GWPlayer* local = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    if (!local)
        return;
    rounds::CampaignState state{mSettings.campaignScores, mRoundState.previousCampaignScore, mSettings.endCampaign,
        mRoundState.campaignProgress};
    if (!rounds::campaignStep(state, static_cast<unsigned int>(mSettings.missionNr), victoryType,
            winner == local->getTeam()))
        return;
    mSettings.campaignScores = state.score;
    mRoundState.previousCampaignScore = state.previousScore;
    mSettings.endCampaign = state.endCampaign;
    mRoundState.campaignProgress = state.progress;
    mSettings.campaignProgress = static_cast<int>(state.progress * 100.0f);
}

bool GameServer::isLastRound() const { return rounds::isLastRound(mSettings.roundsLeft, mRoundState.restartServer); }

void GameServer::sendServerRestartStatus() {
    const std::string mod = setup ? setup->nextLevelInMaplist(true).modName : std::string();
    sendGameEventToAll(GameStatusEvent(GSServerRestart, getReconnectPassword().substr(0, 4), mod), false);
}

void GameServer::gameStatusFirstEndGame() {
    sendPlayerStats();
    clearWorld();
    if (isLastRound()) {
        setReconnectPassword(rounds::makeReconnectPassword());
        if (getReconnectPassword().empty())
            debugError() << "No reconnect password: the system's random source failed; no slots are held open";
        mSettings.reconnectSlots = static_cast<int>(mConnections.size());
        sendServerRestartStatus();
    }
    sendGameEventToAll(GameStatusEvent(GSEndGame), false);
    giveMedal();
    mRoundState.firstEndGame = false;
}

void GameServer::gameStatusEndGame(float dt) {
    if (mRoundState.firstEndGame)
        gameStatusFirstEndGame();
    if (rounds::singlePlayerGame())
        return;
    if (mRound.restartCountdown >= 0.0f) {
        mRound.restartCountdown -= dt;
        return;
    }
    if (isLastRound()) {
        relaunch();
        return;
    }
    restartMap();
    mSettings.roundsLeft = rounds::nextRoundsLeft(mSettings.roundsLeft);
}

void GameServer::relaunch() {
    if (!setup)
        return;
    setup->saveServerSettings(ServerSettings(setup->getServerSettings()));
    sendServerRestartStatus();
    while (mNetServer && !mConnections.empty())
        closeClientConnection(mConnections.all().begin()->first, 25, std::string());
    setup->restartTarvosexe(
        rounds::relaunchArguments(setup->getDedicatedServer(), getReconnectPassword(), mSettings.reconnectSlots), "");
}

void GameServer::giveMedal() {
    if ((!rounds::singlePlayerGame() && !mRound.minNrOfPlayersUsed) || !world::playerManager)
        return;
    const world::PlayerVector& sorted = world::playerManager->getPlayersSortedByScore();
    for (std::size_t place = 0; place < 3 && place < sorted.size(); ++place)
        if (GWPlayer* player = asGWPlayer(sorted[place]))
            ++player->mPlaces[place];
}

void GameServer::sendPlayerStats() {
    if (!world::playerManager)
        return;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        GWPlayer* gwPlayer = asGWPlayer(player);
        if (!gwPlayer)
            continue;
        const int id = gwPlayer->getId();
        for (const auto& event : makeStatsEvents<GameEventType::StatsKillsEvent>(id, gwPlayer->getVehicleDestroyed()))
            sendGameEventToAll(event, true);
        for (const auto& event : makeStatsEvents<GameEventType::StatsShotsEvent>(id, gwPlayer->getBulletsFired()))
            sendGameEventToAll(event, true);
        for (const auto& event :
            makeStatsEvents<GameEventType::StatsHitsEvent>(id, gwPlayer->getBulletsGivingDamage()))
            sendGameEventToAll(event, true);
    }
}

}  // namespace quor::gw
