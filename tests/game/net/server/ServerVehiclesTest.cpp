// Entering and leaving vehicles on the server: the use action's cooldown and search radii, a bot's seat asked
// for, the clients' vehicle events, a dead occupant taken out, the exit speed.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/RulesFixture.h"
#include "tests/support/BuildVariant.h"

#include "game/net/events/ObjectEvents.h"
#include "world/api/SpawnNeighbours.h"
#include "world/api/WorldPref.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

namespace tarvos::test::server_vehicles {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;
using quor::tal2::WorldPref;
using quor::tal2::world::IObject;

// The entry search: the entry it is given to find, the occupied one it reports, and the radii asked.
struct EntrySearch {
    // Stands in for the world's entry search. It goes into a slot for a plain function pointer,
    // which carries no object, so what it returns and records is static.
    static IObject* find(const Pos3&, float radius, int, bool, IObject** occupied, bool) {
        radii.push_back(radius);
        // The caller may pass null when it does not ask about an occupied vehicle.
        if (occupied)
            *occupied = taken;
        return found;
    }
    static inline IObject* found = nullptr;
    static inline IObject* taken = nullptr;
    static inline std::vector<float> radii;
};

// Anna starts in her soldier, itself a seat, with a tank close by. What the search finds is set by
// each test and does not follow from the distance.
class ServerVehicles : public RulesFixture {
protected:
    ServerVehicles() {
        // The statics outlast a single test, so each one starts by clearing the results and radii
        // left by the one before.
        EntrySearch::found = EntrySearch::taken = nullptr;
        EntrySearch::radii.clear();
        tank = seat(*tankKind, {1.0f, 0.0f, 0.0f});
        soldier = seat(*soldierKind, {0.0f, 0.0f, 0.0f}, 1);
        anna = rider("Anna", 1, 1, soldier);
        // A joined client, so that vehicle events have somewhere to go.
        server->parts().connections.add(5)->setJoined(true);
        WorldPref::mWorldTime = 10.0;
    }
    // Gives an object a network identity, without which entering it is not reported to the
    // clients.
    static void networked(IObject* object, unsigned short id) {
        object->mNetworkable = quor::tal2::SmartPtr<quor::tal2::world::INetworkable>(new StaticNetworkable());
        object->mNetworkable->mNetworkId = id;
    }

    ScopedSlot<quor::tal2::world::FindEntryPointFunction> searchSlot{
        quor::tal2::world::GWfindEntryPoint, &EntrySearch::find};
    // Declared ahead of its slot, so it is still there when the slot is destroyed.
    FakeBotManager bots;
    ScopedSlot<ai::IBotManager*> botSlot{ai::botManager, &bots};
    Seating* tank = nullptr;
    Seating* soldier = nullptr;
    GWPlayer* anna = nullptr;
};

// Entering at 10.0 starts the cooldown: at 10.9 only 0.9 s have passed and the toggle is ignored,
// at 11.0 the full second is up and she gets out.
TEST_F(ServerVehicles, ASecondToggleWithinASecondDoesNothing) {
    EntrySearch::found = tank;
    networked(tank, 600);
    server->parts().vehicles.toggleEntryPoint(anna, false);
    ASSERT_EQ(anna->getVehicle(), tank);
    EXPECT_FLOAT_EQ(anna->getLastEntryPointTime(), 10.0f);
    WorldPref::mWorldTime = 10.9;
    server->parts().vehicles.toggleEntryPoint(anna, false);
    EXPECT_EQ(anna->getVehicle(), tank) << "too soon to leave";
    WorldPref::mWorldTime = 11.0;
    server->parts().vehicles.toggleEntryPoint(anna, false);
    EXPECT_EQ(anna->getVehicle(), soldier);
    // Three toggles but one search: neither the one ignored nor the one that leaves looks for an
    // entry.
    EXPECT_EQ(EntrySearch::radii, (std::vector<float>{quor::gw::ServerVehicles::kEntryRadiusHuman}));
}

TEST_F(ServerVehicles, AVehicleWithoutNetworkableSeatsThePlayerButTellsNoOne) {
    // The result tells whether the entry was reported, not whether the player sits: it is false
    // here although the next line finds her in the tank.
    EXPECT_FALSE(server->enterVehicle(anna, tank, false, false));
    EXPECT_EQ(anna->getVehicle(), tank);
    EXPECT_TRUE(events().added.empty());
    networked(tank, 600);
    // Puts her back on foot, so that the second entry differs from the first only in the network
    // id.
    anna->setVehicle(soldier, 0);
    EXPECT_TRUE(server->enterVehicle(anna, tank, false, false));
    const auto* told = events().lastAdded<SetVehicleEvent>();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->playerId(), 1);
    EXPECT_EQ(told->networkId(), 600);
    // The third argument turns the same entry into the event for a default vehicle.
    EXPECT_TRUE(server->enterVehicle(anna, tank, true, false));
    EXPECT_NE(events().lastAdded<SetDefaultVehicleEvent>(), nullptr);
    EXPECT_FALSE(server->enterVehicle(anna, nullptr, false, false)) << "no control object";
}

