// The player manager with game players (fakes of the game's) and engine players: the team for a new player,
// ids and names of new players, finding players, the score order, renaming, setting players aside and
// bringing them back, the local human player, and the counts.
#include "core/ClassManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"
#include "world/services/Player.h"
#include "world/services/PlayerManager.h"
#include "world/api/WorldModules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Tests one player manager with two sources of players: fakes owned by the fixture and added by
// pointer, and engine players that the manager creates through the class registry.
class PlayerManagerTest : public ::testing::Test {
protected:
    PlayerManagerTest() {
        // Both registrations are needed to create a player: the module lets the registry make
        // CID_Player, and the manager maps the name "Player" to that id.
        mRegistry->registerServer(SmartPtr<IModule>(newPlayerModule()));
        manager->registerPlayerClass(CID_Player, "Player");
    }

    // A game player of the team, registered.
    TeamPlayer& add(const std::string& name, int id, int team) {
        // The manager and the tests hold on to the address of each player. A deque keeps
        // references to its elements valid when more are added at the end, which a vector would
        // not.
        TeamPlayer& player = gamePlayers.emplace_back(name, id, team);
        manager->addPlayer(&player);
        return player;
    }
    // An engine player made by the manager (the test keeps its reference).
    IPlayer* create(const std::string& name, int id = -1, const std::string& className = "Player") {
        // An id of -1 asks the manager to choose the lowest free one.
        IPlayer* made = manager->createPlayer(className, name, id);
        if (made)
            created.emplace_back(made);
        return made;
    }
    std::vector<std::string> names(const PlayerVector& players) {
        std::vector<std::string> list;
        for (IPlayer* player : players)
            list.push_back(player->getName());
        return list;
    }
    std::vector<std::string> listed() {
        return names(PlayerVector(manager->getPlayers().begin(), manager->getPlayers().end()));
    }

    // Members are built in this order: the registry exists before the slot publishes it, and both
    // stand before the manager is created. They are destroyed in reverse, so both outlive the
    // manager.
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry};
    SmartPtr<IPlayerManager> manager{static_cast<IPlayerManager*>(PlayerManager::create(IID_IPlayerManager, nullptr))};
    std::deque<TeamPlayer> gamePlayers;
    std::vector<SmartPtr<IPlayer>> created;
};

// Team 1 is chosen when its part of the players in teams 1 and 2 is below ratio1 / (ratio1 +
// ratio2). With 1, 1, 2 at 3:1 that is 0.67 against 0.75, so team 1; at 1:1 it is 0.67 against
// 0.5, so team 2. With no players the larger ratio wins. None of these cases is a tie.
TEST_F(PlayerManagerTest, ANewPlayerJoinsTheTeamFurthestBelowItsShare) {
    struct Case {
        std::vector<int> teams;
        float ratio1, ratio2;
        int team;
    };
    const Case cases[] = {
        {{}, 2, 1, 1}, {{}, 1, 2, 2}, {{1, 1, 2}, 1, 1, 2}, {{1, 2, 2}, 1, 1, 1}, {{1, 1}, 1, 1, 2},
        {{1, 1, 2}, 3, 1, 1},        // 2 of 3 is below three quarters
        {{1, 2, 3, 3, 3}, 2, 1, 1},  // other teams are not counted
    };
    for (const Case& c : cases) {
        // A new manager for each case keeps earlier players out of the counts.
        SmartPtr<IPlayerManager> fresh(
            static_cast<IPlayerManager*>(PlayerManager::create(IID_IPlayerManager, nullptr)));
        std::deque<TeamPlayer> players;
        // The arguments are evaluated before the player is added, so names and ids both start from
        // 0: p0 with id 0, then p1 with id 1.
        for (int team : c.teams)
            fresh->addPlayer(&players.emplace_back("p" + std::to_string(players.size()), int(players.size()), team));
        fresh->registerPlayerClass(CID_Player, "Player");
        // An engine player joins each case to show that a player without a team does not shift the
        // shares.
        SmartPtr<IPlayer> engine(fresh->createPlayer("Player", "engine", -1));  // no team
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(fresh->getTeamToAddPlayer(c.ratio1, c.ratio2), c.team)
            << c.teams.size() << " players, ratios " << c.ratio1 << ":" << c.ratio2;
    }
}

