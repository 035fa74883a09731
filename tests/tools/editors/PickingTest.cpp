// The modifiers' picking: the pointer's segment, the ray tests against spheres and cubes, a collider's hit in
// world space, the nearest object under the segment among the view's objects (fake geometries in the running
// engine's grid), the terrain's hit, the modifier words, and the gizmo frame and blocks.
#include "tools/editors/Picking.h"

#include "geom/api/IGeometry.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/RunningEngine.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/GizmoBlocks.h"
#include "tools/editors/StateModifier.h"
#include "world/api/IObjectManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectNear;
using world::IObject;

// The result is the smaller root in signed terms, not the one closest to the origin: with the
// sphere 10 behind the origin and a radius of 2 the roots are -12 and -8, and -12 comes back.
TEST(RayTests, ASphereGivesItsNearerRootEvenBehindTheOrigin) {
    struct Case {
        const char* what;
        // The offset is the ray's start relative to the sphere's centre. The direction need not be
        // unit length: t counts in multiples of it, so the surface 8 away is t = 8 for a direction
        // of length 1 and t = 4 for one of length 2.
        Vec3 offset, direction;
        float radius;
        bool hit;
        float t;
    };
    const Case cases[] = {
        {"ahead", Vec3(0, 0, -10), Vec3(0, 0, 1), 2, true, 8},
        {"ahead, a longer direction", Vec3(0, 0, -10), Vec3(0, 0, 2), 2, true, 4},
        {"behind", Vec3(0, 0, 10), Vec3(0, 0, 1), 2, true, -12},
        {"from inside", Vec3(0, 0, 0), Vec3(1, 0, 0), 3, true, -3},
        {"past it", Vec3(0, 5, -10), Vec3(0, 0, 1), 2, false, 0},
        {"no direction", Vec3(0, 0, -10), Vec3(0, 0, 0), 2, false, 0},
    };
    for (const Case& c : cases) {
        // The 99 is a marker: on a miss, or with a zero direction, t must keep the value the
        // caller put there.
        float t = 99.0f;
        EXPECT_EQ(raySphereIntersection(c.offset, c.direction, c.radius, t), c.hit) << c.what;
        EXPECT_FLOAT_EQ(t, c.hit ? c.t : 99.0f) << c.what;
    }
}

// The size given is the half extent, so the faces lie at -1 and +1. A caller must not take t for
// the entry point: here the ray enters at (0.9, -1, 0) and the reported hit is (1, 0, 0), where it
// leaves.
TEST(RayTests, ACubeReportsTheFirstFaceInItsOrderNotTheNearest) {
    float t = 0.0f;
    // Enters through -Y at t = 4 and leaves through +X at t = 5: +X is tried first.
    ASSERT_TRUE(rayCubeIntersection(Vec3(0.5f, -5, 0), Vec3(0.1f, 1, 0), 1.0f, t));
    EXPECT_FLOAT_EQ(t, 5.0f);
    // Along an axis the parallel faces are skipped; the face behind the origin counts as well.
    ASSERT_TRUE(rayCubeIntersection(Vec3(0, 0, -5), Vec3(0, 0, 1), 1.0f, t));
    // From z = -5 the near face at z = -1 would be t = 4, but +Z at z = 1 comes earlier in the
    // order, hence 6.
    EXPECT_FLOAT_EQ(t, 6.0f);  // +Z
    ASSERT_TRUE(rayCubeIntersection(Vec3(0, 0, 5), Vec3(0, 0, 1), 1.0f, t));
    EXPECT_FLOAT_EQ(t, -4.0f);
    t = 7.0f;
    // The ray runs parallel to the cube at y = 3, outside the half extent of 1, so there is no hit
    // and t stays as it was.
    EXPECT_FALSE(rayCubeIntersection(Vec3(0, 3, -5), Vec3(0, 0, 1), 1.0f, t));
    EXPECT_EQ(t, 7.0f);
}

