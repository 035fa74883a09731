// The world module and the base template module as the class registry and the application see them:
// singletons, classes, the spawn-point manager swap, the active-template rule, player flags and
// replication components from template settings.
#include "tests/world/object/WorldTest.h"

#include "io/api/IoModules.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/ScopedSlot.h"

#include "world/template/ActiveTemplate.h"
#include "world/api/INetworkable.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISpawnPointManager.h"
#include "world/api/WorldModules.h"
#include "world/template/BaseTemplateClasses.h"
#include "world/template/NetworkableComp.h"
#include "world/object/SpawnPointManager.h"

namespace tarvos::test {
namespace {

// An id registered below for a class that does exist but is a spawn-point manager, so asking it
// for a replication component fails on the interface and not on the id.
constexpr unsigned int CID_NotANetworkable = 39099;

// The classes of the neighbours the world's modules create by class id.
class NeighbourClasses final : public CountedFake<IClassServer> {
public:
    // CID_NotANetworkable reuses the factory of the fake spawn-point manager. A wrong-interface
    // case and an unknown-id case can therefore be told apart in the tests.
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_GWSpawnPointManager, "test.SpawnPointManager",
            standardFactory<FakeGameSpawnPointManager>);
        classes.emplace_back(CID_FakeNetworkable, "test.Networkable", standardFactory<FakeNetworkable>);
        classes.emplace_back(CID_NotANetworkable, "test.NotANetworkable", standardFactory<FakeGameSpawnPointManager>);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

class WorldModuleTest : public WorldTest {
protected:
    // The fixture's registry is already in classManager when this body runs, so these classes join
    // the ones WorldTest registered. The local reference goes at the end of the constructor and
    // the registry keeps its own.
    WorldModuleTest() {
        SmartPtr<NeighbourClasses> classes(new NeighbourClasses());
        classManager->registerServer(classes);
    }
};

TEST_F(WorldModuleTest, TheWorldModuleNamesTheSevenSingletonsAndNoClasses) {
    auto* module = world::newWorldModule();
    // Neither of these successful queries adds a reference: the single release() at the end of the
    // test is expected to return 0.
    EXPECT_EQ(module->queryInterface(IID_IClassServer), static_cast<IModule*>(module));
    EXPECT_EQ(module->queryInterface(IID_IModule), static_cast<IModule*>(module));
    EXPECT_EQ(module->queryInterface(IID_IObjectManager), nullptr);
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    EXPECT_TRUE(classes.empty());

    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    struct Expected {
        const char* name;
        const void* slot;
        unsigned int iid, classId;
    };
    // Compared index by index, so the order in which the module lists its singletons matters too.
    // The slot column holds the address of each global pointer, not the object it points to, so
    // the slots may be empty here.
    const Expected expected[] = {
        {"ObjectManager", &objectManager, 50010, 50012},
        {"ObjectTemplateManager", &objectTemplateManager, 50030, 50031},
        {"PlayerManager", &playerManager, 50035, 50036},
        {"BasicPhysicsSystem", &basicPhysicsSystem, 50130, 50131},
        {"PhysicsNodeManager", &physicsNodeManager, 50240, 50241},
        {"SpawnPointManager", &spawnPointManager, 50310, 50311},
        {"ResponsePhysicsManager", &responsePhysicsManager, 50270, 50271},
    };
    // Must stop the test on a mismatch, because the loop below indexes expected by the size of
    // singletons and would run past its end if the module listed more.
    ASSERT_EQ(singletons.size(), std::size(expected));
    for (std::size_t i = 0; i < singletons.size(); ++i) {
        EXPECT_EQ(singletons[i].name, expected[i].name);
        EXPECT_EQ(singletons[i].slot.address(), expected[i].slot);
        EXPECT_EQ(singletons[i].iid, expected[i].iid);
        EXPECT_EQ(singletons[i].classId, expected[i].classId);
    }
    EXPECT_EQ(module->release(), 0);
}

TEST_F(WorldModuleTest, TheBaseTemplateModuleOffersTheTemplateManager) {
    auto* module = newObjTemplBaseModule();
    EXPECT_EQ(module->queryInterface(IID_IBase), static_cast<IModule*>(module));
    EXPECT_EQ(module->queryInterface(IID_IObjectTemplateManager), nullptr);
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    // An assertion and not an expectation, since classes[0] is read next. The manager has to be
    // the first entry; the base template classes make up the rest of the count checked below.
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes[0].classId, CID_ObjectTemplateManager);
    EXPECT_EQ(classes[0].name, "quor.tal2.world.ObjectTemplateManager.Standard");
    // The factory hands over an instance holding one reference, which is why one release() brings
    // the count to 0. Asked for an interface the class lacks, it gives null instead.
    IBase* made = classes[0].factory(IID_IObjectTemplateManager, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->release(), 0);
    EXPECT_EQ(classes[0].factory(IID_IObject, nullptr), nullptr);  // an interface it lacks
    EXPECT_EQ(classes.size(), 1 + baseTemplateClasses().size());
    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    EXPECT_TRUE(singletons.empty());
    EXPECT_EQ(module->release(), 0);
}

TEST_F(WorldModuleTest, TheSpawnPointManagerIsReplacedByANewInstance) {
    setSpawnPointManager(CID_GWSpawnPointManager);
    ISpawnPointManager* first = spawnPointManager;
    ASSERT_NE(first, nullptr);
    // The same class id again still makes a fresh instance. The count of living instances is what
    // proves the exchange, since a new object could be given the address of a freed one and
    // comparing pointers would say little.
    setSpawnPointManager(CID_GWSpawnPointManager);
    EXPECT_NE(spawnPointManager, nullptr);
    EXPECT_EQ(FakeGameSpawnPointManager::alive, 1);  // the first one was released
    // The id is registered, but its class is no spawn-point manager. The old manager goes all the
    // same, the slot ends up null, and the networkable made on the way is not left alive.
    setSpawnPointManager(CID_FakeNetworkable);   // a class without the interface
    EXPECT_EQ(spawnPointManager, nullptr);
    EXPECT_EQ(FakeGameSpawnPointManager::alive, 0);
    EXPECT_EQ(FakeNetworkable::alive, 0);
    setSpawnPointManager(1);  // no such class
    EXPECT_EQ(spawnPointManager, nullptr);
}

TEST_F(WorldModuleTest, TheActiveTemplateAnswersOnlyForItsClassAndItsBases) {
    // No template exists yet, so there is no active one for the base class id, the exact class id
    // or 0.
    for (unsigned int classId : {CID_ObjectTemplate, CID_TestTemplate, 0u})
        EXPECT_EQ(getActiveTemplate(classId), nullptr);
    // Creating a template also makes it the active one, so no separate activation is needed before
    // the queries below.
    PlayerObjectTemplate* crate = makeTemplate("crate");
    EXPECT_EQ(getActiveTemplate(CID_TestTemplate), crate);
    EXPECT_EQ(getActiveTemplate(CID_ObjectTemplate), crate);
    EXPECT_EQ((activeTemplateOf<PlayerObjectTemplate, CID_TestTemplate>()), crate);
    // The camera template class is neither the class of crate nor one of its bases, so the active
    // template does not answer for it.
    EXPECT_EQ(getActiveTemplate(CID_CameraTestTemplate), nullptr);
    // Empties the manager slot until the end of the scope: with no template manager the answer is
    // null even though crate still exists.
    ScopedSlot noTemplates(objectTemplateManager, nullptr);
    EXPECT_EQ(getActiveTemplate(CID_TestTemplate), nullptr);
}

TEST_F(WorldModuleTest, ObjectsGetTheReplicationComponentTheirTemplateNames) {
    FakeNetworkableInfo tankInfo(0.75f);
    FakeNetworkableInfoManager infos;
    // The registry holds plain pointers to infos on this stack frame; the component attached later
    // keeps one too and is destroyed with its object before the frame ends.
    infos.infos["tankInfo"] = &tankInfo;
    PlayerObjectTemplate* tank = makeTemplate("tank");
    PlayerObject* plain = makeObject(tank);
    PlayerObject* bare = makeObject();

    // Nothing named, nothing to attach: true even without the settings registry.
    EXPECT_TRUE(setNetworkableComp(plain, CID_FakeNetworkable));
    EXPECT_TRUE(setNetworkableComp(bare, CID_FakeNetworkable));
    EXPECT_EQ(plain->mNetworkable, nullptr);

    tank->setNetworkableInfo("tankInfo");
    // The template now names settings, so an empty registry slot is a failure, while the same call
    // succeeded above when there was no name to look up.
    EXPECT_FALSE(setNetworkableComp(plain, CID_FakeNetworkable));  // no settings registry
    ScopedSlot infoSlot(io::networkableInfoManager, &infos);
    // With the registry in place two class ids are refused for different reasons: the first
    // creates an object without the component interface, the second is not registered at all.
    EXPECT_FALSE(setNetworkableComp(plain, CID_NotANetworkable));
    EXPECT_FALSE(setNetworkableComp(plain, 1));
    // The class id is good this time, but infos has an entry for tankInfo only, so the lookup of
    // jeepInfo fails.
    tank->setNetworkableInfo("jeepInfo");
    EXPECT_FALSE(setNetworkableComp(plain, CID_FakeNetworkable));
    // After all the refusals the object must be untouched and no half-attached component may
    // remain.
    EXPECT_EQ(plain->mNetworkable, nullptr);
    EXPECT_EQ(FakeNetworkable::alive, 0);

    tank->setNetworkableInfo("tankInfo");
    EXPECT_TRUE(setNetworkableComp(plain, CID_FakeNetworkable));
    // The downcast relies on the class id passed just above, which the registry maps to
    // FakeNetworkable.
    auto* networkable = static_cast<FakeNetworkable*>(plain->mNetworkable.get());
    ASSERT_NE(networkable, nullptr);
    EXPECT_EQ(networkable->boundTo, plain);
    EXPECT_EQ(networkable->mInfo, &tankInfo);
    // The priority comes from the settings: tankInfo was built with 0.75.
    EXPECT_EQ(networkable->mPriority, 0.75f);
    // Reads the reference count without changing it: one up, one down, and the 1 returned means
    // that a single owner was there before.
    networkable->addRef();
    EXPECT_EQ(networkable->release(), 1);  // the object's reference only
    // The registry slot is emptied first, so the object and its component are destroyed with no
    // settings registry to be found.
    infoSlot.set(nullptr);
    plain->immediateDestroy();
    EXPECT_EQ(FakeNetworkable::alive, 0);
}

// The settings registry is the io module's singleton: the one the class registry creates into the io
// slot is the one templates take their replication settings from.
TEST_F(WorldModuleTest, TemplatesTakeTheirSettingsFromTheIoModulesManager) {
    // Offers the fake under the class id of the io module's settings registry. It lists no
    // singleton itself: the slot has to come from the io module's own list.
    class InfoManagerClass final : public CountedFake<IClassServer> {
    public:
        void getClassList(std::vector<ClassRegInfo>& classes) override {
            classes.emplace_back(io::CID_NetworkableInfoManager, "test.NetworkableInfoManager",
                standardFactory<FakeNetworkableInfoManager>);
        }
        void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    };
    // Template and object are made while the fixture's registry, which has the test template
    // classes, is still in the slot.
    PlayerObjectTemplate* jeep = makeTemplate("jeep");
    jeep->setNetworkableInfo("jeepInfo");
    PlayerObject* object = makeObject(jeep);

    // A second, separate registry takes over the global slot for this test. ScopedSlot puts the
    // fixture's registry back at the end of the scope.
    ScopedSlot<IClassManager*> registry(classManager, new ClassManager());
    // Three servers work together here: the fake's class, the io module that names the singleton,
    // and the neighbours that supply FakeNetworkable. Each new object goes into a SmartPtr in the
    // loop, so only the registry's reference is left after registration.
    for (IClassServer* made :
        std::initializer_list<IClassServer*>{new InfoManagerClass(), io::newIoModule(), new NeighbourClasses()}) {
        SmartPtr<IClassServer> server(made);
        classManager->registerServer(server);
    }
    classManager->initSingletons();
    // The dynamic_cast checks that the instance in the io slot really is the fake and not some
    // other implementation.
    auto* infos = dynamic_cast<FakeNetworkableInfoManager*>(io::networkableInfoManager);
    ASSERT_NE(infos, nullptr);
    FakeNetworkableInfo jeepInfo(0.5f);
    infos->infos["jeepInfo"] = &jeepInfo;
    EXPECT_TRUE(setNetworkableComp(object, CID_FakeNetworkable));
    ASSERT_NE(object->mNetworkable, nullptr);
    EXPECT_EQ(object->mNetworkable->mInfo, &jeepInfo);
    EXPECT_EQ(object->mNetworkable->mPriority, 0.5f);
    // The object goes before the registry, so its component is destroyed while the settings it
    // points to still exist.
    object->immediateDestroy();

    // The registry releases its singletons and empties their slots when it goes.
    classManager->release();
    EXPECT_EQ(io::networkableInfoManager, nullptr);
    EXPECT_EQ(FakeNetworkableInfoManager::alive, 0);
}

TEST(PlayerFlags, EachConstantOwnsItsBit) {
    // Bits 0, 1 and 2 give the masks 1, 2 and 4. The clear masks are 0, so applying one of these
    // flags never removes another.
    EXPECT_EQ(PFIsAi.getSetMask(), 1u);
    EXPECT_EQ(PFIsNetwork.getSetMask(), 2u);
    EXPECT_EQ(PFHasUpdate.getSetMask(), 4u);
    for (const auto* flag : {&PFIsAi, &PFIsNetwork, &PFHasUpdate})
        EXPECT_EQ(flag->getClearMask(), 0u);
    // 0x6 is binary 110: bits 1 and 2 are set and bit 0 is not. Applying bit 2 to 0x1 gives 0x1 |
    // 0x4 = 0x5.
    EXPECT_TRUE(PFIsNetwork.test(0x6));
    EXPECT_FALSE(PFIsAi.test(0x6));
    EXPECT_EQ(PFHasUpdate.applyTo(0x1), 0x5u);
    // The two-argument form takes a set mask and a clear mask: setting nothing and clearing 3
    // turns 0x7 into 0x4.
    EXPECT_EQ(Flag32Bits<IPlayer>(0, 3).applyTo(0x7), 0x4u);
}

TEST(PlayerFlagsDeathTest, ClaimingABitTwiceStopsTheProgram) {
    // Bit 1 already belongs to PFIsNetwork. The statement runs in a child process, so the claim
    // and the abort do not touch this one.
    EXPECT_DEATH({ Flag32Bits<IPlayer> again(1); }, "Flag bit 1 is claimed twice");
}

}  // namespace
}  // namespace tarvos::test
