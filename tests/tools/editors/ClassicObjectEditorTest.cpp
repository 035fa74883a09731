// The classic object editor: its state and axis settings as the Editor console object shows them, random
// placement, ground queries against the level's "track" and "world" objects (across a level change), moving the
// placed objects, and showing a mesh.
#include "core/Random.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tests/support/ScopedSlot.h"
#include "tools/editors/ObjectEditor.h"
#include "world/object/ObjectTransform.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using namespace tarvos::test;

// The fixture puts its own editor into the global slot, so the Editor console commands and the
// direct calls in a test act on the same object. Tests that need ground build it with ground(),
// which gives a thing a name and a floor collider.
class ClassicObjectEditorTest : public ModifierWorld {
protected:
    // A level object of the name whose ground is a floor at the object's height.
    world::IObject* ground(const char* name, const Vec3& at) {
        world::IObject* object = make("thing", at);
        object->setName(name);
        // The name and its flag are set together, so that the object counts as named when the
        // editor looks for its ground.
        object->updateFlags(world::OFIsNamed, 0);
        // One collider at height 0 serves all the grounds of a test. The object's own position
        // lifts it, so a ground made at y 20 is hit at 20.
        static_cast<FakeGeometry*>(object->getGeometry())->collider = floor.get();
        return object;
    }

    ObjectEditor editor;
    // Declared after the editor and so destroyed before it: the slot never points at an editor
    // that is already gone.
    tarvos::test::ScopedSlot<IObjectEditor*> editorSlot{objectEditor, &editor};
    SmartPtr<FakeFloorCollider> floor{new FakeFloorCollider(0.0f, 0)};
};

TEST_F(ClassicObjectEditorTest, StateNeedsAnActiveObjectAndTheConsoleShowsStateAndAxes) {
    editor.setState(ObjectEditorState::MOVE);
    // With no active object the request is refused and the state stays at SELECT.
    EXPECT_EQ(editor.getState(), ObjectEditorState::SELECT);
    world::objectManager->setActiveObject(make("thing", Vec3(10, 0, 10)));
    editor.setState(ObjectEditorState::MOVE);
    EXPECT_EQ(editor.getState(), ObjectEditorState::MOVE);
    engine.run("Editor.setState move");  // the words are upper case
    // A word that is not recognised does not leave the state alone: it drops from MOVE back to
    // SELECT.
    EXPECT_EQ(editor.getState(), ObjectEditorState::SELECT);
    EXPECT_EQ(engine.run("Editor.getRotatingAxisYPR"), "1 1 1 ");
    engine.run("Editor.setPositionAxisDUR 1 0 1");
    EXPECT_EQ(engine.run("Editor.getPositionAxisDUR"), "1 0 1 ");
}

TEST_F(ClassicObjectEditorTest, TheDefaultsScaleTiltTurnAndTintWithinTheirBounds) {
    // The box is used because its geometry can be scaled, which the cast below relies on.
    world::IObject* box = make("box", Vec3(50, 0, 50));
    FakeTreeMesh tree;
    // Offering a tree mesh through the geometry gives the editor something to tint, and the fake
    // keeps the colour for the checks.
    static_cast<FakeGeometry*>(box->getGeometry())->extraInterfaces[geom::IID_ITreeMesh] = &tree;
    auto* scaled = static_cast<FakeScaledGeometry*>(box->getGeometry());
    bool yawSeen = false;
    for (unsigned int seed : {1u, 7u, 12345u, 99999u, 424242u}) {
        SCOPED_TRACE(seed);
        Rand.setSeed(seed);
        editor.randObject(box);
        const Vec3 scale = scaled->scale;
        EXPECT_GE(scale.y, 0.8f);
        EXPECT_LE(scale.y, 1.2f);
        EXPECT_FLOAT_EQ(scale.x, scale.z);
        // The width is drawn relative to the height, so its bound applies to the quotient. With y
        // at 1.2 and a factor of 1.2, x may reach 1.44, which a plain 0.8 to 1.2 check on x would
        // reject.
        EXPECT_GE(scale.x / scale.y, 0.8f - 1e-5f);
        EXPECT_LE(scale.x / scale.y, 1.2f + 1e-5f);
        const Vec3 angles = world::getRotation(box);
        EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
        EXPECT_LE(std::fabs(angles.y), 5.0f + 1e-3f);
        // Yaw is in x and tilt in y. A single seed may happen to give a small yaw, so one angle
        // above the tilt's limit of 5 among all the seeds is enough.
        yawSeen = yawSeen || std::fabs(angles.x) > 5.0f;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(tree.colour[i], 0.45f);
            EXPECT_LE(tree.colour[i], 0.55f);
        }
        EXPECT_EQ(box->getAbsolutePosition(), Vec3(50, 0, 50));  // no position offset by default
    }
    EXPECT_TRUE(yawSeen);
}

