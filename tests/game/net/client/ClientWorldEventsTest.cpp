// The game client's events about the world beside its players: pickups, the spawners' effects, a map reset
// with its network ids and objectives, and the database's managers.
#include "tests/game/net/client/ClientFixture.h"

#include "game/net/ObjectEvents.h"
#include "game/net/PlayerEvents.h"
#include "game/net/SessionEvents.h"
#include "game/net/SilentEvents.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeObjectives.h"
#include "tests/support/DebugCapture.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/ISpawnPointManager.h"
#include "world/object/ObjectPools.h"

namespace tarvos::test {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
namespace world = quor::tal2::world;

// Connected, with the own player Anna (7); an object manager, an objective manager and a spawn-point manager.
class ClientWorldEventsTest : public ClientFixture {
protected:
    void SetUp() override {
        connect();
        auto* anna = new CreatePlayerEvent("Anna", 1);
        anna->mPlayerId = 7;
        deliver({anna});
        ASSERT_NE(client->getLocalPlayer(), nullptr);
    }
    void deliver(std::vector<GameEvent*> list) {
        receive(std::move(list));
        frame(0);
    }
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    struct Pools {
        Pools() { world::createObjectPools(); }
        ~Pools() { world::releaseObjectPools(); }
    } pools;
    FakeObjectManager objects{log};
    ScopedSlot<world::IObjectManager*> objectsSlot{world::objectManager, &objects};
    FakeObjectiveManager objectives;
    ScopedSlot<world::IObjectiveManager*> objectivesSlot{world::objectiveManager, &objectives};
    SmartPtr<FakeGWSpawnPointManager> spawnPoints{new FakeGWSpawnPointManager()};
    ScopedSlot<world::ISpawnPointManager*> spawnPointsSlot{world::spawnPointManager, spawnPoints.get()};
};

TEST_F(ClientWorldEventsTest, APickupReachesTheItemWithThePlayerAndAMissingItemIsReported) {
    SmartPtr<FakeHandFireArmTemplate> kind(new FakeHandFireArmTemplate());
    SmartPtr<FakeHandFireArm> gun(static_cast<FakeHandFireArm*>(kind->createObject()));
    network.objectsById[40] = gun.get();
    DebugCapture records;
    deliver({new HandlePickupEvent(7, 40), new HandlePickupEvent(7, 41), new HandlePickupEvent(9, 40)});
    EXPECT_EQ(gun->pickups, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(count(records.errors(), "Handle Pickup Failed"), 1);
}

TEST_F(ClientWorldEventsTest, ASpawnersEffectPlaysForTheSpawnerOfItsId) {
    SmartPtr<FakeObjectSpawnerTemplate> kind(new FakeObjectSpawnerTemplate());
    SmartPtr<FakeObjectSpawner> spawner(static_cast<FakeObjectSpawner*>(kind->createObject()));
    objects.getObjectSpawnerMap()[3] = spawner.get();
    deliver({new TriggerObjectSpawnerEvent(3), new TriggerObjectSpawnerEvent(4)});
    EXPECT_EQ(spawner->effects, 1);
    objects.getObjectSpawnerMap().clear();
}

TEST_F(ClientWorldEventsTest, AMapResetRegressesTheIdsResetsObjectivesInObjectiveModeAndReportsADifference) {
    network.lastId = 5;  // what the client's regression answers
    const struct {
        GamePlayMode mode;
        unsigned int serverCount;
        int resets;
        bool reported;
    } cases[] = {{GPM_OBJECTIVEMODE, 5, 1, false}, {GPM_CQ, 5, 0, false}, {GPM_OBJECTIVEMODE, 6, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverCount);
        objectives.resets = 0;
        client->setGamePlayMode(c.mode);
        DebugCapture records;
        deliver({new ResetMapEvent(c.serverCount)});
        EXPECT_EQ(objectives.resets, c.resets);
        EXPECT_EQ(count(records.errors(), " Client has invalid regressionstatus 5 (server):6"), c.reported ? 1 : 0);
    }
}

TEST_F(ClientWorldEventsTest, TheDatabaseEntersTheServersManagersUnderItsIdsAndIsAcknowledged) {
    network.wantedIds.clear();
    deliver({new DataBaseCompleteEvent(12, 13)});
    EXPECT_EQ(network.wantedIds, (std::vector<unsigned short>{12})) << "no score manager here";
    EXPECT_NE(events().lastAdded<DatabaseCompleteAckEvent>(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
