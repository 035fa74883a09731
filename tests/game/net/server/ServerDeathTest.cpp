// Deaths on the server: who can die, the kit left or lost, the wait before the next spawn, the tickets a death
// costs by mode, team balance moving a dying human, and suicide's team kill.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBots.h"
#include "tests/game/net/server/RulesFixture.h"

#include "game/ai/api/IAIMain.h"
#include "game/api/GWGameMode.h"
#include "game/api/GamePlayMode.h"
#include "world/game/objective/ObjectiveManager.h"

#include <set>

namespace tarvos::test::server_death {
namespace {

using namespace quor::gw;

// Builds on the rules fixture and lets players die through killPlayer or suicide, with no need of
// an attacker. Both teams start with 50 tickets, enough for a test to read the cost of a death as
// a difference.
class ServerDeath : public RulesFixture {
protected:
    ServerDeath() {
        scores->getTeamScore(1)->setTickets(50);
        scores->getTeamScore(2)->setTickets(50);
    }
    // Makes a living player with a soldier and no vehicle. The soldier is given 100 hit points
    // because a death is carried out as damage to it, as the first test checks.
    GWPlayer* onFoot(const std::string& name, int id, int team) {
        Seating* soldier = seat(*soldierKind, {0.0f, 0.0f, 0.0f}, team);
        hitPoints(soldier, 100.0f);
        return rider(name, id, team, soldier);
    }
};

TEST_F(ServerDeath, OnlyALivingPlayerDiesAndAnUnknownIdIsRefused) {
    GWPlayer* anna = onFoot("Anna", 1, 1);
    // The result says whether the player exists, not whether he died: 42 is unknown and gives
    // false, while the second call for the dead Anna below still gives true and changes nothing.
    EXPECT_FALSE(server->killPlayer(42));
    EXPECT_TRUE(server->killPlayer(1));
    EXPECT_FALSE(anna->getIsAlive());
    EXPECT_EQ(anna->getDeaths(), 1);
    // The 100100 is the soldier's 100 hit points and 100000 more.
    EXPECT_EQ(damageLines(), std::vector<std::string>{"damage 100100"}) << "the soldier is destroyed with a margin";
    log.clear();
    EXPECT_TRUE(server->killPlayer(1));
    EXPECT_EQ(anna->getDeaths(), 1) << "a dead player does not die again";
    EXPECT_TRUE(damageLines().empty());
}

TEST_F(ServerDeath, ASoldierOnFootLeavesItsKitAndOneInAVehicleLosesIt) {
    // The soldier lets go of its kit in all three cases; what differs is the kit afterwards. On
    // foot it stays in the world, in a vehicle its network object 700 is removed, and without a
    // kit there is nothing to remove.
    struct Case {
        const char* name;
        bool kit, inVehicle, destroyed;
    } cases[] = {{"OnFoot", true, false, false}, {"InATank", true, true, true}, {"NoKitInATank", false, true, false}};
    int id = 1;
    for (const Case& c : cases) {
        KitSoldier* soldier = kitSoldier({0.0f, 0.0f, 0.0f}, 1, 2);
        hitPoints(soldier, 100.0f);
        if (c.kit) {
            LyingItem* kit = lyingItem(*kitKind, {0.0f, 0.0f, 0.0f}, 700);
            // The kit is registered twice because two numbers lead to it: the soldier holds its
            // object id, and the network knows it as 700. The removal has to get from the first to
            // the second.
            objects.inGrid[kit->mId] = kit;
            network.objectsById[700] = kit;
            soldier->kitId = static_cast<int>(kit->mId);
        }
        rider(c.name, id, 1, soldier, c.inVehicle ? seat(*tankKind, {0.0f, 0.0f, 0.0f}) : nullptr);
        // The kits share the id 700, so the log is emptied to keep one case's removal from being
        // taken for the next one's.
        log.clear();
        server->killPlayer(id++);
        EXPECT_EQ(soldier->kitDrops, 1) << c.name << ": the soldier lets its kit go";
        EXPECT_EQ(logged("network.removeObject 700"), c.destroyed) << c.name;
    }
}

TEST_F(ServerDeath, TheWaitIsClampedAndPendingTeamKillsAreServedWithWaves) {
    GWPlayer* anna = onFoot("Anna", 1, 1);
    // A delay of 200 is cut to 127, the longest wait a player is given here.
    server->setSpawnDelay(200.0f);
    server->killPlayer(1);
    EXPECT_EQ(anna->getRespawnTime(), 127.0f);

    GWPlayer* bert = onFoot("Bert", 2, 1);
    GWPlayer* victim = onFoot("Carl", 3, 1);
    // Carl's record names player 2 as his team killer, with 256 added for pending. Once Bert has
    // served his wait the flag goes and 258 becomes 2, so who did it is still known.
    victim->setTeamKillerRecord(2 + 256);
    bert->setPendingTeamKills(2);
    server->setSpawnWaves(true);
    server->setSpawnWaveTime(5.0f);
    server->setTimeToNextWave(20.0f);
    server->setSpawnDelayPenaltyForTK(0.5f);
    server->killPlayer(2);
    // The expected wait comes from the server's own function, so this checks that killPlayer hands
    // it the penalty of 0.5 and both pending team kills, not the formula itself. Clearing the
    // count afterwards keeps the same kills from being served twice.
    EXPECT_FLOAT_EQ(bert->getRespawnTime(), ServerDeaths::respawnDelay(server->parts().round, 0.0f, 0.5f, 2));
    EXPECT_EQ(bert->getPendingTeamKills(), 0);
    EXPECT_EQ(victim->getTeamKillerRecord(), 2) << "the record stays, no longer pending";
}

TEST_F(ServerDeath, ADeathCostsTicketsByMode) {
    // The configured cost of 3 is charged only for a human in the single player program. A bot
    // there, and anyone in the two multiplayer modes, costs 1, and capture the flag costs nothing.
    struct Case {
        const char* name;
        GamePlayMode mode;
        GWGameMode program;
        bool bot;
        int lost;
    } cases[] = {{"ConquestMultiplayer", GPM_CQ, GMServer, false, 1}, {"CoopMultiplayer", GPM_COOP, GMServer, false, 1},
        {"SingleHuman", GPM_CQ, GMSingle, false, 3}, {"SingleBot", GPM_CQ, GMSingle, true, 1},
        {"CaptureTheFlag", GPM_CTF, GMServer, false, 0}};
    server->setTicketLosePerDeath(3);
    int id = 1;
    for (const Case& c : cases) {
        server->setGamePlayMode(c.mode);
        setup.gameMode = c.program;
        GWPlayer* player = onFoot(c.name, id, 2);
        player->setIsAIPlayer(c.bot);
        // Read anew for each case, since the deaths all come out of the same 50 tickets of team 2.
        const int before = tickets(2);
        server->killPlayer(id++);
        EXPECT_EQ(before - tickets(2), c.lost) << c.name;
    }
    server->setGameStatus(GSEndGame);
    GWPlayer* late = onFoot("Late", id, 2);
    late->setIsAlive(true);
    // The last case left the mode at capture the flag, where a death is free anyway. Only in
    // conquest does an unchanged count show that the end of the round is the reason.
    server->setGamePlayMode(GPM_CQ);
    const int before = tickets(2);
    server->killPlayer(id);
    EXPECT_EQ(tickets(2), before) << "no tickets once the round is over";
}

TEST_F(ServerDeath, InObjectiveModeTheFlagsSayWhichSidesDeathsLowerItsStartTickets) {
    quor::tal2::world::ObjectiveManager objectives;
    ScopedSlot<quor::tal2::world::IObjectiveManager*> objectivesSlot{quor::tal2::world::objectiveManager, &objectives};
    objectives.setDefender(2);
    server->setGamePlayMode(GPM_OBJECTIVEMODE);
    server->setMaxNrOfPlayers(16);
    server->setAttackerTicketsMod(1.0f);
    server->setNumberOfTickets(1, 50);
    server->setTicketLosePerDeath(3);
    // The round has to begin again under the settings just made. From the pre-game status one tick
    // starts it and works out the start tickets for this mode, and the check that follows stops
    // the test if it did not start.
    server->setGameStatus(GSPreGame);
    ticks(1);
    ASSERT_EQ(server->getGameStatus(), GSPlaying);
    ASSERT_EQ(tickets(2), 100) << "the defender's start tickets";
    // In each case just one of the two flags is set, and the opposite one in the spared cases. A
    // server that read the wrong side's flag would fail both cases of a team.
    struct Case {
        const char* name;
        int team;
        bool defenderLoses, attackerLoses;
        int lost;
    } cases[] = {{"Defender", 2, true, false, 3}, {"DefenderSpared", 2, false, true, 0},
        {"Attacker", 1, false, true, 3}, {"AttackerSpared", 1, true, false, 0}};
    int id = 1;
    for (const Case& c : cases) {
        objectives.setDefenderLoseTicketsOnDeath(c.defenderLoses);
        objectives.setAttackerLoseTicketsOnDeath(c.attackerLoses);
        onFoot(c.name, id, c.team);
        // Sides are 1 and 2, so 3 - team is the other one. Its tickets are compared as well, to
        // show that a death is charged to one side only.
        const int own = tickets(c.team), others = tickets(3 - c.team);
        server->killPlayer(id++);
        ticks(1);  // the round's tickets are taken from the start tickets each tick
        EXPECT_EQ(own - tickets(c.team), c.lost) << c.name;
        EXPECT_EQ(tickets(3 - c.team), others) << c.name;
    }
}

// The player manager answers the smaller team.
TEST_F(ServerDeath, TeamBalanceMovesADyingHumanWhenTheTeamsDifferByMoreThanOne) {
    server->setAutoBalanceTeam(true);
    struct Step {
        const char* name;
        std::vector<int> joiningTeams;
        int dying;
        const char* moved;
    } steps[] = {
        {"ThreeAgainstOne", {1, 1, 1, 2}, 1, "P1 2"},
        {"ThreeAgainstTwo", {2}, 2, nullptr},
        {"ThreeAgainstFive", {2, 2, 2}, 4, "P4 1"},
    };
    std::vector<GWPlayer*> joined;
    for (const Step& step : steps) {
        for (int team : step.joiningTeams) {
            // Numbered by joining order from 1, so the id that dies in a step is also the number
            // in the player's name.
            const int id = static_cast<int>(joined.size()) + 1;
            joined.push_back(onFoot("P" + std::to_string(id), id, team));
        }
        // The teams of all players are noted before the death, so a move of somebody other than
        // the dying one would show up too.
        std::vector<int> before;
        for (GWPlayer* player : joined)
            before.push_back(player->getTeam());
        server->killPlayer(step.dying);
        std::vector<std::string> moves;
        for (std::size_t i = 0; i < joined.size(); ++i)
            if (joined[i]->getTeam() != before[i])
                moves.push_back(joined[i]->getName() + " " + std::to_string(joined[i]->getTeam()));
        EXPECT_EQ(moves, step.moved ? std::vector<std::string>{step.moved} : std::vector<std::string>{}) << step.name;
    }
}

// A bot of the bigger team retires when the server is over its limit; the next kick pass removes it.
TEST_F(ServerDeath, ARetiredBotIsRemovedAtTheNextKickPass) {
    server->setIsAiLevel(true);
    // A human and two bots make three against a limit of two, so exactly one bot is too many.
    server->setMaxNrOfPlayers(2);
    SmartPtr<FakeAIMain> bots{new FakeAIMain()};
    ScopedSlot<ai::IAIMain*> aiSlot{ai::aiMain, bots.get()};
    onFoot("Human", 1, 1);
    GWPlayer* first = onFoot("BotOne", 2, 1);
    GWPlayer* second = onFoot("BotTwo", 3, 2);
    for (GWPlayer* bot : {first, second}) {
        bot->setIsAIPlayer(true);
        bot->setSpawnGroup(4);
    }
    server->killPlayer(2);
    EXPECT_EQ(bots->deactivated, std::vector<int>{2});
    // The spawn group of 4 is taken from the retired bot, so it does not wait for a spawn while it
    // is still in the player list.
    EXPECT_EQ(first->getSpawnGroup(), 0);
    EXPECT_EQ(players.getPlayerFromId(2), first) << "not before the kick pass";
    // Three players less the one already retired are two, which is within the limit. Without that
    // subtraction this death would retire a second bot.
    server->killPlayer(3);
    EXPECT_EQ(bots->deactivated, std::vector<int>{2}) << "the retired bot already counts against the limit";
    EXPECT_EQ(second->getSpawnGroup(), 4);

    log.clear();
    server->parts().kicks.kickPlayers();
    EXPECT_EQ(count("players.removePlayer BotOne"), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(players.getPlayerFromId(2), nullptr);
    EXPECT_EQ(players.getPlayerFromId(3), second);
    // A second pass with nothing left to do: the list of retired bots must have been emptied by
    // the first, or the same player would be removed again.
    server->parts().kicks.kickPlayers();
    EXPECT_EQ(count("players.removePlayer BotOne"), 1) << "removed once";
    EXPECT_EQ(server->parts().kicks.retiredBots(), 0);
}

namespace {

// An AI that refuses to let its bots go until told; the bot manager plays each player the AI has not let go.
struct RefusingAIMain : FakeAIMain {
    // A refused call leaves no trace, so the server has to ask again later. Once told to, it notes
    // the id in letGo, which PlayedBots reads as the sign that the bot is free.
    bool deactivateBot(int id) override {
        if (refuse)
            return false;
        letGo.insert(id);
        return true;
    }
    bool refuse = true;
    std::set<int> letGo;
};

// Answers from the AI's own list, so the two fakes cannot disagree. It keeps only a reference and
// therefore has to be created after the AI and go before it.
struct PlayedBots : ai::IBotManager {
    explicit PlayedBots(const RefusingAIMain& main) : main(main) {}
    int getBotCount() override { return 1; }
    // A bot is returned for each id the AI still holds, and null is what tells the server that the
    // player may be destroyed.
    ai::Bot* getBotFromPlayerId(int id) override { return main.letGo.count(id) ? nullptr : &bot; }
    const RefusingAIMain& main;
    FakeScriptBot bot;
};

}  // namespace

// The AI refuses a bot that died this tick: its player stays, counted against the limit, until a kick pass
// where the AI lets the bot go (destroying it earlier left the AI a freed player).
TEST_F(ServerDeath, ARetiredBotTheAIStillPlaysWaitsUntilTheAILetsItGo) {
    server->setIsAiLevel(true);
    server->setMaxNrOfPlayers(2);
    SmartPtr<RefusingAIMain> ai{new RefusingAIMain()};
    PlayedBots played(*ai);
    ScopedSlot<ai::IAIMain*> aiSlot{ai::aiMain, ai.get()};
    ScopedSlot<ai::IBotManager*> botSlot{ai::botManager, &played};
    onFoot("Human", 1, 1);
    GWPlayer* first = onFoot("BotOne", 2, 1);
    GWPlayer* second = onFoot("BotTwo", 3, 2);
    for (GWPlayer* bot : {first, second})
        bot->setIsAIPlayer(true);
    server->killPlayer(2);
    // The bot counts as retired at its death although the AI refused, so no other bot is retired
    // in its place.
    EXPECT_EQ(server->parts().kicks.retiredBots(), 1);

    log.clear();
    server->parts().kicks.kickPlayers();
    EXPECT_EQ(count("players.removePlayer BotOne"), 0);
    EXPECT_EQ(players.getPlayerFromId(2), first);
    EXPECT_EQ(server->parts().kicks.retiredBots(), 1) << "it still counts against the limit";

    // Nothing else changes between the two passes, so the kick pass itself must ask the AI again.
    // It removes the player in that same pass, as soon as the bot has been let go.
    ai->refuse = false;
    server->parts().kicks.kickPlayers();
    EXPECT_EQ(count("players.removePlayer BotOne"), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(players.getPlayerFromId(2), nullptr);
    EXPECT_EQ(server->parts().kicks.retiredBots(), 0);
}

TEST_F(ServerDeath, SuicideCountsATeamKillAndKills) {
    GWPlayer* anna = onFoot("Anna", 1, 1);
    server->setGameStatus(GSPreGame);
    // Refused outside the playing status although Anna is alive.
    EXPECT_FALSE(server->suicide(1));
    server->setGameStatus(GSPlaying);
    players.localHuman = anna;
    // An id of -1 stands for the local human, which is why he was set just above. The death is
    // charged to Anna as a team kill of her own.
    EXPECT_TRUE(server->suicide(-1));
    EXPECT_FALSE(anna->getIsAlive());
    EXPECT_EQ(anna->getRoundCounter(GWPlayer::kTKs), 1);
    // Unlike killPlayer, which answers true for a player already dead, suicide answers false, and
    // so cannot count a second team kill.
    EXPECT_FALSE(server->suicide(-1)) << "already dead";
    players.localHuman = nullptr;
}

}  // namespace
}  // namespace tarvos::test::server_death
