// SyncGLState: stage values and textures onto the texture units, read back from OpenGL, and what it sends.
#include "tests/support/gl/FakeStageTexture.h"
#include "StateDeviceFixture.h"

#include <algorithm>

namespace {

using tarvos::test::FakeStageTexture;
using tarvos::test::GlRecorder;
using tarvos::test::HeadlessDevice;
using tarvos::test::StateDeviceFixture;

// Drives stage state through the device and reads the result from OpenGL itself, so a test sees
// what a sync really left there. Nothing reaches OpenGL until SyncGLState is called.
class StageSyncTest : public StateDeviceFixture {
protected:
    void stage(DWORD s, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
        ASSERT_EQ(device().SetTextureStageState(s, type, value), D3D_OK);
    }
    // Reads from the texture bound to this target on unit 0, so it only answers for what stage 0
    // holds.
    GLint parameter(GLenum target, GLenum name) {
        GLint value = 0;
        onUnit(0, [&] { gl().GetTexParameteriv(target, name, &value); });
        return value;
    }
    // On the stage's unit, with the texture bound as the last sync left it.
    GLint minFilterAfterSync(FakeStageTexture& texture) {
        device().SyncGLState();
        return parameter(texture.glTarget(), GL_TEXTURE_MIN_FILTER);
    }
};

// One colour operation and the OpenGL combiner state expected from it; sources and operands are
// indexed by argument, 0 to 2.
struct CombineRow {
    DWORD op;
    GLint combine;
    std::array<GLint, 3> sources;
    std::array<GLint, 3> operands;
    float scale;
};

// The rows run on one device without a reset, so each must also overwrite what the row before
// left: ADD after MODULATE4X has to bring the scale from 4 back to 1.
TEST_F(StageSyncTest, EachColourOperationSetsItsCombiner) {
    const GLint T = GL_TEXTURE, P = GL_PRIMARY_COLOR, C = GL_SRC_COLOR, A = GL_SRC_ALPHA;
    // ARG1 texture, ARG2 diffuse; 0 marks a value the row leaves alone.
    const CombineRow rows[] = {
        {D3DTOP_SELECTARG1, GL_REPLACE, {T, 0, 0}, {C, 0, 0}, 1},
        {D3DTOP_SELECTARG2, GL_REPLACE, {P, 0, 0}, {C, 0, 0}, 1},
        {D3DTOP_MODULATE, GL_MODULATE, {T, P, 0}, {C, C, 0}, 1},
        {D3DTOP_MODULATE2X, GL_MODULATE, {T, P, 0}, {C, C, 0}, 2},
        {D3DTOP_MODULATE4X, GL_MODULATE, {T, P, 0}, {C, C, 0}, 4},
        {D3DTOP_ADD, GL_ADD, {T, P, 0}, {C, C, 0}, 1},
        {D3DTOP_ADDSIGNED, GL_ADD_SIGNED, {T, P, 0}, {C, C, 0}, 1},
        {D3DTOP_ADDSIGNED2X, GL_ADD_SIGNED, {T, P, 0}, {C, C, 0}, 2},
        {D3DTOP_SUBTRACT, GL_SUBTRACT, {T, P, 0}, {C, C, 0}, 1},
        {D3DTOP_BLENDDIFFUSEALPHA, GL_INTERPOLATE, {T, P, P}, {C, C, A}, 1},
        {D3DTOP_BLENDTEXTUREALPHA, GL_INTERPOLATE, {T, P, T}, {C, C, A}, 1},
        {D3DTOP_BLENDFACTORALPHA, GL_INTERPOLATE, {T, P, GL_CONSTANT}, {C, C, A}, 1},
        {D3DTOP_BLENDCURRENTALPHA, GL_INTERPOLATE, {T, P, GL_PREVIOUS}, {C, C, A}, 1},
        {D3DTOP_DOTPRODUCT3, GL_DOT3_RGBA, {T, P, 0}, {C, C, 0}, 1},
    };
    FakeStageTexture texture(device(), GL_TEXTURE_2D, 1);
    ASSERT_EQ(device().SetTexture(0, &texture), D3D_OK);
    set(D3DRS_TEXTUREFACTOR, 0x40800000);
    stage(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    stage(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    for (const CombineRow& row : rows) {
        // Names the operation's number in a failure, as the checks below are the same for all
        // rows.
        SCOPED_TRACE(row.op);
        stage(0, D3DTSS_COLOROP, row.op);
        device().SyncGLState();
        EXPECT_EQ(texEnv(GL_TEXTURE_ENV_MODE), GL_COMBINE);
        EXPECT_EQ(texEnv(GL_COMBINE_RGB), row.combine);
        const GLenum sources[3] = {GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SOURCE2_RGB};
        const GLenum operands[3] = {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB};
        for (int i = 0; i < 3; ++i) {
            // OpenGL constants used here are not 0, so 0 can stand for an argument the combiner
            // does not read, such as the third one of GL_MODULATE.
            if (row.sources[i])
                EXPECT_EQ(texEnv(sources[i]), row.sources[i]) << i;
            if (row.operands[i])
                EXPECT_EQ(texEnv(operands[i]), row.operands[i]) << i;
        }
        EXPECT_EQ(texEnvFloat(GL_RGB_SCALE), row.scale);
    }
    EXPECT_FLOAT_EQ(texEnvFloat(GL_TEXTURE_ENV_COLOR, 0), 0x40 / 255.0f);
    EXPECT_FLOAT_EQ(texEnvFloat(GL_TEXTURE_ENV_COLOR, 1), 0x80 / 255.0f);
}

// D3DTA_COMPLEMENT is a flag on top of the argument: the source stays the same and only the
// operand turns into its ONE_MINUS form. The colour's second argument has no flag and keeps
// GL_SRC_COLOR, which shows that the flag of one argument does not spill over to the next.
TEST_F(StageSyncTest, ComplementAndTheTextureFactorReachTheirOperandsAndTheConstant) {
    FakeStageTexture texture(device(), GL_TEXTURE_2D, 1);
    ASSERT_EQ(device().SetTexture(0, &texture), D3D_OK);
    set(D3DRS_TEXTUREFACTOR, 0x10203040);
    stage(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    stage(0, D3DTSS_COLORARG1, D3DTA_TEXTURE | D3DTA_COMPLEMENT);
    stage(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    // GL_PREVIOUS on the first unit is the primary colour, so the current value needs no special
    // case at stage 0.
    stage(0, D3DTSS_ALPHAARG1, D3DTA_CURRENT | D3DTA_COMPLEMENT);
    device().SyncGLState();
    EXPECT_EQ(texEnv(GL_OPERAND0_RGB), GL_ONE_MINUS_SRC_COLOR);
    EXPECT_EQ(texEnv(GL_SOURCE1_RGB), GL_CONSTANT);
    EXPECT_EQ(texEnv(GL_OPERAND1_RGB), GL_SRC_COLOR);
    EXPECT_EQ(texEnv(GL_SOURCE0_ALPHA), GL_PREVIOUS);
    EXPECT_EQ(texEnv(GL_OPERAND0_ALPHA), GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_FLOAT_EQ(texEnvFloat(GL_TEXTURE_ENV_COLOR, 3), 0x40 / 255.0f);
}

TEST_F(StageSyncTest, OperationsOpenGLLacksLeaveTheCombineAsItWas) {
    FakeStageTexture texture(device(), GL_TEXTURE_2D, 1);
    ASSERT_EQ(device().SetTexture(0, &texture), D3D_OK);
    // Both combiners are first brought to a known GL_ADD, so that the second sync can be seen to
    // leave them alone.
    stage(0, D3DTSS_COLOROP, D3DTOP_ADD);
    stage(0, D3DTSS_ALPHAOP, D3DTOP_ADD);
    device().SyncGLState();
    stage(0, D3DTSS_COLOROP, D3DTOP_ADDSMOOTH);
    // A dot product is a colour operation only; OpenGL has no such combiner for alpha.
    stage(0, D3DTSS_ALPHAOP, D3DTOP_DOTPRODUCT3);
    device().SyncGLState();
    EXPECT_EQ(texEnv(GL_COMBINE_RGB), GL_ADD);
    EXPECT_EQ(texEnv(GL_COMBINE_ALPHA), GL_ADD);
    // A disabled colour operation passes the previous colour.
    stage(0, D3DTSS_COLOROP, D3DTOP_DISABLE);
    device().SyncGLState();
    EXPECT_EQ(texEnv(GL_COMBINE_RGB), GL_REPLACE);
    EXPECT_EQ(texEnv(GL_SOURCE0_RGB), GL_PREVIOUS);
}

// Stage 1 keeps its own D3DTOP_ADD throughout, so only stage 0 going off can switch it off.
TEST_F(StageSyncTest, AStageWithBothOperationsDisabledDisablesEveryLaterStage) {
    stage(1, D3DTSS_COLOROP, D3DTOP_ADD);
    // Stage 1 has no texture; reading the texture factor is what gives it something to compute and
    // turns its unit on, without which the later check would prove nothing.
    stage(1, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    device().SyncGLState();
    onUnit(1, [&] { EXPECT_TRUE(enabled(GL_TEXTURE_2D)); });
    stage(0, D3DTSS_COLOROP, D3DTOP_DISABLE);
    stage(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    device().SyncGLState();
    EXPECT_FALSE(device().stages().stageEnabled(1));
    onUnit(0, [&] { EXPECT_FALSE(enabled(GL_TEXTURE_2D)); });
    onUnit(1, [&] { EXPECT_FALSE(enabled(GL_TEXTURE_2D)); });
}

// A fixed-function unit applies its combiner only while a texture target is enabled on it, so a
// stage that computes from constants or colours still needs something bound. The white texture
// takes that place.
TEST_F(StageSyncTest, AStageWithoutATextureThatComputesSomethingRunsOnTheWhiteTexel) {
    stage(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    device().SyncGLState();
    onUnit(0, [&] {
        EXPECT_TRUE(enabled(GL_TEXTURE_2D));
        EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)),
            device().context().textureUnits().whiteTexture());
    });
}

// A stage without a texture, given by its two operations and their arguments; unitOn says whether
// 2D texturing must be enabled on its unit after the sync.
struct PassRow {
    DWORD stage;
    DWORD colourOp, colourArg1, colourArg2;
    DWORD alphaOp, alphaArg1, alphaArg2;
    bool unitOn;
};

// A unit may stay off when both colour and alpha come out equal to the stage's input. In the first
// row the colour selects the diffuse and the alpha is texture times diffuse: the missing texture
// drops out, the diffuse alpha remains, and at stage 0 that is the input. One differing half is
// enough to need the unit, as in the row that selects the factor for alpha alone.
TEST_F(StageSyncTest, AStageWithoutATextureThatHandsOnItsInputLeavesItsUnitOff) {
    const DWORD T = D3DTA_TEXTURE, D = D3DTA_DIFFUSE, C = D3DTA_CURRENT, F = D3DTA_TFACTOR;
    const PassRow rows[] = {
        // The menus' untextured quads: the diffuse colour and alpha.
        {0, D3DTOP_SELECTARG1, D, T, D3DTOP_MODULATE, T, D, false},
        {0, D3DTOP_SELECTARG2, T, C, D3DTOP_MODULATE, C, T, false},
        {0, D3DTOP_MODULATE, D, T, D3DTOP_SELECTARG1, C, T, false},
        // An operation on the missing texture leaves the other argument, complemented or not.
        {0, D3DTOP_SELECTARG1, D, T, D3DTOP_SELECTARG1, T, D, false},
        {0, D3DTOP_ADD, T | D3DTA_COMPLEMENT, D, D3DTOP_MODULATE, T, D, false},
        // Another source changes what is handed on.
        {0, D3DTOP_SELECTARG1, F, D, D3DTOP_MODULATE, T, D, true},
        {0, D3DTOP_SELECTARG1, D, T, D3DTOP_SELECTARG1, T, F, true},
        // Past the first stage the diffuse colour is not the input.
        {1, D3DTOP_SELECTARG1, D, T, D3DTOP_MODULATE, T, C, true},
        {1, D3DTOP_SELECTARG1, C, T, D3DTOP_MODULATE, T, C, false},
    };
    for (const PassRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << " colour " << row.colourOp << " alpha "
                                        << row.alphaOp << " unit on " << row.unitOn);
        // Stage 0 is given a working colour operation first, because a stage 1 row would otherwise
        // depend on what the row before left and could be switched off along with a disabled stage
        // 0. For stage 0 rows the row's own values then replace these.
        stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        stage(0, D3DTSS_COLORARG1, D);
        stage(row.stage, D3DTSS_COLOROP, row.colourOp);
        stage(row.stage, D3DTSS_COLORARG1, row.colourArg1);
        stage(row.stage, D3DTSS_COLORARG2, row.colourArg2);
        stage(row.stage, D3DTSS_ALPHAOP, row.alphaOp);
        stage(row.stage, D3DTSS_ALPHAARG1, row.alphaArg1);
        stage(row.stage, D3DTSS_ALPHAARG2, row.alphaArg2);
        device().SyncGLState();
        // The stage counts as enabled even where its unit is off; the two are separate answers.
        EXPECT_TRUE(device().stages().stageEnabled(row.stage));
        onUnit(row.stage, [&] { EXPECT_EQ(enabled(GL_TEXTURE_2D), row.unitOn); });
    }
    // With a texture the stage samples it whatever it reads.
    FakeStageTexture texture(device(), GL_TEXTURE_2D, 1);
    // The last row left stage 1 handing on its input with its unit off, so the texture is the only
    // change that can turn it on.
    ASSERT_EQ(device().SetTexture(1, &texture), D3D_OK);
    device().SyncGLState();
    onUnit(1, [&] { EXPECT_TRUE(enabled(GL_TEXTURE_2D)); });
    // Taken off the stage before the local texture is destroyed.
    ASSERT_EQ(device().SetTexture(1, nullptr), D3D_OK);
}

// OpenGL folds the minifying and mipmap filters into one value, so each pair of stage values maps
// to a single constant. A texture with one level gets the plain filter whatever the mipmap filter
// asks, and D3DTEXF_NONE gives the plain filter even to four levels.
TEST_F(StageSyncTest, MipmapFiltersApplyOnlyToTexturesWithLevels) {
    FakeStageTexture one(device(), GL_TEXTURE_2D, 1);
    FakeStageTexture four(device(), GL_TEXTURE_2D, 4);
    struct Row {
        DWORD min, mip;
        GLint oneLevel, fourLevels;
    };
    const Row rows[] = {
        {D3DTEXF_POINT, D3DTEXF_POINT, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
        {D3DTEXF_LINEAR, D3DTEXF_POINT, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST},
        {D3DTEXF_POINT, D3DTEXF_LINEAR, GL_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
        {D3DTEXF_LINEAR, D3DTEXF_LINEAR, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
        {D3DTEXF_LINEAR, D3DTEXF_NONE, GL_LINEAR, GL_LINEAR},
    };
    for (const Row& row : rows) {
        stage(0, D3DTSS_MINFILTER, row.min);
        stage(0, D3DTSS_MIPFILTER, row.mip);
        // Both textures pass through stage 0 in every row, so each sync must send the filter anew
        // to the texture that has just arrived, not only when a stage value changes.
        device().SetTexture(0, &one);
        EXPECT_EQ(minFilterAfterSync(one), row.oneLevel) << row.min << " " << row.mip;
        device().SetTexture(0, &four);
        EXPECT_EQ(minFilterAfterSync(four), row.fourLevels) << row.min << " " << row.mip;
    }
    // The four-level texture is still bound here; level 2 lies within its levels 0 to 3 and
    // becomes the base level, which keeps the two larger images out of use.
    stage(0, D3DTSS_MAXMIPLEVEL, 2);
    device().SyncGLState();
    EXPECT_EQ(parameter(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL), 2);
    device().SetTexture(0, nullptr);
}

// For a 2D texture the R wrap must still read GL_REPEAT, OpenGL's initial value, although the
// stage asks for clamping on W.
TEST_F(StageSyncTest, OnlyVolumeAndCubeTexturesWrapR) {
    stage(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
    stage(0, D3DTSS_ADDRESSW, D3DTADDRESS_CLAMP);
    for (GLenum target : {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP}) {
        // A new texture for each target starts from OpenGL's defaults, so no value can carry over
        // from the pass before.
        FakeStageTexture texture(device(), target, 1);
        device().SetTexture(0, &texture);
        device().SyncGLState();
        onUnit(0, [&] { EXPECT_TRUE(enabled(target)); });
        EXPECT_EQ(parameter(target, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE) << target;
        EXPECT_EQ(parameter(target, GL_TEXTURE_WRAP_R), target == GL_TEXTURE_2D ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// Several stage values are set on two stages, so the second sync has filters, wrapping, a base
// level and combiners to recognise as already sent.
TEST_F(StageSyncTest, ASecondSyncWithNothingChangedSendsNothing) {
    FakeStageTexture texture(device(), GL_TEXTURE_2D, 4);
    stage(0, D3DTSS_MIPFILTER, D3DTEXF_LINEAR);
    stage(0, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP);
    stage(0, D3DTSS_MAXMIPLEVEL, 2);
    stage(1, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
    stage(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    device().SetTexture(0, &texture);
    device().SyncGLState();
    // Drops the calls of the first sync, which had real work to do; only the second one is judged.
    mRecorder.clear();
    device().SyncGLState();
    // Not even a unit is selected.
    EXPECT_EQ(mRecorder.calls(), std::vector<std::string>{});
    device().SetTexture(0, nullptr);
}

TEST_F(StageSyncTest, ATextureTwoStagesShareTakesBackTheFirstStagesFilterWhenTheSecondLetsItGo) {
    FakeStageTexture shared(device(), GL_TEXTURE_2D, 1);
    FakeStageTexture other(device(), GL_TEXTURE_2D, 1);
    device().SetTexture(0, &shared);
    device().SetTexture(1, &shared);
    stage(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    // Stage 1 needs a working operation for its filter to reach the shared texture.
    stage(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    stage(1, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    // OpenGL keeps filters with the texture: the later stage's win.
    EXPECT_EQ(minFilterAfterSync(shared), GL_LINEAR);
    // Stage 0 changed nothing of its own, yet its texture did.
    device().SetTexture(1, &other);
    // Stage 0 still asks for POINT, but the texture carries the LINEAR that stage 1 wrote. A sync
    // that compared only the stage's own values would see no change and leave GL_LINEAR in place.
    EXPECT_EQ(minFilterAfterSync(shared), GL_NEAREST);
    device().SetTexture(0, nullptr);
    device().SetTexture(1, nullptr);
}

// Uploading a texture changes bindings and texture parameters outside the stage code, so whatever
// the stages remember as sent is no longer true. The test passes only if the next sync repairs
// both units and the base level.
TEST_F(StageSyncTest, WhatATextureUploadChangesBehindTheStagesIsSentAgainByTheNextSync) {
    IDirect3DTexture8* first = nullptr;
    IDirect3DTexture8* second = nullptr;
    // Three levels, 8, 4 and 2 texels wide, leave room for the base level of 1 set below.
    ASSERT_EQ(device().CreateTexture(8, 8, 3, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &first), D3D_OK);
    ASSERT_EQ(device().CreateTexture(8, 8, 3, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &second), D3D_OK);
    ASSERT_EQ(device().SetTexture(0, first), D3D_OK);
    ASSERT_EQ(device().SetTexture(1, second), D3D_OK);
    stage(0, D3DTSS_MAXMIPLEVEL, 1);
    stage(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device().SyncGLState();
    // Each upload binds its texture on whichever unit is active and sets its first texture's base level 0.
    for (IDirect3DTexture8* texture : {first, second}) {
        // Locking and unlocking level 0 makes the texture upload again, even though no texel is
        // written.
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
        ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    }
    device().SyncGLState();
    // The Direct3D interface does not show the OpenGL name; the cast crosses to the other base
    // class of the same object.
    const GLuint firstName = dynamic_cast<dx8::StageTexture*>(first)->glName();
    const GLuint secondName = dynamic_cast<dx8::StageTexture*>(second)->glName();
    onUnit(0, [&] {
        EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), firstName);
        // Starts at -1, which is no valid level, so a query that wrote nothing would fail the
        // check.
        GLint base = -1;
        gl().GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, &base);
        EXPECT_EQ(base, 1);
    });
    onUnit(1, [&] { EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), secondName); });
    first->Release();
    second->Release();
}

// Runs the same stage values twice, first with an extension list that lacks anisotropic filtering
// and then with the machine's own.
TEST(StageSyncFeatures, AnisotropyIsSentOnlyWhereTheOpenGLOffersIt) {
    for (bool offered : {false, true}) {
        // The recorder and its replaced string must be in place before the device is created, as
        // the device takes its features from the OpenGL it finds then.
        GlRecorder recorder;
        if (!offered)
            recorder.strings[GL_EXTENSIONS] = "GL_ARB_multitexture GL_ATI_texture_env_combine3";
        HeadlessDevice headless;
        ASSERT_EQ(headless.create(16, 16), D3D_OK);
        IDirect3DDevice8_Mac& device = headless.device();
        // The second pass needs the real OpenGL to have the feature; without it the test is
        // skipped, after the first pass has already been checked.
        if (offered && !device.features().anisotropicFiltering)
            GTEST_SKIP() << "this OpenGL has no anisotropic filtering";
        FakeStageTexture texture(device, GL_TEXTURE_2D, 1);
        device.SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_ANISOTROPIC);
        device.SetTextureStageState(0, D3DTSS_MAXANISOTROPY, 4);
        device.SetTexture(0, &texture);
        // Leaves only the calls of the sync below to be counted, not those of creating the device.
        recorder.clear();
        device.SyncGLState();
        // The degree is the one parameter expected through the float call, so counting that call
        // is enough.
        EXPECT_EQ(recorder.callsOf("glTexParameterf").size(), offered ? 1u : 0u) << offered;
        if (offered) {
            float read = 0;
            // This test has no fixture to select the unit for it, and the query reads whichever
            // unit is active.
            device.gl().ActiveTexture(GL_TEXTURE0);
            device.gl().GetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &read);
            EXPECT_EQ(read, 4.0f);
        }
    }
}

// One Release empties the stage, so being set on a stage does not keep a texture alive. After
// that, stage 2 behaves like one that never had a texture and falls back to the white texture.
TEST_F(StageSyncTest, ATextureGoingAwayLeavesNoStageHoldingIt) {
    // On the heap, because its Release has to be the end of it.
    auto* texture = new FakeStageTexture(device(), GL_TEXTURE_2D, 1);
    ASSERT_EQ(device().SetTexture(2, texture), D3D_OK);
    IDirect3DBaseTexture8* held = nullptr;
    device().GetTexture(2, &held);
    EXPECT_EQ(held, texture);
    texture->Release();
    device().GetTexture(2, &held);
    EXPECT_EQ(held, nullptr);
    // Stage 1 must be working too, or stage 2 would be switched off with it and its unit would not
    // be set up at all.
    stage(1, D3DTSS_COLOROP, D3DTOP_ADD);
    stage(2, D3DTSS_COLOROP, D3DTOP_ADD);
    stage(2, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    device().SyncGLState();
    onUnit(2, [&] {
        EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)),
            device().context().textureUnits().whiteTexture());
    });
}

// The same rule for textures the device creates itself, with a 2D and a cube texture, whose
// bindings OpenGL keeps apart on each unit.
TEST_F(StageSyncTest, TheDevicesOwnTexturesAreBoundByTheSyncAndLeaveTheirStagesWhenReleased) {
    IDirect3DTexture8* plain = nullptr;
    IDirect3DCubeTexture8* cube = nullptr;
    ASSERT_EQ(device().CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &plain), D3D_OK);
    ASSERT_EQ(device().CreateCubeTexture(8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube), D3D_OK);
    ASSERT_EQ(device().SetTexture(0, plain), D3D_OK);
    ASSERT_EQ(device().SetTexture(1, cube), D3D_OK);
    stage(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    stage(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device().SyncGLState();
    const GLuint plainName = dynamic_cast<dx8::StageTexture*>(plain)->glName();
    const GLuint cubeName = dynamic_cast<dx8::StageTexture*>(cube)->glName();
    onUnit(0, [&] { EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_2D)), plainName); });
    onUnit(1, [&] { EXPECT_EQ(static_cast<GLuint>(integer(GL_TEXTURE_BINDING_CUBE_MAP)), cubeName); });

    plain->Release();
    cube->Release();
    // Starts as the old pointer, so the null found below must have been written by GetTexture. The
    // pointer is only compared, never followed, since the texture has been released.
    IDirect3DBaseTexture8* held = plain;
    device().GetTexture(0, &held);
    EXPECT_EQ(held, nullptr);
    device().GetTexture(1, &held);
    EXPECT_EQ(held, nullptr);
    // Without its texture the stage hands on the diffuse colour: its unit samples nothing.
    device().SyncGLState();
    onUnit(0, [&] { EXPECT_FALSE(enabled(GL_TEXTURE_2D)); });
}

// Each refusal is checked at the first index past the end: 8 for reading a texture, the device's
// unit count for setting a texture or a stage value.
TEST_F(StageSyncTest, StagesOutOfRangeAreRefusedAndWriteNothing) {
    // Its own address serves as a recognisable value that no texture can have, so any write by the
    // refused call would show.
    IDirect3DBaseTexture8* held = reinterpret_cast<IDirect3DBaseTexture8*>(&held);
    EXPECT_EQ(device().GetTexture(8, &held), D3DERR_INVALIDCALL);
    EXPECT_EQ(held, reinterpret_cast<IDirect3DBaseTexture8*>(&held));
    const DWORD units = static_cast<DWORD>(device().textureUnitCount());
    EXPECT_EQ(device().SetTexture(units, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(device().SetTextureStageState(units, D3DTSS_COLOROP, D3DTOP_ADD), D3DERR_INVALIDCALL);
    // Stage 0 still reads its initial alpha operation: the refused write landed nowhere near it,
    // and the 0 set here shows that the value was really read.
    DWORD value = 0;
    EXPECT_EQ(device().GetTextureStageState(0, D3DTSS_ALPHAOP, &value), D3D_OK);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_SELECTARG1));
}

}  // namespace