TEST_F(ClassicObjectEditorTest, ThePositionOffsetTakesTheNormalDrawsInReverse) {
    RandomPlacement& rand = editor.getRandomPlacement();
    rand = RandomPlacement{};
    // Everything but the position is off, so that no other draw can come first and shift the
    // sequence compared below.
    rand.scaleOn = rand.rotationOn = rand.tiltOn = rand.colorOn = false;
    rand.positionOn = true;
    world::IObject* thing = make("thing", Vec3(100, 5, 100));
    Rand.setSeed(777);
    // A second generator with the same seed replays the three draws the editor is about to take
    // from the global one.
    Random same;
    same.setSeed(777);
    const float a = same.getContinuousRandom(CRD_NORMAL, 0, 1);
    const float b = same.getContinuousRandom(CRD_NORMAL, 0, 1);
    const float c = same.getContinuousRandom(CRD_NORMAL, 0, 1);
    editor.randObject(thing);
    const Vec3 moved = thing->getAbsolutePosition();
    // The first draw goes to z, the second to y and the third to x, each stretched by the default
    // of 7. A change in the order of the draws would move x and z to each other's values.
    EXPECT_NEAR(moved.x, 100 + 7 * c, 1e-3f);
    EXPECT_NEAR(moved.y, 5 + 7 * b, 1e-3f);
    EXPECT_NEAR(moved.z, 100 + 7 * a, 1e-3f);
}

TEST_F(ClassicObjectEditorTest, OffsetAndFixToGroundSinkAnObjectUpToHalfAUnit) {
    ground("track", Vec3(0, 10, 0));
    RandomPlacement& rand = editor.getRandomPlacement();
    rand.offsetOn = true;
    editor.setFixToGround(true);
    editor.setFixToGroundHeight(3.0f);  // not used while the offset is drawn
    world::IObject* thing = make("thing", Vec3(40, 30, 40));
    for (unsigned int seed : {3u, 5u, 8u, 13u}) {
        Rand.setSeed(seed);
        // The object starts at y 30 and later rounds start from where the last one left it. The
        // height is set from the ground each time, so the rounds do not add up.
        editor.randObject(thing);
        const float y = thing->getAbsolutePosition().y;
        EXPECT_LE(y, 10.0f) << seed;
        EXPECT_GE(y, 9.5f) << seed;
        // While the offset is on, the getter gives the drawn value, between -0.5 and 0, and not
        // the 3 that was set. The 3 is kept and comes back when the offset is switched off.
        EXPECT_NEAR(editor.getFixToGroundHeight(), y - 10.0f, 1e-5f);
    }
    rand.offsetOn = false;
    EXPECT_EQ(editor.getFixToGroundHeight(), 3.0f);
}

TEST_F(ClassicObjectEditorTest, GroundHeightIsTheLastHitAndSurvivesALevelChange) {
    EXPECT_EQ(editor.getTerrainHeight(Vec3(10, 50, 10)), 0.0f);  // no "track" or "world"
    ground("world", Vec3(0, 10, 0));
    EXPECT_FLOAT_EQ(editor.getTerrainHeight(Vec3(10, 50, 10)), 10.0f);
    // Far below the floor the line misses: the last hit stands.
    EXPECT_FLOAT_EQ(editor.getTerrainHeight(Vec3(10, -500, 10)), 10.0f);
    ground("track", Vec3(0, 20, 0));
    EXPECT_FLOAT_EQ(editor.getTerrainHeight(Vec3(10, 50, 10)), 20.0f);  // the track before the world

    // The level goes (its objects with it) and another comes: the new ground answers.
    world::getObjectManagerForImpl()->deleteAllRegisteredObjects();
    // The same editor is asked again, so anything it remembered of the first track must not be
    // used once that object is deleted.
    ground("track", Vec3(0, 4, 0));
    EXPECT_FLOAT_EQ(editor.getTerrainHeight(Vec3(10, 50, 10)), 4.0f);
    Vec3 hit;
    // The second argument is the line's extent and not its end point. From y 9 it runs down to -1
    // and meets the floor at 4 halfway, with x and z unchanged.
    EXPECT_TRUE(editor.getTerrainCollision(Vec3(3, 9, 3), Vec3(0, -10, 0), hit));
    EXPECT_EQ(hit, Vec3(3, 4, 3));
}