TEST_F(PlayerManagerTest, ATieIsDecidedByTheSeededRandomGenerator) {
    add("a", 0, 1);
    add("b", 1, 2);
    std::vector<int> chosen;
    for (unsigned int seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::srand(seed);
        // This repeats the manager's own tie rule: the lowest bit of one random number, plus 1.
        const int expected = (std::rand() & 1) + 1;
        // Seeded again so that the manager draws the same number as the line above. An extra draw
        // in the manager before its choice would break the match.
        std::srand(seed);
        chosen.push_back(manager->getTeamToAddPlayer(1, 1));
        EXPECT_EQ(chosen.back(), expected) << "seed " << seed;
        // No players at equal ratios is a tie as well and must use the same draw.
        SmartPtr<IPlayerManager> empty(
            static_cast<IPlayerManager*>(PlayerManager::create(IID_IPlayerManager, nullptr)));
        std::srand(seed);
        EXPECT_EQ(empty->getTeamToAddPlayer(1, 1), expected) << "no players, seed " << seed;
    }
    // The eight seeds must produce both teams, or a manager that always chose one could pass for a
    // random one.
    EXPECT_NE(std::count(chosen.begin(), chosen.end(), 1), 0);
    EXPECT_NE(std::count(chosen.begin(), chosen.end(), 2), 0);
}

TEST_F(PlayerManagerTest, NewPlayersTakeTheLowestFreeIdAndAFreeNameOfAClassByItsNamesBeginning) {
    add("zero", 0, 1);
    add("two", 2, 1);
    IPlayer* first = create("Anna");
    ASSERT_NE(first, nullptr);
    // Ids 0 and 2 are taken, so the gap at 1 is filled first and the next free id is 3.
    EXPECT_EQ(first->getId(), 1);
    EXPECT_EQ(first->getClassID(), CID_Player);
    EXPECT_EQ(manager->getActivePlayer(), first);
    // The class name is matched by its beginning in any case, so "pl" finds "Player".
    EXPECT_EQ(create("Berta", -1, "pl")->getId(), 3);
    EXPECT_EQ(create("Carl", 10, "")->getId(), 10);  // an empty class name is the first class
    // A taken id: nothing, the active player stays.
    EXPECT_EQ(create("Dora", 2), nullptr);
    EXPECT_EQ(manager->getActivePlayer(), manager->getPlayerFromName("Carl"));
    // A taken name in any case, or a class that cannot be made: nothing, and no active player.
    EXPECT_EQ(create("ANNA"), nullptr);
    EXPECT_EQ(manager->getActivePlayer(), nullptr);
    // The failed call has cleared the active player, so one is set again; otherwise the null check
    // after the next failure would prove nothing.
    manager->setActivePlayer(first);
    // The manager knows this name but the registry has no class 99, so "gh" is matched and the
    // creation itself fails.
    manager->registerPlayerClass(99, "Ghost");
    EXPECT_EQ(create("Dora", -1, "gh"), nullptr);
    EXPECT_EQ(manager->getActivePlayer(), nullptr);
    EXPECT_EQ(create("Dora", -1, "Robot"), nullptr);  // no such class
    // None of the failed calls has left a player in the list.
    EXPECT_EQ(listed(), (std::vector<std::string>{"zero", "two", "Anna", "Berta", "Carl"}));
    PlayerClassList classes;
    manager->getPlayerClasses(classes);
    EXPECT_EQ(classes, (PlayerClassList{{99, "Ghost"}, {CID_Player, "Player"}}));
    EXPECT_EQ(manager->getClassNameFromPlayerClassID(99), "Ghost");
    EXPECT_EQ(manager->getClassNameFromPlayerClassID(98), "UnknownPlayerClass");
    // Registering an id again replaces its name.
    manager->registerPlayerClass(99, "Spirit");
    EXPECT_EQ(manager->getClassNameFromPlayerClassID(99), "Spirit");
}

