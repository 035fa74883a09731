// The object base: flags and their consequences, initialisation from the template, names,
// components, bounding radius, saved lines and the object's destruction.
#include "tests/world/object/WorldTest.h"

#include "world/api/INetworkable.h"
#include "world/api/IObjectComponent.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"

#include <cstring>

namespace tarvos::test {
namespace {

// Builds single objects on the manager that WorldTest supplies and checks what a call leaves
// behind: the flag word, the operations the manager recorded, the reference counts of parts and
// the text written to a script stream. Objects end with immediateDestroy, or with destroy followed
// by the manager's destroyObjects pass. Where recorded operations are compared, clearCalls runs
// shortly before the call under test, because preparing the object can be recorded as well. Fake
// geometries live on the test's stack, so an object that holds one must go before it does.
class ObjectTest : public WorldTest {};

struct FlagCase {
    const char* what;
    unsigned int before;  // bits added to the initial flags (directly) before the call
    // Arguments of updateFlags. A bit named in both is flipped: 0x2 comes on when it was off and
    // goes off when it was on. Absolute-is-master is the exception and stays on.
    unsigned int set, clear;
    unsigned int after;  // expected flags, initial flags included
    // Manager operations in the exact order expected; an empty list demands that there are none.
    std::vector<std::string> calls;
};

TEST_F(ObjectTest, UpdateFlagsCarriesOutTheConsequencesOfChangedBits) {
    const unsigned int base = kInitialObjectFlags;
    // Setting 0x8 also raises 0x20, hence base | 0x28, and clearing 0x8 takes both away. Setting
    // 0x200 on an object that has 0x800 gives 0xA00 and a removal followed by an insertion;
    // without 0x800 the manager hears nothing. Setting 0x1 asks for a grid refresh even though
    // 0x800 is off, unless the object is dynamic.
    const FlagCase cases[] = {
        {"absolute-is-master is never cleared", 0, 0x10000, 0x10000, base, {}},
        {"clearing absolute-is-master alone", 0, 0, 0x10000, base, {}},
        {"dynamic brings changed", 0, 0x8, 0, base | 0x28, {}},
        {"clearing dynamic clears changed", 0x28, 0, 0x8, base, {}},
        {"a clear bit named in both ends set", 0, 0x2, 0x2, base | 0x2, {}},
        {"a set bit named in both ends clear", 0x2, 0x2, 0x2, base, {}},
        {"grid", 0, 0x800, 0, base | 0x800, {"addObjectToGrid"}},
        {"leaving the grid", 0x800, 0, 0x800, base, {"removeObjectFromGrid"}},
        {"update set", 0, 0x1000, 0, base | 0x1000, {"addObjectToUpdate"}},
        {"name index", 0, 0x8000, 0, base | 0x8000, {"addObjectToNameHash"}},
        {"collision in the grid re-enters it", 0x800, 0x200, 0, base | 0xA00,
            {"removeObjectFromGrid", "addObjectToGrid"}},
        {"collision outside the grid", 0, 0x200, 0, base | 0x200, {}},
        {"disabling a static root refreshes its grid entry", 0, 0x1, 0, base | 0x1, {"refreshGridObject"}},
        {"disabling a dynamic root does not", 0x28, 0x1, 0, base | 0x29, {}},
        {"nothing new", 0x2, 0x2, 0x40, base | 0x2, {}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        Object* object = new Object(nullptr);
        // Written straight into the field, since updateFlags would carry out the consequences of
        // the starting bits and the row would not begin from exactly the flags it lists.
        object->mFlags |= c.before;
        manager().clearCalls();
        object->updateFlags(c.set, c.clear);
        EXPECT_EQ(object->getFlags(), c.after);
        EXPECT_EQ(manager().operations(), c.calls);
        object->immediateDestroy();
    }
}

// Each recorded call carries the object's flags of that moment. The removal must see the collision
// bit off and the insertion must see it on, so updateFlags has to store the new flags between the
// two calls.
TEST_F(ObjectTest, AChangeOfCollisionLeavesTheGridWithTheOldFlagsAndEntersWithTheNew) {
    Object* object = new Object(nullptr);
    object->updateFlags(OFIsInGrid, 0);
    manager().clearCalls();
    object->updateFlags(OFHasCollision, 0);
    ASSERT_EQ(manager().calls.size(), 2u);
    EXPECT_FALSE(manager().calls[0].flags & OFHasCollision);
    EXPECT_TRUE(manager().calls[1].flags & OFHasCollision);
    object->immediateDestroy();
}

TEST_F(ObjectTest, InitTakesVisibilityAndGridFromTheTemplateAndMarksItUsed) {
    // Each template flag takes one bit away from 0x2090C42, the result for a template without
    // flags: invisible drops 0x2, not in grid drops 0x800, visible in editor drops 0x40. All three
    // together turn the low part 0xC42 into 0x400.
    struct {
        unsigned int templateFlags;
        unsigned int objectFlags;
    } cases[] = {
        {0, 0x2090C42},
        {TFCreateInvisible, 0x2090C40},
        {TFCreateNotInGrid, 0x2090442},
        {TFCreateVisibleInEditor, 0x2090C02},
        {TFCreateInvisible | TFCreateNotInGrid | TFCreateVisibleInEditor, 0x2090400},
    };
    int n = 0;
    for (const auto& c : cases) {
        PlayerObjectTemplate* objectTemplate = makeTemplate("t" + std::to_string(n++), c.templateFlags);
        PlayerObject* object = makeObject(objectTemplate);
        object->init();
        EXPECT_EQ(object->getFlags(), c.objectFlags) << std::hex << c.templateFlags;
        EXPECT_TRUE(objectTemplate->getFlags() & TFTemplateHasBeenUsed);
        object->immediateDestroy();
    }
    // When makeObject is given no template, init leaves the initial flags as they are.
    PlayerObject* plain = makeObject();
    plain->init();
    EXPECT_EQ(plain->getFlags(), kInitialObjectFlags);
    plain->immediateDestroy();
}

TEST_F(ObjectTest, NamesEnterTheNameIndexAlsoWhenEmptyAndRenamingMovesTheEntry) {
    Object* object = new Object(nullptr);
    object->setName("");
    EXPECT_TRUE(object->getFlags() & OFIsNamed);
    EXPECT_EQ(manager().getObjectFromNameHash(""), object);
    // A rename must take the old key out, or a lookup would still return the object under a name
    // it no longer has. Destruction must do the same, or the index would keep a dangling pointer.
    // Lookups ignore case, so TANK finds tank.
    object->setName("tank");
    EXPECT_EQ(manager().getObjectFromNameHash(""), nullptr);
    EXPECT_EQ(manager().getObjectFromNameHash("TANK"), object);
    object->immediateDestroy();
    EXPECT_EQ(manager().getObjectFromNameHash("tank"), nullptr);
}

TEST_F(ObjectTest, ComponentsHoldOneReferenceToWhatTheyStore) {
    // Each count starts at 1 for the test's own hold, so 2 means that the object holds one
    // reference and 1 that it holds none.
    FakeGeometry first, second, geometry;
    {
        Object* object = new Object(nullptr);
        // A map id keeps its first part; the refused part gets no reference.
        object->setComponent(777, first.asBase());
        object->setComponent(777, second.asBase());
        EXPECT_EQ(refCount(&first), 2);
        EXPECT_EQ(refCount(&second), 1);
        EXPECT_EQ(object->queryComponent(777, geom::IID_IGeometry), static_cast<geom::IGeometry*>(&first));
        // Null empties the id and gives the reference back, after which queries on 777 find
        // nothing.
        object->setComponent(777, nullptr);
        EXPECT_EQ(refCount(&first), 1);
        EXPECT_EQ(object->queryComponent(777, IID_IBase), nullptr);

        // A slot: the part must answer the slot's interface.
        object->setComponent(IID_INetworkable, geometry.asBase());
        // The fake does not answer INetworkable, so the slot turns it away and the count stays at
        // 1.
        EXPECT_EQ(refCount(&geometry), 1);
        object->setComponent(geom::IID_IGeometry, geometry.asBase());
        EXPECT_EQ(refCount(&geometry), 2);
        EXPECT_EQ(object->getGeometry(), &geometry);
        EXPECT_TRUE(object->getFlags() & OFHasGeometry);
        // The slot is filled, but its part does not answer the interface asked for, so the query
        // gives null.
        EXPECT_EQ(object->queryComponent(geom::IID_IGeometry, IID_IConsoleSaveable), nullptr);
        // A slot replaces its part, unlike a map id, which keeps the first one: the old geometry
        // drops to 1 while second rises to 2.
        object->setComponent(geom::IID_IGeometry, second.asBase());
        EXPECT_EQ(refCount(&geometry), 1);
        EXPECT_EQ(refCount(&second), 2);
        object->immediateDestroy();
    }
    EXPECT_EQ(refCount(&second), 1);  // the destroyed object let go of its slot
}

// A part that others may hold past its object learns when the object lets go of it.
TEST_F(ObjectTest, APartKeptWithoutASlotHearsWhenTheObjectLetsGoOfIt) {
    // Detach calls are counted, not just noted, so a part told twice would show. detachObject
    // leaves owner as it was, so owner cannot tell whether the part is still attached.
    struct HeardPart : RefCounted<IObjectComponent> {
        void setObject(IObject* object) override { owner = object; }
        void detachObject() override { ++detached; }
        IObject* owner = nullptr;
        int detached = 0;
    };
    // These pointers keep the parts alive after the object lets go, so the counters can still be
    // read once it is destroyed.
    SmartPtr<HeardPart> removed(new HeardPart()), kept(new HeardPart()), refused(new HeardPart());
    Object* object = new Object(nullptr);
    object->setComponent(777, removed.get());
    object->setComponent(778, kept.get());
    object->setComponent(778, refused.get());
    EXPECT_EQ(kept->owner, object);
    object->setComponent(777, nullptr);
    // Nothing was stored under 779; clearing an unused id must notify no part.
    object->setComponent(779, nullptr);
    EXPECT_EQ(removed->detached, 1);
    EXPECT_EQ(kept->detached, 0);
    object->immediateDestroy();
    EXPECT_EQ(kept->detached, 1) << "the object went";
    EXPECT_EQ(removed->detached, 1);
    EXPECT_EQ(refused->detached, 0) << "never kept";
}

TEST_F(ObjectTest, BoundingRadiusFollowsTheGeometryAndIsZeroWhileDisabled) {
    FakeGeometry geometry(2.5f);
    Object* object = new Object(nullptr);
    // Without geometry the radius is 0.01 and not zero, which is what a disabled object reports.
    EXPECT_FLOAT_EQ(object->getBoundingRadius(), 0.01f);
    object->setComponent(geom::IID_IGeometry, geometry.asBase());
    // Has to be checked before the radius is read: the read recomputes it, clears the dirty bit
    // and leaves OFBoundingRadiusChanged set.
    EXPECT_TRUE(object->getFlags() & OFBoundingRadiusDirty);
    EXPECT_FLOAT_EQ(object->getBoundingRadius(), 2.5f);
    EXPECT_FALSE(object->getFlags() & OFBoundingRadiusDirty);
    EXPECT_TRUE(object->getFlags() & OFBoundingRadiusChanged);
    object->updateFlags(OFIsDisabled, 0);
    EXPECT_EQ(object->getBoundingRadius(), 0.0f);
    object->immediateDestroy();
}

TEST_F(ObjectTest, MakeScriptWritesTheCreateAndPositionLinesAndTheRotationWhenThereIsOne) {
    PlayerObjectTemplate* objectTemplate = makeTemplate("crate");
    Object* object = new Object(objectTemplate);
    object->setAbsolutePosition(Pos3(1, 2, 3));
    ScriptBuffer plain;
    EXPECT_TRUE(object->makeScript(plain.stream()));
    EXPECT_EQ(plain.text(), "Object.create crate \nObject.absolutePosition 1/2/3\n");

    Mat4 turned;
    turned.setIdentity();
    yaw(turned, 90.0f);
    // Row 3 holds the translation. Yaw is the first of the three angles in the rotation line, so a
    // yaw of 90 is written as 90/0/0.
    turned.at(3).set(-4.5f, 0, 10);
    object->setAbsoluteTransformation(turned);
    object->setName("box1");
    FakeGeometry geometry;
    // The geometry adds its own lines after those of the object, so this text comes last.
    geometry.script = "GeometryLine 1\n";
    object->setComponent(geom::IID_IGeometry, geometry.asBase());
    ScriptBuffer full;
    EXPECT_TRUE(object->makeScript(full.stream()));
    EXPECT_EQ(full.text(),
        "Object.create crate \nObject.name box1\nObject.absolutePosition -4.5/0/10\n"
        "Object.rotation 90/0/0\nGeometryLine 1\n");

    // A failed write must reach the caller as false.
    ScriptBuffer refusing(4);
    EXPECT_FALSE(object->makeScript(refusing.stream()));
    object->immediateDestroy();

    // Names with blanks are quoted, floats written exactly, angles with the fewest decimals that rebuild
    // the rotation.
    Object* spaced = new Object(makeTemplate("my crate"));
    spaced->setName("box one");
    Mat4 steep;
    steep.setIdentity();
    setRotation(steep, Vec3(30, 80, 20));
    // 1234.5678 has no exact float. The nearest one is about 1234.56775, for which 1234.5677 is
    // the closest eight-digit text, and reading that back gives the same float.
    steep.at(3).set(1234.5678f, 0, 0.1f);
    spaced->setAbsoluteTransformation(steep);
    ScriptBuffer quoted;
    EXPECT_TRUE(spaced->makeScript(quoted.stream()));
    EXPECT_EQ(quoted.text(),
        "Object.create \"my crate\" \nObject.name \"box one\"\n"
        "Object.absolutePosition 1234.5677/0/0.1\nObject.rotation 30/80/20\n");
    spaced->immediateDestroy();
}

TEST_F(ObjectTest, DestroyQueuesOnceAndTheQueuedObjectIsDisabledUntilThePass) {
    Object* object = new Object(nullptr);
    manager().clearCalls();
    // The first call disables the object, which refreshes the grid entry of a static root, and
    // then queues it. The second must add nothing, or the object would be queued twice. The flags
    // can be read until destroyObjects runs; after that the pointer is dead.
    object->destroy();
    object->destroy();
    EXPECT_EQ(manager().operations(), (std::vector<std::string>{"refreshGridObject", "destroyObject"}));
    EXPECT_TRUE(object->isObjectDestroyed());
    EXPECT_TRUE(object->getFlags() & OFIsDisabled);
    manager().destroyObjects();
    EXPECT_EQ(manager().getAllRegisteredObjects().size(), 0u);
}

TEST_F(ObjectTest, ATreeOperationOnAPlainObjectIsReported) {
    Object* object = new Object(nullptr);
    CompositeObject* child = makeComposite();
    DebugCapture capture;
    // Both calls log an error and leave both objects unlinked, so each has to be destroyed on its
    // own.
    object->addChild(child);
    object->setParent(child);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"TRIED TO ADD CHILD FOR A NON COMPOSITE OBJECT",
                                    "TRIED TO SET PARENT FOR A NON COMPOSITE OBJECT"}));
    EXPECT_EQ(object->getChild(), nullptr);
    EXPECT_EQ(child->getParent(), nullptr);
    object->immediateDestroy();
    child->immediateDestroy();
}

}  // namespace
}  // namespace tarvos::test
