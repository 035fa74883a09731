// The single-click modes on fake objects seen from a fixed view: creating under the pointer or on the terrain
// with the recent-template list (held by name, so a deleted template leaves it), deleting, replacing, linking
// (held by id, so a pick destroyed while pending is forgotten), the test mode, and all of them without a view.
#include "tools/editors/ClickModifiers.h"

#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ExpectNear.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/api/LevelChanges.h"
#include "tools/editors/GizmoBlocks.h"
#include "tools/editors/Picking.h"

#include <gtest/gtest.h>

#include <functional>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectMatrixNear;
using tarvos::test::expectNear;
using world::IObject;

// The flag that objects made by the create and replace modes must carry.
constexpr unsigned int kPlaced = 0x40000;

// The five modes live side by side and share the selection, the view and the fake font of the base
// fixture. Tests drive them with click, key and drawsOf, and set the active template first where a
// mode needs one to build from.
class ClickWorld : public ModifierWorld {
protected:
    ClickWorld() {
        for (StateModifier* modifier : all())
            modifier->create();
        // The things' lowest point is 1.5 below their origin.
        lowest.vertices = {{Vec3(0, -1.5f, 0)}, {Vec3(0, 2, 0)}, {Vec3(1, 0, 1)}};
        meshes->collisionMesh = &lowest;
        // The recent-template lines expected further down at x 650 lie 150 short of this 800.
        renderer->viewport[2] = 800;
    }
    // The body runs before the members and the base are destroyed, so the modes can still reach
    // what the base fixture holds.
    ~ClickWorld() override {
        for (StateModifier* modifier : all())
            modifier->destroy();
    }
    std::vector<StateModifier*> all() { return {&creation, &existence, &replacement, &link, &test}; }
    // Creating and replacing build from the active template, so a test calls this before clicking
    // with either of them.
    void useTemplate(const std::string& name) {
        world::objectTemplateManager->setActiveObjectTemplate(world::objectTemplateManager->getTemplate(name));
    }
    std::size_t objectCount() { return world::objectManager->getAllRegisteredObjects().size(); }

    SmartPtr<tarvos::test::FakeTriangleMesh> lowestMesh{new tarvos::test::FakeTriangleMesh()};
    // Has to stay below lowestMesh: members are initialised in order of declaration, and this one
    // dereferences that pointer.
    tarvos::test::FakeTriangleMesh& lowest = *lowestMesh;
    CreationModifier creation;
    ExistenceModifier existence;
    TemplateModifier replacement;
    LinkModifier link;
    TestModifier test;
};

TEST_F(ClickWorld, TheModesAreNamedAndKeyed) {
    // The keys are the characters of the digits, so '5' and not the number 5.
    const std::pair<StateModifier*, std::pair<const char*, int>> expected[] = {{&creation, {"Create", '5'}},
        {&existence, {"Delete", '6'}}, {&replacement, {"Replace", '7'}}, {&link, {"Link", '9'}}, {&test, {"Test", '4'}}};
    for (const auto& [modifier, nameAndKey] : expected) {
        EXPECT_STREQ(modifier->name(), nameAndKey.first);
        EXPECT_EQ(modifier->hotKey(), nameAndKey.second);
    }
}

TEST_F(ClickWorld, CreatingPlacesAnUnturnedObjectAtThePointerOrOnTheTerrainWithShift) {
    useTemplate("thing");
    // Something else is selected beforehand, so that the checks show the new object taking the
    // selection over and not joining it.
    selection = {make("thing", Vec3(90, 5, 130))};
    click(creation, Vec2(0.2f, 0.1f));
    ASSERT_EQ(selection.size(), 1u);
    IObject* made = selection.front();
    Vec3 start, end;
    ASSERT_TRUE(pointerSegment(0.2f, 0.1f, view.get(), start, end));
    Mat4 expected;
    // Without shift the object goes to the far end of the pointer's segment, with its axes along
    // the world's whatever way the view is turned.
    expected.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), end);
    expectMatrixNear(made->getAbsoluteTransformation(), expected, 1e-4f, "mid-air");
    EXPECT_TRUE(made->getFlags() & kPlaced);

    // Shift without terrain under the pointer: nothing.
    const std::size_t before = objectCount();
    // The earlier object stays selected as well, so a click that creates nothing leaves the
    // selection alone too.
    click(creation, Vec2(0.0f, -0.5f), ModifierShift);
    EXPECT_EQ(objectCount(), before);
    EXPECT_EQ(selection, SelectionList{made});
    SmartPtr<tarvos::test::FakeTerrain> terrain(new tarvos::test::FakeTerrain());
    SmartPtr<tarvos::test::FakeGroundCollider> ground(new tarvos::test::FakeGroundCollider(0.0f));
    terrain->collider = ground.get();
    tarvos::test::ScopedSlot<geom::ITerrain*> slot{geom::terrainBase, terrain.get()};
    click(creation, Vec2(0.0f, 0.5f), ModifierShift);  // looking up: no ground within reach
    EXPECT_EQ(objectCount(), before);
    click(creation, Vec2(0.0f, -0.5f), ModifierShift);
    ASSERT_EQ(selection.size(), 1u);
    Vec3 hit;
    ASSERT_TRUE(pointerSegment(0.0f, -0.5f, view.get(), start, end));
    ASSERT_TRUE(getTerrainCollision(start, segmentDirection(start, end) * 10000.0f, hit));
    // The mesh's lowest vertex is at -1.5, so the origin has to be lifted by 1.5 for that vertex
    // to touch the ground. Placed at the hit itself, the thing would sink in by that much.
    expectNear(selection.front()->getAbsolutePosition(), hit + Vec3(0, 1.5f, 0), 1e-3f);  // resting on its lowest
}

