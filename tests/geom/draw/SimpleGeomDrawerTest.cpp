// Simple geometry drawn: the blocks of each shape (the boxes' one block made once), nothing for shadows and
// silhouettes; and with the drawing, the shader written with the other settings.
#include "geom/draw/SimpleGeomDrawer.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/geom/simple/SimpleGeomFixture.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::ScopedSlot;

// Draws one geometry as different shapes and compares the list of calls that reached the recording
// renderer, then checks the script text that keeps the shader. The drawer sits in the global slot
// for the length of a test, and SimpleGeom::draw reaches it from there. The order of the shapes
// matters, because the first box drawn also creates the block that later boxes reuse.
class SimpleGeomDrawerTest : public tarvos::test::SimpleGeomFixture {
protected:
    SimpleGeomDrawer mDrawer;
    ScopedSlot<ISimpleGeomDrawer*> mDrawerSlot{simpleGeomDrawer, &mDrawer};
};

TEST_F(SimpleGeomDrawerTest, EachShapeDrawsItsOwnBlocks) {
    struct Case {
        SimpleGeomType type;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {SGSphere, {"setVertexBlock 0", "drawBlock 4 0 0"}},
        {SGPlane, {"setVertexBlock 0", "drawIndexedBlock 4 0 0"}},
        {SGBox, {"beginBlockCluster ", "createVertexBlock 1 1041 36", "endBlockCluster", "setVertexBlock 0",
                    "drawBlock 4 0 0"}},
    };
    // The fake states are built on this device and the slot points to the states, so the three are
    // declared in that order and go away in reverse.
    tarvos::test::RecordingDevice device;
    SmartPtr<tarvos::test::FakeRenderStates> states(new tarvos::test::FakeRenderStates(device));
    ScopedSlot<rend::IRenderStates*> statesSlot(rend::renderStates, states.get());
    SmartPtr<SimpleGeom> geometry = make();
    for (const Case& c : cases) {
        geometry->setType(c.type);
        // Leaves only the calls of the draw that follows. Neither a view nor a context is needed
        // for an ordinary draw.
        mRenderer->calls.clear();
        geometry->draw(nullptr, nullptr);
        EXPECT_EQ(mRenderer->calls, c.calls) << c.type;
    }
    // The shared box block is made once.
    SmartPtr<SimpleGeom> sphere = make();
    mRenderer->calls.clear();
    sphere->draw(nullptr, nullptr);
    // The geometry is still the box of the last case; its second draw sets and draws the block
    // without a create call, even after another shape was drawn in between.
    geometry->draw(nullptr, nullptr);
    EXPECT_EQ(mRenderer->calls,
        (std::vector<std::string>{"setVertexBlock 0", "drawBlock 4 0 0", "setVertexBlock 0", "drawBlock 4 0 0"}));
    // Shadows and silhouettes are not drawn.
    tarvos::test::FakeRenderContext shadow(rend::IID_IShadowRenderContext);
    mRenderer->calls.clear();
    // The kind of pass is told by the interface the context answers to. For a shadow context not
    // even the vertex block may be set.
    geometry->draw(nullptr, &shadow);
    EXPECT_TRUE(mRenderer->calls.empty());
}

TEST_F(SimpleGeomDrawerTest, TheShaderIsWrittenWithTheOtherSettings) {
    mTemplate->setShader("glass");
    EXPECT_EQ(script(mTemplate.get()),
        "GeometryTemplate.create SimpleGeom ball\nGeometryTemplate.type Sphere\n"
        "GeometryTemplate.shader glass\nGeometryTemplate.color 1/1/1\n"
        "GeometryTemplate.scale 1/1/1\nGeometryTemplate.tesselation 4/3\n");
    SmartPtr<SimpleGeom> geometry = make();
    // The geometry has no shader of its own, and the template's "glass" is not written as if it
    // were the geometry's.
    EXPECT_EQ(script(geometry.get()), "");
    geometry->setShader("water surface");
    // A name with a space is written in quotes so that it reads back as one argument; "glass"
    // above needs none.
    EXPECT_EQ(script(geometry.get()), "Object.geometry.shader \"water surface\"\n");
}

}  // namespace
}  // namespace quor::tal2::geom