TEST(RayTests, AColliderIsTestedInItsOwnSpaceAndItsHitComesBackInTheWorld) {
    SmartPtr<tarvos::test::FakeSphereCollider> ball(new tarvos::test::FakeSphereCollider(1.0f));
    Mat4 placed;
    // The collider's z axis points along world x, and its centre is at x = 10. The world ray along
    // +x therefore becomes a ray along local +z that starts at z = -10.
    placed.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(10, 0, 0));  // turned and moved
    Vec3 hit(7, 7, 7);
    ASSERT_TRUE(executeVectorCollider(placed, ball.get(), Vec3(0, 0, 0), Vec3(20, 0, 0), hit));
    // In its own space the unit ball is met at z = -1. Taken back through the matrix that is x =
    // 10 - 1 = 9; a hit left in local space would read (0, 0, -1).
    expectNear(hit, Vec3(9, 0, 0));
    hit = Vec3(7, 7, 7);
    EXPECT_FALSE(executeVectorCollider(placed, ball.get(), Vec3(0, 5, 0), Vec3(20, 0, 0), hit));
    EXPECT_FALSE(executeVectorCollider(placed, nullptr, Vec3(0, 0, 0), Vec3(20, 0, 0), hit));
    // Neither the miss, 5 above a ball of radius 1, nor the null collider may write to the hit
    // point.
    expectNear(hit, Vec3(7, 7, 7));
}

TEST(PointerSegment, RunsFromTheEyeThroughThePointersPointNormalisedByTheEnginesRule) {
    SmartPtr<tarvos::test::FakeRenderView> view(new tarvos::test::FakeRenderView(1.0f, 500.0f, 0.75f));
    view->look(Vec3(100, 5, 100), Vec3(1, 0, 0));  // looking along +x: right is -z
    Vec3 start, end;
    ASSERT_TRUE(pointerSegment(0, 0, view.get(), start, end));
    expectNear(start, Vec3(100, 5, 100));
    // The end lies 11 ahead of the eye for a pointer in the middle of the view.
    expectNear(end, Vec3(111, 5, 100));
    ASSERT_TRUE(pointerSegment(1, 0, view.get(), start, end));
    // At the right edge the end moves sideways by 11 / 0.75 x tan(0.5), about 8, and stays 11
    // deep. Right is -z here, so z falls from 100 to about 92.
    expectNear(end, Vec3(111, 5, 100 - 11 / 0.75f * std::tan(0.5f)));
    expectNear(segmentDirection(Vec3(0, 0, 0), Vec3(0, 0, 3)), Vec3(0, 0, 1));
    expectNear(segmentDirection(Vec3(1, 1, 1), Vec3(1, 1, 1.0001f)), Vec3(0, 0, 0));  // nearly nothing: none
    const Vec3 nearlyUnit(0, 0, 1.00000005f);
    EXPECT_EQ(segmentDirection(Vec3(0, 0, 0), nearlyUnit), nearlyUnit);  // nearly unit: left as it is

    start = end = Vec3(7, 7, 7);
    // Without a view the function fails before it writes either point.
    EXPECT_FALSE(pointerSegment(0, 0, nullptr, start, end));
    expectNear(start, Vec3(7, 7, 7));
    expectNear(end, Vec3(7, 7, 7));
}

TEST(ModifierWords, AreTheConsolesCaseSensitiveWords) {
    EXPECT_EQ(modifierFromWord("None"), ModifierNone);
    EXPECT_EQ(modifierFromWord("Alt"), ModifierAlt);
    EXPECT_EQ(modifierFromWord("Ctrl"), ModifierCtrl);
    EXPECT_EQ(modifierFromWord("Shift"), ModifierShift);
    // A word in the wrong case and an empty word both give a result that tests false.
    EXPECT_FALSE(modifierFromWord("ctrl"));
    EXPECT_FALSE(modifierFromWord(""));
}