TEST_F(ClickWorld, TheRecentTemplatesAreListedLatestFirstOnceEach) {
    // Using thing a second time moves its entry to the front instead of adding another, which
    // leaves thing, box.
    for (const char* name : {"thing", "box", "thing"}) {
        useTemplate(name);
        click(creation, Vec2(0, 0));
    }
    EXPECT_EQ(creation.recentTemplates(), (std::list<std::string>{"thing", "box"}));
    // An unusual colour is set first, so that the check after drawing can tell whether the mode
    // gave it back.
    font->colour = rend::Color32(1, 2, 3, 4);
    drawsOf(creation);
    EXPECT_EQ(font->lines, (std::vector<std::string>{"650,40 F1: thing", "650,52 F2: box"}));
    EXPECT_EQ(font->lineColours, std::vector<rend::Color32>(2, rend::Color32::fromArgb(0xFF0000FF)));
    EXPECT_EQ(font->colour, rend::Color32(1, 2, 3, 4));  // given back
    // Key 1001 belongs to the first entry, so 1002 picks the second, box.
    key(creation, 1002);
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate()->getName(), "box");
    EXPECT_EQ(creation.recentTemplates().front(), "thing");  // a key does not reorder
}

TEST_F(ClickWorld, KeysReachBeyondTheTenShown) {
    for (int i = 0; i < 12; ++i) {
        const std::string name = "t" + std::to_string(i);
        engine.run("ObjectTemplate.create SimpleObject " + name);
        engine.run("ObjectTemplate.geometry mesh");
        useTemplate(name);
        click(creation, Vec2(0, 0));
    }
    drawsOf(creation);
    ASSERT_EQ(font->lines.size(), 10u);
    // Latest first, F1 is t11 and F10 is t2. The lines start at 40 and are 12 apart, so the tenth
    // is at 40 + 9 x 12 = 148.
    EXPECT_EQ(font->lines.back(), "650,148 F10: t2");
    // Index 11 is the twelfth and oldest entry, t0. It can be picked although the drawing stops at
    // ten.
    key(creation, 1001 + 11);
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate()->getName(), "t0");
    key(creation, 1001 + 12);  // past the list: nothing
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate()->getName(), "t0");
}

TEST_F(ClickWorld, ATemplateDeletedSinceLeavesTheListAndItsKeyCreatesNothing) {
    for (const char* name : {"box", "thing"}) {
        useTemplate(name);
        click(creation, Vec2(0, 0));
    }
    // A third template is made active, so that a key which wrongly picked box or thing would show.
    useTemplate("tank");
    world::objectTemplateManager->deleteTemplate("box");  // as a quick reload does
    drawsOf(creation);
    EXPECT_EQ(font->lines, std::vector<std::string>{"650,40 F1: thing"});
    // Box was second in the list. With it gone only one entry is left and the key points past the
    // end.
    key(creation, 1002);
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate()->getName(), "tank");
}

TEST_F(ClickWorld, DeletingRemovesEveryEntryOfTheObjectAndThenDestroysIt) {
    IObject* target = make("thing", Vec3(100, 5, 120));
    IObject* other = make("thing", Vec3(90, 5, 130));
    // The target is listed twice on purpose. Taking out just one entry would leave the selection
    // pointing at a destroyed object.
    selection = {target, other, target};
    click(existence, Vec2(-0.9f, 0.9f));  // nothing there
    EXPECT_EQ(selection.size(), 3u);
    click(existence, pointerAt(target->getAbsolutePosition()));
    EXPECT_EQ(selection, SelectionList{other});
    EXPECT_TRUE(target->isObjectDestroyed());
    EXPECT_FALSE(other->isObjectDestroyed());
}

