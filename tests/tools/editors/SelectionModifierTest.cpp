// The two "Select" modes on a small world of boxes (standard meshes written by the content tools, whose collision
// meshes the picking meets) seen from a fixed view: clicks, Ctrl-clicks, rectangles by drag or by the
// box-selection key, the right button, the rectangle drawn on the recording device, and a null view.
#include "tools/editors/SelectionModifier.h"

#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/geom/mesh/MeshFixture.h"
#include "tests/support/ExpectNear.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/GizmoBlocks.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectNear;
using world::IObject;

// A box from -1 to 1 on each axis, its collision mesh the same box with outward faces.
MeshFileDescription boxMesh() {
    std::vector<tarvos::test::TestVertex> corners;
    // The three low bits of i choose the signs of x, y and z, so i = 5 (binary 101) is the corner
    // (1, -1, 1). The quads below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        corners.push_back({Vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f)});
    // Each row walks round one side of the box, so consecutive corners share an edge and the split
    // into (0, 1, 2) and (0, 2, 3) covers the whole side. The first row holds the corners with bit
    // 0 set, the side x = 1. The winding need not be right here because the loop corrects it.
    const int quads[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    std::vector<tarvos::test::TestFace> faces;
    for (const auto& quad : quads)
        for (const auto& tri : {std::array<int, 3>{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}}) {
            tarvos::test::TestFace face{{std::uint16_t(tri[0]), std::uint16_t(tri[1]), std::uint16_t(tri[2])}, 1};
            // The box surrounds the origin, so the vector from the origin to a triangle's centre
            // points outwards. A normal with a negative dot product against it faces inwards, and
            // swapping two corners turns it round. This test would not do for a mesh that does not
            // enclose the origin.
            const Vec3& a = corners[tri[0]].position;
            const Vec3 centre = (a + corners[tri[1]].position + corners[tri[2]].position) * (1.0f / 3.0f);
            if (tool::triangleNormal(a, corners[tri[1]].position, corners[tri[2]].position).dot(centre) < 0)
                std::swap(face.v[1], face.v[2]);
            faces.push_back(face);
        }
    MeshFileDescription mesh;
    // The collision object is built from the same corners and faces, with all the faces in a
    // single BSP leaf, so the tree needs no splitting planes.
    mesh.collision.push_back(MeshFileObject{geom::CID_SimpleCollisionMesh,
        tool::simpleMeshBytes(corners, faces, TestBsp::singleLeaf(bspFacesOf(corners, faces)).bytes())});
    mesh.lods.push_back({{tarvos::test::meshBlock("material", 3)}});
    return mesh;
}

// Boxes ("crate", colliding; "decal", in the no-collision grid) and "tank", a bundle without geometry whose one
// part is a crate 8 to its right, seen from (100, 5, 100) along +z.
class SelectionWorld : public tarvos::test::MeshFixture {
protected:
    SelectionWorld() {
        meshTemplate("box", boxMesh());
        // The order of the lines matters: property lines apply to the template created last, and
        // crate must exist before tank adds it. The final setPosition places the added crate
        // within the bundle, not the bundle itself. The decal gets no hasCollisionPhysics line,
        // which is what puts it in the other grid.
        for (const char* line : {"Object.initGrid 0/0 2048/2048 16 0/0/1000", "ObjectTemplate.create SimpleObject crate",
                 "ObjectTemplate.geometry box", "ObjectTemplate.hasCollisionPhysics 1",
                 "ObjectTemplate.create SimpleObject decal", "ObjectTemplate.geometry box",
                 "ObjectTemplate.create Bundle tank", "ObjectTemplate.hasCollisionPhysics 1",
                 "ObjectTemplate.addTemplate crate", "ObjectTemplate.setPosition 8/0/0 0"})
            engine.run(line);
        view->look(kEye, Vec3(0, 0, 1));
        select.create();
        select2.create();
    }
    ~SelectionWorld() override {
        // Both modifiers are destroyed in the destructor body, while the members and the base
        // fixture they were created with are still alive.
        select.destroy();
        select2.destroy();
    }

    // Creates an object through the console and picks it up as the active object, which is how
    // Object.create hands it over. The grid is updated after the move so that grid queries find
    // the object at its new place. The active object is cleared at the end so that a test can tell
    // whether a click set one.
    IObject* make(const std::string& templateName, const Pos3& at) {
        engine.run("Object.create " + templateName);
        IObject* object = world::objectManager->getActiveObject();
        EXPECT_NE(object, nullptr) << templateName;
        object->setAbsolutePosition(at);
        world::objectManager->updateObjectsInGrid();
        world::objectManager->setActiveObject(nullptr);
        return object;
    }
    // The pointer position over the world point.
    Vec2 pointerAt(const Pos3& point) {
        // Projects the point: view-space x and y are divided by the depth and by the tangent of
        // half the field of view, and x is also scaled by the aspect. An object at (106, 5, 130)
        // is 6 to the right at depth 30, which gives x of about 0.27 and y of 0. The point must
        // lie in front of the eye, since a depth of zero would divide by zero.
        Vec3 inView;
        view->getViewMatrix().transformVec(Vec3(point), inView);
        const float t = std::tan(view->getFieldOfView() / 2);
        return Vec2(inView.x / inView.z * view->getAspect() / t, inView.y / inView.z / t);
    }
    // The view is a parameter, not the member, so that the tests can also send events with a null
    // view.
    void move(SelectionModifierBase& modifier, const Vec2& at, unsigned int keys, rend::IRenderView* through) {
        modifier.onMousePos({at.x, at.y, keys}, selection, through);
    }
    void left(SelectionModifierBase& modifier, bool pressed, unsigned int keys, rend::IRenderView* through) {
        modifier.onMouseLeft({pressed, keys}, parameters, selection, through);
    }
    // The pointer moves first because the button events carry no position: the modifier has to
    // know it from the last onMousePos. The same keys go with all three events.
    void click(SelectionModifierBase& modifier, const Vec2& at, unsigned int keys = 0) {
        move(modifier, at, keys, view.get());
        left(modifier, true, keys, view.get());
        left(modifier, false, keys, view.get());
    }
    std::vector<SelectionModifierBase*> both() { return {&select, &select2}; }
    // What the object manager lists in the view (the collision grid, then the no-collision grid) among the
    // objects given, in its order.
    SelectionList inManagerOrder(const std::set<IObject*>& objects) {
        // Selections are compared element by element, so a rectangle's expected result needs the
        // manager's order and not the set's order by address. The colliding objects are queried
        // first and the others appended, then the list is filtered down to the given objects.
        world::ObjectVector listed, loose;
        world::objectManager->getObjectsFromGrid(view->getFrustum(), listed, nullptr, false, 0.0f);
        world::objectManager->getNoCollisionObjectsFromGrid(view->getFrustum(), loose, nullptr, false, 0.0f);
        listed.insert(listed.end(), loose.begin(), loose.end());
        SelectionList ordered;
        for (IObject* object : listed)
            if (objects.count(object))
                ordered.push_back(object);
        return ordered;
    }

    const Vec3 kEye{100, 5, 100};
    // The declaration order counts: the render states are built on the device, and the slot is
    // given the render states. Destruction runs in reverse, so the slot goes before the object it
    // points to.
    tarvos::test::RecordingDevice device;
    SmartPtr<tarvos::test::FakeRenderStates> states{new tarvos::test::FakeRenderStates(device)};
    tarvos::test::ScopedSlot<rend::IRenderStates*> statesSlot{rend::renderStates, states.get()};
    SmartPtr<tarvos::test::FakeRenderView> view{new tarvos::test::FakeRenderView(1.0f, 500.0f, 0.75f)};
    SelectionModifier select;
    SelectionModifier2 select2;
    // The one list that the helpers hand to both modifiers. Tests set it before a click and
    // compare it afterwards.
    SelectionList selection;
    RandParameters parameters;
};

TEST_F(SelectionWorld, AClickSelectsTheRootOrThePartHitAndOnlyTheEditorsModeSetsTheActiveObject) {
    IObject* crate = make("crate", Pos3(100, 5, 120));
    // The part ends up at 102 + 8 = 110. The line of sight to it passes x = 106.7 at depth 20,
    // well clear of the crate there, which reaches from 99 to 101.
    IObject* tank = make("tank", Pos3(102, 5, 130));
    ASSERT_NE(tank->getChild(), nullptr);
    IObject* part = tank->getChild();
    expectNear(part->getAbsolutePosition(), Vec3(110, 5, 130));

    EXPECT_STREQ(select.name(), "Select");
    EXPECT_EQ(select2.hotKey(), '1');
    struct Case {
        SelectionModifierBase* modifier;
        IObject* onPart;    // what a click on the tank's part selects
        IObject* active;    // the active object afterwards
    };
    // The same click on the part yields the root tank in the first mode and the part itself in the
    // second. The second mode is expected to leave the active object null.
    for (const Case& c : {Case{&select, tank, tank}, Case{&select2, part, nullptr}}) {
        // Cleared for each case, since the mode tested before may have left an active object that
        // would spoil the null expected for the second mode.
        world::objectManager->setActiveObject(nullptr);
        selection = {crate};
        click(*c.modifier, pointerAt(part->getAbsolutePosition()));
        EXPECT_EQ(selection, SelectionList{c.onPart});
        EXPECT_EQ(world::objectManager->getActiveObject(), c.active);
        click(*c.modifier, pointerAt(crate->getAbsolutePosition()));
        EXPECT_EQ(selection, SelectionList{crate});
        // The pointer is near the upper left corner, where the ray at depth 20 is about 13 to the
        // left and 10 up, away from both objects. A plain click there empties the selection,
        // unlike a Ctrl-click.
        click(*c.modifier, Vec2(-0.9f, 0.9f));  // nothing there
        EXPECT_TRUE(selection.empty());
    }
}

TEST_F(SelectionWorld, CtrlTogglesAndLeavesTheSelectionAsItIsOverNothing) {
    IObject* crate = make("crate", Pos3(100, 5, 120));
    IObject* other = make("crate", Pos3(106, 5, 130));
    // Both positions are computed once, as neither object moves. The sight line to the second
    // crate passes x = 104 at depth 20, so the first crate, ending at 101, does not hide it.
    const Vec2 onCrate = pointerAt(crate->getAbsolutePosition()), onOther = pointerAt(other->getAbsolutePosition());
    selection = {crate};
    click(select, onOther, ModifierCtrl);
    EXPECT_EQ(selection, (SelectionList{other, crate}));  // put first
    click(select, onCrate, ModifierCtrl);
    EXPECT_EQ(selection, SelectionList{other});  // removed, nothing added
    EXPECT_EQ(world::objectManager->getActiveObject(), nullptr);  // the click ended with the removal
    click(select, Vec2(-0.9f, 0.9f), ModifierCtrl);
    EXPECT_EQ(selection, SelectionList{other});
    selection.push_back(other);  // every occurrence goes
    // The list now holds the same object twice, and a single Ctrl-click must clear both entries,
    // not just the first it meets. Shift held along with Ctrl does not change the toggling.
    click(select2, onOther, ModifierCtrl | ModifierShift);
    EXPECT_TRUE(selection.empty());
    click(select, onCrate, ModifierCtrl);
    EXPECT_EQ(selection, SelectionList{crate});
    // Adding by Ctrl makes the object active in this mode, whereas the removal above left none
    // active.
    EXPECT_EQ(world::objectManager->getActiveObject(), crate);
}

// Inside the rectangle from (-0.1, -0.1) to (0.1, 0.1): its sides pass 1.46 from the view axis 20 ahead.
class RectangleWorld : public SelectionWorld {
protected:
    RectangleWorld() {
        // The objects cover the limits of the rectangle test. A crate 1.5 outside the side still
        // counts and one 3 outside does not. The crate just in front of the eye is left out
        // although it lies on the view axis. The decal, 1 to the left at depth 25, is inside, as
        // the sides pass about 1.8 from the axis there.
        inside = make("crate", Pos3(100, 5, 120));
        byTheMargin = make("crate", Pos3(103, 5, 120));  // 1.5 outside the right side
        outside = make("crate", Pos3(104.5f, 5, 120));   // 3 outside
        nearEye = make("crate", Pos3(100, 5, 101.5f));   // within 2 of the eye
        decal = make("decal", Pos3(99, 5, 125));
        // The part stands at x = 100, in the middle of the rectangle. The tank is 8 to the left at
        // depth 40, where the side is only about 2.9 away. Neither is expected in the selection,
        // so a part inside does not bring in its root.
        make("tank", Pos3(92, 5, 140));  // its part lies inside, the tank itself far outside
    }
    // A rectangle spanned by a drag (bit 16) or with the box-selection key (bit 8), released with the keys.
    void span(SelectionModifierBase& modifier, bool drag, unsigned int keys, rend::IRenderView* through) {
        // The first move fixes the starting corner before the press. The button is left down on
        // return, so the caller decides whether a release, a right click or a reset ends the
        // rectangle.
        move(modifier, Vec2(-0.1f, -0.1f), keys, through);
        left(modifier, true, keys | (drag ? 0u : unsigned(ModifierBoxKey)), through);
        // In a drag the press itself comes without the drag bit, which only appears on the moves
        // that follow. The box key, by contrast, is already held at the press.
        const unsigned int held = keys | (drag ? ModifierDrag : ModifierBoxKey);
        // An intermediate position, so that the rectangle must follow the pointer to the last move
        // and not stay at the first one.
        move(modifier, Vec2(0.05f, 0.0f), held, through);
        move(modifier, Vec2(0.1f, 0.1f), held, through);
    }

    IObject* inside = nullptr;
    IObject* byTheMargin = nullptr;
    IObject* outside = nullptr;
    IObject* nearEye = nullptr;
    IObject* decal = nullptr;
};

TEST_F(RectangleWorld, ARectangleReplacesTheSelectionWithTheRootsInside) {
    struct Case {
        const char* what;
        SelectionModifierBase* modifier;
        bool drag;
        unsigned int keys;
        bool takesDecal;
    };
    // Ctrl makes no difference to a rectangle: it replaces the selection and does not toggle. The
    // cases differ in the decal, which the second mode leaves out.
    const Case cases[] = {
        {"editor, drag", &select, true, 0, true},
        {"editor, drag with Ctrl", &select, true, ModifierCtrl, true},
        {"editor, box key", &select, false, 0, true},
        {"assembler, box key", &select2, false, 0, false},
        {"assembler, box key with Ctrl", &select2, false, ModifierCtrl, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an object that the rectangle does not take shows that the old selection is
        // replaced and not extended.
        selection = {outside};
        span(*c.modifier, c.drag, c.keys, view.get());
        EXPECT_TRUE(c.modifier->isBoxActive());
        left(*c.modifier, false, c.keys, view.get());
        EXPECT_FALSE(c.modifier->isBoxActive());
        std::set<IObject*> expected{inside, byTheMargin};
        if (c.takesDecal)
            expected.insert(decal);
        EXPECT_EQ(selection, inManagerOrder(expected));
    }
}

TEST_F(RectangleWorld, TheRightButtonOrAResetDropsTheRectangle) {
    for (SelectionModifierBase* modifier : both()) {
        selection = {outside};
        span(*modifier, false, 0, view.get());
        // The right press comes while the rectangle is still open. The release after it would
        // otherwise replace the selection with the objects inside, so finding the old one intact
        // proves that the rectangle was dropped.
        modifier->onMouseRight({true, 0}, parameters, selection, view.get());
        left(*modifier, false, 0, view.get());
        EXPECT_EQ(selection, SelectionList{outside});
        span(*modifier, false, 0, view.get());
        modifier->reset();
        left(*modifier, false, 0, view.get());
        EXPECT_EQ(selection, SelectionList{outside});
    }
}

TEST_F(RectangleWorld, TheRectangleIsDrawnTenBeyondTheNearPlaneFacingTheScreen) {
    // The box block: five corners of an orange outline.
    tarvos::test::FakeVertexBlock* block = nullptr;
    // The first block of this format is taken and later ones are ignored.
    for (const auto& made : renderer->vertexBlocks)
        if (made->format == 65 && !block)
            block = made.get();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->count, 5u);
    EXPECT_EQ(block->blockFormat, 1u);
    // The first corner is repeated at the end to close the outline. The square runs from -1 to 1,
    // so the world matrix has to scale it by half the rectangle's width and height.
    const Vec3 corners[5] = {Vec3(1, 1, 0), Vec3(-1, 1, 0), Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0)};
    for (unsigned int v = 0; v < 5; ++v) {
        GizmoVertex written;
        // A vertex takes 16 bytes, three floats of position followed by a four-byte colour, hence
        // the step of v * 16.
        std::memcpy(&written, block->bytes.data() + v * 16, 16);
        EXPECT_EQ(written.position, corners[v]);
        EXPECT_EQ(written.colour, rend::Color32(255, 128, 0, 255));
    }

    D3DMATRIX world{}, viewTransform{};
    int draws = 0;
    // The transforms are read at the moment of the draw because they are put back before render
    // returns. Reading them afterwards would show the identity.
    renderer->onDrawBlock = [&] {
        ++draws;
        world = device.transform(D3DTS_WORLD);
        viewTransform = device.transform(D3DTS_VIEW);
    };
    renderer->calls.clear();
    select.render(selection, nullptr, view.get());  // no rectangle: nothing drawn
    EXPECT_EQ(draws, 0);

    span(select, true, 0, view.get());
    select.render(selection, nullptr, view.get());
    ASSERT_EQ(draws, 1);
    EXPECT_EQ(renderer->calls.back(), "drawBlock 3 0 0");
    const Vec3 p0 = get3DPos(-0.1f, -0.1f, view.get()), p1 = get3DPos(0.1f, 0.1f, view.get());
    Mat4 expected;
    // Half the distance between the two corners is the scale on x and y, and their midpoint is the
    // translation. The corner (1, 1, 0) then lands on the midpoint plus both halves, which is p1.
    // The points are already in view space, which is why the view transform is expected to be the
    // identity.
    expected.set(Vec3(std::abs(p0.x - p1.x) / 2, 0, 0), Vec3(0, std::abs(p0.y - p1.y) / 2, 0), Vec3(0, 0, 1),
        (p0 + p1) * 0.5f);
    Mat4 drawnWorld, drawnView;
    std::memcpy(&drawnWorld, &world, 64);
    std::memcpy(&drawnView, &viewTransform, 64);
    tarvos::test::expectMatrixNear(drawnWorld, expected, 1e-5f, "world");
    tarvos::test::expectMatrixNear(drawnView, Mat4::getIdentity(), 0.0f, "view");
    // The render-state level is closed again.
    std::memcpy(&drawnWorld, &(world = device.transform(D3DTS_WORLD)), 64);
    tarvos::test::expectMatrixNear(drawnWorld, Mat4::getIdentity(), 0.0f, "world afterwards");
}

TEST_F(RectangleWorld, WithoutAViewNothingIsPickedSelectedOrDrawn) {
    int draws = 0;
    renderer->onDrawBlock = [&] { ++draws; };
    for (SelectionModifierBase* modifier : both()) {
        selection = {outside};
        // With no view there is no ray to pick with, so even the click that would replace the
        // selection leaves it as it was. It is not treated as a click over nothing, which would
        // empty it.
        move(*modifier, pointerAt(inside->getAbsolutePosition()), 0, nullptr);
        left(*modifier, true, 0, nullptr);
        left(*modifier, false, 0, nullptr);
        EXPECT_EQ(selection, SelectionList{outside});
        // The whole rectangle sequence, the drawing and the release also have to cope with a null
        // view and leave no rectangle open.
        span(*modifier, false, ModifierCtrl, nullptr);
        modifier->render(selection, nullptr, nullptr);
        left(*modifier, false, 0, nullptr);
        EXPECT_FALSE(modifier->isBoxActive());
        EXPECT_EQ(selection, SelectionList{outside});
    }
    EXPECT_EQ(draws, 0);
}

}  // namespace
}  // namespace quor::tal2::tool
