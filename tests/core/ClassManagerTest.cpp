/*
 * Checks the registry that creates objects by class id, by name or by an interface's default
 * class, fills global slots with named singletons and holds the modules that registered them. Each
 * test gets a new ClassManager, registers modules through the fixture and then creates objects,
 * either directly or after initSingletons has filled the slots. The slots and the census of live
 * objects are global, so SetUp clears the slots, and TearDown releases the manager before it
 * expects the census to be zero. The SmartHolders tests also place the manager in the global
 * classManager, through which the smart holders create their objects.
 */
#include "core/ClassManager.h"
#include "core/SmartItf.h"

#include "tests/core/TestClasses.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <optional>

namespace quor::tal2::test {
namespace {

// The registry writes singletons through the addresses of these pointers, which are passed in
// SingletonRegInfo. They outlive a test, so SetUp sets them back to null.
IShape* gShapeA = nullptr;
IShape* gShapeB = nullptr;
IShape* gShapeC = nullptr;
IShape* gShapeD = nullptr;

// Stands for a class that is registered but cannot be built, which is a different path from an
// unknown id.
IBase* failingFactory(unsigned int, IBase*) { return nullptr; }

// A shape that, while it is built, looks through the global slot at the singleton it is to replace.
class Successor : public Shape<5> {
public:
    // Records 0 when the slot is already empty, so that case differs from -1, where no Successor
    // was built at all.
    Successor() { predecessorSides = gShapeA ? gShapeA->sides() : 0; }
    static inline int predecessorSides = -1;
};

class ClassManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gShapeA = gShapeB = gShapeC = gShapeD = nullptr;
        // The list is static and would otherwise still hold the names of modules from earlier
        // tests.
        TestModule::destroyed().clear();
    }
    void TearDown() override {
        // The manager has to go first: its singletons count as live objects until it releases
        // them.
        mManager.reset();
        EXPECT_EQ(Census::live, 0) << "objects leaked or released too often";
    }
    ClassManager& manager() { return *mManager; }
    // Registers a module and gives up the test's own reference to it.
    void registerModule(const std::string& name, std::vector<ClassRegInfo> classes,
                        std::vector<SingletonRegInfo> singletons = {}) {
        // After this returns the manager holds the module, so the module ends with the manager and
        // its name then shows up in TestModule::destroyed().
        SmartPtr<TestModule> module(new TestModule(name, std::move(classes), std::move(singletons)));
        mManager->registerServer(module);
    }

    tarvos::test::DebugCapture mCapture;
    // Declared after the capture, so the capture is built before the manager and destroyed after
    // it.
    SmartPtr<ClassManager> mManager{new ClassManager()};
};

// Id and name are checked separately, so the fourth entry produces two messages. One clash is
// enough to refuse an entry as a whole.
TEST_F(ClassManagerTest, DuplicateIdsAndNamesAreReportedAndTheFirstStays) {
    registerModule("a", {{1, "test.A", standardFactory<Triangle>},
                         {1, "test.C", standardFactory<Square>},       // id taken in the same list
                         {2, "TEST.a", standardFactory<Square>},       // name taken, other case
                         {1, "Test.A", standardFactory<Square>},       // both taken: two reports
                         {3, "test.B", standardFactory<Square>}});
    registerModule("b", {{3, "test.D", standardFactory<Triangle>}});  // id taken by another module

    EXPECT_EQ(mCapture.errors(), (std::vector<std::string>{
                                     "Duplicate registration of class id 1",
                                     "Duplicate registration of class name \"TEST.a\"",
                                     "Duplicate registration of class id 1",
                                     "Duplicate registration of class name \"Test.A\"",
                                     "Duplicate registration of class id 3",
                                 }));
    std::string name;
    unsigned int id = 0;
    EXPECT_TRUE(manager().getClassName(1, name));
    EXPECT_EQ(name, "test.A");
    // Id 2 was free, but its entry lost on the name, and nothing of it is kept. The same holds for
    // "test.C", which lost on the id.
    EXPECT_FALSE(manager().getClassName(2, name));
    EXPECT_FALSE(manager().getClassID("test.C", id));
    EXPECT_FALSE(manager().getClassID("test.D", id));
    EXPECT_TRUE(manager().getClassID("TEST.b", id));
    EXPECT_EQ(id, 3u);

    // Either spelling of the name creates the first class.
    for (const char* spelling : {"test.A", "TEST.a"}) {
        // Three sides identify the Triangle registered first; the refused entries all used Square.
        SmartPtr<IBase> object(manager().createInstance(spelling, IID_IShape, nullptr));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(static_cast<IShape*>(object.get())->sides(), 3);
    }
}

