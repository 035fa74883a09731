// A map restart without loading the level: tickets and the event log, what the world clearing destroys, the
// death cameras, the clients' reset; the admin console's player list, spawner effects and the campaign save.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeEventLogger.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeObjectives.h"
#include "tests/game/net/server/PlayingFixture.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"

#include "game/api/GamePlayMode.h"
#include "game/net/events/ObjectEvents.h"
#include "world/template/FreeCamera.h"

namespace tarvos::test::map_restart {
namespace {

using namespace quor::gw;

using Kit = TemplateOf<Seat, CID_KitTemplate>;
using Camera = TemplateOf<FreeCamera, CID_FreeCameraTemplate, FreeCameraTemplate>;

// The tests put state into the server and the fakes, run a whole restart or just its world
// clearing, and read the result from the log, the event streams and the list of destroyed objects.
// The connections made here have no player attached, since the reset is sent by connection.
class MapRestart : public PlayingFixture {
protected:
    // The cast is unchecked, so the template passed in must be one that creates a Seat.
    static Seat* objectOf(SimpleObjectTemplate* of) { return static_cast<Seat*>(of->createObject()); }
    ClientConnection* joined(int id, bool isJoined = true) {
        ClientConnection* connection = server->parts().connections.add(id);
        connection->setJoined(isJoined);
        return connection;
    }
};

TEST_F(MapRestart, BothTeamsStartAgainWithTheirTicketsAndTheClientsReset) {
    FakeEventLogger events(log);
    setup.eventLogger = &events;
    FakeAIMain bots;
    ScopedSlot<ai::IAIMain*> botsSlot{ai::aiMain, &bots};
    // The restart passes this last network id on to the clients: the reset event is expected to
    // carry 700 as its regression.
    network.lastId = 700;
    server->setMaxNrOfPlayers(16);
    server->setTicketRatio(1.0f);
    server->setNumberOfTickets(1, 150);
    server->setNumberOfTickets(2, 150);
    // Team 1 drops to 3 tickets so that the 150 seen afterwards must come from the restart and not
    // from the setup.
    server->setCurrentNumberOfTickets(1, 3);
    ClientConnection* playing = joined(1);
    ClientConnection* joining = joined(2, false);
    // The streams are numbered in the order the connections were added, so 0 belongs to the joined
    // client and 1 to the one still joining.
    FakeGameEventManager& playingEvents = *streams.gameEvents[0];
    FakeGameEventManager& joiningEvents = *streams.gameEvents[1];
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1, true);
    anna->setRoundCounter(GWPlayer::kKills, 4);

    server->restartMap();
    EXPECT_EQ(tickets(1), 150);
    EXPECT_EQ(tickets(2), 150);
    // The event is logged with the refilled tickets, so the refill has to come before it; the
    // other way round team 1 would show 3.
    EXPECT_TRUE(logged("event restartMap null tickets_team1=150 tickets_team2=150"));
    EXPECT_FALSE(anna->getIsAlive());
    EXPECT_EQ(anna->getRoundCounter(GWPlayer::kKills), 0);
    EXPECT_EQ(bots.levelResets, 1);
    EXPECT_EQ(server->getGameStatus(), GSPreGame);
    // The round's "first time" marks are all set again, so each phase counts as new after the
    // restart.
    EXPECT_TRUE(server->parts().serverRound.state().firstPreGame && server->parts().serverRound.state().firstPlaying &&
                server->parts().serverRound.state().firstEndGame);
    const auto* reset = playingEvents.lastAdded<ResetMapEvent>();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->regression(), 700u);
    EXPECT_EQ(joiningEvents.lastAdded<ResetMapEvent>(), nullptr) << "only joined clients";
    // Both connections lose their confirmation and have their ghost manager reset, whether joined
    // or not. Only the reset event depends on having joined.
    for (ClientConnection* connection : {playing, joining}) {
        EXPECT_FALSE(connection->isResetConfirmed());
        const auto& calls = static_cast<FakeGhostManager*>(connection->getGhostManager())->calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "reset"), calls.end());
    }
}

TEST_F(MapRestart, TheHostsScoreBoardCloses) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program has no HUD";
    FakeHud hud(log);
    ScopedSlot<IHudManager*> hudSlot{hudManager, &hud};
    server->restartMap();
    EXPECT_TRUE(logged("hud.scoreBoard 0"));
}

TEST_F(MapRestart, ClearingTheWorldDestroysEachRootVehicleOnceAndTheKitsLyingAround) {
    Seat* tank = objectOf(kind.get());
    Seat* turret = objectOf(kind.get());
    // With a parent the turret is no root any more, so the clearing must reach it through the tank
    // and not list it by itself.
    turret->mParent = tank;
    Seat* jeep = objectOf(kind.get());
    for (Seat* vehicle : {tank, turret, jeep})
        objects.addPco(vehicle);
    SmartPtr<SimpleObjectTemplate> kitKind(new Kit("kit"));
    SmartPtr<SimpleObjectTemplate> crate(new TemplateOf<Seat, 38000>("crate"));
    // The flag makes the crate go at a restart although it is no kit. The rock has neither reason
    // and stays.
    crate->updateFlags(TFRemoveAtRestart, 0);
    SmartPtr<SimpleObjectTemplate> rock(new TemplateOf<Seat, 38000>("rock"));
    Seat* kit = objectOf(kitKind.get());
    Seat* box = objectOf(crate.get());
    // The tank is registered here and is also among the vehicles, which would show it twice in the
    // list if the second pass took vehicles again.
    objects.registered = {{1, kit}, {2, box}, {3, objectOf(rock.get())}, {4, tank}};

    server->parts().restart.clearWorld();
    // The list is compared in order: first the root vehicles as they were added, then the kit and
    // the flagged box from the registered objects.
    EXPECT_EQ(objects.destroyed, (std::vector<IObject*>{tank, jeep, kit, box})) << "the turret goes with its tank";
    turret->mParent = nullptr;
    for (Seat* vehicle : {tank, turret, jeep})
        objects.removePco(vehicle);
}