// Fake geometries of the radius given in the running engine's grid, seen from (100, 5, 100) along +z.
class PickingTest : public ::testing::Test {
protected:
    // The class server is registered first, because the console lines that follow create a
    // template of the class FakeMesh. The two object templates share one geometry template and
    // differ in hasCollisionPhysics, which is set for "thing" and not for "decal".
    PickingTest() {
        classManager->registerServer(SmartPtr<IClassServer>(new tarvos::test::FakeGeometryClasses()));
        for (const char* line : {"Object.initGrid 0/0 2048/2048 16 0/0/1000",
                 "GeometryTemplate.create FakeMesh mesh", "ObjectTemplate.create SimpleObject thing",
                 "ObjectTemplate.geometry mesh", "ObjectTemplate.hasCollisionPhysics 1",
                 "ObjectTemplate.create SimpleObject decal", "ObjectTemplate.geometry mesh"})
            mEngine.run(line);
        mMeshes = static_cast<tarvos::test::FakeMeshTemplate*>(
            static_cast<geom::IGeometryTemplate*>(geom::geometryTemplateManager->getTemplate("mesh")));
        mView->look(mEye, Vec3(0, 0, 1));
    }

    // An object at the position whose geometry has the radius and, when given, the collider.
    IObject* make(const Pos3& at, float radius, geom::IVectorCollider* collider = nullptr,
        const char* templateName = "thing") {
        // The radius belongs to the shared template, so it has to be set before Object.create
        // makes the geometry that is to have it.
        mMeshes->radius = radius;
        mEngine.run(std::string("Object.create ") + templateName);
        IObject* object = world::objectManager->getActiveObject();
        object->setAbsolutePosition(at);
        static_cast<tarvos::test::FakeGeometry*>(object->getGeometry())->collider = collider;
        // Picking looks for objects through the grid, so the grid is brought up to date after the
        // object has been moved to its place.
        world::objectManager->updateObjectsInGrid();
        return object;
    }
    // The objects under the pointer's segment straight ahead, or towards the point.
    IObject* pick(bool second, const Vec3& towards = Vec3(100, 5, 200)) {
        // The segment ends 11 from the eye, like a pointer's, while the tests place objects up to
        // 50 away: it gives the ray's direction, not its reach.
        const Vec3 end = mEye + segmentDirection(mEye, towards) * 11.0f;
        return second ? rayObjectIntersection2(mEye, end, mView.get()) : rayObjectIntersection(mEye, end, mView.get());
    }

    // Declared first, so the engine is built before the view and torn down after it.
    tarvos::test::RunningEngine mEngine;
    tarvos::test::FakeMeshTemplate* mMeshes = nullptr;
    SmartPtr<tarvos::test::FakeRenderView> mView{new tarvos::test::FakeRenderView(1.0f, 500.0f, 0.75f)};
    const Vec3 mEye{100, 5, 100};
};

TEST_F(PickingTest, TheNearestObjectWinsAndOneAroundTheCameraIsLeftOut) {
    // The farther object is made first, so picking by order of creation would give the wrong
    // answer.
    IObject* far = make(Pos3(100, 5, 150), 1);
    IObject* nearer = make(Pos3(100, 5, 130), 1);
    for (bool second : {false, true})
        EXPECT_EQ(pick(second), nearer);
    // The centre is 1 from the eye and the radius is 4. Were the object not left out, its sphere
    // would come before the one at 130.
    make(Pos3(100, 5, 101), 4);  // its sphere holds the eye
    EXPECT_EQ(pick(false), nearer);
    EXPECT_EQ(pick(true, Vec3(100, 5, 300)), nearer);
    // This ray passes about 15 from the centre at z = 130 and about 26 from the one at z = 150,
    // well outside both spheres.
    EXPECT_EQ(pick(false, Vec3(130, 5, 150)), nullptr);  // nothing that way
    EXPECT_EQ(rayObjectIntersection(mEye, mEye + Vec3(0, 0, 11), nullptr), nullptr);
    EXPECT_EQ(rayObjectIntersection2(mEye, mEye + Vec3(0, 0, 11), nullptr), nullptr);
    (void)far;
}