TEST_F(ClassManagerTest, CreatesByIdNameAndDefaultInterface) {
    registerModule("shapes", shapeClasses());

    SmartPtr<IBase> byId(manager().createInstance(CID_Square, IID_IShape, nullptr));
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(static_cast<IShape*>(byId.get())->sides(), 4);
    // Released here so that the census further down counts only the object held by byDefault.
    byId.reset();
    EXPECT_EQ(manager().createInstance(999u, IID_IShape, nullptr), nullptr);
    EXPECT_EQ(manager().createInstance("test.Shape.Circle", IID_IShape, nullptr), nullptr);

    // The form without a class goes through the interface's default class and gives null until one
    // is set.
    EXPECT_EQ(manager().createInstance(IID_IShape, nullptr), nullptr);  // no default class yet
    manager().setDefaultClass(IID_IShape, CID_Square);
    manager().setDefaultClass(IID_IShape, CID_Triangle);  // the later setting wins
    unsigned int id = 0;
    EXPECT_TRUE(manager().getDefaultClass(IID_IShape, id));
    EXPECT_EQ(id, CID_Triangle);
    SmartPtr<IBase> byDefault(manager().createInstance(IID_IShape, nullptr));
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(static_cast<IShape*>(byDefault.get())->sides(), 3);

    // A non-null outer is refused; an object without the interface is destroyed again.
    EXPECT_EQ(manager().createInstance(CID_Triangle, IID_IShape, byDefault), nullptr);
    EXPECT_EQ(manager().createInstance(CID_Plain, IID_IShape, nullptr), nullptr);
    // The one live object is byDefault, so the Plain that was built for the refused request is
    // gone again.
    EXPECT_EQ(Census::live, 1);
    byDefault.reset();

    EXPECT_EQ(manager().queryInterface(IID_IClassManager), &manager());
    EXPECT_EQ(manager().queryInterface(IID_IModule), nullptr);
    // Unknown ids, unknown names and missing interfaces are answered with null alone, without an
    // error message.
    EXPECT_TRUE(mCapture.errors().empty());
}

