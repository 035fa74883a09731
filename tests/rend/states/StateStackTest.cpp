// The render-state stack over the recording device: what pop queues, what applyStack writes back and when,
// immediate mode, textures, shaders, lights, colours and the refusals.
#include "StatesFixture.h"

#include "rend/dx8/DX8Shaders.h"
#include "tests/fakes/FakeDeviceTexture.h"

namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;
using tarvos::test::FakeDeviceTexture;
using tarvos::test::StatesFixture;
using Lines = std::vector<std::string>;

class StateStack : public StatesFixture {};

// take() empties the device's log, so each expectation covers only the writes since the last one.
// The set goes out at once; pop only queues, and applyStack writes the default 3.
TEST_F(StateStack, APoppedLevelIsWrittenBackAtTheNextApplyStackOnly) {
    States::push();
    States::setCullMode(CMNone);
    States::pop();
    EXPECT_EQ(take(), Lines{"SetRenderState CULLMODE 1"});
    EXPECT_EQ(mDevice.renderState(D3DRS_CULLMODE), 1u) << "pop sends nothing";
    States::applyStack();
    EXPECT_EQ(take(), Lines{"SetRenderState CULLMODE 3"});
    States::applyStack();
    EXPECT_TRUE(take().empty()) << "a restore is written once";
}

TEST_F(StateStack, RestoresComeFromTheNearestOpenLevel) {
    States::push();
    States::setFogColor(Color32(1, 2, 3, 4));
    States::push();
    States::setFogColor(Color32(5, 6, 7, 8));
    States::setFogColor(Color32(9, 10, 11, 12));
    EXPECT_EQ(States::topStack().setCount, 1u) << "a state set twice is listed once";
    States::pop();
    States::applyStack();
    // The first component is the highest byte: (1, 2, 3, 4) is 0x01020304, or 16909060. Three sets
    // go out at once, then the restore takes the outer level's colour, not an earlier one of the
    // popped level.
    EXPECT_EQ(take(), (Lines{"SetRenderState FOGCOLOR 16909060", "SetRenderState FOGCOLOR 84281096",
                          "SetRenderState FOGCOLOR 151653132", "SetRenderState FOGCOLOR 16909060"}));
    States::pop();
    States::applyStack();
    EXPECT_EQ(take(), Lines{"SetRenderState FOGCOLOR " + std::to_string(Color32(255, 255, 255, 0).deviceValue())});
}

// The set after the pop belongs to the level now on top, so it must cancel the queued restore;
// otherwise applyStack would overwrite the recorded 2 on the device.
TEST_F(StateStack, ARecordedSetAfterThePopWins) {
    States::push();
    States::setDepthBias(4);
    States::pop();
    States::setDepthBias(2);
    take();
    States::applyStack();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(States::topStack().depthBias, 2u);
}

// An immediate set does not enter the level's record, so it cannot cancel the queued restore: the
// default 0 is written over the 99.
TEST_F(StateStack, AnImmediateSetIsOverwrittenByAQueuedRestore) {
    States::push();
    States::setAlphaTestRef(10);
    States::pop();
    EXPECT_TRUE(States::setAlphaTestRefIM(99));
    take();
    States::applyStack();
    EXPECT_EQ(take(), Lines{"SetRenderState ALPHAREF 0"});
}

// Outside a frame applyStack must keep the queue, not drop it, or lighting would stay on after its
// level is gone.
TEST_F(StateStack, OutsideAFrameNothingIsWrittenAndTheQueueWaits) {
    States::push();
    States::setLightingEnable(true);
    States::pop();
    take();
    inFrame(false);
    States::applyStack();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(States::restoresQueued(), 1u);
    inFrame(true);
    States::applyStack();
    EXPECT_EQ(take(), Lines{"SetRenderState LIGHTING 0"});
}

// beginIM flushes the pending cull mode itself. Until endIM a pop still queues but applyStack
// holds back, so the fill mode is back after the applyStack that follows endIM.
TEST_F(StateStack, ImmediateModeWritesWhatIsPendingFirstAndHoldsLaterRestores) {
    States::push();
    States::setCullMode(CMNone);
    States::pop();
    take();
    States::beginIM();
    EXPECT_EQ(take(), Lines{"SetRenderState CULLMODE 3"});
    States::push();
    States::setFillMode(FMWireframe);
    States::pop();
    take();
    States::applyStack();
    EXPECT_TRUE(take().empty()) << "held back in immediate mode";
    States::endIM();
    States::applyStack();
    EXPECT_EQ(take(), Lines{"SetRenderState FILLMODE 3"});
}

