// The default level: which states it records, in which order, what the device receives, and the states
// whose setters write more than one device state.
#include "StatesFixture.h"

#include "tests/fakes/FakeEngineHosts.h"

namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;
using tarvos::test::CallLog;
using tarvos::test::FakeEngineHosts;
using tarvos::test::StatesFixture;
using Lines = std::vector<std::string>;

// Starts each test with the default level in place and an empty device log.
class DefaultStates : public StatesFixture {
protected:
    DefaultStates() {
        // Set before init(), which takes the default mipmap filter from the host; the expected
        // MIPFILTER value of 1 depends on it.
        mHosts.mipFilter = TFPoint;
        States::init();
        mDevice.clearLog();
    }
    CallLog mGame;
    // Initialised from mGame, which therefore has to be declared first. Both exist before the
    // constructor's body calls init().
    FakeEngineHosts mHosts{mGame};
};

// Builds the line the recording device logs for such a call, with the value in decimal.
std::string rs(D3DRENDERSTATETYPE state, DWORD value) {
    return "SetRenderState " + tarvos::test::renderStateName(state) + " " + std::to_string(value);
}
std::string tss(unsigned int stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    return "SetTextureStageState " + std::to_string(stage) + " " + tarvos::test::stageStateName(type) + " " +
           std::to_string(value);
}
// Float states travel to the device as their bit pattern: 1.0 is sent as 0x3F800000, where a
// conversion would send 1.
DWORD bits(float value) {
    DWORD out;
    std::memcpy(&out, &value, 4);
    return out;
}

TEST_F(DefaultStates, TheDefaultLevelListsEveryCatalogueStateOnceInTheOrderTheyAreSet) {
    // The ids stand in the order of the setter calls, which is not ascending.
    std::vector<unsigned int> expected = {19, 20, 7, 8, 10, 9, 4, 5, 6, 12, 14, 13, 11, 15, 16, 17, 18, 24, 25, 31, 32,
        33, 29, 26, 28};
    for (unsigned int i = 52; i < 68; ++i)
        expected.push_back(i);
    for (unsigned int id : {37, 39, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 21, 22, 23})
        expected.push_back(id);
    // Each family holds four consecutive ids, one per stage, and a stage is finished before the
    // next begins: stage 2 records 75, 79, 71 and so on.
    for (unsigned int s = 0; s < 4; ++s)
        for (unsigned int first : {73, 77, 69, 81, 89, 85, 97, 93, 109, 101})
            expected.push_back(first + s);
    for (unsigned int id : {68, 0, 1, 35, 36, 126})
        expected.push_back(id);
    // 25 + 16 + 18 + 40 + 6; checks the list written here before it is compared with the level.
    ASSERT_EQ(expected.size(), 105u);
    const StateStack& level = States::topStack();
    EXPECT_EQ(States::stackDepth(), 1u);
    EXPECT_EQ(std::vector<unsigned int>(level.setList, level.setList + level.setCount), expected);
}

