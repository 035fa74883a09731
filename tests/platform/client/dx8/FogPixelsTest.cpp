// Which fog Direct3D gives untransformed vertices: the vertex mode by depth, lit or not, else the specular alpha;
// and an empty linear range, which vertex fog fogs wholly and table fog only beyond.
#include "DrawFixture.h"

#include <tuple>

namespace {

using namespace tarvos::test;

constexpr Pixel kVertexColour{240, 40, 0, 255};
constexpr Pixel kFogColour{0x20, 0x60, 0xA0, 255};
// The vertex colour fogged by a specular alpha of 0xC0, and halfway (depth 0.5 in a linear range of 0 to 1).
constexpr Pixel kBySpecular{188, 54, 40, 255};
constexpr Pixel kHalfway{136, 68, 80, 255};

class FogPixelsTest : public DrawPixelsTest {
protected:
    void SetUp() override {
        DrawPixelsTest::SetUp();
        set(D3DRS_FOGENABLE, TRUE);
        set(D3DRS_FOGCOLOR, 0x2060A0FF);
        // Lit vertices without lights show the material's emissive colour: the vertex colour's.
        D3DMATERIAL8 material{};
        material.Emissive = {240 / 255.0f, 40 / 255.0f, 0, 1};
        ASSERT_EQ(device().SetMaterial(&material), D3D_OK);
    }
    // A quad over the target at depth 0.5 in the vertex colour, a specular alpha of 0xC0, from the caller's memory.
    void drawQuad() {
        const float colour = bytes(240, 40, 0, 255), specular = bytes(0x11, 0x22, 0x33, 0xC0);
        std::vector<float> vertices;
        for (auto [x, y] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            vertices.insert(vertices.end(), {static_cast<float>(x), static_cast<float>(y), 0.5f, colour, specular});
        ASSERT_EQ(device().SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_SPECULAR), D3D_OK);
        ASSERT_EQ(device().Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0), D3D_OK);
        ASSERT_EQ(device().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices.data(), 20), D3D_OK);
    }
};

// The engine draws unlit with vertex fog (its sky layers and terrain): Direct3D fogs them by depth as it does
// lit ones; only a pre-transformed vertex takes its specular alpha.
TEST_F(FogPixelsTest, VertexFogFogsUnlitAndLitVerticesAlikeByDepth) {
    struct Case {
        const char* name;
        DWORD lighting, table, vertex;
        Pixel expected;
    };
    // exp(-0.5) of the vertex colour, the rest of the fog's.
    const Pixel byExp{158, 62, 63, 255};
    const Case cases[] = {
        {"unlit, vertex linear", FALSE, D3DFOG_NONE, D3DFOG_LINEAR, kHalfway},
        {"unlit, vertex exp", FALSE, D3DFOG_NONE, D3DFOG_EXP, byExp},
        {"lit, vertex linear", TRUE, D3DFOG_NONE, D3DFOG_LINEAR, kHalfway},
        {"unlit, table linear", FALSE, D3DFOG_LINEAR, D3DFOG_NONE, kHalfway},
        {"unlit, no mode", FALSE, D3DFOG_NONE, D3DFOG_NONE, kBySpecular},
    };
    setFloat(D3DRS_FOGSTART, 0);
    setFloat(D3DRS_FOGEND, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(D3DRS_LIGHTING, c.lighting);
        set(D3DRS_FOGTABLEMODE, c.table);
        set(D3DRS_FOGVERTEXMODE, c.vertex);
        drawQuad();
        EXPECT_PRED2(nearPixel2, pixel(16, 16), c.expected);
    }
}

// At depth 0.5 with start and end both 0.25 or both 0.75.
TEST_F(FogPixelsTest, AnEmptyLinearRangeFogsEveryVertexButOnlyThePixelsBeyondItOfTableFog) {
    set(D3DRS_LIGHTING, TRUE);
    for (auto [edge, vertexFog, tableFog] :
        {std::tuple{0.25f, kFogColour, kFogColour}, {0.75f, kFogColour, kVertexColour}}) {
        SCOPED_TRACE(edge);
        setFloat(D3DRS_FOGSTART, edge);
        setFloat(D3DRS_FOGEND, edge);
        set(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
        set(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
        drawQuad();
        EXPECT_PRED2(nearPixel2, pixel(16, 16), vertexFog) << "vertex fog";
        set(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
        set(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
        drawQuad();
        EXPECT_PRED2(nearPixel2, pixel(16, 16), tableFog) << "table fog";
    }
}

}  // namespace
