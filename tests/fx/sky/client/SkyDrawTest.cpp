// The sky drawn over the recording device: the sky box at the camera with the sky view's projection and no
// depth, then the layers newest first, fogged white from 500 to 1000 and alpha-tested, each with its own blend
// factors, texture matrix and flat world matrix; every state the sky set is given back afterwards.
#include "tests/fx/sky/client/SkyFixture.h"
#include "tests/rend/states/StatesFixture.h"

#include "rend/view/RenderView.h"

#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// The device's state at one draw.
struct DrawnState {
    // Keyed by the names in kWatched, so a failed comparison prints words instead of state
    // numbers.
    std::map<std::string, DWORD> renderStates;
    DWORD textureTransform;
    Mat4 world, projection, texture;
};

// A plain copy of sixteen floats, which holds as long as Mat4 stores its rows in the same order as
// D3DMATRIX.
Mat4 asMat4(const D3DMATRIX& m) {
    Mat4 out;
    std::memcpy(&out, m.m, sizeof m.m);
    return out;
}

// A state missing from this list goes unnoticed, both at the draws and in the comparison of before
// and after. One added here also needs an entry in the expected map of the layer test, because the
// maps are compared whole.
const std::pair<const char*, D3DRENDERSTATETYPE> kWatched[] = {{"ZENABLE", D3DRS_ZENABLE},
    {"ZWRITEENABLE", D3DRS_ZWRITEENABLE}, {"LIGHTING", D3DRS_LIGHTING}, {"FOGENABLE", D3DRS_FOGENABLE},
    {"FOGSTART", D3DRS_FOGSTART}, {"FOGEND", D3DRS_FOGEND}, {"FOGCOLOR", D3DRS_FOGCOLOR},
    {"RANGEFOGENABLE", D3DRS_RANGEFOGENABLE}, {"FOGVERTEXMODE", D3DRS_FOGVERTEXMODE},
    {"ALPHATESTENABLE", D3DRS_ALPHATESTENABLE}, {"ALPHAFUNC", D3DRS_ALPHAFUNC}, {"ALPHAREF", D3DRS_ALPHAREF},
    {"ALPHABLENDENABLE", D3DRS_ALPHABLENDENABLE}, {"SRCBLEND", D3DRS_SRCBLEND}, {"DESTBLEND", D3DRS_DESTBLEND}};

// Reads what has reached the device, not what waits on the states stack; the test therefore calls
// applyStack before it captures the state before and after the sky.
DrawnState capture(const RecordingDevice& device) {
    DrawnState state;
    for (const auto& [name, id] : kWatched)
        state.renderStates[name] = device.renderState(id);
    state.textureTransform = device.stageState(0, D3DTSS_TEXTURETRANSFORMFLAGS);
    state.world = asMat4(device.transform(D3DTS_WORLD));
    state.projection = asMat4(device.transform(D3DTS_PROJECTION));
    state.texture = asMat4(device.transform(D3DTS_TEXTURE0));
    return state;
}

// As a vector of floats, two matrices are compared exactly, and a failure prints all sixteen
// numbers.
std::vector<float> entries(const Mat4& m) {
    std::vector<float> out;
    for (int i = 0; i < 16; ++i)
        out.push_back(m(i));
    return out;
}

