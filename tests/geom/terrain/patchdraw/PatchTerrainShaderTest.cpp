// The water shader's passes against the recording device, by the builder's render method: the pass
// tables, the add blend, the texture transforms the ATI fix leaves alone, the normal-map bias and the
// highlight colour.
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "tests/geom/terrain/patchdraw/PatchShaderFixture.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <bit>

namespace quor::tal2::geom {
namespace {

// The fixture's terrain borrows the water member below, so a test that changes a setting on it
// changes what the shader reads in its next pass.
class PatchTerrainShaderTest : public ::testing::Test, public tarvos::test::PatchShaderFixture {
protected:
    void SetUp() override { terrain->water = &water; }
    // The device log of one pass, inside the builder's bracket.
    std::vector<std::string> pass(rend::IShader& shader, int number) {
        // The log is cleared after the bracket opens and copied before it closes, so it holds the
        // pass's own device calls without the states that the bracket sets up or gives back.
        builder->beginDrawMesh(view.get(), Mat4());
        device.clearLog();
        shader.beginPass(number);
        shader.endPass(number);
        std::vector<std::string> lines = device.log();
        builder->endDrawMesh();
        return lines;
    }
    // Compares whole lines, so looking for "COLOROP 1" does not also find "COLOROP 18".
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    WaterPatch water;
};

TEST_F(PatchTerrainShaderTest, PassesFollowTheBuildersRenderMethod) {
    SmartPtr<rend::IShader> water = shader("w", "Single");
    const std::string zOff = "SetRenderState ZWRITEENABLE 0", zOn = "SetRenderState ZWRITEENABLE 1";
    const std::string cube = "SetTexture 0 cube";
    builder->setLightDirection(Vec3(0, 1, 0));
    struct Case {
        int method, passes, pass;
        std::vector<std::string> present, absent;
    };
    // The log writes texture operations as Direct3D numbers: 7 adds, 4 multiplies, 24 takes a dot
    // product and 1 switches the stage off.
    const std::string stage1Add = "SetTextureStageState 1 COLOROP 7";
    const std::string stage1Mod = "SetTextureStageState 1 COLOROP 4";
    const std::string dot3 = "SetTextureStageState 1 COLOROP 24";
    const std::string addBlend = "SetRenderState DESTBLEND " + std::to_string(D3DBLEND_ONE);
    const std::string stage2Off = "SetTextureStageState 2 COLOROP 1";
    // With method 0, depth writing goes off in pass 0 and comes back in pass 1, so neither log may
    // hold the other's line. Pass 2 lies beyond the count of two and must leave these states
    // untouched.
    const Case cases[] = {
        {0, 2, 0, {zOff, stage1Mod, stage2Off, "SetTransform TEXTURE0", "SetTransform TEXTURE1"}, {zOn, dot3}},
        {0, 2, 1, {zOn, dot3, addBlend, cube, "SetTextureStageState 3 COLOROP 1"}, {zOff}},
        {0, 2, 2, {}, {zOn, zOff, stage1Mod, dot3}},
        {1, 1, 0, {stage1Mod, stage2Off}, {zOn, zOff, dot3}},
        {2, 1, 0, {"SetTextureStageState 1 COLOROP 1", "SetTextureStageState 0 COLOROP 4"},
            {zOn, zOff, "SetTransform TEXTURE0", "SetRenderState SRCBLEND 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.pass));
        builder->setRenderMethod(c.method);
        // The same shader object answers for all three methods, so the count has to follow the
        // builder's present method rather than one stored when the shader was loaded.
        EXPECT_EQ(water->getPassCount(), c.passes);
        const std::vector<std::string> lines = pass(*water, c.pass);
        for (const std::string& line : c.present)
            EXPECT_TRUE(has(lines, line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(has(lines, line)) << line;
    }
}

TEST_F(PatchTerrainShaderTest, TheSecondLayerIsAddedWhenAskedTo) {
    SmartPtr<rend::IShader> water = shader("w");
    builder->setRenderMethod(1);
    // True comes first, so the second round also shows that multiplying returns once the flag is
    // cleared.
    for (bool add : {true, false}) {
        builder->setAddBlendEnable(add);
        const auto lines = pass(*water, 0);
        EXPECT_EQ(has(lines, "SetTextureStageState 1 COLOROP 7"), add);
        EXPECT_EQ(has(lines, "SetTextureStageState 1 ALPHAOP 7"), add);
        EXPECT_EQ(has(lines, "SetTextureStageState 1 COLOROP 4"), !add);
    }
}

TEST_F(PatchTerrainShaderTest, TheATIFixLeavesTheSecondStagesTransformAlone) {
    SmartPtr<rend::IShader> water = shader("w");
    builder->setRenderMethod(0);
    for (bool fix : {false, true}) {
        SCOPED_TRACE(fix);
        // The local shader hides the member of the same name, hence the explicit this.
        this->water.useATIWin98Fix = fix;
        for (int number : {0, 1}) {
            const auto lines = pass(*water, number);
            EXPECT_EQ(has(lines, "SetTransform TEXTURE1"), !fix);
            EXPECT_EQ(has(lines, "SetTextureStageState 1 TEXCOORDINDEX 0"), !fix);
            EXPECT_TRUE(has(lines, "SetTransform TEXTURE0"));
        }
    }
    // Without water patches the fix counts as off.
    terrain->water = nullptr;
    // The loop left the fix switched on in the member, so the transform can come back here just
    // because the terrain no longer points to it.
    EXPECT_TRUE(has(pass(*water, 0), "SetTransform TEXTURE1"));
}

TEST_F(PatchTerrainShaderTest, TheSpecularPassSharpensTheNormalMapNearTheWaterAndTakesItsColour) {
    SmartPtr<rend::IShader> water = shader("w");
    builder->setRenderMethod(0);
    terrain->setWaterLevel(40);
    struct Case {
        float eye, bias;
    };
    // The bias follows the eye's distance from the water level of 40, above or below alike: 50 and
    // 30 are both 10 away and give -2, 60 and 100 give 0, and an eye exactly on the level gives
    // -5.
    for (const Case& c : {Case{50, -2}, Case{30, -2}, Case{60, 0}, Case{100, 0}, Case{40, -5}}) {
        view->look(Vec3(0, c.eye, 0), Vec3(0, 0, 1));
        builder->beginDrawMesh(view.get(), Mat4());
        water->beginPass(1);
        // Direct3D keeps this float as its bit pattern in an integer state. It is read before
        // endDrawMesh, which gives the states back.
        EXPECT_FLOAT_EQ(std::bit_cast<float>(device.stageState(1, D3DTSS_MIPMAPLODBIAS)), c.bias) << c.eye;
        builder->endDrawMesh();
    }
    builder->setWaterSpecularColor(Vec3(1, 0.5f, 0));
    builder->beginDrawMesh(view.get(), Mat4());
    water->beginPass(1);
    // Half intensity becomes 127 because 0.5 * 255 = 127.5 loses its fraction.
    EXPECT_EQ(device.renderState(D3DRS_TEXTUREFACTOR), rend::Color32(255, 127, 0, 255).deviceValue());
    water->endPass(1);
    // Ending the pass leaves the colour set; it takes the end of the mesh bracket to restore
    // white.
    EXPECT_EQ(device.renderState(D3DRS_TEXTUREFACTOR), rend::Color32(255, 127, 0, 255).deviceValue());
    builder->endDrawMesh();
    EXPECT_EQ(device.renderState(D3DRS_TEXTUREFACTOR), 0xFFFFFFFFu);
}

TEST_F(PatchTerrainShaderTest, TheWorldMatrixGoesThroughTheStateStack) {
    Mat4 matrix;
    matrix.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(384, 70, 128));
    states->push();
    PatchTerrainShader::setWorldMatrix(matrix);
    // The translation sits in the fourth row of the matrix. Had it been written past the state
    // stack, the pop below would not bring back the 0.
    EXPECT_EQ(device.transform(D3DTS_WORLD).m[3][0], 384.0f);
    states->pop();
    EXPECT_EQ(device.transform(D3DTS_WORLD).m[3][0], 0.0f);
}

}  // namespace
}  // namespace quor::tal2::geom
