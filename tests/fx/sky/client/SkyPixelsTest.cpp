// The sky drawn by the Direct3D 8 renderer on the emulated device, the camera looking straight up: the sky box
// fills the view with its texture, and a layer beyond the fog's end blends the fog's white over it.
#include "tests/fx/sky/client/SkyFixture.h"
#include "tests/support/HeadlessRenderer.h"

#include "rend/api/ITexture2D.h"
#include "rend/api/VertexFormat.h"
#include "rend/states/States.h"
#include "rend/view/RenderView.h"

#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using rend::Color32;

struct WorldVertex {
    float x, y, z;
    Color32 diffuse;
    float u, v;
};
static_assert(sizeof(WorldVertex) == 24);

// A 4 x 4 texture of one colour.
SmartPtr<rend::ITexture2D> solidTexture(HeadlessRenderer& headless, Color32 colour) {
    SmartPtr<rend::ITexture2D> texture(
        headless.renderer().createTexture2D(4, 4, 1, rend::TF_ARGB_8888, 0, "", nullptr));
    rend::TEX2DDATA data;
    if (!texture || !texture->lock(nullptr, rend::TF_ARGB_8888, 0, data, rend::TLM_READWRITE))
        return {};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // ARGB 8888 texels lie as the bytes blue, green, red, alpha.
            const unsigned char texel[4] = {colour.blue, colour.green, colour.red, colour.alpha};
            std::memcpy(static_cast<unsigned char*>(data.bits) + y * data.pitch + x * 4, texel, 4);
        }
    texture->unlock(0);
    return texture;
}

// A horizontal square at height y showing its texture, as a mesh of one material would: the sky box places
// itself by its transformation, a cloud layer's mesh draws with the world matrix its layer set.
class TexturedSquare : public FakeGeometry {
public:
    TexturedSquare(HeadlessRenderer& headless, rend::ITexture* texture, float y, float half, bool placesItself)
        : mHeadless(headless), mTexture(texture), mY(y), mHalf(half), mPlacesItself(placesItself) {}
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override {
        FakeGeometry::draw(view, context);
        rend::IRenderStates& states = *rend::renderStates;
        states.push();
        if (mPlacesItself)
            rend::States::setWorldMatrix(transformation);
        states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states.setTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
        states.setTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        states.setTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
        states.setTexture(0, mTexture);
        const Color32 white(255, 255, 255, 255);
        const WorldVertex fan[4] = {{-mHalf, mY, -mHalf, white, 0, 0}, {mHalf, mY, -mHalf, white, 1, 0},
            {mHalf, mY, mHalf, white, 1, 1}, {-mHalf, mY, mHalf, white, 0, 1}};
        mHeadless.renderer().draw(rend::BP_TRIANGLEFAN, 2, rend::VF_POSITION | rend::VF_DIFFUSE | rend::VF_TEX0_2D,
            fan);
        states.pop();
    }

private:
    HeadlessRenderer& mHeadless;
    rend::ITexture* mTexture;
    float mY, mHalf;
    bool mPlacesItself;
};

// "SkyBox": a square 100 above the camera; "Cloud": a square of 200 at the layer's own height (its layer
// spreads it 20 times).
class SquareLibrary : public FakeGeometryLibrary {
public:
    SquareLibrary(HeadlessRenderer& headless) : mHeadless(headless) {}
    IGeometryTemplate* getTemplate(const std::string& name) override {
        mAsked = name;
        return FakeGeometryLibrary::getTemplate(name);
    }
    geom::IGeometry* createGeometry() override {
        const bool box = mAsked == "SkyBox";
        auto* made = new TexturedSquare(mHeadless, box ? boxTexture : cloudTexture, box ? 100.0f : 0.0f,
            box ? 1000.0f : 100.0f, box);
        return addRefed(this->made.emplace_back(made).get()).detach();
    }
    rend::ITexture* boxTexture = nullptr;
    rend::ITexture* cloudTexture = nullptr;

private:
    HeadlessRenderer& mHeadless;
    std::string mAsked;
};

class SkyPixelsTest : public ::testing::Test {
protected:
    SkyPixelsTest() {
        if (!headless.started())
            return;
        mBoxTexture = solidTexture(headless, Color32(255, 128, 0, 255));
        mCloudTexture = solidTexture(headless, Color32(0, 64, 255, 128));
        library().boxTexture = mBoxTexture;
        library().cloudTexture = mCloudTexture;
        // Straight up from the origin: right x, up -z, forward y.
        Mat4 camera;
        camera.set(Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(0, 0, 0));
        view->setTransformation(camera);
        view->setFieldOfView(1.0f);
        view->setAspect(0.75f);
    }
    SquareLibrary& library() { return static_cast<SquareLibrary&>(*scene.meshes); }
    Pixel centreAfterDraw() {
        headless.beginFrame(Color32(10, 20, 30, 255).deviceValue());
        // The frame's camera, as the render setup sets it before the sky.
        rend::States::setViewMatrix(view->getViewMatrix());
        scene.sky->draw(view);
        EXPECT_GT(library().made.empty() ? 0 : library().made[0]->draws, 0);
        headless.endFrame();
        return headless.pixel(HeadlessRenderer::kWidth / 2, HeadlessRenderer::kHeight / 2);
    }

    HeadlessRenderer headless;
    SkyScene scene{new SquareLibrary(headless)};
    SmartPtr<rend::RenderView> view{new rend::RenderView()};

private:
    SmartPtr<rend::ITexture2D> mBoxTexture, mCloudTexture;
    SmartPtr<FakeStandardMeshRenderer> mMeshRenderer{new FakeStandardMeshRenderer()};
    ScopedSlot<geom::IStandardMeshRenderer*> mMeshRendererSlot{geom::standardMeshRenderer, mMeshRenderer};
};

TEST_F(SkyPixelsTest, TheSkyBoxFillsTheViewWithItsTexture) {
    ASSERT_TRUE(headless.started());
    SkyScene::run("Sky.initSky");
    const Pixel centre = centreAfterDraw();
    EXPECT_TRUE(nearPixel(centre, Pixel{255, 128, 0, 255})) << centre[0] << "," << centre[1] << "," << centre[2];
}

TEST_F(SkyPixelsTest, ALayerBeyondTheFogsEndBlendsWhiteOverTheSkyBox) {
    ASSERT_TRUE(headless.started());
    SkyScene::run("Sky.initSky");
    SkyScene::run("Sky.addCloud");
    const Pixel centre = centreAfterDraw();
    // The back buffer's alpha is blended too; only the colour shows.
    EXPECT_TRUE(nearPixel(Pixel{centre[0], centre[1], centre[2], 255}, Pixel{255, 192, 128, 255}))
        << centre[0] << "," << centre[1] << "," << centre[2];
}

}  // namespace
}  // namespace tarvos::test