// The return value tells whether the binding changed, not whether the device was called: the
// repeat returns false yet is logged.
TEST_F(StateStack, TheSameTextureTwiceCallsTheDeviceTwiceAndCountsOnce) {
    SmartPtr<FakeDeviceTexture> wall(new FakeDeviceTexture(mDevice.namedTexture("wall")));
    EXPECT_TRUE(States::setTextureIM(1, wall.get()));
    EXPECT_FALSE(States::setTextureIM(1, wall.get()));
    EXPECT_EQ(take(), (Lines{"SetTexture 1 wall", "SetTexture 1 wall"}));
    EXPECT_EQ(mRenderer->stats[13], 1u) << "texture switches";
    EXPECT_EQ(mRenderer->stats[14], 8u * 4 * 2) << "texture bytes used";
}

// setPixelShader only records, and the immediate call compares with that record, not with the
// device, so it returns false before shader 42 has been sent.
TEST_F(StateStack, APixelShaderReachesTheDeviceAtTheNextApplyStack) {
    SmartPtr<DX8PixelShader> shader(new DX8PixelShader(nullptr, 42, {1}));
    States::setPixelShader(shader.get());
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(States::setPixelShaderIM(shader.get())) << "the device is to have it already";
    States::applyStack();
    EXPECT_EQ(take(), Lines{"SetPixelShader 42"});
    // The stack is static and outlives this test, so the local shader is unset before it goes.
    States::setPixelShader(nullptr);
}

// The device is called for a repeated shader too, but the processing mode changes only when
// needed: on for the shader with a program, off for the one without, whose number 0x142 is logged
// as 322.
TEST_F(StateStack, AProgrammableVertexShaderSwitchesToSoftwareProcessingWhereTheDeviceCannotRunIt) {
    SmartPtr<DX8VertexShader> program(new DX8VertexShader(nullptr, 7, {1, 2}, {}));
    SmartPtr<DX8VertexShader> fixed(new DX8VertexShader(nullptr, 0x142, {}, {}));
    mRenderer->calls.clear();
    States::setVertexShader(program.get());
    States::setVertexShader(program.get());
    States::setVertexShader(fixed.get());
    EXPECT_EQ(take("SetVertexShader"), (Lines{"SetVertexShader 7", "SetVertexShader 7", "SetVertexShader 322"}));
    EXPECT_EQ(mRenderer->calls, (Lines{"setSoftwareVertexProcessing 1", "setSoftwareVertexProcessing 0"}));
    EXPECT_EQ(States::getVertexShader(), fixed.get());
    States::setVertexShader(nullptr);
}

// The state is marked on two levels and popped, yet exactly one message and no device write must
// come out of the whole sequence.
TEST_F(StateStack, AStateWithoutACatalogueEntryIsReportedAndSkipped) {
    States::setDirty(SBackMaterial);
    States::push();
    States::setDirty(SBackMaterial);
    States::pop();
    States::applyStack();
    EXPECT_EQ(mDebug.errors(), Lines{"Missing default state SBackMaterial (27)"});
    EXPECT_TRUE(take().empty());
}