// What a player is in stays, with an error naming it: destroyed, the player would hold a freed object.
TEST_F(ClickWorld, NeitherDeletingNorReplacingTakesWhatAPlayerIsIn) {
    IObject* ridden = make("box", Vec3(100, 5, 120));
    tarvos::test::FakePlayerManager players;
    tarvos::test::ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, &players};
    tarvos::test::FakePlayer driver("driver");
    driver.vehicle = ridden;
    players.add(driver);
    selection = {ridden};
    // Without an active template the replace click would do nothing anyway, and the test would
    // pass without the player being looked at.
    useTemplate("thing");
    tarvos::test::DebugCapture capture;
    click(existence, pointerAt(ridden->getAbsolutePosition()));
    click(replacement, pointerAt(ridden->getAbsolutePosition()));
    EXPECT_FALSE(ridden->isObjectDestroyed());
    EXPECT_EQ(selection, SelectionList{ridden});
    // Exactly one error per click, in the order of the clicks: first the delete, then the replace.
    ASSERT_EQ(capture.errors().size(), 2u);
    EXPECT_NE(capture.errors()[0].find("Delete: a player is in box"), std::string::npos) << capture.errors()[0];
    EXPECT_NE(capture.errors()[1].find("Replace: a player is in box"), std::string::npos) << capture.errors()[1];
}

TEST_F(ClickWorld, ReplacingKeepsThePlaceAndScaleAndPutsTheNewObjectFirst) {
    IObject* old = make("box", Vec3(100, 5, 120));
    IObject* other = make("thing", Vec3(90, 5, 130));
    Mat4 turned;
    setRotateYDeg(turned, 30.0f);
    turned.at(3) = Vec3(100, 5, 120);
    old->setAbsoluteTransformation(turned);
    // The scale is kept by the geometry and not in the transformation, so the mode has to carry it
    // over separately. Three different factors would reveal mixed-up axes.
    scaleableGeometry(old)->setScale(Vec3(2, 3, 4));
    selection = {other};
    world::objectTemplateManager->setActiveObjectTemplate(nullptr);
    // With nothing to put in its place the old object must stay, so the template has to be checked
    // before anything is destroyed.
    click(replacement, pointerAt(old->getAbsolutePosition()));  // no active template: nothing
    EXPECT_FALSE(old->isObjectDestroyed());
    useTemplate("box");
    click(replacement, pointerAt(old->getAbsolutePosition()));
    ASSERT_EQ(selection.size(), 2u);
    IObject* made = selection.front();
    // The old object was not selected. The new one goes in front and what was selected stays
    // behind it.
    EXPECT_EQ(selection.back(), other);
    EXPECT_NE(made, old);
    expectMatrixNear(made->getAbsoluteTransformation(), turned, 1e-5f, "placed");
    expectNear(scaleableGeometry(made)->getScale(), Vec3(2, 3, 4));
    EXPECT_TRUE(made->getFlags() & kPlaced);
    EXPECT_TRUE(old->isObjectDestroyed());
}

// Two things apart from each other, the first one turned, so that keeping its place under a new
// parent involves its rotation and not just an offset.
class LinkWorld : public ClickWorld {
protected:
    LinkWorld() {
        a = make("thing", Vec3(100, 5, 120));
        b = make("thing", Vec3(106, 5, 130));
        Mat4 turned;
        setRotateYDeg(turned, 45.0f);
        turned.at(3) = Vec3(100, 5, 120);
        a->setAbsoluteTransformation(turned);
    }
    // Without an object the click goes to a corner of the view where nothing stands.
    void pick(IObject* object) { click(link, object ? pointerAt(object->getAbsolutePosition()) : Vec2(-0.9f, 0.9f)); }
    IObject* a = nullptr;
    IObject* b = nullptr;
};

TEST_F(LinkWorld, TheFirstPickBecomesTheChildOfTheSecondAndKeepsItsPlace) {
    const Mat4 placed = a->getAbsoluteTransformation();
    pick(a);
    EXPECT_EQ(link.firstPick(), a);
    pick(b);
    // The parent is held as a composite object, so b is converted before the two are compared.
    EXPECT_EQ(a->getParent(), world::getCompositeObject(b));
    // The part's transformation is now relative to b. Since b stands unturned at (106, 5, 130),
    // a's position has to become (-6, 0, -10) for it to stay at (100, 5, 120).
    expectMatrixNear(a->getAbsoluteTransformation(), placed, 1e-4f, "kept");
    EXPECT_EQ(link.firstPick(), nullptr);
    EXPECT_EQ(link.secondPick(), nullptr);
}

