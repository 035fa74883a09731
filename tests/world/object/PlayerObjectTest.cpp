// The player layer, the plain object classes, their factories and the pools they live on.
#include "tests/world/object/WorldTest.h"

#include "core/MemoryPool.h"
#include "world/api/WorldModules.h"
#include "tests/support/DebugCapture.h"
#include "world/object/ObjectPools.h"

namespace tarvos::test {
namespace {

class PlayerObjectTest : public WorldTest {};

// Counts how often init asks for the networkable part. The override answers false without calling
// the base version, so the count is the one trace a call leaves.
class CountingPlayerObject : public PlayerObject {
public:
    using PlayerObject::PlayerObject;
    bool initNetworkableComp() override {
        ++networkableCalls;
        return false;
    }
    int networkableCalls = 0;
};

TEST_F(PlayerObjectTest, InputChildAndLayerIdsBelongToThePlayerLayer) {
    PlayerObject* player = makeObject();
    EXPECT_EQ(player->getInputId(), -1);
    EXPECT_EQ(player->getChildId(), -1);
    EXPECT_EQ(player->getLayerId(), -1);
    player->setInputId(3);
    player->setChildId(4);
    player->setLayerId(5);
    EXPECT_EQ(player->getInputId(), 3);
    EXPECT_EQ(player->getChildId(), 4);
    EXPECT_EQ(player->getLayerId(), 5);

    // The base classes accept the two setters but drop the values: after setInputId(3) getInputId
    // still answers 0, not 3 and not the -1 an unset PlayerObject gives.
    Object* plain = new Object(nullptr);
    CompositeObject* composite = makeComposite();
    for (IObject* o : {static_cast<IObject*>(plain), static_cast<IObject*>(composite)}) {
        o->setInputId(3);
        o->setChildId(4);
        EXPECT_EQ(o->getInputId(), 0);
        EXPECT_EQ(o->getChildId(), 0);
    }
    EXPECT_EQ(getCompositeObject(plain), nullptr);
    EXPECT_EQ(getCompositeObject(composite), composite);
    for (IObject* o : {static_cast<IObject*>(player), static_cast<IObject*>(plain), static_cast<IObject*>(composite)})
        o->immediateDestroy();
}

TEST_F(PlayerObjectTest, OnlyObjectsWithATemplateCreateTheirNetworkablePart) {
    auto* bare = new CountingPlayerObject(nullptr);
    bare->init();
    EXPECT_EQ(bare->networkableCalls, 0);
    auto* made = new CountingPlayerObject(makeTemplate("soldier"));
    made->init();
    EXPECT_EQ(made->networkableCalls, 1);
    bare->immediateDestroy();
    made->immediateDestroy();
}

TEST_F(PlayerObjectTest, TheModuleRegistersTheObjectClassesAndTheirFactories) {
    SmartPtr<IModule> module(newObjectModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<std::pair<unsigned int, std::string>> names;
    for (const ClassRegInfo& info : classes)
        names.emplace_back(info.classId, info.name);
    // Vectors compare element by element, so the order of registration counts here as well as the
    // ids and names; a class added to the module needs its entry at the matching place.
    EXPECT_EQ(names, (std::vector<std::pair<unsigned int, std::string>>{
                         {50012, "quor.tal2.world.ObjectManager.Standard"},
                         {50041, "quor.tal2.world.Object.Standard"},
                         {50051, "quor.tal2.world.CompositeObject.Standard"},
                         {50061, "quor.tal2.world.PlayerObject.Standard"},
                         {50311, "quor.tal2.world.SpawnPointManager.Standard"},
                         {50045, "quor.tal2.world.ObjectDrawer.Standard"},
                         {50047, "quor.tal2.world.ObjectPriorityCalculator.Standard"},
                         {50006, "quor.tal2.world.Culler.QuadTreeCuller"},
                         {50007, "quor.tal2.world.Culler.BinTreeCuller"}}));
    EXPECT_EQ(module->queryInterface(IID_IModule), module);
    module.reset();

    PlayerObject stack(nullptr);  // only to name an outer object
    EXPECT_EQ(PlayerObject::create(IID_IObject, static_cast<IObject*>(&stack)), nullptr);
    IBase* made = PlayerObject::create(IID_IObject, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<IPlayerObject*>(made), nullptr);
    EXPECT_EQ(PlayerObject::create(12345, nullptr), nullptr);  // made and released again
    // The two are stack, which is registered although create did not make it, and made. The object
    // built for the unknown id 12345 must have left the registry on its release.
    EXPECT_EQ(manager().getAllRegisteredObjects().size(), 2u);
    static_cast<IObject*>(made)->immediateDestroy();
}

TEST_F(PlayerObjectTest, WithoutThePoolsNoObjectIsMade) {
    DebugCapture capture;
    releaseObjectPools();
    EXPECT_EQ(Object::create(IID_IObject, nullptr), nullptr);
    EXPECT_THAT(capture.errors(), testing::ElementsAre(testing::StartsWith(
                                      "mem err: no object memory pool (the world object module is not initialised)")));
    // The pools have to be back before Huge is tried, or that failure would come from the missing
    // pool instead of the size.
    createObjectPools();

    // The payload alone fills a whole block, so together with the Object base the type is too
    // large for one.
    struct Huge : Object {
        Huge() : Object(nullptr) {}
        char payload[kObjectBlockSize];
    };
    capture.clear();
    // The new expression yields null here instead of throwing, and the constructor is not run for
    // a block that was not obtained.
    EXPECT_EQ(new Huge(), nullptr);
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(capture.errors()[0].rfind("mem err", 0), 0u);
}

TEST_F(PlayerObjectTest, AFullObjectPoolChainsAnother) {
    // The default class is set before the pools are made, so that they are MemoryPool objects and
    // the cast below succeeds.
    classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    createObjectPools();
    std::vector<PlayerObject*> objects;
    // The bound is inclusive: kPoolBlockCount + 1 objects are made, one more than the first pool
    // has blocks for, so the last one has to come from a chained pool.
    for (int i = 0; i <= kPoolBlockCount; ++i)
        objects.push_back(makeObject());
    EXPECT_NE(objects.back(), nullptr);
    auto* pool = dynamic_cast<MemoryPool*>(mObjectMemoryPool);
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->nextPool(), nullptr);
    manager().deleteAllRegisteredObjects();
    EXPECT_EQ(pool->usedCount(), 0);
}

}  // namespace
}  // namespace tarvos::test