// The order runs across modules and ignores the order of registration. Upper case letters have
// smaller byte values than lower case ones, so "Zulu" comes before "alpha".
TEST_F(ClassManagerTest, SingletonsAreCreatedInByteWiseNameOrder) {
    registerModule("first", shapeClasses(),
                   {{"beta", &gShapeA, IID_IShape, CID_Triangle}, {"Zulu", &gShapeB, IID_IShape, CID_Square}});
    // This module brings no classes; its singletons use classes that the first module registered.
    registerModule("second", {}, {{"alpha", &gShapeC, IID_IShape, CID_Square},
                                  {"Alpha", &gShapeD, IID_IShape, CID_Triangle}});
    manager().initSingletons();
    ASSERT_TRUE(gShapeA && gShapeB && gShapeC && gShapeD);
    // Alpha < Zulu < alpha < beta
    EXPECT_LT(gShapeD->serial(), gShapeB->serial());
    // A lower serial means an earlier construction, so the chain of comparisons spells out the
    // creation order.
    EXPECT_LT(gShapeB->serial(), gShapeC->serial());
    EXPECT_LT(gShapeC->serial(), gShapeA->serial());
    EXPECT_EQ(gShapeA->sides(), 3);
    EXPECT_EQ(gShapeB->sides(), 4);

    // Releasing the registry releases the modules last first and the singletons, clearing the slots.
    mManager.reset();
    EXPECT_EQ(TestModule::destroyed(), (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(gShapeA || gShapeB || gShapeC || gShapeD);
}

// The clash is reported, yet the second registration replaces the first. The first module's slot
// is then never filled.
TEST_F(ClassManagerTest, LaterSingletonRegistrationWins) {
    registerModule("first", shapeClasses(), {{"Shape", &gShapeA, IID_IShape, CID_Triangle}});
    registerModule("second", {}, {{"Shape", &gShapeB, IID_IShape, CID_Square}});
    EXPECT_EQ(mCapture.errors(),
              (std::vector<std::string>{"Singleton \"Shape\" allready exists in another module!"}));
    manager().initSingletons();
    EXPECT_EQ(gShapeA, nullptr);
    ASSERT_NE(gShapeB, nullptr);
    EXPECT_EQ(gShapeB->sides(), 4);
}

TEST_F(ClassManagerTest, SetSingletonClassBeforeAndAfterCreation) {
    registerModule("shapes", shapeClasses(), {{"Shape", &gShapeA, IID_IShape, CID_Triangle}});
    // An arbitrary start value, which shows that a failed query leaves the output alone. The query
    // fails although "Shape" is registered, because no class has been set for it yet.
    unsigned int id = 77;
    EXPECT_FALSE(manager().getSingletonClass("Shape", id));
    EXPECT_EQ(id, 77u);
    EXPECT_FALSE(manager().setSingletonClass("Nobody", CID_Square));

    // Before initSingletons only the class to create changes.
    EXPECT_TRUE(manager().setSingletonClass("Shape", CID_Square));
    EXPECT_EQ(gShapeA, nullptr);
    manager().initSingletons();
    ASSERT_NE(gShapeA, nullptr);
    EXPECT_EQ(gShapeA->sides(), 4);

    // After it the instance is replaced at once and the old one loses the registry's reference.
    IShape* old = gShapeA;
    // The extra reference keeps the old object alive after the swap. Its address cannot be reused
    // by the new one, and release() returning 0 shows that the registry gave up its own reference.
    old->addRef();
    EXPECT_TRUE(manager().setSingletonClass("Shape", CID_Triangle));
    ASSERT_NE(gShapeA, nullptr);
    EXPECT_NE(gShapeA, old);
    EXPECT_EQ(gShapeA->sides(), 3);
    EXPECT_EQ(old->release(), 0);

    // A class that cannot be created leaves the slot empty.
    EXPECT_TRUE(manager().setSingletonClass("Shape", 12345));
    EXPECT_EQ(gShapeA, nullptr);
}

// The replacement has to be built before the slot changes, since its constructor may still use the
// old singleton. Successor reads 4 sides, those of the Square it replaces.
TEST_F(ClassManagerTest, TheSlotHoldsTheOldSingletonUntilTheNewOneIsBuilt) {
    std::vector<ClassRegInfo> classes = shapeClasses();
    classes.push_back({900104, "test.Shape.Successor", standardFactory<Successor>});
    registerModule("shapes", classes, {{"Shape", &gShapeA, IID_IShape, CID_Square}});
    manager().initSingletons();
    // The member is static, so it is set back to the value that means "not built".
    Successor::predecessorSides = -1;
    EXPECT_TRUE(manager().setSingletonClass("Shape", 900104));
    EXPECT_EQ(Successor::predecessorSides, 4);
    ASSERT_NE(gShapeA, nullptr);
    EXPECT_EQ(gShapeA->sides(), 5);
    EXPECT_EQ(Census::live, 1);
}

TEST_F(ClassManagerTest, ServersAreHeldUntilUnregistered) {
    SmartPtr<TestModule> module(new TestModule("held", shapeClasses()));
    manager().registerServer(module);
    manager().registerServer(nullptr);
    // One reference belongs to the test and one to the manager; registering null in between adds
    // nothing.
    EXPECT_EQ(tarvos::test::refCount(module.get()), 2);
    manager().unregisterServer(module);
    EXPECT_EQ(tarvos::test::refCount(module.get()), 1);
    manager().unregisterServer(module);  // not in the list any more: nothing happens
    EXPECT_EQ(tarvos::test::refCount(module.get()), 1);
    // Its classes stay registered.
    SmartPtr<IBase> object(manager().createInstance(CID_Triangle, IID_IShape, nullptr));
    // Unregistering a module drops the reference to it but does not withdraw its class entries.
    EXPECT_NE(object, nullptr);
}

class SmartHolders : public ClassManagerTest {
protected:
    void SetUp() override {
        ClassManagerTest::SetUp();
        registerModule("shapes", shapeClasses());
        registerModule("broken", {{900200, "test.Broken", failingFactory}});
        // Done after the base SetUp, so from here on SmartItf::create reaches this test's manager.
        mClassSlot.emplace(classManager, mManager);
    }
    void TearDown() override {
        // Ends the slot while the manager still exists, so the global pointer does not outlive
        // what it points at.
        mClassSlot.reset();
        ClassManagerTest::TearDown();
    }
    // Optional, so that its lifetime can begin in SetUp and end in TearDown instead of following
    // the fixture object.
    std::optional<tarvos::test::ScopedSlot<IClassManager*>> mClassSlot;
};

TEST_F(SmartHolders, CreateReleasesTheOldObjectEvenWhenCreationFails) {
    SmartItf<IShape, IID_IShape> shape;
    EXPECT_EQ(shape.query(IID_IBase), nullptr);
    ASSERT_TRUE(shape.create(CID_Square));
    EXPECT_EQ(shape->sides(), 4);
    ASSERT_TRUE(shape.create("TEST.shape.triangle"));
    EXPECT_EQ(shape->sides(), 3);
    // The Square was released when the Triangle took its place.
    EXPECT_EQ(Census::live, 1);
    EXPECT_EQ(shape.query(IID_IBase), static_cast<IBase*>(shape.get()));
    EXPECT_EQ(shape.query(IID_IModule), nullptr);

    // The factory returns null, and the Triangle held before is gone as well: a failed create
    // leaves the holder empty, not unchanged.
    EXPECT_FALSE(shape.create(900200u));
    EXPECT_EQ(static_cast<IShape*>(shape), nullptr);
    EXPECT_EQ(Census::live, 0);
    ASSERT_TRUE(shape.create(CID_Square));
    EXPECT_FALSE(shape.create(CID_Plain));  // created, but lacks the interface
    // Both are gone, the Square held before and the Plain that was built and then turned down.
    EXPECT_EQ(Census::live, 0);
}

TEST_F(SmartHolders, CopiesShareOneObjectWithTheirOwnReferences) {
    SmartItf<IShape, IID_IShape> first;
    ASSERT_TRUE(first.create(CID_Triangle));
    auto* object = static_cast<Triangle*>(first.get());
    {
        SmartItf<IShape, IID_IShape> copy(first);
        EXPECT_EQ(tarvos::test::refCount(object), 2);
        SmartItf<IShape, IID_IShape> assigned;
        assigned = copy;
        // Assigning to itself must neither drop the last reference nor add one.
        assigned = assigned;
        EXPECT_EQ(tarvos::test::refCount(object), 3);
        // A move hands over the reference, so the count stays at 3 for first, copy and moved.
        SmartItf<IShape, IID_IShape> moved(std::move(assigned));
        EXPECT_EQ(tarvos::test::refCount(object), 3);
    }
    EXPECT_EQ(tarvos::test::refCount(object), 1);

    SmartPtr<Square> adopted(new Square());
    EXPECT_EQ(adopted->sides(), 4);
    adopted.reset();
    // The live object is the Triangle in first; the Square went with its only holder.
    EXPECT_EQ(Census::live, 1);

    IShape* raw = static_cast<IShape*>(manager().createInstance(CID_Square, IID_IShape, nullptr));
    // Takes the pointer by reference and sets it to null, which makes the second call harmless.
    safeRelease(raw);
    EXPECT_EQ(raw, nullptr);
    safeRelease(raw);  // null: nothing
}

// Converts to and counts like a plain int, and it may fall below its initial value.
TEST(AutoInit, StartsAtItsInitialValue) {
    AutoInit<int, 1> count;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(++count, 2);
    EXPECT_EQ(--count, 1);
    EXPECT_EQ(--count, 0);
}

}  // namespace
}  // namespace quor::tal2::test
