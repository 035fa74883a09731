// The patch shader builder: what the hardware allows, the shaders it makes, its settings and textures,
// the cube map of the highlight, and the states and texture matrices of its drawing bracket.
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "tests/geom/terrain/patchdraw/PatchShaderFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"

#include <gtest/gtest.h>

#include <map>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;

// Drives a newly made builder through its setters, its begin and end pairs for shaders and its
// drawing bracket, then reads the outcome from its getters, the recording device and the calls the
// fakes have noted. Shaders are made between beginShader and endShader, and texture matrices and
// device states are set up by beginDrawMesh. The scroll offsets are static and shared by all
// builders; the fixture zeroes them, so no test starts from the frames of another.
class PatchShaderBuilderTest : public ::testing::Test, public tarvos::test::PatchShaderFixture {
protected:
};

TEST_F(PatchShaderBuilderTest, TheSpecularPassNeedsTheHardware) {
    for (bool capable : {true, false}) {
        SCOPED_TRACE(capable);
        renderer->capable = capable;
        // The fixture's own builder was made before capable was set, so each round needs a new
        // one.
        SmartPtr<PatchShaderBuilder> made = newBuilder();
        EXPECT_EQ(made->getName(), "PatchTerrain");
        EXPECT_EQ(made->getWaterSpecularEnable(), capable);
        EXPECT_EQ(made->getRenderMethod(), capable ? 0 : 1);
        // Both rounds end with the pass off: capable hardware has it switched off, and other
        // hardware refuses to switch it on. Switching it off also moves the render method from 0
        // to 1.
        made->setWaterSpecularEnable(!capable);
        EXPECT_EQ(made->getWaterSpecularEnable(), false);
        EXPECT_EQ(made->getRenderMethod(), 1);
        made->setRenderMethod(2);
        made->setRenderMethod(3);
        made->setRenderMethod(-1);
        // 3 and -1 are out of range and ignored, which leaves the 2 set before them.
        EXPECT_EQ(made->getRenderMethod(), 2);
    }
}

TEST_F(PatchShaderBuilderTest, ShadersAreSharedByNameWithoutRegardToCase) {
    EXPECT_TRUE(builder->beginShader("A", "water"));
    SmartPtr<rend::IShader> first(builder->endShader());
    // "Bump" is not a known method, so the call returns false and does not take over the name B.
    EXPECT_FALSE(builder->beginShader("B", "Bump"));
    SmartPtr<rend::IShader> second(builder->endShader());  // still the stored name A
    EXPECT_EQ(first.get(), second.get());
    EXPECT_TRUE(builder->beginShader("a", "MASK"));
    SmartPtr<rend::IShader> third(builder->endShader());
    EXPECT_EQ(first.get(), third.get());
    // One reference for each of the three pointers: the builder lists the shader without holding
    // it.
    EXPECT_EQ(tarvos::test::refCount(first.get()), 3);
    EXPECT_EQ(builder->getShaderCount(), 1u);
    first = second = third = SmartPtr<rend::IShader>();
    // Releasing the last reference also takes the shader off the builder's list. It must give back
    // its hold on the builder too, so that only the fixture's reference remains.
    EXPECT_EQ(builder->getShaderCount(), 0u);
    EXPECT_EQ(tarvos::test::refCount(builder.get()), 1);
}

TEST_F(PatchShaderBuilderTest, ScrollDirectionsAreKeptNormalised) {
    struct Case {
        Vec2 given, kept;
    };
    // (3, 4) has length 5 and becomes (0.6, 0.8). A vector as short as 1e-8 counts as zero and is
    // not stretched to (1, 0), and zero itself is never divided by its length.
    const Case cases[] = {{Vec2(3, 4), Vec2(0.6f, 0.8f)}, {Vec2(0, 0), Vec2(0, 0)}, {Vec2(1e-8f, 0), Vec2(0, 0)},
        {Vec2(0, -2), Vec2(0, -1)}};
    for (const Case& c : cases) {
        builder->setWaterLayerScrollDirection1(c.given);
        builder->setWaterLayerScrollDirection2(c.given);
        builder->setWaterNormalmapScrollDirection(c.given);
        for (const Vec2* kept : {&builder->getWaterLayerScrollDirection1(), &builder->getWaterLayerScrollDirection2(),
                 &builder->getWaterNormalmapScrollDirection()}) {
            EXPECT_NEAR(kept->x, c.kept.x, 1e-6f) << c.given.x << "," << c.given.y;
            EXPECT_NEAR(kept->y, c.kept.y, 1e-6f) << c.given.x << "," << c.given.y;
        }
    }
    builder->setWaterColor(Vec3(1, 0, 0));
    // The colour given to the setter does not come back: the getter still reports black.
    EXPECT_EQ(builder->getWaterColor(), Vec3(0, 0, 0));
}