// The flags name the fields a light type passes on; the others must arrive as 0 although the
// source light sets them. One index serves all rows, so values left from the spot light would show
// in the unknown type 7.
TEST_F(StateStack, LightsReachTheDeviceConvertedWithOpaqueColours) {
    struct Case {
        unsigned int type;
        D3DLIGHTTYPE device;
        bool position, direction, range, cone;
    };
    const Case cases[] = {
        {Light::Directional, D3DLIGHT_DIRECTIONAL, false, true, false, false},
        {Light::Point, D3DLIGHT_POINT, true, false, true, false},
        {Light::Spot, D3DLIGHT_SPOT, true, true, true, true},
        {7, D3DLIGHTTYPE(0), false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Light light;
        light.type = c.type;
        light.position = Vec3(1, 2, 3);
        light.direction = Vec3(0, -1, 0);
        light.diffuse = Vec3(0.5f, 0.25f, 0.125f);
        light.range = 50;
        light.attenuation1 = 0.5f;
        light.falloff = 2;
        light.theta = 0.3f;
        light.phi = 0.6f;
        States::setLightIM(3, light);
        const D3DLIGHT8& got = mDevice.lights.at(3);
        EXPECT_EQ(got.Type, c.device);
        EXPECT_EQ(got.Diffuse.r, 0.5f);
        EXPECT_EQ(got.Diffuse.b, 0.125f);
        EXPECT_EQ(got.Diffuse.a, 1.0f);
        EXPECT_EQ(got.Specular.a, 1.0f);
        EXPECT_EQ(got.Ambient.a, 1.0f);
        EXPECT_EQ(got.Position.z, c.position ? 3.0f : 0.0f);
        EXPECT_EQ(got.Direction.y, c.direction ? -1.0f : 0.0f);
        EXPECT_EQ(got.Range, c.range ? 50.0f : 0.0f);
        EXPECT_EQ(got.Attenuation1, c.range ? 0.5f : 0.0f);
        EXPECT_EQ(got.Falloff, c.cone ? 2.0f : 0.0f);
        EXPECT_EQ(got.Phi, c.cone ? 0.6f : 0.0f);
    }
}

// Red, green, blue and alpha run from the highest byte down: 255, 128, 0, 64 give FF, 80, 00, 40.
// D3DCOLOR puts alpha first, so its macros do not fit here.
TEST_F(StateStack, ColoursReachTheDeviceRedHighestAlphaLowest) {
    States::setFogColor(Color32(255, 128, 0, 64));
    States::setAmbient(Color32(51, 51, 51, 255));
    EXPECT_EQ(mDevice.renderState(D3DRS_FOGCOLOR), 0xFF800040u);
    EXPECT_EQ(mDevice.renderState(D3DRS_AMBIENT), 0x333333FFu);
    EXPECT_EQ(States::getFogColor(), Color32(255, 128, 0, 64));
}

// One device number can stand for a wider catalogue state: DESTBLEND writes the blend pair and
// MAGFILTER all three filters of stage 1. Dithering is written but missing from the restores, so
// its 1 outlives the pop.
TEST_F(StateStack, TheSlotRecordsDeviceNumbersAsTheirCatalogueStates) {
    ASSERT_TRUE(renderStates);
    renderStates->push();
    renderStates->setRenderState(D3DRS_DESTBLEND, BMInvSourceAlpha);
    renderStates->setTextureStageState(1, D3DTSS_MAGFILTER, TFPoint);
    renderStates->setRenderState(D3DRS_DITHERENABLE, 1);
    renderStates->pop();
    EXPECT_EQ(take(), (Lines{"SetRenderState SRCBLEND 2", "SetRenderState DESTBLEND 6",
                          "SetTextureStageState 1 MINFILTER 2", "SetTextureStageState 1 MAGFILTER 1",
                          "SetTextureStageState 1 MIPFILTER 2", "SetRenderState DITHERENABLE 1"}));
    renderStates->applyStack();
    EXPECT_EQ(take(),
        (Lines{"SetRenderState SRCBLEND 2", "SetRenderState DESTBLEND 1", "SetTextureStageState 1 MINFILTER 2",
            "SetTextureStageState 1 MAGFILTER 2", "SetTextureStageState 1 MIPFILTER 2"}));
}

// Scaling truncates: 0.5 x 255 is 127.5 and gives 127. NaN must become 0; it fails ordered
// comparisons, so a clamp written with them in the wrong order lets it through to an undefined
// integer conversion.
TEST(Color32, AVec3IsClampedToTheUnitRangeBeforeScaling) {
    struct Case {
        Vec3 colour;
        Color32 bytes;
    };
    const Case cases[] = {
        {Vec3(1.5f, 0.5f, 0.0f), Color32(255, 127, 0, 255)},
        {Vec3(-0.5f, 1.0f, 0.2f), Color32(0, 255, 51, 255)},
        {Vec3(std::nanf(""), 300.0f, -1e30f), Color32(0, 255, 0, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Color32(c.colour), c.bytes) << c.colour.x << " " << c.colour.y << " " << c.colour.z;
}

TEST_F(StateStack, OutOfRangeLevelsStagesAndLightsAreRefusedAndChangeNothing) {
    for (unsigned int level = 1; level < States::kLevels; ++level)
        States::push();
    // A push past the top is refused, and so is the pop that pairs with it: the top level keeps its states.
    States::setDepthBias(3);
    States::push();
    EXPECT_EQ(States::stackDepth(), States::kLevels);
    States::pop();
    EXPECT_EQ(States::stackDepth(), States::kLevels);
    EXPECT_EQ(States::topStack().setCount, 1u);
    for (unsigned int level = 1; level < States::kLevels; ++level)
        States::pop();
    // One pop more than there were accepted pushes: the default level stays, at depth 1. Three
    // calls were refused so far, but only two messages are expected.
    States::pop();
    EXPECT_EQ(States::stackDepth(), 1u);
    EXPECT_EQ(mDebug.errors().size(), 2u);
    take();

    // Stage 4 and lights 8 and 9 are out of range. Each of the five calls adds one message, from 2
    // to 7; light 7 is checked because an index clamped to the last entry would switch it on.
    const unsigned int setCount = States::topStack().setCount;
    States::setTextureFilter(4, TFPoint, TFPoint, TFPoint);
    States::setColorCombine(4, TCOAdd, 0, 0);
    EXPECT_FALSE(States::setTextureIM(4, nullptr));
    States::setLight(8, Light());
    States::setLightEnable(9, true);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(States::topStack().setCount, setCount);
    EXPECT_EQ(States::topStack().lightEnables[7], false);
    EXPECT_EQ(mDebug.errors().size(), 7u);
}

}  // namespace
