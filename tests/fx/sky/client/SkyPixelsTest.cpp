// The sky drawn by the Direct3D 8 renderer on the emulated device, the camera looking straight up: the sky box
// fills the view with its texture, and a layer beyond the fog's end blends the fog's white over it.
#include "tests/fx/sky/client/SkyFixture.h"
#include "tests/fx/sky/client/SkySquares.h"

#include "rend/view/RenderView.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2;

class SkyPixelsTest : public ::testing::Test {
protected:
    SkyPixelsTest() {
        if (!headless.started())
            return;
        mBoxTexture = solidTexture(headless, Color32(255, 128, 0, 255));
        mCloudTexture = solidTexture(headless, Color32(0, 64, 255, 128));
        library().boxTexture = mBoxTexture;
        library().cloudTexture = mCloudTexture;
        view->setTransformation(lookingStraightUp());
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
