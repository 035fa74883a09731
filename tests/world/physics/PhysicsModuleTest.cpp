// The physics module and system: the classes it offers and how its factories refuse, the grip constants,
// the settings of a fresh system, and the world's Physics commands on the real system and node manager.
#include "core/ClassManager.h"
#include "core/MemoryPool.h"
#include "io/api/Console.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/WorldCommandTest.h"
#include "tests/world/physics/PhysicsTest.h"
#include "world/physics/PhysicsNodeManager.h"

#include <map>
#include <sstream>

namespace tarvos::test {
namespace {

// Blocks from the heap, counted.
class CountingPool : public MemoryPoolBase {
public:
    using MemoryPoolBase::alloc;
    using MemoryPoolBase::free;
    // Counts the block as it is handed out. The memory comes from the global operator new, so it
    // has to go back through free below.
    void* alloc(std::size_t size) override {
        ++blocks;
        return ::operator new(size);
    }
    // Lowers the count on every call without looking at p, so the count holds only while frees
    // pair with allocs.
    void free(void* p) override {
        --blocks;
        ::operator delete(p);
    }
    // There is nothing to set up in advance, since each block is taken from the heap when asked
    // for.
    void init(int, int, bool) override {}

    // Blocks handed out and not yet returned; 0 means that every alloc has been matched by a free.
    int blocks = 0;
};

// Puts the physics module behind the class manager, so that the tests make objects by class id
// through createInstance and not by calling constructors.
class PhysicsModuleTest : public WorldCommandTest {
protected:
    // The initializer of mModule runs before this body, so the module already exists when it is
    // registered.
    PhysicsModuleTest() { classManager->registerServer(mModule); }

    SmartPtr<IModule> mModule{newPhysicsModule()};
};

TEST_F(PhysicsModuleTest, TheModuleOffersTheSystemNodesAndTheirManagerByIdAndName) {
    std::vector<ClassRegInfo> classes;
    mModule->getClassList(classes);
    // Compared index by index below, so the order counts as well as the content: 50241 comes
    // before 50221.
    const std::vector<std::pair<unsigned int, std::string>> expected{
        {50131, "quor.tal2.world.PhysicsSystem.Basic"},
        {50211, "quor.tal2.world.PhysicsNode.Basic"},
        {50241, "quor.tal2.world.PhysicsNodeManager.Basic"},
        {50221, "quor.tal2.world.ResponsePhysics.Basic"},
        {50271, "quor.tal2.world.ResponsePhysicsManager.Basic"},
    };
    // Must stop the test on a mismatch, because the loop indexes expected by the size of classes
    // and could read past its end.
    ASSERT_EQ(classes.size(), expected.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i].classId, expected[i].first);
        EXPECT_EQ(classes[i].name, expected[i].second);
    }
    std::vector<SingletonRegInfo> singletons;
    mModule->getSingletonList(singletons);
    // The system and both managers are listed as ordinary classes above, so none of them may turn
    // up here.
    EXPECT_TRUE(singletons.empty());
    EXPECT_EQ(mModule->queryInterface(IID_IClassServer), static_cast<IBase*>(mModule.get()));

    // Each made by id answers its interface; the nodes and responses come from their pools.
    initPhysicsMemory();
    const std::pair<unsigned int, unsigned int> made[] = {{CID_BasicPhysicsSystem, IID_IPhysicsSystem},
        {CID_PhysicsNode, IID_IPhysicsNode}, {CID_PhysicsNodeManager, IID_IPhysicsNodeManager},
        {CID_ResponsePhysics, IID_IResponsePhysics}, {CID_ResponsePhysicsManager, IID_IResponsePhysicsManager}};
    for (const auto& [classId, iid] : made) {
        SmartPtr<IBase> object(classManager->createInstance(classId, iid, nullptr));
        EXPECT_NE(object, nullptr) << classId;
        // Asking the same class for an interface it does not answer must give null, not an object
        // of the wrong type.
        EXPECT_EQ(classManager->createInstance(classId, IID_IObject, nullptr), nullptr) << classId;
    }
}

