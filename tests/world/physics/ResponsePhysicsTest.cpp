// The collision-response components outside the collision tests: their collision geometry lookups and
// levels, the chain that links the responses of one object tree, groups, and how the point and static
// kinds differ from the mobile one.
#include "tests/support/DebugCapture.h"
#include "tests/world/physics/PhysicsTest.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"
#include "world/physics/StaticResponsePhysics.h"

namespace tarvos::test {
namespace {

// Builds small object trees whose parts carry a real response and a fake geometry, then checks
// which parts are linked for collision and which mesh level a lookup selects. Collision lookups go
// from the response through its object's geometry to the mesh, and their results are cached. The
// links between responses are built when the root is asked for its next one and stay until the
// tree changes or the root dissolves them. Tests change flags, meshes or links between two
// questions to show what is read afresh and what is remembered.
class ResponsePhysicsTest : public PhysicsTest {
protected:
    // An object that collides, with a response of class R and (unless bare) a geometry with a collision
    // mesh of the given levels that is also its collider.
    template <class R = ResponsePhysics>
    CompositeObject* collider(ICompositeObject* parent = nullptr, bool bare = false, unsigned int levels = 2) {
        CompositeObject* object = makeBody<void>();
        // The first argument names the flags to set, the second those to clear.
        object->updateFlags(OFHasCollision, 0);
        SmartPtr<IResponsePhysics> response(new R());
        response->setObject(object);
        object->setComponent(IID_IResponsePhysics, response);
        // A bare object gets its geometry too, so that the missing mesh is the one thing that sets
        // it apart.
        FakeGeometry& geometry = giveBox(object, Vec3(-1, -1, -1), Vec3(1, 1, 1));
        if (!bare) {
            FakeSphereCollider* mesh = mMeshes.emplace_back(new FakeSphereCollider()).get();
            mesh->levels = levels;
            // One mesh serves both roles, so the vertex and the face lookup are expected to return
            // the same pointer.
            geometry.collisionMesh = mesh;
            geometry.collider = mesh;
        }
        // The part joins the tree last, when its flag, response and mesh are already in place.
        if (parent)
            parent->addChild(object);
        return object;
    }
    static IResponsePhysics& responseOf(IObject* object) { return *object->mResponsePhysics; }
    // Needs an object built by collider and not bare: the casts are unchecked and the mesh is
    // dereferenced.
    static FakeSphereCollider& meshOf(IObject* object) {
        return *static_cast<FakeSphereCollider*>(static_cast<FakeGeometry*>(object->getGeometry())->collisionMesh);
    }
    // The chain from the object's response on, by the objects.
    static std::vector<IObject*> chainOf(IObject* object) {
        std::vector<IObject*> chain;
        // The first hop uses getNextToCheck, which builds a stale chain when asked of the root;
        // the later hops only read the links. The starting object itself is not listed, and an
        // unbuilt chain asked from a part comes out empty.
        for (IResponsePhysics* r = responseOf(object).getNextToCheck(); r; r = r->getSimpleNextToCheck())
            chain.push_back(r->getObject());
        return chain;
    }