TEST_F(DefaultStates, TheDeviceReceivesTheCatalogueDefaultsInOrder) {
    // The fixture cleared the log after its own init(), so the calls are made once more to be
    // recorded.
    States::init();
    Lines expected = {"SetTransform WORLD", "SetTransform VIEW", rs(D3DRS_ALPHABLENDENABLE, 0),
        rs(D3DRS_ALPHATESTENABLE, 0), rs(D3DRS_ALPHAFUNC, 8), rs(D3DRS_ALPHAREF, 0), rs(D3DRS_SRCBLEND, 2),
        rs(D3DRS_DESTBLEND, 1), rs(D3DRS_BLENDOP, 1), rs(D3DRS_ZWRITEENABLE, 1), rs(D3DRS_ZFUNC, 4), rs(D3DRS_ZBIAS, 0),
        rs(D3DRS_ZENABLE, 1), rs(D3DRS_STENCILENABLE, 0), rs(D3DRS_STENCILPASS, 1), rs(D3DRS_STENCILFUNC, 8),
        rs(D3DRS_STENCILREF, 0), rs(D3DRS_LIGHTING, 0), rs(D3DRS_SPECULARENABLE, 0), rs(D3DRS_NORMALIZENORMALS, 1),
        rs(D3DRS_LOCALVIEWER, 1), rs(D3DRS_AMBIENT, 0x333333FF), rs(D3DRS_SHADEMODE, 2), "SetMaterial"};
    // The four material sources are consecutive device states, so the component is simply added to
    // the first.
    for (DWORD component = 0; component < 4; ++component)
        expected.push_back(rs(D3DRENDERSTATETYPE(D3DRS_DIFFUSEMATERIALSOURCE + component), 0));
    for (int i = 0; i < 8; ++i)
        expected.push_back("SetLight " + std::to_string(i) + " 3");
    for (int i = 0; i < 8; ++i)
        expected.push_back("LightEnable " + std::to_string(i) + " 0");
    // Each fog setter clears the other's mode: the pixel setter writes vertex mode 0 and table
    // mode 3, then the vertex setter writes table mode 0 and vertex mode 3, which is what remains.
    for (const std::string& line : {rs(D3DRS_FOGENABLE, 0), rs(D3DRS_FOGVERTEXMODE, 0), rs(D3DRS_FOGTABLEMODE, 3),
             rs(D3DRS_FOGTABLEMODE, 0), rs(D3DRS_FOGVERTEXMODE, 3), rs(D3DRS_RANGEFOGENABLE, 0), rs(D3DRS_FOGSTART, 0),
             rs(D3DRS_FOGEND, 0), rs(D3DRS_FOGDENSITY, bits(1)), rs(D3DRS_FOGCOLOR, 0xFFFFFF00),
             rs(D3DRS_POINTSPRITEENABLE, 0), rs(D3DRS_POINTSCALEENABLE, 0), rs(D3DRS_POINTSIZE, bits(1)),
             rs(D3DRS_POINTSIZE_MIN, bits(1)), rs(D3DRS_POINTSIZE_MAX, bits(64)), rs(D3DRS_POINTSCALE_A, bits(1)),
             rs(D3DRS_POINTSCALE_B, 0), rs(D3DRS_POINTSCALE_C, 0), std::string("SetTransform PROJECTION"),
             rs(D3DRS_CULLMODE, 3), rs(D3DRS_FILLMODE, 3)})
        expected.push_back(line);
    for (unsigned int s = 0; s < 4; ++s) {
        // Modulate for stage 0 and disable for the others, so only the first texture stage is
        // active by default.
        const DWORD op = s == 0 ? 4 : 1;
        for (const std::string& line :
            {tss(s, D3DTSS_COLOROP, op), tss(s, D3DTSS_COLORARG1, 2), tss(s, D3DTSS_COLORARG2, 0),
                tss(s, D3DTSS_ALPHAOP, op), tss(s, D3DTSS_ALPHAARG1, 2), tss(s, D3DTSS_ALPHAARG2, 0),
                "SetTexture " + std::to_string(s) + " ", tss(s, D3DTSS_TEXCOORDINDEX, s), tss(s, D3DTSS_MINFILTER, 2),
                tss(s, D3DTSS_MAGFILTER, 2), tss(s, D3DTSS_MIPFILTER, 1), tss(s, D3DTSS_ADDRESSU, 1),
                tss(s, D3DTSS_ADDRESSV, 1), tss(s, D3DTSS_ADDRESSW, 1), tss(s, D3DTSS_TEXTURETRANSFORMFLAGS, 0),
                tss(s, D3DTSS_MIPMAPLODBIAS, 0), "SetTransform TEXTURE" + std::to_string(s)})
            expected.push_back(line);
    }
    expected.push_back(rs(D3DRS_TEXTUREFACTOR, 0));
    expected.push_back(rs(D3DRS_COLORWRITEENABLE, 15));
    EXPECT_EQ(take(), expected);

    // 1.7320508 is the cotangent of 30 degrees, a vertical field of 60, and 0.75 narrows it for a
    // 4:3 picture. Depth fits a near plane of 0.1 and a far plane of 2000: 2000 / 1999.9 is about
    // 1.00005, and times -0.1 gives -0.100005.
    const D3DMATRIX projection = mDevice.transform(D3DTS_PROJECTION);
    EXPECT_EQ(projection.m[1][1], 1.7320508f);
    EXPECT_EQ(projection.m[0][0], 0.75f * 1.7320508f);
    EXPECT_EQ(projection.m[2][2], 1.00005f);
    EXPECT_EQ(projection.m[2][3], 1.0f);
    EXPECT_EQ(projection.m[3][2], -0.100005f);
    EXPECT_EQ(projection.m[3][3], 0.0f);
    EXPECT_EQ(mDevice.lights.at(5).Direction.y, -1.0f);
    EXPECT_EQ(mDevice.material.Power, 20.0f);
    EXPECT_EQ(mDevice.material.Emissive.a, 0.0f);
}

