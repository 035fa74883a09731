// Render states onto OpenGL, read back from OpenGL itself, and what GetRenderState answers.
#include "StateDeviceFixture.h"

#include <functional>

namespace {

using tarvos::test::StateDevice;
using tarvos::test::StateDeviceFixture;

// Adds nothing to the fixture. The name differs from the RenderStates suite below because
// googletest does not allow TEST and TEST_F to share one suite name.
class RenderStatesTest : public StateDeviceFixture {};

// One row of the table below. The sets run in order on a fresh device, then the check asks OpenGL
// for the result.
struct StateCase {
    const char* name;
    // A list of pairs, not a map: order matters, and a state may appear twice. The first value
    // then moves OpenGL off its initial setting, so that the second one has something to change.
    std::vector<std::pair<D3DRENDERSTATETYPE, DWORD>> sets;
    std::function<void(StateDevice&)> check;
};

TEST(RenderStates, EachStateReachesOpenGL) {
    const DWORD red = 0xFF800000;  // 0xRRGGBBAA: red 1, green 0.502, blue 0, alpha 0
    // Gouraud is set after flat because GL_SMOOTH is OpenGL's initial shade model: a gouraud that
    // sent nothing would otherwise pass. CULLMODE NONE follows CW for the same reason.
    const std::vector<StateCase> cases = {
        {"ZENABLE USEW disables the depth test", {{D3DRS_ZENABLE, 1}, {D3DRS_ZENABLE, D3DZB_USEW}},
            [](StateDevice& t) { EXPECT_FALSE(t.enabled(GL_DEPTH_TEST)); }},
        {"ZENABLE TRUE", {{D3DRS_ZENABLE, D3DZB_TRUE}}, [](StateDevice& t) { EXPECT_TRUE(t.enabled(GL_DEPTH_TEST)); }},
        {"FILLMODE wireframe", {{D3DRS_FILLMODE, D3DFILL_WIREFRAME}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_POLYGON_MODE), GL_LINE); }},
        {"SHADEMODE flat", {{D3DRS_SHADEMODE, D3DSHADE_FLAT}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_SHADE_MODEL), GL_FLAT); }},
        {"SHADEMODE gouraud", {{D3DRS_SHADEMODE, D3DSHADE_FLAT}, {D3DRS_SHADEMODE, D3DSHADE_GOURAUD}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_SHADE_MODEL), GL_SMOOTH); }},
        {"DESTBLEND DESTCOLOR keeps its factor", {{D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}, {D3DRS_DESTBLEND, 9}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA); }},
        {"CULLMODE NONE", {{D3DRS_CULLMODE, D3DCULL_CW}, {D3DRS_CULLMODE, D3DCULL_NONE}},
            [](StateDevice& t) { EXPECT_FALSE(t.enabled(GL_CULL_FACE)); }},
        {"CULLMODE CW culls with counter-clockwise front faces", {{D3DRS_CULLMODE, D3DCULL_CW}},
            [](StateDevice& t) {
                // OpenGL culls back faces by default, so dropping the clockwise triangles means
                // calling the counter-clockwise ones front.
                EXPECT_TRUE(t.enabled(GL_CULL_FACE));
                EXPECT_EQ(t.integer(GL_FRONT_FACE), GL_CCW);
            }},
        {"CULLMODE CCW", {{D3DRS_CULLMODE, D3DCULL_CCW}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_FRONT_FACE), GL_CW); }},
        {"CULLMODE 4 keeps the previous front face", {{D3DRS_CULLMODE, D3DCULL_CCW}, {D3DRS_CULLMODE, 4}},
            [](StateDevice& t) {
                // 4 is no D3DCULL value. GL_CW is left from the CCW set before it. OpenGL starts
                // with GL_CCW, so a reset to the initial value would show here.
                EXPECT_TRUE(t.enabled(GL_CULL_FACE));
                EXPECT_EQ(t.integer(GL_FRONT_FACE), GL_CW);
            }},
        {"ZFUNC LESSEQUAL", {{D3DRS_ZFUNC, D3DCMP_NEVER}, {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_DEPTH_FUNC), GL_LEQUAL); }},
        {"ALPHAFUNC then ALPHAREF", {{D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_ALPHAREF, 128}},
            [](StateDevice& t) {
                // glAlphaFunc takes function and reference together, so setting either state has
                // to send the stored value of the other. 128 becomes 128 / 255, about 0.502.
                EXPECT_EQ(t.integer(GL_ALPHA_TEST_FUNC), GL_GREATER);
                EXPECT_NEAR(t.floats(GL_ALPHA_TEST_REF)[0], 128.0f / 255.0f, 1e-6);
            }},
        {"ALPHAREF then ALPHAFUNC", {{D3DRS_ALPHAREF, 128}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}},
            [](StateDevice& t) {
                // The same end state as the case before, reached in the other order: the reference
                // set first must not be lost when the function arrives.
                EXPECT_EQ(t.integer(GL_ALPHA_TEST_FUNC), GL_GREATER);
                EXPECT_NEAR(t.floats(GL_ALPHA_TEST_REF)[0], 128.0f / 255.0f, 1e-6);
            }},
        {"ZBIAS 2 offsets", {{D3DRS_ZBIAS, 2}},
            [](StateDevice& t) {
                // Negative offsets pull the depth towards the viewer, which is how a higher ZBIAS
                // wins over a coplanar surface.
                EXPECT_TRUE(t.enabled(GL_POLYGON_OFFSET_FILL));
                EXPECT_EQ(t.floats(GL_POLYGON_OFFSET_FACTOR)[0], -3.0f);
                EXPECT_EQ(t.floats(GL_POLYGON_OFFSET_UNITS)[0], -2.0f);
            }},
        {"ZBIAS 0 stops offsetting", {{D3DRS_ZBIAS, 2}, {D3DRS_ZBIAS, 0}},
            [](StateDevice& t) { EXPECT_FALSE(t.enabled(GL_POLYGON_OFFSET_FILL)); }},
        {"STENCILFAIL waits for STENCILPASS", {{D3DRS_STENCILFAIL, D3DSTENCILOP_ZERO}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_STENCIL_FAIL), GL_KEEP); }},
        {"STENCILPASS sends all three operations",
            {{D3DRS_STENCILFAIL, D3DSTENCILOP_ZERO}, {D3DRS_STENCILZFAIL, D3DSTENCILOP_INCRSAT},
                {D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE}},
            [](StateDevice& t) {
                // Three different operations, so a swapped argument of glStencilOp shows. GL_INCR
                // stops at the largest value, as INCRSAT does, where GL_INCR_WRAP would start
                // again at 0.
                EXPECT_EQ(t.integer(GL_STENCIL_FAIL), GL_ZERO);
                EXPECT_EQ(t.integer(GL_STENCIL_PASS_DEPTH_FAIL), GL_INCR);
                EXPECT_EQ(t.integer(GL_STENCIL_PASS_DEPTH_PASS), GL_REPLACE);
            }},
        {"STENCILFUNC and STENCILREF wait for STENCILMASK", {{D3DRS_STENCILFUNC, D3DCMP_EQUAL}, {D3DRS_STENCILREF, 5}},
            [](StateDevice& t) {
                // GL_ALWAYS and 0 are OpenGL's initial values: nothing has been sent yet, though
                // both states are already set.
                EXPECT_EQ(t.integer(GL_STENCIL_FUNC), GL_ALWAYS);
                EXPECT_EQ(t.integer(GL_STENCIL_REF), 0);
            }},
        {"STENCILMASK sends function, reference and mask",
            {{D3DRS_STENCILFUNC, D3DCMP_EQUAL}, {D3DRS_STENCILREF, 5}, {D3DRS_STENCILMASK, 0x0F}},
            [](StateDevice& t) {
                // The function and reference stored earlier go out together with the mask. Code
                // that sets STENCILFUNC or STENCILREF must therefore set STENCILMASK after them
                // for the change to take effect.
                EXPECT_EQ(t.integer(GL_STENCIL_FUNC), GL_EQUAL);
                EXPECT_EQ(t.integer(GL_STENCIL_REF), 5);
                EXPECT_EQ(t.integer(GL_STENCIL_VALUE_MASK), 0x0F);
            }},
        {"STENCILENABLE off resets operations and function",
            {{D3DRS_STENCILENABLE, 1}, {D3DRS_STENCILFAIL, D3DSTENCILOP_ZERO},
                {D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE}, {D3DRS_STENCILFUNC, D3DCMP_EQUAL}, {D3DRS_STENCILMASK, 3},
                {D3DRS_STENCILENABLE, 0}},
            [](StateDevice& t) {
                // Turning the test off also puts back KEEP and ALWAYS, so operations and function
                // have to be set again after the stencil is enabled the next time.
                EXPECT_FALSE(t.enabled(GL_STENCIL_TEST));
                EXPECT_EQ(t.integer(GL_STENCIL_FAIL), GL_KEEP);
                EXPECT_EQ(t.integer(GL_STENCIL_PASS_DEPTH_PASS), GL_KEEP);
                EXPECT_EQ(t.integer(GL_STENCIL_FUNC), GL_ALWAYS);
            }},
        {"FOGCOLOR is red in the top byte", {{D3DRS_FOGCOLOR, red}},
            [](StateDevice& t) {
                // 0xFF800000 splits into FF, 80, 00 and 00: red 255 / 255, green 128 / 255, blue 0
                // and alpha 0. Read as 0xAARRGGBB it would give red 0.502 and green 0.
                const auto colour = t.floats(GL_FOG_COLOR);
                EXPECT_FLOAT_EQ(colour[0], 1.0f);
                EXPECT_NEAR(colour[1], 0.502f, 1e-3);
                EXPECT_EQ(colour[2], 0.0f);
                EXPECT_EQ(colour[3], 0.0f);
            }},
        {"FOGVERTEXMODE EXP", {{D3DRS_FOGVERTEXMODE, D3DFOG_EXP}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_FOG_MODE), GL_EXP); }},
        {"FOGVERTEXMODE EXP2", {{D3DRS_FOGVERTEXMODE, D3DFOG_EXP2}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_FOG_MODE), GL_EXP2); }},
        {"both fog modes NONE take the specular alpha", {{D3DRS_FOGVERTEXMODE, D3DFOG_EXP}, {D3DRS_FOGVERTEXMODE, 0}},
            [](StateDevice& t) {
                // With neither mode set the fog is linear over the fog coordinate instead of the
                // depth. EXP comes first so that the return to 0 is a real change.
                EXPECT_EQ(t.integer(GL_FOG_MODE), GL_LINEAR);
                EXPECT_EQ(t.integer(GL_FOG_COORD_SRC), GL_FOG_COORD);
            }},
        {"the table mode goes before the vertex mode",
            {{D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR}, {D3DRS_FOGTABLEMODE, D3DFOG_EXP2}},
            [](StateDevice& t) {
                // The vertex mode asks for LINEAR and the table mode for EXP2. EXP2 wins, and the
                // fog is then computed from the fragment's depth.
                EXPECT_EQ(t.integer(GL_FOG_MODE), GL_EXP2);
                EXPECT_EQ(t.integer(GL_FOG_COORD_SRC), GL_FRAGMENT_DEPTH);
            }},
        {"vertex colour off", {{D3DRS_COLORVERTEX, 0}},
            [](StateDevice& t) { EXPECT_FALSE(t.enabled(GL_COLOR_MATERIAL)); }},
        {"the vertex's diffuse colour from the start", {},
            [](StateDevice& t) {
                // No sets at all: this checks what a newly made device has already sent.
                EXPECT_TRUE(t.enabled(GL_COLOR_MATERIAL));
                EXPECT_EQ(t.integer(GL_COLOR_MATERIAL_PARAMETER), GL_DIFFUSE);
            }},
        {"diffuse and ambient from the vertex", {{D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_COLOR1}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_COLOR_MATERIAL_PARAMETER), GL_AMBIENT_AND_DIFFUSE); }},
        {"the specular colour cannot be tracked",
            {{D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR2}, {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_COLOR1}},
            [](StateDevice& t) { EXPECT_EQ(t.integer(GL_COLOR_MATERIAL_PARAMETER), GL_AMBIENT); }},
        {"emissive only",
            {{D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL}, {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_COLOR1},
                {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR1}},
            [](StateDevice& t) {
                // glColorMaterial tracks one parameter at a time, or ambient and diffuse as a
                // pair. With emissive and specular both taken from the vertex, emission is the one
                // that is tracked.
                EXPECT_TRUE(t.enabled(GL_COLOR_MATERIAL));
                EXPECT_EQ(t.integer(GL_COLOR_MATERIAL_PARAMETER), GL_EMISSION);
            }},
        {"all from the material", {{D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL}},
            [](StateDevice& t) { EXPECT_FALSE(t.enabled(GL_COLOR_MATERIAL)); }},
        {"AMBIENT", {{D3DRS_AMBIENT, 0x336699FF}},
            [](StateDevice& t) {
                // 0x33 is 51, and 51 / 255 is 0.2. In the same way 0x66 gives 0.4, 0x99 gives 0.6
                // and the last byte, 0xFF, an alpha of 1.
                const auto colour = t.floats(GL_LIGHT_MODEL_AMBIENT);
                EXPECT_FLOAT_EQ(colour[0], 0x33 / 255.0f);
                EXPECT_FLOAT_EQ(colour[1], 0x66 / 255.0f);
                EXPECT_FLOAT_EQ(colour[2], 0x99 / 255.0f);
                EXPECT_FLOAT_EQ(colour[3], 1.0f);
            }},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a device of its own: no case leans on the one before.
        StateDevice device;
        // Without a device the checks have no OpenGL to ask. The assertion ends the whole test,
        // not just this case.
        ASSERT_TRUE(device.made());
        for (auto [state, value] : c.sets)
            device.set(state, value);
        c.check(device);
    }
}