TEST_F(PatchShaderBuilderTest, TheLayerOffsetWrapsOnceItReachesTen) {
    // Layer 1 moves 0.125 * 2 = 0.25 a frame: 9.75 after 39 frames, then 10 on the 40th, which
    // goes back to 0. These steps are exact in binary, so the wrap falls on that very frame.
    builder->setDeltaTime(0.125f);
    builder->setWaterLayerScroll1(2);
    builder->setWaterLayerTile1(3);
    builder->setWaterNormalmapScroll(1);
    for (int frame = 1; frame <= 41; ++frame) {
        builder->beginDrawMesh(view.get(), Mat4());
        builder->endDrawMesh();
        const Mat4& layer = builder->getTextureMatrix(PTMLayer1);
        const std::map<int, float> expected = {{39, 9.75f}, {40, 0.0f}, {41, 0.25f}};
        if (auto found = expected.find(frame); found != expected.end()) {
            EXPECT_FLOAT_EQ(layer(3, 0), found->second) << frame;
        }
        EXPECT_EQ(layer(3, 1), 0.0f);
        // The tile factor scales the coordinates but not the offset, which reads 9.75 and not
        // three times that.
        EXPECT_EQ(layer(0, 0), 3.0f);
        EXPECT_EQ(layer(1, 1), 3.0f);
    }
    // Layer 2 scrolls nothing; the normal map moved 41 / 8 along x.
    EXPECT_EQ(builder->getTextureMatrix(PTMLayer2)(3, 1), 0.0f);
    EXPECT_FLOAT_EQ(builder->getTextureMatrix(PTMNormalmap)(3, 0), 5.125f);
}