TEST_F(DefaultStates, TwoMaterialSourcesOnOneLevelRestoreTheLastComponentOnly) {
    States::push();
    States::setMaterialSource(MCDiffuse, MSColor1);
    States::setMaterialSource(MCAmbient, MSColor2);
    States::pop();
    // Discards the lines logged so far, so that only those of applyStack() are compared.
    take();
    States::applyStack();
    // init() set the four sources in turn, ending with component 3, and that is the one line the
    // restore sends.
    EXPECT_EQ(take(), Lines{rs(D3DRENDERSTATETYPE(D3DRS_DIFFUSEMATERIALSOURCE + 3), 0)});
}

TEST_F(DefaultStates, ShadeModesReachTheDeviceAsFlatOrGouraud) {
    // Mode 0 becomes flat, 1, on the device; the other values tried, even 5, become Gouraud, 2.
    for (auto [mode, device] : {std::pair{0u, 1u}, {1u, 2u}, {5u, 2u}}) {
        States::setShadeMode(ShadeMode(mode));
        EXPECT_EQ(mDevice.renderState(D3DRS_SHADEMODE), device) << mode;
    }
}

TEST_F(DefaultStates, RestoringBothFogModesLeavesTheOneRestoredLastInForce) {
    States::push();
    States::setPixelFogMode(FMExp);
    States::setVertexFogMode(FMExp2, true);
    States::pop();
    take();
    States::applyStack();
    // The pixel mode is restored before the vertex mode, and each clears the other, so the order
    // decides that vertex fog ends up in force as it was after init().
    EXPECT_EQ(take(), (Lines{rs(D3DRS_FOGVERTEXMODE, 0), rs(D3DRS_FOGTABLEMODE, 3), rs(D3DRS_FOGTABLEMODE, 0),
                          rs(D3DRS_FOGVERTEXMODE, 3), rs(D3DRS_RANGEFOGENABLE, 0)}));
    EXPECT_EQ(mDevice.renderState(D3DRS_FOGTABLEMODE), 0u);
    EXPECT_EQ(mDevice.renderState(D3DRS_FOGVERTEXMODE), 3u);
}

TEST_F(DefaultStates, FiltersReachTheDeviceMinificationMagnificationMipmap) {
    // Three different filters on a stage other than 0, so that a swapped argument or a wrong stage
    // would show.
    States::setTextureFilter(2, TFPoint, TFAnisotropic, TFNone);
    EXPECT_EQ(take(), (Lines{tss(2, D3DTSS_MINFILTER, 1), tss(2, D3DTSS_MAGFILTER, 3), tss(2, D3DTSS_MIPFILTER, 0)}));
}

TEST(StateNames, IdsAreWrittenByNameOrAsUnknown) {
    // A state kept per stage has its number in the name, 71 being 69 + 2 and so STexture2, while
    // of the lights only the first id, 52, has a name.
    const std::pair<unsigned int, const char*> cases[] = {{22, "SCullMode"}, {52, "SLight"}, {53, "Unknown State 53"},
        {39, "SPixelFogMode"}, {38, "Unknown State 38"}, {71, "STexture2"}, {112, "STextureMipmapBias3"},
        {124, "SBumpEnvDuDvMatrix3"}, {127, "SLineAntialiasingEnable"}, {200, "Unknown State 200"}};
    for (auto [id, text] : cases) {
        std::ostringstream out;
        // The cast selects the output operator for states; a plain unsigned would print as a
        // number.
        out << State(id);
        EXPECT_EQ(out.str(), text);
    }
}

}  // namespace