TEST_F(PlayerManagerTest, PlayersAreFoundByNameInAnyCaseAndByIdWithTheNextIdWrappingAround) {
    TeamPlayer& anna = add("Anna", 7, 1);
    EXPECT_EQ(manager->getNextPlayerFromId(7), &anna) << "one player: itself";
    TeamPlayer& berta = add("Berta", 3, 1);
    TeamPlayer& carl = add("Carl", 9, 2);
    EXPECT_EQ(manager->getPlayerFromName("aNNA"), &anna);
    // Players are matched by their whole name, unlike classes.
    EXPECT_EQ(manager->getPlayerFromName("Ann"), nullptr);
    EXPECT_EQ(manager->getPlayerFromId(9), &carl);
    EXPECT_EQ(manager->getPlayerFromId(4), nullptr);
    // The order is by id, not by when a player was added: 3, 7, 9, and from 9 back to 3. An id
    // that nobody holds, such as 5, gives null rather than the next higher one.
    EXPECT_EQ(manager->getNextPlayerFromId(3), &anna);
    EXPECT_EQ(manager->getNextPlayerFromId(7), &carl);
    EXPECT_EQ(manager->getNextPlayerFromId(9), &berta);
    EXPECT_EQ(manager->getNextPlayerFromId(5), nullptr);
    EXPECT_EQ(manager->getNumberOfPlayers(), 3);
    manager->setLocalHumanPlayer(9);
    EXPECT_EQ(manager->getLocalHumanPlayer(), &carl);
    // An unknown id clears the local human player instead of keeping the one with id 9.
    manager->setLocalHumanPlayer(8);
    EXPECT_EQ(manager->getLocalHumanPlayer(), nullptr);
}

TEST_F(PlayerManagerTest, TheScoreOrderBreaksTiesByKillsThenFewerDeathsThenTheLaterConnection) {
    struct Stats {
        const char* name;
        int score, kills, deaths;
        double connected;
    };
    // Each row differs at one step of the order. "low" has the most kills but the lowest score,
    // "fewKills" has no deaths but is behind on kills, and "manyDeaths" connected after "late" but
    // has more deaths.
    const Stats stats[] = {
        {"low", 1, 9, 0, 9.0}, {"early", 5, 2, 1, 1.0}, {"late", 5, 2, 1, 2.0}, {"fewKills", 5, 1, 0, 3.0},
        {"manyDeaths", 5, 2, 4, 4.0}, {"top", 8, 0, 0, 0.0},
        {"twin", 5, 2, 1, 2.0},  // equal to "late" in all four: list order
    };
    int id = 0;
    for (const Stats& s : stats) {
        TeamPlayer& player = add(s.name, id++, 1);
        player.score = s.score, player.kills = s.kills, player.deaths = s.deaths, player.connectionTime = s.connected;
    }
    // The engine player must not appear in the sorted list, which holds game players only.
    create("engine");
    EXPECT_EQ(names(manager->getPlayersSortedByScore()),
        (std::vector<std::string>{"top", "late", "twin", "early", "manyDeaths", "fewKills", "low"}));
    // The first fake is "low", so it moves from last to first when its score becomes 100.
    gamePlayers[0].score = 100;
    EXPECT_EQ(names(manager->getPlayersSortedByScore()).front(), "low") << "rebuilt by each call";
}