TEST_F(MapRestart, EveryHumansDeathCameraWaitsAtItsTeamsPlaceAndABotsIsMovedAway) {
    SmartPtr<FreeCameraTemplate> cameraKind(new Camera("camera"));
    // The waiting place of team 1, the dead player's team. His camera starts elsewhere, so a match
    // means it was moved.
    setup.beforeSpawn[1] = {5.0f, 60.0f, 7.0f};
    GWPlayer* dead = addTeamPlayer("Dead", 1, 1, false);
    auto* camera = static_cast<FreeCamera*>(cameraKind->createObject());
    camera->setAbsolutePosition({1.0f, 2.0f, 3.0f});
    dead->setDefaultCamera(camera);
    GWPlayer* bot = addTeamPlayer("Bot", 254, 2, true);
    bot->setIsAIPlayer(true);
    Seat* wreck = object({40.0f, 0.0f, 40.0f});
    // The bot sits in a vehicle at (40, 0, 40). The clearing kills him, and what he sat in ends up
    // at the origin.
    ASSERT_TRUE(bot->setVehicle(wreck, 0));

    server->parts().restart.clearWorld();
    EXPECT_FALSE(bot->getIsAlive());
    EXPECT_EQ(camera->getAbsolutePosition(), Pos3(5.0f, 60.0f, 7.0f));
    EXPECT_EQ(wreck->getAbsolutePosition(), Pos3(0.0f, 0.0f, 0.0f));
    // Both players let go of their objects before the camera's reference is released, so none
    // keeps a pointer to it.
    bot->setVehicle(nullptr, -1);
    dead->setDefaultCamera(nullptr);
    camera->release();
}

TEST_F(MapRestart, ThePlayerListNamesRemotePlayersAddressesAndTheBots) {
    net->addresses[3] = "10.0.0.5:14567";
    addPlayer("Anna", 3, true);
    addPlayer("Ghost", 4, true);  // no address known
    GWPlayer* bot = addPlayer("Bot", 254, false);
    bot->setIsAIPlayer(true);
    // A remote player with no known address keeps the space after "remote" but gets no "ip:" part.
    // The bot is local and has the AI note added.
    EXPECT_EQ(server->listPlayers(), "Id:3 - Anna is remote ip: 10.0.0.5:14567\n"
                                     "Id:4 - Ghost is remote \n"
                                     "Id:254 - Bot is local. is an AI bot.\n");
}

TEST_F(MapRestart, ASpawnersEffectGoesToTheJoinedClientsAndPlaysHereOnlyForAHost) {
    SmartPtr<FakeObjectSpawnerTemplate> spawners(new FakeObjectSpawnerTemplate());
    auto* spawner = static_cast<FakeObjectSpawner*>(spawners->createObject());
    objects.addObjectSpawner(spawner);
    const unsigned int id = spawner->mId;  // spawners are known by their object's id
    joined(1);
    joined(2, false);
    server->triggerObjectSpawner(id);
    const auto* sent = streams.gameEvents[0]->lastAdded<TriggerObjectSpawnerEvent>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->spawnerId(), id);
    EXPECT_TRUE(streams.gameEvents[1]->added.empty());
    EXPECT_EQ(spawner->effects, 0) << "no host to see it";
    GWPlayer* host = addTeamPlayer("Host", 255, 1, true);
    // Once there is a local human player the same call also plays the effect here. The count of 1
    // below belongs to this second call alone.
    players.setLocalHumanPlayer(host);
    server->triggerObjectSpawner(id);
    EXPECT_EQ(spawner->effects, 1);
    players.setLocalHumanPlayer(nullptr);

    // The spawner is now among the registered objects too, and a full restart must still reset it
    // just once.
    objects.registered = {{1, spawner}};
    server->restartMap();
    EXPECT_EQ(spawner->resets, 1);
    objects.removeObjectSpawner(spawner);
}

TEST_F(MapRestart, TheServerProgramSavesNoCampaignAndTheHostRefusesABadProfile) {
    DebugCapture records;
    GWPlayer* host = addTeamPlayer("Host", 255, 1, true);
    host->setIsRemote(false);
    players.setLocalHumanPlayer(host);
    FakeGwMenu menu;
    ScopedSlot<GwMenu*> menuSlot{gwMenu, &menu};
    // A step up, an empty name, an absolute path and a subfolder: a profile has to be a plain
    // name, not a path.
    for (const char* profile : {"../x", "", "/abs", "a/b"}) {
        records.clear();
        EXPECT_FALSE(server->saveCampaign(profile)) << profile;
        // Both builds answer false. The server program does so silently, while the host reports
        // one error for each name, counted afresh because the records are cleared in every round.
        EXPECT_EQ(records.errors().size(), kServerBuild ? 0u : 1u) << profile;
    }
    players.setLocalHumanPlayer(nullptr);
}

}  // namespace
}  // namespace tarvos::test::map_restart