TEST_F(PatchShaderBuilderTest, TheBracketHalvesTheFogOfTheMaskMethodAndGivesItBack) {
    struct Case {
        int method;
        rend::Color32 during;
    };
    // Method 0 halves red and green, while method 1 keeps them. In both the alpha is 255 within
    // the bracket, whatever it was before.
    const Case cases[] = {{0, rend::Color32(100, 50, 0, 255)}, {1, rend::Color32(200, 100, 0, 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const DWORD fog = rend::Color32(200, 100, 0, 7).deviceValue();
        // Set before the bracket opens, since the bracket starts from the fog colour it finds. The
        // alpha of 7 shows that the end puts back the exact old value and not a recomputed one.
        device.SetRenderState(D3DRS_FOGCOLOR, fog);
        builder->setRenderMethod(c.method);
        builder->beginDrawMesh(view.get(), Mat4());
        EXPECT_EQ(device.renderState(D3DRS_FOGCOLOR), c.during.deviceValue());
        EXPECT_EQ(device.renderState(D3DRS_LIGHTING), 0u);
        EXPECT_EQ(device.renderState(D3DRS_ALPHABLENDENABLE), 1u);
        EXPECT_EQ(device.renderState(D3DRS_CULLMODE), D3DCULL_NONE);
        builder->endDrawMesh();
        EXPECT_EQ(device.renderState(D3DRS_FOGCOLOR), fog);
        EXPECT_EQ(device.renderState(D3DRS_CULLMODE), D3DCULL_CCW);
    }
}

TEST_F(PatchShaderBuilderTest, TheCubeMapFollowsTheLightAndTheStreakFactor) {
    builder->setLightDirection(Vec3(0, 0, 0));
    builder->setSpecularStreakFactor(1);
    EXPECT_EQ(builder->getTexture(3), nullptr);  // nothing changed: no cube map yet
    // Three of these four calls change something, and each change builds a new cube at once; the
    // repeated direction builds none.
    builder->setSpecularStreakFactor(2);
    builder->setLightDirection(Vec3(0, 1, 0));
    builder->setLightDirection(Vec3(0, 1, 0));
    builder->setSpecularStreakFactor(3);
    // One 64-texel ARGB cube per change; lit from +Y, the middle of the +Y face holds (0, 1, 0) as red 126,
    // green 254, blue 126.
    EXPECT_EQ(renderer->calls, (std::vector<std::string>(3, "createTextureCube 64 1 2 0")));
    ASSERT_EQ(renderer->cubes.size(), 3u);
    EXPECT_EQ(builder->getTexture(3), renderer->cubes.back().get());
    // Face 2 is +Y in Direct3D's order of cube faces, and 31 is next to the middle of its 64
    // texels.
    EXPECT_EQ(renderer->cubes.back()->texel(2, 31, 31), 0xFF7EFE7Eu);
}

TEST_F(PatchShaderBuilderTest, LayerTexturesKeepTheirNameUntilANewOneLoads) {
    textures->images["water/a"] = tarvos::test::FakeImage{rend::TF_RGB_888, 8, 4, std::vector<unsigned char>(96, 9)};
    builder->setWaterLayerTex1("water/a");
    EXPECT_EQ(builder->getWaterLayerTex1(), "water/a");
    ASSERT_NE(builder->getTexture(0), nullptr);
    EXPECT_NE(std::find(renderer->calls.begin(), renderer->calls.end(), "createTexture2D 8 4 0 1 0 "),
        renderer->calls.end());
    EXPECT_NE(std::find(textures->calls.begin(), textures->calls.end(), "loadInto water/a"), textures->calls.end());

    textures->calls.clear();
    // Names are compared without regard to case, so no second load is made.
    builder->setWaterLayerTex1("WATER/A");  // the same, loaded
    builder->setWaterLayerTex1("");
    EXPECT_TRUE(textures->calls.empty());
    textures->absent.insert("water/none");
    builder->setWaterLayerTex1("water/none");
    EXPECT_EQ(builder->getWaterLayerTex1(), "water/a");
    EXPECT_NE(builder->getTexture(0), nullptr);
    // Mipmap skipping is turned off for the load and put back to the default afterwards, even
    // though the load fails.
    EXPECT_EQ(textures->calls, (std::vector<std::string>{"setSkipMipmapsTemp 0", "load water/none",
                                   "setSkipMipmapsTemp " + std::to_string(rend::kDefaultSkipMipmaps)}));
}

TEST_F(PatchShaderBuilderTest, ANormalMapThatDoesNotLoadFallsBackOnTheDefault) {
    textures->absent.insert("water/none");
    builder->setWaterNormalmap("water/none");  // none held: the default, the old name
    EXPECT_NE(builder->getTexture(2), nullptr);
    EXPECT_EQ(builder->getWaterNormalmap(), "texture/normalmap");
    builder->setWaterNormalmap("water/bumps");
    EXPECT_EQ(builder->getWaterNormalmap(), "water/bumps");
    builder->setWaterNormalmap("water/none");  // one held: it stays, with the new name
    EXPECT_NE(builder->getTexture(2), nullptr);
    // Unlike a layer texture, which keeps its old name when a load fails, the normal map takes the
    // new name while the old map stays in use.
    EXPECT_EQ(builder->getWaterNormalmap(), "water/none");
}

TEST_F(PatchShaderBuilderTest, RemovingAShaderItDoesNotListIsReported) {
    SmartPtr<rend::IShader> kept = shader("kept");
    // Each builder keeps its own list, so this one has never listed the shader. Removing it here
    // reports one error and must leave the first builder's list as it was.
    SmartPtr<PatchShaderBuilder> other = newBuilder();
    DebugCapture capture;
    other->remove(static_cast<PatchTerrainShader*>(kept.get()));
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(builder->getShaderCount(), 1u);
}

}  // namespace
}  // namespace quor::tal2::geom