TEST_F(RenderStatesTest, ABlendFactorWithoutAnOpenGLFormKeepsThePreviousOneButIsStillSent) {
    set(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    set(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Forgets the calls of the two sets above, so that the list compared below holds what the next
    // set alone sends.
    mRecorder.clear();
    set(D3DRS_SRCBLEND, D3DBLEND_SRCCOLOR);
    // 0x302 is GL_SRC_ALPHA and 0x303 GL_ONE_MINUS_SRC_ALPHA: the unchanged pair goes out once
    // more.
    EXPECT_EQ(mRecorder.callsOf("glBlendFunc"), std::vector<std::string>{"glBlendFunc 0x302 0x303"});
    EXPECT_EQ(integer(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(integer(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(RenderStatesTest, ColourWritesAndBlendEquationsFollowTheirValues) {
    // The bits are red 1, green 2, blue 4 and alpha 8, so 5 allows red and blue. OpenGL answers in
    // the order red, green, blue, alpha.
    const std::pair<DWORD, std::array<GLboolean, 4>> masks[] = {{5, {1, 0, 1, 0}},
        {D3DCOLORWRITEENABLE_RGB, {1, 1, 1, 0}}, {D3DCOLORWRITEENABLE_ALPHA, {0, 0, 0, 1}}};
    for (const auto& [value, expected] : masks) {
        set(D3DRS_COLORWRITEENABLE, value);
        std::array<GLboolean, 4> mask{};
        gl().GetBooleanv(GL_COLOR_WRITEMASK, mask.data());
        EXPECT_EQ(mask, expected) << value;
    }
    // ADD comes last because it is OpenGL's initial equation: after MAX it has to be sent to be
    // seen.
    const std::pair<DWORD, GLint> equations[] = {{D3DBLENDOP_SUBTRACT, GL_FUNC_SUBTRACT},
        {D3DBLENDOP_REVSUBTRACT, GL_FUNC_REVERSE_SUBTRACT}, {D3DBLENDOP_MIN, GL_MIN}, {D3DBLENDOP_MAX, GL_MAX},
        {D3DBLENDOP_ADD, GL_FUNC_ADD}};
    for (auto [value, expected] : equations) {
        set(D3DRS_BLENDOP, value);
        EXPECT_EQ(integer(GL_BLEND_EQUATION_RGB), expected) << value;
    }
}

TEST_F(RenderStatesTest, ANegativeFogStartPassesOnlyWhereTheOpenGLTookOne) {
    set(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    setFloat(D3DRS_FOGSTART, -20.0f);
    EXPECT_EQ(floats(GL_FOG_START)[0], -20.0f);
    // From here on the device acts as over an OpenGL that takes no negative start. The switch
    // sends nothing itself, so the start is set again below.
    device().renderStates().setNegativeFogStart(false);
    // The same value as before must still reach OpenGL, now raised to 0; skipping it as unchanged
    // would leave -20 in place.
    setFloat(D3DRS_FOGSTART, -20.0f);
    EXPECT_EQ(floats(GL_FOG_START)[0], 0.0f);
    // A positive start passes untouched with the switch off, so the 0 above comes from the limit
    // and not from a fixed value.
    setFloat(D3DRS_FOGSTART, 15.0f);
    EXPECT_EQ(floats(GL_FOG_START)[0], 15.0f);
}

TEST_F(RenderStatesTest, StatesThatAreOnlyStoredSendNothing) {
    for (D3DRENDERSTATETYPE state : {D3DRS_LASTPIXEL, D3DRS_CLIPPING, D3DRS_POINTSIZE, D3DRS_TEXTUREFACTOR,
             D3DRS_STENCILREF, D3DRS_LIGHTING, D3DRS_SOFTWAREVERTEXPROCESSING})
        set(state, 1);
    // Holds only if the recorder is empty when the body starts. A state that begins to send on its
    // own has to leave this list.
    EXPECT_TRUE(mRecorder.calls().empty());
}

TEST_F(RenderStatesTest, GetRenderStateAnswersFromTheCache) {
    // All 256 references go in and come back exact. An answer worked out from OpenGL's
    // floating-point reference could be off by one after rounding.
    for (DWORD reference = 0; reference <= 255; ++reference) {
        set(D3DRS_ALPHAREF, reference);
        DWORD value = 0;
        ASSERT_EQ(device().GetRenderState(D3DRS_ALPHAREF, &value), D3D_OK);
        ASSERT_EQ(value, reference);
    }
    // INVSRCALPHA is a source factor GetRenderState has no answer for: the output stays as it was.
    set(D3DRS_SRCBLEND, D3DBLEND_INVSRCALPHA);
    // 77 is a marker. The call answers D3D_OK and writes nothing, so a caller cannot tell from the
    // result that its variable was left alone.
    DWORD value = 77;
    EXPECT_EQ(device().GetRenderState(D3DRS_SRCBLEND, &value), D3D_OK);
    EXPECT_EQ(value, 77u);
    set(D3DRS_SRCBLEND, D3DBLEND_DESTCOLOR);
    device().GetRenderState(D3DRS_SRCBLEND, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DBLEND_DESTCOLOR));
    for (DWORD cull : {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW}) {
        set(D3DRS_CULLMODE, cull);
        device().GetRenderState(D3DRS_CULLMODE, &value);
        EXPECT_EQ(value, cull);
    }
    set(D3DRS_ZBIAS, 3);
    set(D3DRS_TEXTUREFACTOR, 0x11223344);
    device().GetRenderState(D3DRS_ZBIAS, &value);
    EXPECT_EQ(value, 3u);
    device().GetRenderState(D3DRS_TEXTUREFACTOR, &value);
    EXPECT_EQ(value, 0x11223344u);
    set(D3DRS_ZFUNC, D3DCMP_GREATEREQUAL);
    device().GetRenderState(D3DRS_ZFUNC, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCMP_GREATEREQUAL));
    // The fog colour is cached too: the terrain tints it for a pass and puts it back.
    set(D3DRS_FOGCOLOR, 0x80604020);
    device().GetRenderState(D3DRS_FOGCOLOR, &value);
    EXPECT_EQ(value, 0x80604020u);
    setFloat(D3DRS_FOGSTART, 2.0f);
    // Another marker: FOGSTART is refused even though it was just set, and the refusal must not
    // write to the output.
    value = 5;
    EXPECT_EQ(device().GetRenderState(D3DRS_FOGSTART, &value), D3DERR_INVALIDCALL);
    EXPECT_EQ(value, 5u);
}

}  // namespace
