// A whole frame through the Direct3D 8 renderer on the emulated device, in the render setup's order: the sky box
// and two cloud layers, the 2 x 8 x 2 box's shadow on a small flat terrain seen from 10 units below it, two
// blending sprites and a line of text. Each part shows where nothing after it covers it, as it does when drawn
// alone.
#include "fx/font/NewRendFont.h"
#include "tests/fx/shadow/client/FlatGroundFrame.h"
#include "tests/fx/shadow/client/ShadowFixture.h"
#include "tests/fx/sky/client/SkyFixture.h"
#include "tests/fx/sky/client/SkySquares.h"
#include "tests/rend/SpritePair.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/SceneFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tarvos::test {
namespace {

const Pixel kFrameGround{200, 100, 50, 255};
const Pixel kFrameBlack{0, 0, 0, 255};
const Pixel kFrameOrange{255, 128, 0, 255};
// The sky box's orange under one layer beyond the fog's end, (255, 192, 128), and the fog's white again at the
// cloud's half alpha for the second.
const Pixel kFrameTwoClouds{255, 224, 192, 255};

class WholeFramePixels : public ShadowWorld {
protected:
    WholeFramePixels() {
        if (!headless.started())
            return;
        camera.reset(new rend::RenderView());
        camera->setFieldOfView(1.0f);
        camera->setAspect(float(HeadlessRenderer::kHeight) / float(HeadlessRenderer::kWidth));
        camera->setNearPlane(1.0f);
        camera->setViewDistance(100.0f);
        Mat4 below;  // looking straight up: right x, up -z, forward y
        below.set(Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(0, -10, 0));
        camera->setTransformation(below);
        terrain->ground.halfSize = 4.0f;  // the sky shows around it
        mBoxTexture = solidTexture(headless, Color32(255, 128, 0, 255));
        mCloudTexture = solidTexture(headless, Color32(0, 64, 255, 128));
        library().boxTexture = mBoxTexture;
        library().cloudTexture = mCloudTexture;
        SkyScene::run("Sky.initSky");
        SkyScene::run("Sky.addCloud");
        SkyScene::run("Sky.addCloud");
        loadFont();
        start();
        shadows->setShadowColor(Vec4(1, 1, 1, 1));
        caster(Vec3(0, 0, 0), new FakeBoxGeometry(Vec3(1, 8, 1)));
        // Low on the left, 6 units up, between the camera and the terrain's edge.
        mSpriteTexture = solidTexture(headless, Color32(255, 255, 255, 255));
        mSprites = std::make_unique<SpritePair>(mSpriteTexture.get());
        mSprites->place(*camera, Vec3(-2.2f, -2.2f, 6.0f), 0.6f);
    }
    ~WholeFramePixels() override { shadows.reset(); }

    SquareLibrary& library() { return static_cast<SquareLibrary&>(*sky.meshes); }
    // "AA" at (8, 8) in orange: one solid 8 x 16 glyph at scale 2, 1, quads at x 8 to 24 and 30 to 46.
    void loadFont() {
        sky.disk->add("font/white.font",
            "Texture = font/white\nTextureWidth = 8\nTextureHeight = 16\nBetweenWidth = 3\n"
            "SpaceWidth = 4\nHeight = 16\nAlphaTest = 0\nAlphaBlend = 0\n#\nA 0 0 7\n");
        mWhite = solidTexture(headless, Color32(255, 255, 255, 255));
        sky.textures->others["font/white"] = addRefed<rend::ITexture>(mWhite.get());
        font.reset(new fx::NewRendFont());
        ASSERT_TRUE(font->load("font/white.font"));
        font->setScale(Vec2(2.0f, 1.0f));
        font->setColor(Color32::fromArgb(0xFFFF8000));
    }

    void drawFrame() {
        headless.beginFrame(Color32(10, 20, 30, 255).deviceValue());
        SceneFrame scene;
        scene.camera = camera.get();
        scene.sky = sky.sky;
        scene.terrainPass = flatTerrainPass(*terrain);
        scene.terrain = terrain.get();
        scene.shadows = shadows.get();
        scene.effects = [this] { mSprites->file(headless.renderer()); };
        scene.text = [this] { font->draw(8.0f, 8.0f, "AA"); };
        scene.draw();
        headless.endFrame();
    }
    // The frame's pixel over the point, red, green and blue (the blends leave the frame's alpha as they like).
    Pixel at(const Vec3& p) { return opaque(pixelOver(headless, *camera, p)); }
    static Pixel opaque(const Pixel& p) { return Pixel{p[0], p[1], p[2], 255}; }
    // Each part's probe: the sky beside the terrain, the ground under the box and beside it, the far sprite alone
    // and under the near one, both letters.
    std::array<Pixel, 7> probes() {
        return {at(Vec3(6, 0, 0)), at(Vec3(0, 0, 0)), at(Vec3(3, 0, 0)), at(mSprites->farAlonePoint()),
            at(mSprites->overlapPoint()), opaque(headless.pixel(16, 16)), opaque(headless.pixel(38, 16))};
    }

    // The game's content has the sprite programs, which the renderer makes when it starts.
    SpriteProgramFiles programs;
    HeadlessRenderer headless;
    SkyScene sky{new SquareLibrary(headless)};
    SmartPtr<rend::RenderView> camera;
    SmartPtr<fx::NewRendFont> font;

private:
    SmartPtr<rend::ITexture2D> mBoxTexture, mCloudTexture, mWhite, mSpriteTexture;
    std::unique_ptr<SpritePair> mSprites;
    SmartPtr<FakeStandardMeshRenderer> mMeshRenderer{new FakeStandardMeshRenderer()};
    ScopedSlot<geom::IStandardMeshRenderer*> mMeshRendererSlot{geom::standardMeshRenderer, mMeshRenderer};
};

TEST_F(WholeFramePixels, EachPartShowsItsOwnColourAndTheStillShadowIsMadeOnce) {
    ASSERT_TRUE(headless.started());
    drawFrame();
    const std::array<Pixel, 7> first = probes();
    const std::array<Pixel, 7> expected = {kFrameTwoClouds, kFrameBlack, kFrameGround, SpritePair::kFar,
        SpritePair::kBlend, kFrameOrange, kFrameOrange};
    const char* names[] = {"sky", "under the box", "beside the box", "the far sprite", "the sprites' blend",
        "first letter", "second letter"};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(nearPixel(first[i], expected[i]))
            << names[i] << ": " << first[i][0] << " " << first[i][1] << " " << first[i][2];
    EXPECT_EQ(shadows->getGenerationCount(), 1u);
    EXPECT_EQ(shadows->getApplyCount(), 1u);

    drawFrame();  // nothing moved
    const std::array<Pixel, 7> second = probes();
    for (std::size_t i = 0; i < second.size(); ++i)
        EXPECT_EQ(second[i], first[i]) << names[i];
    EXPECT_EQ(shadows->getApplyCount(), 1u);
    EXPECT_EQ(shadows->getGenerationCount(), 1u);
}

}  // namespace
}  // namespace tarvos::test