// The name index is separate from the name stored in the player. Only the manager's renamePlayer
// changes both.
TEST_F(PlayerManagerTest, RenamingMovesTheIndexEntryAndAPlayersOwnRenameDoesNot) {
    TeamPlayer& anna = add("Anna", 0, 1);
    add("Berta", 1, 1);
    EXPECT_FALSE(manager->renamePlayer(&anna, "ANNA")) << "its own name in other case";
    EXPECT_FALSE(manager->renamePlayer(&anna, "berta"));
    EXPECT_TRUE(manager->renamePlayer(&anna, "Anke"));
    EXPECT_EQ(anna.getName(), "Anke");
    EXPECT_EQ(manager->getPlayerFromName("anke"), &anna);
    EXPECT_EQ(manager->getPlayerFromName("Anna"), nullptr);
    // Its own setName: still found under the old name, not the new one, while registered.
    anna.setName("Ada");
    // The index still holds the entry made by the last rename, "Anke", and cannot see a change
    // made on the player itself.
    EXPECT_EQ(manager->getPlayerFromName("Anke"), &anna);
    EXPECT_EQ(manager->getPlayerFromName("Ada"), nullptr);
    // Removing it takes the entry that holds it, whatever its name is now.
    manager->removePlayer(&anna);
    EXPECT_EQ(manager->getPlayerFromName("Anke"), nullptr);
    // A player added under a name that is indexed already is not indexed, and removing it leaves the
    // other player's entry alone.
    TeamPlayer& second = add("BERTA", 5, 2);
    // Renaming works through the index entry, so it fails for a player without one, even though
    // "Carla" is free.
    EXPECT_FALSE(manager->renamePlayer(&second, "Carla")) << "not in the index";
    manager->removePlayer(&second);
    EXPECT_NE(manager->getPlayerFromName("Berta"), nullptr);
    EXPECT_EQ(manager->getPlayerFromName("Berta")->getId(), 1);
}

TEST_F(PlayerManagerTest, ADeactivatedPlayerKeepsItsNameAndItsIdUntilItComesBack) {
    add("zero", 0, 1);
    TeamPlayer& one = add("one", 1, 1);
    add("two", 2, 2);
    manager->setLocalHumanPlayer(&one);
    // The same call fails the second time because the player is already set aside, and id 8 was
    // never held.
    EXPECT_TRUE(manager->deactivatePlayer(1));
    EXPECT_FALSE(manager->deactivatePlayer(1));
    EXPECT_FALSE(manager->deactivatePlayer(8));
    EXPECT_EQ(manager->getLocalHumanPlayer(), nullptr);
    EXPECT_EQ(listed(), (std::vector<std::string>{"zero", "two"}));
    EXPECT_EQ(manager->getPlayerFromId(1), nullptr);
    // A player set aside can still be found by name but not by id, while both stay reserved
    // against new players.
    EXPECT_EQ(manager->getPlayerFromName("ONE"), &one);
    EXPECT_EQ(create("One"), nullptr) << "its name is taken";
    EXPECT_EQ(create("three", 1), nullptr) << "its id is taken";
    IPlayer* three = create("three");
    ASSERT_NE(three, nullptr);
    // Ids 0 and 2 are in use and 1 is reserved, so the lowest free id is 3.
    EXPECT_EQ(three->getId(), 3);
    // Changed while the player is set aside, so its return has to look at what the player is now.
    one.ai = true;
    EXPECT_TRUE(manager->reactivatePlayer(1));
    EXPECT_FALSE(manager->reactivatePlayer(1));
    // A returning player goes to the end of the list, not back to its old place.
    EXPECT_EQ(listed(), (std::vector<std::string>{"zero", "two", "three", "one"}));
    EXPECT_EQ(manager->getPlayerFromId(1), &one);
    EXPECT_EQ(manager->getLocalHumanPlayer(), nullptr) << "a computer player is no local human";
    manager->deactivatePlayer(1);
    one.ai = false;
    manager->reactivatePlayer(1);
    // Nobody was the local human player when it was set aside this time, so the return itself
    // makes it the local one.
    EXPECT_EQ(manager->getLocalHumanPlayer(), &one);
    // A player removed while set aside does not come back.
    manager->deactivatePlayer(1);
    manager->removePlayer(&one);
    EXPECT_FALSE(manager->reactivatePlayer(1));
    EXPECT_EQ(manager->getPlayerFromName("one"), nullptr);
}