    DebugCapture mDebug;  // the trees here have no physics nodes

private:
    std::vector<SmartPtr<FakeSphereCollider>> mMeshes;
};

TEST_F(ResponsePhysicsTest, WithoutACollisionMeshAPartIsNoneOfTheChain) {
    CompositeObject* body = collider();
    CompositeObject* hull = collider(body);
    CompositeObject* decal = collider(body, true);
    EXPECT_EQ(responseOf(decal).getVertexCollision(1), nullptr);
    EXPECT_EQ(responseOf(decal).getFaceCollision(1), nullptr);
    EXPECT_FALSE(responseOf(decal).shouldCheckCollision());
    EXPECT_TRUE(responseOf(hull).shouldCheckCollision());
    EXPECT_EQ(chainOf(body), std::vector<IObject*>{hull});

    // Nor without the collision flag, nor with a mesh without vertices.
    hull->updateFlags(0, OFHasCollision);
    EXPECT_FALSE(responseOf(hull).shouldCheckCollision());
    // The flag goes back on so that the next refusal can come from the missing vertices alone.
    hull->updateFlags(OFHasCollision, 0);
    meshOf(hull).vertices = 0;
    EXPECT_FALSE(responseOf(hull).shouldCheckCollision());
}

// The row turret, wheel is linked first. The rows below are then taken from its end backwards:
// axle under wheel, then gun under turret.
TEST_F(ResponsePhysicsTest, TheChainRunsFromTheRootThroughEachSiblingRowBeforeTheRowsBelow) {
    CompositeObject* body = collider();
    CompositeObject* turret = collider(body);
    CompositeObject* wheel = collider(body);
    CompositeObject* gun = collider(turret);
    CompositeObject* axle = collider(wheel);
    // From the first child: it, its siblings and then what lies below them, the last sibling's first.
    const std::vector<IObject*> expected{turret, wheel, axle, gun};
    EXPECT_EQ(chainOf(body), expected);
    EXPECT_EQ(responseOf(turret).getNextToCheck(), &responseOf(wheel));

    // Dissolved from the root, the chain is built again the same; a part does not build it.
    responseOf(body).setDirtyNextToCheck();
    for (IObject* part : expected)
        EXPECT_EQ(responseOf(part).getSimpleNextToCheck(), nullptr);
    // A part just hands out its own link, which is null after the root dissolved the chain. The
    // root has to be asked first.
    EXPECT_EQ(responseOf(turret).getNextToCheck(), nullptr);
    EXPECT_EQ(chainOf(body), expected);

    // A new part makes the tree's chain stale; the root's next look takes it in.
    CompositeObject* hatch = collider(turret);
    // The hatch lands behind the gun because it was added to the turret later; the order within a
    // row is that of adding.
    EXPECT_EQ(chainOf(body), (std::vector<IObject*>{turret, wheel, axle, gun, hatch}));
    EXPECT_EQ(responseOf(gun).getRootResponse(), &responseOf(body));
    EXPECT_EQ(responseOf(body).getRootResponse(), &responseOf(body));
}

// A level is valid when it is below the number of levels: with 2 levels, asking for 1 gives 1,
// while 2 and 3 fall back to 0. A mesh with no levels is returned all the same, its level
// untouched.
TEST_F(ResponsePhysicsTest, TheRequestedCollisionLevelIsTakenWhenTheMeshHasItElseTheFirst) {
    struct Case {
        unsigned int levels;
        unsigned char asked;
        unsigned int taken;  // 9: the mesh keeps its level
    };
    const Case cases[] = {{2, 1, 1}, {2, 3, 0}, {2, 2, 0}, {4, 3, 3}, {0, 1, 9}};
    for (const Case& c : cases) {
        CompositeObject* object = collider(nullptr, false, c.levels);
        // No case has a level 9, so a 9 found afterwards proves that the lookup set nothing.
        meshOf(object).level = 9;
        EXPECT_EQ(responseOf(object).getVertexCollision(c.asked), &meshOf(object));
        EXPECT_EQ(meshOf(object).level, c.taken) << c.levels << " " << int(c.asked);
        // The vertex lookup has already chosen a level; putting 9 back shows that the face lookup
        // chooses one by itself.
        meshOf(object).level = 9;
        responseOf(object).getFaceCollision(c.asked);
        EXPECT_EQ(meshOf(object).level, c.taken) << c.levels << " " << int(c.asked);
    }
}

// A lookup that found nothing is remembered as well. A mesh given to the geometry afterwards stays
// unseen until setDirtyCollisionLodCache is called, so code that swaps a mesh must call it.
TEST_F(ResponsePhysicsTest, CollisionInterfacesAreLookedUpOnceUntilTheCacheIsMadeStale) {
    CompositeObject* object = collider(nullptr, true);
    EXPECT_EQ(responseOf(object).getFaceCollision(0), nullptr);  // both looked up
    SmartPtr<FakeSphereCollider> mesh(new FakeSphereCollider());
    auto& geometry = *static_cast<FakeGeometry*>(object->getGeometry());
    geometry.collisionMesh = mesh;
    geometry.collider = mesh;
    EXPECT_EQ(responseOf(object).getVertexCollision(0), nullptr);
    EXPECT_EQ(responseOf(object).getFaceCollision(0), nullptr);
    responseOf(object).setDirtyCollisionLodCache();
    EXPECT_EQ(responseOf(object).getVertexCollision(0), mesh.get());
    EXPECT_EQ(responseOf(object).getFaceCollision(0), mesh.get());
}

// This response is never given an object, so everything asked here has to work without one.
TEST_F(ResponsePhysicsTest, TheMobileKindKeepsGroupsGripSurfaceSpeedAndStamps) {
    SmartPtr<ResponsePhysics> response(new ResponsePhysics());
    response->addToCollisionGroup(CGStaticObjects | CGProjectiles);
    response->addToCollisionGroup(CGLadders);
    // Groups are bits. Taking away a group that was never added, here CGLandscape, does not switch
    // it on.
    response->removeFromCollisionGroup(CGProjectiles | CGLandscape);
    EXPECT_EQ(response->getCollisionGroups(), unsigned(CGStaticObjects | CGLadders));
    response->setPermanentGrip(36);
    response->setSurfacePositionalSpeed(Vec3(1, 2, 3));
    response->setCollisionChecked(17);
    EXPECT_EQ(response->getPermanentGrip(), 36);
    EXPECT_EQ(response->getSurfacePositionalSpeed(), Vec3(1, 2, 3));
    EXPECT_EQ(response->getCollisionChecked(), 17u);
    EXPECT_EQ(response->getClassID(), CID_ResponsePhysics);
    Vec3 point(5, 5, 5);
    EXPECT_FALSE(response->getIsIntersectingTerrain(point));
    // The argument is an output: even when the answer is false, the caller's point is overwritten
    // with zero.
    EXPECT_EQ(point, Vec3(0, 0, 0));
    EXPECT_EQ(response->queryInterface(IID_IResponsePhysics), static_cast<IResponsePhysics*>(response.get()));
}

// Level 2 of 3 survives a request for level 0, where the mobile kind would have switched the mesh
// to 0. Grip and surface speed are discarded, but the collision stamp is kept.
TEST_F(ResponsePhysicsTest, APointResponseIsNoChainMemberAndKeepsItsMeshLevel) {
    CompositeObject* shell = collider<PointResponsePhysics>(nullptr, false, 3);
    IResponsePhysics& point = responseOf(shell);
    EXPECT_EQ(point.getClassID(), CID_PointResponsePhysics);
    meshOf(shell).level = 2;
    EXPECT_EQ(point.getVertexCollision(0), &meshOf(shell));
    EXPECT_EQ(meshOf(shell).level, 2u);
    EXPECT_TRUE(point.shouldCheckCollision());
    point.setPermanentGrip(4);
    point.setSurfacePositionalSpeed(Vec3(1, 0, 0));
    point.setCollisionChecked(3);
    EXPECT_EQ(point.getPermanentGrip(), 0);
    EXPECT_EQ(point.getSurfacePositionalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(point.getCollisionChecked(), 3u);
    // Building the tree may already have logged errors, and the comparison below is with the whole
    // list.
    mDebug.clear();
    // The attempted link to itself would make a chain without end; it is reported and not stored.
    point.setNextToCheck(&point);
    point.resetNextToCheck();
    EXPECT_EQ(point.getNextToCheck(), nullptr);
    EXPECT_EQ(mDebug.errors(), (std::vector<std::string>{"PointResponsePhysics shouldn't use setNextToCheck",
                                   "PointResponsePhysics shouldn't use resetNextToCheck"}));
}

// Static responses still link into a chain like the mobile ones. What they drop is the stamp,
// which stays 0 after 5 is set, and the grip.
TEST_F(ResponsePhysicsTest, AStaticResponseIsNeverStampedAndReportsAPartsStaleChain) {
    CompositeObject* house = collider<StaticResponsePhysics>();
    CompositeObject* door = collider<StaticResponsePhysics>(house);
    IResponsePhysics& still = responseOf(house);
    EXPECT_EQ(still.getClassID(), CID_StaticResponsePhysics);
    still.setCollisionChecked(5);
    still.setPermanentGrip(2);
    EXPECT_EQ(still.getCollisionChecked(), 0u);
    EXPECT_EQ(still.getPermanentGrip(), 0);
    EXPECT_EQ(chainOf(house), std::vector<IObject*>{door});
    mDebug.clear();
    // Dissolving is meant to start at the root; asked of the door, it logs an error.
    responseOf(door).setDirtyNextToCheck();
    EXPECT_EQ(mDebug.errors(), std::vector<std::string>{"setDirtyNextToCheck on non root parent!"});
}

}  // namespace
}  // namespace tarvos::test
