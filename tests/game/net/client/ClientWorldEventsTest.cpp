// The game client's events about the world beside its players: the server's objects as they arrive, pickups,
// the spawners' effects, a map reset with its network ids and objectives, and the database's managers.
#include "tests/game/net/client/ClientFixture.h"

#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/SilentEvents.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeObjectives.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedObjectPools.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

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
        // The id is set by hand because the constructor takes only the name and one more number;
        // the pickup test addresses Anna by this 7.
        anna->mPlayerId = 7;
        deliver({anna});
        ASSERT_NE(client->getLocalPlayer(), nullptr);
    }
    // Counts lines equal to the whole text, so other errors in the same capture do not disturb a
    // test that looks for one message.
    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    ScopedObjectPools pools;
    // Each fake is declared before the slot that points to it, so on destruction the slot goes
    // first and the global pointer is not left on a dead object.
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
    // Item 40 is the registered gun and 41 is unknown, which gives the one error. The third event
    // names the real gun but a player 9 who does not exist: it must neither reach the gun nor add
    // a second error.
    deliver({new HandlePickupEvent(7, 40), new HandlePickupEvent(7, 41), new HandlePickupEvent(9, 40)});
    EXPECT_EQ(gun->pickups, (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(count(records.errors(), "Handle Pickup Failed"), 1);
}

TEST_F(ClientWorldEventsTest, ASpawnersEffectPlaysForTheSpawnerOfItsId) {
    SmartPtr<FakeObjectSpawnerTemplate> kind(new FakeObjectSpawnerTemplate());
    SmartPtr<FakeObjectSpawner> spawner(static_cast<FakeObjectSpawner*>(kind->createObject()));
    objects.getObjectSpawnerMap()[3] = spawner.get();
    // Spawner 4 has no entry in the map; its event must pass without effect, so the count stays at
    // 1.
    deliver({new TriggerObjectSpawnerEvent(3), new TriggerObjectSpawnerEvent(4)});
    EXPECT_EQ(spawner->effects, 1);
    // The map holds a plain pointer to a spawner owned by this test, while the object manager
    // lives on until the fixture is destroyed, so the entry must go first.
    objects.getObjectSpawnerMap().clear();
}

TEST_F(ClientWorldEventsTest, AMapResetRegressesTheIdsResetsObjectivesInObjectiveModeAndReportsADifference) {
    // The client compares its own answer, 5, with the count in the server's event: 5 matches and 6
    // is reported as a difference. The objectives are reset in the third case too, so a difference
    // does not stop the reset.
    network.lastId = 5;  // what the client's regression answers
    const struct {
        GamePlayMode mode;
        unsigned int serverCount;
        int resets;
        bool reported;
    } cases[] = {{GPM_OBJECTIVEMODE, 5, 1, false}, {GPM_CQ, 5, 0, false}, {GPM_OBJECTIVEMODE, 6, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverCount);
        // The counter belongs to the fixture; set back here, it shows 0 or 1 for this case instead
        // of a running sum.
        objectives.resets = 0;
        client->setGamePlayMode(c.mode);
        DebugCapture records;
        deliver({new ResetMapEvent(c.serverCount)});
        EXPECT_EQ(objectives.resets, c.resets);
        EXPECT_EQ(count(records.errors(), " Client has invalid regressionstatus 5 (server):6"), c.reported ? 1 : 0);
    }
}

TEST_F(ClientWorldEventsTest, TheDatabaseEntersTheServersManagersUnderItsIdsAndIsAcknowledged) {
    // Ids requested before this event must not count in the exact comparison below.
    network.wantedIds.clear();
    deliver({new DataBaseCompleteEvent(12, 13)});
    // Of the two ids in the event, 12 is used for the spawn-point manager the fixture provides.
    // With no score manager, 13 is not requested, and the acknowledgement is sent regardless.
    EXPECT_EQ(network.wantedIds, (std::vector<unsigned short>{12})) << "no score manager here";
    EXPECT_NE(events().lastAdded<DatabaseCompleteAckEvent>(), nullptr);
}

// Objects with a networkable, a moving physics node and a collision response; the test keeps them.
struct ReplicatedKind : world::SimpleObjectTemplate {
    explicit ReplicatedKind(std::vector<SmartPtr<world::IObject>>& keep) : keep(keep) { setName("crate"); }
    // Builds an object whose speed and response can be seen to change. It is returned as a plain
    // pointer, while a reference kept in the test's own list lets it be examined after the client
    // is done with it.
    world::IObject* createObject() override {
        auto* object = new world::SimpleObject(this);
        object->mNetworkable.reset(new FakeNetworkableObject());
        auto* node = new FakePhysicsNode();
        // A speed other than zero, so that the later check for rest proves the client stopped the
        // object.
        node->positionalSpeed = Vec3(1, 2, 3);
        object->mPhysicsNode.reset(node);
        node->addRef();  // the template's own reference, which it drops with the object
        auto* response = new FakeResponsePhysics();
        object->mResponsePhysics.reset(response);
        response->addRef();
        // Two lists of the same objects: made gives them in order of creation without owning them,
        // keep holds the references.
        made.push_back(object);
        keep.emplace_back(object);
        return object;
    }
    // Refers to the fixture's list, which therefore has to be declared before the kind and outlive
    // it.
    std::vector<SmartPtr<world::IObject>>& keep;
    std::vector<world::IObject*> made;
};

struct TemplatesById : world::ObjectTemplateManager {
    using world::ObjectTemplateManager::getTemplate;
    // Knows one id, 5, and gives null even for that until the test sets kind. The using line above
    // keeps the other overloads of getTemplate visible, which this override would otherwise hide.
    world::IObjectTemplate* getTemplate(unsigned int id) override { return id == 5 ? kind : nullptr; }
    world::IObjectTemplate* kind = nullptr;
};

struct IdRecordingNetwork : FakeNetworkManager {
    using FakeNetworkManager::FakeNetworkManager;
    // Notes the id that was asked for and hands it back unchanged, without registering the object,
    // so the test sees exactly which ids the client chose.
    unsigned short addObject(world::IObject*, unsigned short id) override {
        ids.push_back(id);
        return id;
    }
    std::vector<unsigned short> ids;
};

class ClientObjectsTest : public ClientFixture {
protected:
    ScopedObjectPools pools;
    // Declared before kind, whose constructor takes a reference to it.
    std::vector<SmartPtr<world::IObject>> held;
    SmartPtr<ReplicatedKind> kind{new ReplicatedKind(held)};
    SmartPtr<TemplatesById> templates{new TemplatesById()};
    ScopedSlot<world::IObjectTemplateManager*> templatesSlot{world::objectTemplateManager, templates.get()};
    IdRecordingNetwork ids{log};
    ScopedSlot<quor::tal2::io::INetworkManager*> idsSlot{quor::tal2::io::networkManager, &ids};
};

TEST_F(ClientObjectsTest, ServerObjectsArriveAtRestOutOfTheWorldUntilTheirFirstGhostUpdate) {
    connect();
    templates->kind = kind.get();
    DebugCapture records;
    // One known object, one with the unknown template 9, and three of the known kind counted up
    // from 65535, the highest 16-bit id: 65535, then 0, then 1.
    receive({new CreateObjectEvent(5, 700, true, Vec3(4, 5, 6), Vec3()),
        new CreateObjectEvent(9, 701, true, Vec3(), Vec3()), new CreateMultipleObjectsEvent(5, 65535, 3)});
    frame(0);
    // 701 is missing from the list because no object was made for it; it must not stop the
    // multi-spawn that follows, whose three objects make up the four together with 700.
    EXPECT_EQ(ids.ids, (std::vector<unsigned short>{700, 65535, 0, 1})) << "the multi-spawn's ids wrap at 16 bits";
    ASSERT_EQ(kind->made.size(), 4u);
    world::IObject* crate = kind->made[0];
    EXPECT_EQ(crate->getAbsolutePosition(), Pos3(4, 5, 6));
    EXPECT_TRUE(crate->getFlags() & 0x40000);
    EXPECT_TRUE(crate->getFlags() & world::OFIsDisabled);
    EXPECT_FALSE(crate->mNetworkable->mGhostActive);
    EXPECT_FALSE(crate->mNetworkable->mKeepLocalExtras);
    // Down from the (1, 2, 3) that the template gave it.
    EXPECT_EQ(static_cast<FakePhysicsNode*>(crate->getPhysicsNode())->positionalSpeed, Vec3());
    EXPECT_EQ(static_cast<FakeResponsePhysics*>(crate->mResponsePhysics.get())->resets, 1);
    // Searched for the two lines rather than compared as a whole, so further errors in the capture
    // are allowed.
    const std::vector<std::string> errors = records.errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Template id 9 not found"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Failed to create requested object templ id9 obj id 701"),
        errors.end());
}

}  // namespace
}  // namespace tarvos::test