TEST_F(PlayerManagerTest, RemovingClearsTheActivePlayerAndTheLastOneTheLocalHumanPlayer) {
    TeamPlayer& a = add("a", 0, 1);
    TeamPlayer& b = add("b", 1, 1);
    manager->setLocalHumanPlayer(&a);
    manager->removePlayer(&b);
    EXPECT_EQ(manager->getActivePlayer(), nullptr);
    EXPECT_EQ(manager->getLocalHumanPlayer(), &a);
    // The manager accepts b although it has already been removed. Removing a then clears b as
    // well, because the list has become empty, not because a was the local player.
    manager->setLocalHumanPlayer(&b);
    manager->removePlayer(&a);
    EXPECT_EQ(manager->getLocalHumanPlayer(), nullptr) << "no player is left";
    EXPECT_EQ(manager->getNumberOfPlayers(), 0);
    // An id held by another player stays with it.
    TeamPlayer& c = add("c", 4, 1);
    // Both players have id 4, and the lookup must keep answering with the first. Removing the
    // second must not take the first one's entry with it.
    TeamPlayer& d = add("d", 4, 2);
    manager->removePlayer(&d);
    EXPECT_EQ(manager->getPlayerFromId(4), &c);
}

TEST_F(PlayerManagerTest, CountsReadGamePlayersOnlyAsGamePlayers) {
    // The five players cover the kinds: a local human, a computer player, a connected remote
    // human, an unconnected remote human and an engine player. The humans are all but the bot, 4
    // in total.
    TeamPlayer& here = add("here", 0, 1);
    TeamPlayer& bot = add("bot", 1, 1);
    TeamPlayer& away = add("away", 2, 2);
    TeamPlayer& gone = add("gone", 3, 2);
    bot.ai = true;
    away.remote = true, away.connected = true;
    gone.remote = true;
    (void)here;
    create("engine");  // a local human of no team
    EXPECT_EQ(manager->getNumberOfPlayers(), 5);
    EXPECT_EQ(manager->getNrOfPlayerInTeam(1), 2);
    EXPECT_EQ(manager->getNrOfPlayerInTeam(2), 2);
    EXPECT_EQ(manager->getNumberOfHumanPlayers(), 4);
    EXPECT_EQ(manager->getNrOfHumanPlayerInTeam(1), 1);
    EXPECT_EQ(manager->getNrOfHumanPlayerInTeam(2), 2);
    // A local human counts as connected without its flag being set; only "gone", remote and not
    // connected, drops out of the four.
    EXPECT_EQ(manager->getNumberOfConnectedHumanPlayers(), 3);  // here, away and the engine player
    EXPECT_EQ(manager->getNrOfConnectedHumanPlayerInTeam(1), 1);
    EXPECT_EQ(manager->getNrOfConnectedHumanPlayerInTeam(2), 1);
}

TEST_F(PlayerManagerTest, UpdatesReachThePlayersOfTheUpdateClass) {
    TeamPlayer& a = add("a", 0, 1);
    TeamPlayer& b = add("b", 1, 1);
    // Only b changes its update class; a keeps its default, which the single call for class 0
    // reaches. Two calls for class 2 and one for class 0 therefore give b two updates and a one.
    b.updateType = UpdateFreqencyType(2);
    manager->updatePlayers(0.1f, UpdateFreqencyType(2), 0);
    manager->updatePlayers(0.1f, UpdateFreqencyType(2), 0);
    manager->updatePlayers(0.1f, UpdateFreqencyType(0), 0);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 2);
}

}  // namespace
}  // namespace tarvos::test