TEST_F(ClassicObjectEditorTest, MoveAllObjectsMovesPlacedTopLevelObjectsOnce) {
    engine.run("Object.create tank");
    // The create command leaves the new object active, which is how the test gets hold of it.
    world::IObject* tank = world::objectManager->getActiveObject();
    ASSERT_NE(tank, nullptr);
    world::objectManager->setActiveObject(nullptr);
    tank->setAbsolutePosition(Vec3(100, 0, 100));
    auto* child = static_cast<world::ICompositeObject*>(tank)->getChild();
    ASSERT_NE(child, nullptr);
    // Parent and part both carry the placed flag, so only the rule about top-level objects keeps
    // the part from a second move. Moved twice it would be off by (2, 4, 6).
    for (world::IObject* placed : {tank, static_cast<world::IObject*>(child)})
        placed->updateFlags(0x40000, 0);
    world::IObject* levelObject = make("thing", Vec3(5, 0, 5));
    levelObject->updateFlags(0, 0x40000);  // the level's, not placed by the administration
    const Vec3 childBefore = child->getAbsolutePosition();

    editor.moveAllObjects(Vec3(1, 2, 3));
    EXPECT_EQ(tank->getAbsolutePosition(), Vec3(101, 2, 103));
    EXPECT_EQ(child->getAbsolutePosition(), childBefore + Vec3(1, 2, 3));  // with its parent, not twice
    EXPECT_EQ(levelObject->getAbsolutePosition(), Vec3(5, 0, 5));
}

TEST_F(ClassicObjectEditorTest, EnablingDeselectsAChildAndViewMeshRunsItsSixLines) {
    engine.run("Object.create tank");
    auto* tank = static_cast<world::ICompositeObject*>(world::objectManager->getActiveObject());
    world::ICompositeObject* child = tank->getChild();
    world::objectManager->setActiveObject(child);
    editor.enable();
    EXPECT_TRUE(editor.isActive());
    // The part was active and hung on the tank. After enabling it has no parent any more.
    EXPECT_EQ(child->getParent(), nullptr);

    tarvos::test::FakeConsole console;
    // From here the editor's lines go to the fake, which keeps their text and flags in order. The
    // order counts: the geometry template has to exist before the object template names it, and
    // that one before an object is created from it.
    tarvos::test::ScopedSlot<io::Console*> consoleSlot{io::mainConsole, &console};
    editor.viewMesh("StandardMesh", "crate");
    EXPECT_EQ(console.executed,
        (std::vector<std::string>{"GeometryTemplate.create StandardMesh crate\n", "GeometryTemplate.file crate\n",
            "ObjectTemplate.create SimpleObject crate\n", "ObjectTemplate.geometry crate\n", "Object.create crate\n",
            "Editor.moveActiveObjectToCamera\n"}));
    EXPECT_EQ(console.executedFlags, std::vector<std::string>(6, "11100"));
}

TEST_F(ClassicObjectEditorTest, RandomisingATemplateTouchesOnlyItsObjects) {
    world::IObject* box = make("box", Vec3(1, 0, 1));
    world::IObject* thing = make("thing", Vec3(2, 0, 2));
    // The position offset is off by default, and without it the box would stay put and the check
    // below could not tell whether it was touched.
    editor.getRandomPlacement().positionOn = true;
    // A null template matches no object, so nothing moves.
    editor.randAllObjectsOfTemplate(nullptr);
    EXPECT_EQ(box->getAbsolutePosition(), Vec3(1, 0, 1));
    editor.randAllObjectsOfTemplate(world::objectTemplateManager->getTemplate("box"));
    EXPECT_NE(box->getAbsolutePosition(), Vec3(1, 0, 1));
    EXPECT_EQ(thing->getAbsolutePosition(), Vec3(2, 0, 2));
}

// A fixture without the slot override, since the one above would hide what the game itself puts
// there.
class ClassicObjectEditorSlotTest : public ModifierWorld {};

TEST_F(ClassicObjectEditorSlotTest, TheGameFillsTheSlotWithTheOneEditor) {
    EXPECT_EQ(objectEditor, getObjectEditor());
}

}  // namespace
}  // namespace quor::tal2::tool