TEST_F(ServerVehicles, AHumanBesideABotsOnlySeatAsksTheBotForIt) {
    server->setIsAiLevel(true);
    GWPlayer* bot = addTeamPlayer("Bot", 7, 1, true);
    bot->setIsAIPlayer(true);
    tank->player = bot;
    tank->occupied = true;
    // The search finds no free entry and reports the tank as the occupied one; its player is a bot
    // of her own team.
    EntrySearch::taken = tank;
    server->parts().vehicles.toggleEntryPoint(anna, false);
    EXPECT_EQ(anna->getVehicle(), soldier);
    // The ids are hers first, then the bot's. She stays in her soldier: the request itself moves
    // nobody.
    EXPECT_EQ(bots.asked, (std::vector<std::string>{"playerRequestPlayerControlObject 1 7"}));
    // The bot was put in by hand and not through enter, so it is taken out by hand as well.
    tank->player = nullptr;
}

TEST_F(ServerVehicles, ABotSpawningSearchesFarther) {
    server->setIsAiLevel(true);
    anna->setIsAIPlayer(true);
    // The second argument marks a spawn. The search finds nothing here, since only the radius
    // asked for matters.
    server->parts().vehicles.toggleEntryPoint(anna, true);
    EXPECT_EQ(EntrySearch::radii, (std::vector<float>{quor::gw::ServerVehicles::kEntryRadiusBot}));
    EntrySearch::radii.clear();
    bots.requested = tank;
    // 10 s on, well past the cooldown, so the empty radii list below cannot come from an ignored
    // toggle.
    WorldPref::mWorldTime = 20.0;
    server->parts().vehicles.toggleEntryPoint(anna, false);
    EXPECT_TRUE(EntrySearch::radii.empty()) << "a bot not spawning takes the seat it asked for";
}

TEST_F(ServerVehicles, ADeadOccupantIsTakenOutWithTheFlag) {
    networked(tank, 600);
    server->enterVehicle(anna, tank, false, false);
    // She dies while seated, so the exit that follows is that of a dead occupant and its event
    // carries the flag.
    anna->setIsAlive(false);
    EXPECT_TRUE(server->exitVehicle(anna, false));
    const auto* exit = events().lastAdded<ExitVehicleEvent>();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->flag());
    EXPECT_EQ(tank->player, nullptr);

    // The dead soldier left in the seat would be destroyed by the next entry: it is taken away here.
    tank->occupant = nullptr;
    // The same entry and exit once more with a living player: the flag is off and she is back in
    // her soldier.
    anna->setIsAlive(true);
    anna->setVehicle(soldier, 0);
    server->enterVehicle(anna, tank, false, false);
    EXPECT_TRUE(server->exitVehicle(anna, false));
    ASSERT_NE(events().lastAdded<ExitVehicleEvent>(), nullptr);
    EXPECT_FALSE(events().lastAdded<ExitVehicleEvent>()->flag());
    EXPECT_EQ(anna->getVehicle(), soldier);
}

// Only the host's own getting in and out switches the listen server's vehicle display; the server program
// has none.
TEST_F(ServerVehicles, TheHostsVehicleDisplayFollowsHisOwnSeat) {
    // A log of its own, so that it holds nothing but the calls made on the display.
    CallLog shown;
    FakeHud hud(shown);
    ScopedSlot<IHudManager*> hudSlot{hudManager, &hud};
    tank->setName("tank");
    networked(tank, 600);
    GWPlayer* hugo = rider("Hugo", 9, 1, seat(*soldierKind, {5.0f, 0.0f, 0.0f}, 1));
    // Hugo is the local player, which makes him the host; Anna stays remote.
    hugo->setIsRemote(false);
    server->enterVehicle(anna, tank, false, false);
    server->exitVehicle(anna, false);
    EXPECT_TRUE(shown.empty()) << "a player outside the host's vehicle";
    server->enterVehicle(hugo, tank, false, false);
    server->exitVehicle(hugo, false);
    EXPECT_EQ(shown, kServerBuild ? CallLog{} : (CallLog{"hud.enterVehicle tank 1", "hud.exitVehicle tank 1"}));
}

TEST_F(ServerVehicles, LeavingAtSpeedGivesTheSoldierTheVehiclesSpeedTimesItsExitFactor) {
    quor::tal2::SmartPtr<quor::tal2::world::PlayerControlObjectTemplate> fastKind{
        new TemplateOf<Seating, quor::tal2::world::CID_PlayerControlObjectTemplate,
            quor::tal2::world::PlayerControlObjectTemplate>("Jeep")};
    fastKind->mExitSpeedMod = 0.5f;
    Seating* jeep = seat(*fastKind, {2.0f, 0.0f, 0.0f});
    quor::tal2::SmartPtr<FakePhysicsNode> jeepNode{new FakePhysicsNode()};
    quor::tal2::SmartPtr<FakePhysicsNode> soldierNode{new FakePhysicsNode()};
    jeepNode->positionalSpeed = {20.0f, 0.0f, 4.0f};
    jeep->mPhysicsNode.share(jeepNode.get());
    soldier->mPhysicsNode.share(soldierNode.get());
    server->enterVehicle(anna, jeep, false, false);
    // Entering through enterVehicle starts no cooldown, so this toggle leaves at once although the
    // world time has not moved.
    server->parts().vehicles.toggleEntryPoint(anna, false);
    EXPECT_EQ(anna->getVehicle(), soldier);
    EXPECT_EQ(soldierNode->positionalSpeed, (quor::tal2::Vec3{10.0f, 0.0f, 2.0f}));
    // The nodes belong to this test, so soldier and jeep let go of them before it ends.
    soldier->mPhysicsNode = quor::tal2::SmartPtr<quor::tal2::world::IPhysicsNode>();
    jeep->mPhysicsNode = quor::tal2::SmartPtr<quor::tal2::world::IPhysicsNode>();
}

}  // namespace
}  // namespace tarvos::test::server_vehicles