TEST_F(PickingTest, WithoutAColliderTheSphereOfRadiusThreeDecides) {
    IObject* wide = make(Pos3(100, 5, 150), 10);
    // 4 from its centre: inside its bounding sphere, outside the sphere of radius 3.
    EXPECT_EQ(pick(false, Vec3(104, 5, 150)), nullptr);
    EXPECT_EQ(pick(true, Vec3(104, 5, 150)), nullptr);
    // This ray passes about 2 from the centre, inside the sphere of radius 3.
    EXPECT_EQ(pick(false, Vec3(102, 5, 150)), wide);
    // Its t is that of the small sphere (147), not of its bounding sphere (140): a ball whose surface lies at 142
    // is nearer.
    SmartPtr<tarvos::test::FakeSphereCollider> ball(new tarvos::test::FakeSphereCollider(1.0f));
    IObject* boxed = make(Pos3(100, 5, 143), 1, ball.get());
    // Measured from the eye the ball is at 42 and the small sphere at 47. With the bounding
    // sphere's 40 the wide object would have won.
    EXPECT_EQ(pick(false), boxed);
}

// The two functions differ when a collider is present and missed: the first drops the object, the
// second still tries the sphere of radius 3 around its centre.
TEST_F(PickingTest, AColliderMissSkipsTheObjectUnlessTheSecondFunctionFallsBackOnTheSphere) {
    SmartPtr<tarvos::test::FakeSphereCollider> ball(new tarvos::test::FakeSphereCollider(0.5f));
    IObject* object = make(Pos3(100, 5, 150), 5, ball.get());
    const Vec3 beside(101, 5, 150);  // misses the ball, passes within 3 of the centre
    EXPECT_EQ(pick(false, beside), nullptr);
    EXPECT_EQ(pick(true, beside), object);
    EXPECT_EQ(pick(false), object);  // the ball itself is hit
    // Shows that the collider itself was asked, so the picks above did not rest on spheres alone.
    EXPECT_GT(ball->tests, 0);
}

TEST_F(PickingTest, ObjectsWithoutCollisionAreNeverPicked) {
    // The object stands straight ahead with a radius of 2, so its lack of collision is what keeps
    // it from being picked.
    make(Pos3(100, 5, 150), 2, nullptr, "decal");
    EXPECT_EQ(pick(false), nullptr);
    EXPECT_EQ(pick(true), nullptr);
}

TEST(TerrainCollision, AsksTheCurrentTerrainForItsColliderOnEveryCall) {
    Vec3 hit(7, 7, 7);
    {
        // With no current terrain the call returns false instead of reaching through the null
        // pointer.
        tarvos::test::ScopedSlot<geom::ITerrain*> none{geom::terrainBase, nullptr};
        EXPECT_FALSE(getTerrainCollision(Vec3(0, 100, 0), Vec3(0, -200, 0), hit));
    }
    SmartPtr<tarvos::test::FakeTerrain> terrain(new tarvos::test::FakeTerrain());
    tarvos::test::ScopedSlot<geom::ITerrain*> slot{geom::terrainBase, terrain.get()};
    EXPECT_FALSE(getTerrainCollision(Vec3(0, 100, 0), Vec3(0, -200, 0), hit));  // no collider
    expectNear(hit, Vec3(7, 7, 7));
    SmartPtr<tarvos::test::FakeGroundCollider> ground(new tarvos::test::FakeGroundCollider(10.0f));
    terrain->collider = ground.get();
    ASSERT_TRUE(getTerrainCollision(Vec3(3, 100, 4), Vec3(0, -200, 0), hit));
    expectNear(hit, Vec3(3, 10, 4));
    // The second vector is a displacement and its length limits the test: from y = 100 it ends at
    // y = 50, above the ground at 10.
    EXPECT_FALSE(getTerrainCollision(Vec3(3, 100, 4), Vec3(0, -50, 0), hit));  // the whole reach is given
    // A new level's terrain is asked afresh.
    SmartPtr<tarvos::test::FakeGroundCollider> lower(new tarvos::test::FakeGroundCollider(-5.0f));
    // The terrain stays the same and its collider is replaced. A collider remembered from the
    // earlier call would still answer 10 instead of -5.
    terrain->collider = lower.get();
    ASSERT_TRUE(getTerrainCollision(Vec3(3, 100, 4), Vec3(0, -200, 0), hit));
    expectNear(hit, Vec3(3, -5, 4));
}