TEST_F(LinkWorld, APickTwiceOrAMissedSecondClickLeavesTheFirstPending) {
    pick(a);
    // The same object again is not taken as the second pick, as it would become its own parent.
    pick(a);
    pick(nullptr);
    EXPECT_EQ(link.firstPick(), a);
    EXPECT_EQ(link.secondPick(), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    // Its red square, sized by its bounding radius, facing the camera.
    const std::vector<Draw> draws = drawsOf(link);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].primitive, 3);
    auto* marker = static_cast<tarvos::test::FakeVertexBlock*>(draws[0].block);
    ASSERT_EQ(marker->count, 5u);
    GizmoVertex corner;
    // The block holds plain bytes, so the vertex is copied out instead of being read through a
    // cast pointer.
    std::memcpy(&corner, marker->bytes.data(), 16);
    EXPECT_EQ(corner.colour, rend::Color32::fromArgb(0xFFFF0000));
    // The length of the marker's first axis is its size, the bounding radius plus 0.05: a radius
    // of 2 would give 2.05.
    expectNear(draws[0].world.at(0), Vec3(a->getBoundingRadius() + 0.05f, 0, 0), 1e-5f);
    expectNear(draws[0].world.at(3), Vec3(a->getAbsolutePosition()), 1e-5f);
    link.reset();  // switching to the mode by its key
    EXPECT_EQ(link.firstPick(), nullptr);
}

TEST_F(LinkWorld, APickDestroyedWhilePendingIsNeitherDrawnNorLinked) {
    pick(a);
    a->destroy();
    EXPECT_TRUE(drawsOf(link).empty());
    pick(b);  // becomes the first pick, links nothing
    EXPECT_EQ(link.firstPick(), b);
    // Checked from b's side, since a has been destroyed and can no longer be asked for its parent.
    EXPECT_EQ(b->getChild(), nullptr);
}

TEST_F(ClickWorld, EveryChangeAClickMakesMarksTheLevelAndAClickThatChangesNothingDoesNot) {
    IObject* first = make("thing", Vec3(100, 5, 120));
    IObject* second = make("thing", Vec3(90, 5, 130));
    IObject* third = make("thing", Vec3(110, 5, 130));
    useTemplate("box");
    // No object stands here, so picking finds nothing. Creating still works, because it places in
    // mid-air.
    const Vec2 nothing(-0.9f, 0.9f);
    // The cases run in this order on one world and build on each other: the first link pick has to
    // be pending for the second one to link anything.
    const struct {
        const char* what;
        std::function<void()> clicks;
        bool marks;
    } cases[] = {
        {"a test click", [&] { click(test, pointerAt(first->getAbsolutePosition())); }, false},
        {"a delete over nothing", [&] { click(existence, nothing); }, false},
        {"a first link pick", [&] { click(link, pointerAt(first->getAbsolutePosition())); }, false},
        {"the second link pick", [&] { click(link, pointerAt(second->getAbsolutePosition())); }, true},
        {"a create", [&] { click(creation, nothing); }, true},
        {"a replace", [&] { click(replacement, pointerAt(third->getAbsolutePosition())); }, true},
        {"a delete", [&] { click(existence, pointerAt(second->getAbsolutePosition())); }, true},
    };
    for (const auto& c : cases) {
        // Clearing before each case keeps the mark of the previous one, or of the setup, from
        // counting for the next.
        clearLevelChanged();
        c.clicks();
        EXPECT_EQ(levelHasUnsavedChanges(), c.marks) << c.what;
    }
    // The mark is not part of the fixture, so it is cleared here to keep it from reaching the next
    // test.
    clearLevelChanged();
}

TEST_F(ClickWorld, TheTestModeChangesNothingAndWithoutAViewNoModePicksOrDraws) {
    IObject* target = make("thing", Vec3(100, 5, 120));
    const Vec3 at = target->getAbsolutePosition();
    selection = {target};
    click(test, pointerAt(at));
    EXPECT_EQ(selection, SelectionList{target});
    expectNear(target->getAbsolutePosition(), at);
    // With an active template, creating and replacing have something to build from, so only the
    // lack of a view can hold them back.
    useTemplate("box");
    const std::size_t before = objectCount();
    for (StateModifier* modifier : all()) {
        // Each mode gets the whole round over the target: the pointer moves there, the button goes
        // down and up, and the mode draws. The last argument leaves out the view.
        move(*modifier, pointerAt(at), 0, false);
        left(*modifier, true, 0, false);
        left(*modifier, false, 0, false);
        EXPECT_TRUE(drawsOf(*modifier, false).empty()) << modifier->name();
    }
    EXPECT_EQ(objectCount(), before);
    EXPECT_EQ(selection, SelectionList{target});
    EXPECT_FALSE(target->isObjectDestroyed());
    EXPECT_EQ(link.firstPick(), nullptr);
    EXPECT_TRUE(font->lines.empty());
}

}  // namespace
}  // namespace quor::tal2::tool