// Direct3D takes float render states such as the fog distances as the float's bit pattern in a
// DWORD: 500 is passed as 0x43FA0000, not as the integer 500.
DWORD bits(float value) {
    DWORD out;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

// Geometries that note the device's state when they are drawn, in drawing order.
class CapturingLibrary : public FakeGeometryLibrary {
public:
    explicit CapturingLibrary(const RecordingDevice& device) : mDevice(device) {}
    // The inherited list keeps a reference to the geometry and the caller receives one of its own
    // through detach, so the plain pointers in madeInOrder stay valid while the list holds them.
    // The local variable hides that list, hence this->made.
    geom::IGeometry* createGeometry() override {
        auto* made = new Capturing(*this);
        madeInOrder.push_back(made);
        return addRefed(this->made.emplace_back(made).get()).detach();
    }
    std::vector<const FakeGeometry*> order;
    std::vector<DrawnState> states;
    std::vector<FakeGeometry*> madeInOrder;
    // Copies read through the kept address at the moment of drawing. A sky that passed a temporary
    // matrix would leave the address dangling by then, which the copy made in setTransformation
    // could not show.
    std::vector<Mat4> placedAtDraw;

private:
    class Capturing : public FakeGeometry {
    public:
        explicit Capturing(CapturingLibrary& library) : mLibrary(library) {}
        // As the meshes do: the matrix is kept by address and read when drawn.
        void setTransformation(const Mat4& m) override {
            FakeGeometry::setTransformation(m);
            mPlacedBy = &m;
        }
        void draw(rend::IRenderView* view, rend::IRenderContext* context) override {
            FakeGeometry::draw(view, context);
            mLibrary.order.push_back(this);
            mLibrary.states.push_back(capture(mLibrary.mDevice));
            if (mPlacedBy)
                mLibrary.placedAtDraw.push_back(*mPlacedBy);
        }

    private:
        CapturingLibrary& mLibrary;
        const Mat4* mPlacedBy = nullptr;
    };
    const RecordingDevice& mDevice;
};

// StatesFixture has to stay the first base: its device must exist before SkyScene's constructor
// argument takes a reference to it, and must outlive the library that keeps that reference.
class SkyDrawTest : public StatesFixture, public SkyScene {
protected:
    SkyDrawTest() : SkyScene(new CapturingLibrary(mDevice)) {
        Mat4 camera;
        camera.setIdentity();
        // Three different coordinates, so that a swapped or dropped axis shows in the world
        // matrices.
        camera.at(3) = Vec3(100, 50, -30);
        mView->setTransformation(camera);
        mView->setFieldOfView(1.2f);
        mView->setAspect(0.75f);
        // Far shorter than the sky view's 40000, so a sky drawn with this view's projection would
        // be caught.
        mView->setViewDistance(500.0f);
    }
    // The cast holds because the constructor hands SkyScene a CapturingLibrary.
    CapturingLibrary& library() { return static_cast<CapturingLibrary&>(*meshes); }

    SmartPtr<rend::RenderView> mView{new rend::RenderView()};
    SmartPtr<FakeStandardMeshRenderer> mMeshRenderer{new FakeStandardMeshRenderer()};
    ScopedSlot<geom::IStandardMeshRenderer*> mMeshRendererSlot{geom::standardMeshRenderer, mMeshRenderer};
};

TEST_F(SkyDrawTest, TheSkyBoxThenTheLayersNewestFirstAndEveryStateGivenBack) {
    run("Sky.initSky");
    run("Sky.addCloud");
    run("Sky.addCloud");
    run("Cloud.setSrcBlend BMOne");
    run("Cloud.setDstBlend BMDestColor");
    run("Cloud.setTexPos 0.5 0.25");
    run("Sky.setRotAngle 90");
    // Brings the device up to date with the stack first; otherwise changes still waiting there
    // would look like states the sky failed to give back.
    rend::States::applyStack();
    const DrawnState before = capture(mDevice);
    sky->draw(mView);
    const std::vector<FakeGeometry*>& made = library().madeInOrder;
    ASSERT_EQ(made.size(), 3u);
    // Creation order is sky box, cloud_0, cloud_1, while drawing order is sky box, cloud_1,
    // cloud_0, hence the indices 0, 2, 1.
    EXPECT_EQ(library().order, (std::vector<const FakeGeometry*>{made[0], made[2], made[1]}));
    ASSERT_EQ(library().states.size(), 3u);
    // The sky box: at the camera, the sky view's projection (far 40000, whatever the game's view distance).
    const DrawnState& box = library().states[0];
    EXPECT_EQ(entries(made[0]->transformation), entries(sky->skyBoxMatrix(mView)));
    // The layers' meshes are given a transformation as well, so there is one entry for each of the
    // three draws.
    ASSERT_EQ(library().placedAtDraw.size(), 3u);
    EXPECT_EQ(entries(library().placedAtDraw[0]), entries(sky->skyBoxMatrix(mView))) << "alive while it is drawn";
    EXPECT_EQ(sky->skyView()->getViewDistance(), 40000.0f);
    // The sky view takes over the field of view of the view being drawn, but keeps its own
    // distance.
    EXPECT_EQ(sky->skyView()->getFieldOfView(), 1.2f);
    EXPECT_EQ(entries(box.projection), entries(sky->skyView()->getProjectionMatrix()));
    EXPECT_NE(entries(box.projection), entries(mView->getProjectionMatrix()));
    EXPECT_EQ(box.renderStates.at("ZENABLE"), 0u);
    EXPECT_EQ(box.renderStates.at("ZWRITEENABLE"), 0u);
    EXPECT_EQ(box.renderStates.at("LIGHTING"), 0u);
    // The layers, newest first, each with its own factors, texture matrix and flat world matrix.
    const fx::CloudLayer* newest = sky->firstCloud();
    const fx::CloudLayer* oldest = newest->next();
    const std::pair<const fx::CloudLayer*, const DrawnState*> layers[] = {{newest, &library().states[1]},
        {oldest, &library().states[2]}};
    for (const auto& [layer, state] : layers) {
        SCOPED_TRACE(layer->getName());
        const std::map<std::string, DWORD> expected = {{"ZENABLE", 0}, {"ZWRITEENABLE", 0}, {"LIGHTING", 0},
            {"FOGENABLE", 1}, {"FOGSTART", bits(500)}, {"FOGEND", bits(1000)}, {"FOGCOLOR", 0xFFFFFFFFu},
            {"RANGEFOGENABLE", 1}, {"FOGVERTEXMODE", D3DFOG_LINEAR}, {"ALPHATESTENABLE", 1},
            {"ALPHAFUNC", D3DCMP_GREATER}, {"ALPHAREF", 0}, {"ALPHABLENDENABLE", 1},
            {"SRCBLEND", DWORD(layer->getSrcBlend())}, {"DESTBLEND", DWORD(layer->getDstBlend())}};
        EXPECT_EQ(state->renderStates, expected);
        EXPECT_EQ(entries(state->texture), entries(layer->getTexMatrix()));
        EXPECT_EQ(state->textureTransform, DWORD(D3DTTFF_COUNT3));
        // The zero second row flattens the mesh into a plane, and 20 spreads it along x and z. The
        // last row is the camera's position raised by the layer's height: 50 + 2167 = 2217 for
        // cloud_1 and 50 + 2500 = 2550 for cloud_0. The sky box's turn of 90 degrees does not
        // enter here.
        const Mat4 world(Mat4::Row(20, 0, 0, 0), Mat4::Row(0, 0, 0, 0), Mat4::Row(0, 0, 20, 0),
            Mat4::Row(100, 50 + layer->getHeight(), -30, 1));
        EXPECT_EQ(entries(state->world), entries(world));
        EXPECT_EQ(entries(state->projection), entries(sky->skyView()->getProjectionMatrix()));
    }
    // Shows that the two layers really differ: the Cloud lines changed the current layer and left
    // the older one at its defaults, so the loop above would notice factors taken from the wrong
    // layer.
    EXPECT_EQ(newest->getSrcBlend(), rend::BMOne);
    EXPECT_EQ(oldest->getSrcBlend(), rend::BMSourceAlpha);
    // Everything the sky set is given back.
    rend::States::applyStack();
    const DrawnState after = capture(mDevice);
    EXPECT_EQ(after.renderStates, before.renderStates);
    EXPECT_EQ(after.textureTransform, before.textureTransform);
    EXPECT_EQ(entries(after.world), entries(before.world));
    EXPECT_EQ(entries(after.projection), entries(before.projection));
    EXPECT_EQ(entries(after.texture), entries(before.texture));
    // A depth of 1 means that each push made while drawing was matched by a pop.
    EXPECT_EQ(rend::States::stackDepth(), 1u);
}

TEST_F(SkyDrawTest, WithoutAViewTheSkyDrawsIntoTheMainView) {
    run("Sky.initSky");
    // Stands in as the main view for the rest of this test; draw(nullptr) has to find it there and
    // hand it on to the mesh.
    ScopedSlot<rend::IRenderView*> mainView(rend::renderView, mView);
    sky->draw(nullptr);
    ASSERT_EQ(library().madeInOrder.size(), 1u);
    EXPECT_EQ(library().madeInOrder[0]->drawnWith, mView.get());
    EXPECT_EQ(entries(library().madeInOrder[0]->transformation), entries(sky->skyBoxMatrix(mView)));
}

TEST_F(SkyDrawTest, WithoutTheSkyBoxNothingIsDrawnAndNoStateIsTouched) {
    // Has to come before Sky.initSky, which is when the sky box is made from its template.
    meshes->names = {"Cloud"};
    run("Sky.initSky");
    run("Sky.addCloud");
    // Empties the record of the set-up's device calls, so that whatever the second take returns
    // comes from the draw alone.
    take();
    sky->draw(mView);
    EXPECT_TRUE(library().order.empty());
    EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace tarvos::test
