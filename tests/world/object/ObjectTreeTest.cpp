// The object tree: relative and absolute transformations, the flags that follow the tree, bounding
// radii over children, physics links and the searches over trees.
#include "tests/world/object/WorldTest.h"

#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeWorldServices.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/ILodObject.h"
#include "world/api/IResponsePhysics.h"
#include "world/object/ObjectTree.h"

namespace tarvos::test {
namespace {

// Builds small trees of composite objects and checks that links, flags, transformations, physics
// nodes and grid membership stay in step as children join, move and leave. Test matrices combine a
// yaw with a translation in row 3. A child's absolute matrix is its relative one times its
// parent's, brought up to date on reading, so a dirty flag has to be checked before the absolute
// transformation is read. Destroying an object destroys its subtree, while a removed child must be
// destroyed separately.
Mat4 at(float x, float y, float z, float yawDegrees = 0.0f) {
    Mat4 m;
    m.setIdentity();
    yaw(m, yawDegrees);
    m.at(3).set(x, y, z);
    return m;
}

// The capture runs for the whole test, so tests that compare messages first clear what building
// the tree has logged.
class ObjectTreeTest : public WorldTest {
protected:
    // Silences the missing physics nodes of plain trees.
    DebugCapture mCapture;
};

TEST_F(ObjectTreeTest, AChildIsPlacedOnItsParentAndStaysInTheWorldWhenRemoved) {
    CompositeObject* parent = makeComposite();
    CompositeObject* first = makeComposite();
    CompositeObject* second = makeComposite();
    parent->setAbsoluteTransformation(at(10, 0, 0, 90));
    // This world position is lost on joining: addChild puts the child exactly on its parent, at
    // (10, 0, 0) and with the parent's rotation.
    first->setAbsolutePosition(Pos3(-3, -3, -3));
    parent->addChild(first);
    parent->addChild(second);
    EXPECT_EQ(parent->getChild(), first);
    EXPECT_EQ(first->getSibling(), second);
    EXPECT_EQ(first->getParent(), parent);
    EXPECT_TRUE(parent->getFlags() & OFHasChildren);
    EXPECT_FALSE(first->getFlags() & (OFIsRoot | OFAbsoluteIsMaster));
    expectNear(first->getAbsolutePosition(), Vec3(10, 0, 0));
    for (int row = 0; row < 3; ++row)
        expectNear(first->getAbsoluteTransformation().at(row), parent->getAbsoluteTransformation().at(row));

    // The parent's yaw of 90 turns the offset (0, 0, 2) into (2, 0, 0), so the child stands at
    // (12, 0, 0) in the world. Removal must keep that position although the parent no longer
    // contributes to it.
    first->setRelativePosition(Vec3(0, 0, 2));
    const Pos3 world = first->getAbsolutePosition();
    parent->removeChild(first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(first->getFlags() & OFIsRoot);
    EXPECT_TRUE(first->getFlags() & OFAbsoluteIsMaster);
    EXPECT_EQ(parent->getChild(), second);
    expectNear(first->getAbsolutePosition(), world);
    parent->removeChild(second);
    // The flag goes with the last child; second was still linked after the first removal.
    EXPECT_FALSE(parent->getFlags() & OFHasChildren);
    for (CompositeObject* o : {parent, first, second})
        o->immediateDestroy();
}

TEST_F(ObjectTreeTest, MovingTheRootMarksTheSubtreeAndTheAbsoluteTransformationsFollowOnRead) {
    CompositeObject* root = makeComposite();
    CompositeObject* child = makeComposite();
    CompositeObject* grandchild = makeComposite();
    root->addChild(child);
    child->addChild(grandchild);
    child->setRelativeTransformation(at(0, 0, 5, 90));
    grandchild->setRelativePosition(Vec3(1, 0, 0));
    // These reads bring the stored matrices up to date. Together with the direct clearing of the
    // flags below, they ensure that any mark found later comes from moving the root.
    child->getAbsoluteTransformation();
    grandchild->getAbsoluteTransformation();
    for (CompositeObject* o : {child, grandchild})
        o->mFlags &= ~(OFTransformationDirty | OFHasMoved);

    root->setAbsoluteTransformation(at(100, 0, 0, 180));
    EXPECT_FALSE(root->getFlags() & OFTransformationDirty);  // a root never keeps it
    for (CompositeObject* o : {child, grandchild}) {
        EXPECT_TRUE(o->getFlags() & OFTransformationDirty);
        EXPECT_TRUE(o->getFlags() & OFHasMoved);
    }
    // grandchild = relative x child's relative x root
    Mat4 expected;
    expected.mult(grandchild->getRelativeTransformation(), child->getRelativeTransformation());
    expected.mult(expected, root->getAbsoluteTransformation());
    expectNear(grandchild->getAbsolutePosition(), expected.at(3));
    // Step by step: the child's yaw of 90 turns (1, 0, 0) into (0, 0, -1), and its offset of 5
    // makes that (0, 0, 4). The root's yaw of 180 gives (0, 0, -4), and its position moves it to
    // (100, 0, -4).
    expectNear(grandchild->getAbsolutePosition(), Vec3(100, 0, -4));
    EXPECT_FALSE(grandchild->getFlags() & OFTransformationDirty);
    // Reading the grandchild needs the child's absolute matrix, so that one is refreshed too and
    // loses its mark.
    EXPECT_FALSE(child->getFlags() & OFTransformationDirty);  // read on the way
    root->immediateDestroy();
}

TEST_F(ObjectTreeTest, SettingAChildsAbsolutePositionWritesItsRelativePosition) {
    CompositeObject* parent = makeComposite();
    CompositeObject* child = makeComposite();
    parent->setAbsoluteTransformation(at(1, 2, 3, 90));
    parent->addChild(child);
    // The world offset from the parent is (3, 0, 0). Undoing the parent's yaw of 90 makes it (0,
    // 0, 3), which is what must be stored as the relative position.
    child->setAbsolutePosition(Pos3(4, 2, 3));
    // (x - a, y - b, z - c) x inverse(R)
    Mat4 inverse;
    inverse.setFullInverse(at(0, 0, 0, 90));
    Vec3 expected;
    inverse.rotateVec(Vec3(3, 0, 0), expected);
    // Guards the test itself: the rotation must really move the offset onto z, otherwise a child
    // that skipped the inverse rotation would pass as well.
    EXPECT_GT(std::abs(expected.z), 2.9f);
    expectNear(child->getRelativePosition(), expected);
    expectNear(child->getAbsolutePosition(), Vec3(4, 2, 3));
    parent->immediateDestroy();
}

TEST_F(ObjectTreeTest, DynamicFlagsFollowTheTreeAndRootsKeepTheAbsoluteTransformation) {
    CompositeObject* parent = makeComposite();
    CompositeObject* child = makeComposite();
    parent->updateFlags(OFIsDynamic, 0);
    parent->addChild(child);
    // The child is not dynamic itself. It takes both bits from its dynamic parent and has to lose
    // both on leaving.
    EXPECT_EQ(child->getFlags() & (OFInDynamicParent | OFIsChanged), OFInDynamicParent | OFIsChanged);
    parent->removeChild(child);
    EXPECT_EQ(child->getFlags() & (OFInDynamicParent | OFIsChanged), 0u);

    parent->addChild(child);
    // Now the child has its own reason for OFIsChanged, so leaving the parent may only take
    // OFInDynamicParent away.
    child->updateFlags(OFIsDynamic, 0);
    parent->removeChild(child);
    EXPECT_EQ(child->getFlags() & (OFInDynamicParent | OFIsChanged), OFIsChanged);  // dynamic itself

    // The parent is a root, so updateFlags refuses both requests: absolute-is-master stays on and
    // the dirty mark is not kept.
    parent->updateFlags(0, OFAbsoluteIsMaster);
    parent->updateFlags(OFTransformationDirty, 0);
    EXPECT_EQ(parent->getFlags() & (OFAbsoluteIsMaster | OFTransformationDirty), OFAbsoluteIsMaster);
    parent->immediateDestroy();
    child->immediateDestroy();
}

TEST_F(ObjectTreeTest, TheBoundingRadiusTakesInTheChildren) {
    FakeGeometry unit(1.0f);
    CompositeObject* parent = makeComposite();
    CompositeObject* child = makeComposite();
    child->setComponent(geom::IID_IGeometry, unit.asBase());
    parent->addChild(child);
    child->setRelativePosition(Vec3(0, 3, 0));
    // The child's centre is 3 away and its own radius is 1, so the parent needs 3 + 1 = 4 to
    // enclose it.
    EXPECT_FLOAT_EQ(parent->getBoundingRadius(), 4.0f);
    parent->immediateDestroy();
    EXPECT_EQ(refCount(&unit), 1);
}

TEST_F(ObjectTreeTest, OnlyRootsAreInTheGridAndARemovedChildReturnsToIt) {
    CompositeObject* parent = makeComposite();
    CompositeObject* child = makeComposite();
    child->updateFlags(OFIsInGrid, 0);
    manager().clearCalls();
    parent->addChild(child);
    ASSERT_FALSE(manager().calls.empty());
    // A child must leave the grid as soon as it joins a parent, so the removal is the first
    // operation recorded.
    EXPECT_EQ(manager().calls.front().operation, "removeObjectFromGrid");
    EXPECT_EQ(manager().calls.front().object, child);
    manager().clearCalls();
    // For a child the grid flag is only remembered: it changes without any call to the manager. On
    // removal the child is a root again, and the remembered flag puts it back into the grid.
    child->updateFlags(0, OFIsInGrid);
    child->updateFlags(OFIsInGrid, 0);
    EXPECT_EQ(manager().operations(), std::vector<std::string>{});
    EXPECT_TRUE(child->getFlags() & OFIsInGrid);
    parent->removeChild(child);
    const auto& calls = manager().operations();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "addObjectToGrid"), calls.end());
    parent->immediateDestroy();
    child->immediateDestroy();
}

TEST_F(ObjectTreeTest, PhysicsNodesAndCollisionPartsFollowTheTree) {
    FakeResponsePhysicsManager responses;
    ScopedSlot responseSlot(responsePhysicsManager, &responses);
    FakePhysicsNode parentNode, childNode;
    FakeResponsePhysics rootResponse, childResponse;
    CompositeObject* parent = makeComposite();
    CompositeObject* child = makeComposite();
    // Nodes and response parts are set before the tree is formed, so addChild finds a node on both
    // sides and can link them without logging an error.
    parent->setComponent(IID_IPhysicsNode, parentNode.asBase());
    parent->setComponent(IID_IResponsePhysics, &rootResponse);
    child->setComponent(IID_IPhysicsNode, childNode.asBase());
    child->setComponent(IID_IResponsePhysics, &childResponse);
    EXPECT_EQ(childNode.owner, child);
    EXPECT_EQ(refCount(&childNode), 2);
    EXPECT_EQ(child->queryComponent(IID_IPhysicsNode, IID_IPhysicsNode), static_cast<IPhysicsNode*>(&childNode));

    mCapture.clear();
    parent->addChild(child);
    EXPECT_EQ(childNode.parent, &parentNode);
    // Joining reaches the response parts on both sides: the root's gets both kinds of mark, and
    // the child's has its LOD cache marked.
    EXPECT_EQ(rootResponse.lodCacheMarks, 1);
    EXPECT_EQ(rootResponse.nextToCheckMarks, 1);
    EXPECT_EQ(childResponse.lodCacheMarks, 1);
    parent->removeChild(child);
    EXPECT_EQ(childNode.parent, nullptr);
    // Over one join and one removal, the response manager gets a single remove followed by a
    // single add, both for the child.
    EXPECT_EQ(responses.calls, (decltype(responses.calls){{"remove", child}, {"add", child}}));
    EXPECT_TRUE(mCapture.errors().empty());

    // Without a node on either side the tree still forms, and says so.
    CompositeObject* bare = makeComposite();
    parent->addChild(bare);
    // The message names the object that lacks the node, here bare, the third one made in this
    // test. The missing node does not stop addChild from linking the two.
    EXPECT_EQ(mCapture.errors(), std::vector<std::string>{"No physicsNodeComp!: id3 (NoObjectTemplate) has no physics node"});
    EXPECT_EQ(bare->getParent(), parent);
    // The response manager is taken away first, so both destructions run without one.
    responseSlot.set(nullptr);
    parent->immediateDestroy();
    child->immediateDestroy();
    EXPECT_EQ(refCount(&childNode), 1);
}

TEST_F(ObjectTreeTest, ImmediateDestroyTakesTheWholeSubtree) {
    CompositeObject* root = makeComposite();
    CompositeObject* child = makeComposite();
    CompositeObject* grandchild = makeComposite();
    root->addChild(child);
    child->addChild(grandchild);
    // Destroying a middle object unlinks it from its parent and takes the grandchild along, so of
    // three registered objects only the root remains.
    child->immediateDestroy();
    EXPECT_EQ(root->getChild(), nullptr);
    EXPECT_EQ(manager().getAllRegisteredObjects().size(), 1u);
    root->immediateDestroy();
    EXPECT_EQ(manager().getAllRegisteredObjects().size(), 0u);
}

TEST_F(ObjectTreeTest, RootParentsAreCachedAndForgottenWhenTheTreeChanges) {
    CompositeObject* root = makeComposite();
    CompositeObject* other = makeComposite();
    CompositeObject* child = makeComposite();
    CompositeObject* grandchild = makeComposite();
    root->addChild(child);
    child->addChild(grandchild);
    // The first lookup stores its answer in the grandchild. Only the child is moved afterwards, so
    // the tree change has to clear the cache further down as well, or the second lookup would
    // still give the old root.
    EXPECT_EQ(getRootParent(grandchild), root);
    EXPECT_EQ(grandchild->mCachedRootParent, root);
    root->removeChild(child);
    other->addChild(child);
    EXPECT_EQ(getRootParent(grandchild), other);
    for (CompositeObject* o : {root, other})
        o->immediateDestroy();
}

TEST_F(ObjectTreeTest, RemovingAnObjectThatIsNoChildIsPassedToItsParent) {
    CompositeObject* parent = makeComposite();
    CompositeObject* stranger = makeComposite();
    CompositeObject* child = makeComposite();
    parent->addChild(child);
    // stranger is not the parent, so the request goes on to the child's real parent, which unlinks
    // it.
    stranger->removeChild(child);
    EXPECT_EQ(child->getParent(), nullptr);
    mCapture.clear();
    // Neither object has a parent or sibling by now, so there is nowhere to pass the request on to
    // and the error is logged.
    child->removeSibling(parent);
    EXPECT_EQ(mCapture.errors(), std::vector<std::string>{"RemoveChild/Sibling: The child or sibling can not be find:"});
    for (CompositeObject* o : {parent, stranger, child})
        o->immediateDestroy();
}

TEST_F(ObjectTreeTest, GeometryLookupsLookThroughALevelOfDetailChild) {
    FakeGeometry own, detailed;
    FakeSphereCollider mesh;
    detailed.collisionMesh = &mesh;
    CompositeObject* object = makeComposite();
    // The chain is object, then the LOD object, then level. Only level has geometry at first, so a
    // lookup on object must pass through the LOD object to find it.
    auto* lod = new FakeLodObject();
    CompositeObject* level = makeComposite();
    level->setComponent(geom::IID_IGeometry, detailed.asBase());
    object->addChild(lod);
    lod->addChild(level);

    // A marker address that is only compared and never followed. It shows that the lookups leave
    // owner untouched when the result comes from below the LOD object.
    IObject* owner = reinterpret_cast<IObject*>(0x1);
    EXPECT_EQ(getGeometry(object, &owner), &detailed);
    EXPECT_EQ(owner, reinterpret_cast<IObject*>(0x1));
    // The static switch is shared by all LOD objects, so it must be off again after the lookup.
    EXPECT_FALSE(LodObject::m_forceHighestLod);
    EXPECT_EQ(getCollisionMesh(object, &owner), static_cast<geom::ICollisionMesh*>(&mesh));
    EXPECT_EQ(getPortalMesh(object), nullptr);
    EXPECT_EQ(owner, reinterpret_cast<IObject*>(0x1));

    object->setComponent(geom::IID_IGeometry, own.asBase());
    // Geometry of the object's own wins over that of the level, and in this case owner is filled
    // in.
    EXPECT_EQ(getGeometry(object, &owner), &own);
    EXPECT_EQ(owner, object);

    std::vector<IObject*> all;
    getChilds(object, all);
    EXPECT_EQ(all, (std::vector<IObject*>{object, level}));  // the level stands for the LOD object
    object->immediateDestroy();
}

}  // namespace
}  // namespace tarvos::test