TEST_F(PickingTest, TheGizmoFrameIsTheObjectsFrameScaledByItsDepthInTheView) {
    IObject* object = make(Pos3(100, 5, 150), 1);
    Mat4 turned;
    turned.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(100, 5, 150));
    object->setAbsoluteTransformation(turned);
    // The depth runs along the view direction, from the eye at z = 100 to the object at z = 150.
    // Scaling by it keeps the gizmo the same size on the screen at any distance.
    const float scale = gizmoScale(object, mView.get());
    EXPECT_FLOAT_EQ(scale, 15.0f);  // 0.3 x 50
    const Mat4 frame = gizmoMatrix(object, scale);
    // The three axes are scaled by 15 and keep the object's turn, while the position row is left
    // unscaled.
    expectNear(frame.at(0), Vec3(0, 0, -15));
    expectNear(frame.at(1), Vec3(0, 15, 0));
    expectNear(frame.at(2), Vec3(15, 0, 0));
    expectNear(frame.at(3), Vec3(100, 5, 150));
}

TEST(GizmoBlocks, AreBuiltInOneClusterThenFilledWithTheHighlightSetAfterTheAxisColours) {
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    tarvos::test::ScopedSlot<rend::IRenderer*> slot{rend::renderer, renderer.get()};
    const rend::Color32 red = rend::Color32::fromArgb(kGizmoRed), blue = rend::Color32::fromArgb(kGizmoBlue);
    const std::vector<GizmoShape> shapes = {{{Vec3(0, 0, 0), red}, {Vec3(1, 0, 0), red}},
        {{Vec3(0, 0, 0), blue}, {Vec3(0, 0, 1), blue}, {Vec3(0, 1, 0), blue}}};
    std::vector<rend::IVertexBlock*> blocks = buildGizmoBlocks(shapes);
    // Two shapes give four blocks: each shape once in its own colours, then the whole set again in
    // the highlight. The lit twin of shape s is therefore at index s + the number of shapes.
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"beginBlockCluster ", "createVertexBlock 1 65 2",
                                   "createVertexBlock 1 65 3", "createVertexBlock 1 65 2",
                                   "createVertexBlock 1 65 3", "endBlockCluster"}));
    ASSERT_EQ(blocks.size(), 4u);
    const rend::Color32 expected[4] = {red, blue, rend::Color32::fromArgb(0xFFFFFF00),
        rend::Color32::fromArgb(0xFFFFFF00)};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* block = static_cast<tarvos::test::FakeVertexBlock*>(blocks[i]);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->locks, 1);
        EXPECT_EQ(block->unlocks, 1);
        // One lock covers the whole block, and it is paired with one unlock.
        EXPECT_EQ(block->lastLockSize, block->bytes.size());
        const GizmoShape& shape = shapes[i % 2];
        for (std::size_t v = 0; v < shape.size(); ++v) {
            GizmoVertex written;
            // A vertex takes 16 bytes, a position of three floats and a 32-bit colour, so vertex 2
            // starts at byte 32.
            std::memcpy(&written, block->bytes.data() + v * 16, 16);
            EXPECT_EQ(written.position, shape[v].position) << "block " << i;
            EXPECT_EQ(written.colour, expected[i]) << "block " << i;
        }
    }
    renderer->calls.clear();
    drawVertexBlock(blocks[3], rend::BP_TRIANGLEFAN);
    // A null block is skipped without a renderer call, so the list below holds the first draw's
    // two calls alone.
    drawVertexBlock(nullptr, rend::BP_TRIANGLEFAN);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"setVertexBlock 0", "drawBlock 6 0 0"}));
    EXPECT_EQ(renderer->boundBlock, blocks[3]);
    releaseVertexBlocks(blocks);
    // Releasing also clears the caller's pointers, so no entry is left pointing at a block that
    // has been given up.
    EXPECT_EQ(blocks[0], nullptr);
    renderer->refuseBlocks = true;  // a refused block is null and left alone
    blocks = buildGizmoBlocks(shapes);
    // The list keeps its four entries even when they are null, so indices into it stay valid, and
    // drawing such an entry does nothing.
    EXPECT_EQ(blocks, std::vector<rend::IVertexBlock*>(4, nullptr));
}

}  // namespace
}  // namespace quor::tal2::tool