TEST_F(PhysicsModuleTest, ANodeAskedForWithAnOuterObjectIsRefusedWithoutTakingABlock) {
    SmartPtr<CountingPool> pool(new CountingPool());
    // The pool pointer is static and so shared by all nodes. The slot is declared after pool and
    // is therefore destroyed before it.
    ScopedSlot<IMemoryPool*> poolSlot(PhysicsNode::mMemoryPool, pool);
    // What the outer object is does not matter here; that it is not null is what makes the factory
    // refuse.
    SmartPtr<IBase> outer(new PhysicsNodeManager());
    EXPECT_EQ(classManager->createInstance(CID_PhysicsNode, IID_IPhysicsNode, outer), nullptr);
    EXPECT_EQ(pool->blocks, 0);

    // Without the interface the block goes back at once; with it, at the last release.
    EXPECT_EQ(classManager->createInstance(CID_PhysicsNode, IID_IObject, nullptr), nullptr);
    EXPECT_EQ(pool->blocks, 0);
    SmartPtr<IBase> node(classManager->createInstance(CID_PhysicsNode, IID_IPhysicsNode, nullptr));
    EXPECT_EQ(pool->blocks, 1);
    // Drops the only reference. The node's block goes back to the counting pool, which must still
    // be in the slot at this point.
    node.reset();
    EXPECT_EQ(pool->blocks, 0);
}

TEST_F(PhysicsModuleTest, InitRegistersTheGripConstants) {
    EXPECT_TRUE(mModule->init());
    std::map<std::string, std::string> constants;
    // The listing is read as pairs of name and value split at white space, so neither line layout
    // nor order affects the comparison.
    std::istringstream listing(io::mainConsole->listConstants("c_PGF"));
    for (std::string name, value; listing >> name >> value;)
        constants[name] = value;
    // The last value is a combination: 36 = 32 + 4, the dummy grip together with the engine grip.
    const std::map<std::string, std::string> expected{{"c_PGFNoGrip", "0"}, {"c_PGFContactGrip", "1"},
        {"c_PGFRollGrip", "2"}, {"c_PGFEngineGrip", "4"}, {"c_PGFRollGripWhenOccupied", "8"}, {"c_PGFDummyGrip", "32"},
        {"c_PGFEngineDummyGrip", "36"}};
    // Whole maps are compared, so an extra constant with this prefix fails the test just as a
    // missing one does.
    EXPECT_EQ(constants, expected);  // no constant for the static-friction value 128
    EXPECT_TRUE(mModule->close());
}

TEST_F(PhysicsModuleTest, ThePhysicsCommandsReachTheSystemAndTheNodeManager) {
    // The static_cast is right only because the same interface is asked for by id; the two must be
    // changed together.
    SmartPtr<IPhysicsSystem> system(static_cast<IPhysicsSystem*>(
        classManager->createInstance(CID_BasicPhysicsSystem, IID_IPhysicsSystem, nullptr)));
    SmartPtr<IPhysicsNodeManager> nodes(static_cast<IPhysicsNodeManager*>(
        classManager->createInstance(CID_PhysicsNodeManager, IID_IPhysicsNodeManager, nullptr)));
    ASSERT_NE(system, nullptr);
    // The commands find their targets through these two globals, so both must be set before the
    // first line is run.
    ScopedSlot systemSlot(basicPhysicsSystem, system.get());
    ScopedSlot nodeSlot(physicsNodeManager, nodes.get());
    // A fresh system, then settings stored as given.
    const std::pair<const char*, const char*> lines[] = {
        {"Physics.gravity", "-14.73"}, {"Physics.wind", "0/0/0"}, {"Physics.airDensityZeroAtHeight", "1000"},
        {"Physics.gravity 3", ""}, {"Physics.wind 1/-2/0.5", ""}, {"Physics.airDensityZeroAtHeight -7", ""},
        {"Physics.gravity", "3"}, {"Physics.wind", "1/-2/0.5"}, {"Physics.airDensityZeroAtHeight", "-7"},
        {"Physics.listProperties", ""},  // no nodes
    };
    // The lines share one system and depend on their order: "Physics.gravity" gives -14.73 at
    // first, and 3 only after "Physics.gravity 3" has run. A command that sets a value answers
    // with an empty string.
    for (const auto& [line, result] : lines)
        EXPECT_EQ(run(line), result) << line;
}

}  // namespace
}  // namespace tarvos::test
