// State blocks: recording, replay and capture, the presets for 2D drawing, and handles that are refused.
#include "StateDeviceFixture.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/gl/FakeStageTexture.h"

#include <bit>
#include <functional>

namespace {

using namespace tarvos::test;

// Exercises the emulated Direct3D 8 device's state blocks through the device fixture. The helpers
// read a render or stage state back and record a block by wrapping a callable between
// BeginStateBlock and EndStateBlock. Tests then compare two views: what the device answers, and
// what the recorded OpenGL calls or OpenGL's own state show. Handles 1 and 2 are the presets and
// recorded blocks start at 3. The last test needs no fixture, since it plays one script on two
// devices and compares their results.
class StateBlocksTest : public StateDeviceFixture {
protected:
    DWORD renderState(D3DRENDERSTATETYPE state) {
        DWORD value = 0;
        EXPECT_EQ(device().GetRenderState(state, &value), D3D_OK);
        return value;
    }
    DWORD stageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type) {
        DWORD value = 0;
        EXPECT_EQ(device().GetTextureStageState(stage, type, &value), D3D_OK);
        return value;
    }
    DWORD record(const std::function<void()>& calls) {
        EXPECT_EQ(device().BeginStateBlock(), D3D_OK);
        calls();
        DWORD handle = 0;
        EXPECT_EQ(device().EndStateBlock(&handle), D3D_OK);
        return handle;
    }
};

TEST_F(StateBlocksTest, RecordedCallsReachNoOpenGLAndAreAppliedInOrder) {
    // The test holds the reference and gives it up halfway, after the first replay.
    FakeStageTexture* texture = new FakeStageTexture(device(), GL_TEXTURE_2D, 1);
    const D3DMATRIX moved{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    const DWORD handle = record([&] {
        // Clearing here, after BeginStateBlock has run, leaves only the calls of this lambda to be
        // counted.
        mRecorder.clear();
        // A nested begin is refused without ending the recording: the calls after it still land in
        // the block and the outer EndStateBlock succeeds.
        EXPECT_EQ(device().BeginStateBlock(), D3DERR_INVALIDCALL);
        set(D3DRS_ZFUNC, D3DCMP_LESS);
        set(D3DRS_ZFUNC, D3DCMP_GREATER);
        EXPECT_EQ(device().SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_ADD), D3D_OK);
        EXPECT_EQ(device().SetTexture(0, texture), D3D_OK);
        // Must come before SetTransform and the light calls, which take effect during recording.
        EXPECT_TRUE(mRecorder.calls().empty());
        // Transforms and lights are not recorded: set at once.
        EXPECT_EQ(device().SetTransform(D3DTS_WORLD, &moved), D3D_OK);
        D3DLIGHT8 light{};
        light.Type = D3DLIGHT_DIRECTIONAL;
        light.Direction = {0, 0, 1};
        EXPECT_EQ(device().SetLight(3, &light), D3D_OK);
        EXPECT_EQ(device().LightEnable(3, TRUE), D3D_OK);
    });
    BOOL lit = FALSE;
    ASSERT_EQ(device().GetLightEnable(3, &lit), D3D_OK);
    EXPECT_TRUE(lit);
    // Handle 0 means none and 1 and 2 are the presets, so a recorded block can't share their
    // numbers.
    EXPECT_GE(handle, 3u);
    D3DMATRIX world{};
    ASSERT_EQ(device().GetTransform(D3DTS_WORLD, &world), D3D_OK);
    EXPECT_EQ(world.m[3][1], 6);
    // Recording must not leak into the device: neither the render state nor the stage state shows
    // the recorded value until the block is applied.
    EXPECT_NE(renderState(D3DRS_ZFUNC), DWORD{D3DCMP_GREATER});
    EXPECT_EQ(stageState(0, D3DTSS_COLOROP), DWORD{D3DTOP_MODULATE});

    ASSERT_EQ(device().ApplyStateBlock(handle), D3D_OK);
    // The block holds LESS, then GREATER for the same state. Replay in order leaves the later one,
    // where reverse order would leave LESS.
    EXPECT_EQ(renderState(D3DRS_ZFUNC), DWORD{D3DCMP_GREATER});
    EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_GREATER);
    EXPECT_EQ(stageState(0, D3DTSS_COLOROP), DWORD{D3DTOP_ADD});
    // From here this local hides the fixture's set(), so no render state can be set by that name
    // below.
    IDirect3DBaseTexture8* set = nullptr;
    ASSERT_EQ(device().GetTexture(0, &set), D3D_OK);
    EXPECT_EQ(set, texture);
    // A texture going away is not set again by the block.
    texture->Release();
    ASSERT_EQ(device().ApplyStateBlock(handle), D3D_OK);
    ASSERT_EQ(device().GetTexture(0, &set), D3D_OK);
    // The block recorded SetTexture with this texture, yet applying it still succeeds and leaves
    // the stage empty, so no dangling pointer is set.
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(device().DeleteStateBlock(handle), D3D_OK);
}

TEST_F(StateBlocksTest, CaptureStoresWhatTheDeviceAnswersAndKeepsWhatItDoesNot) {
    // Table fog: the start is OpenGL's (vertex fog with start and end both 1 would fog everything).
    set(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    const DWORD handle = record([&] {
        set(D3DRS_ZFUNC, D3DCMP_LESS);
        setFloat(D3DRS_FOGSTART, 1.0f);
    });
    set(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    // Both states now differ from the recorded ones: ALWAYS against LESS, and 5 against 1. The
    // capture should take over only the first.
    setFloat(D3DRS_FOGSTART, 5.0f);
    ASSERT_EQ(device().CaptureStateBlock(handle), D3D_OK);
    set(D3DRS_ZFUNC, D3DCMP_NEVER);
    ASSERT_EQ(device().ApplyStateBlock(handle), D3D_OK);
    // ALWAYS is the captured value. LESS would mean the capture stored nothing, and NEVER that the
    // replay did nothing.
    EXPECT_EQ(renderState(D3DRS_ZFUNC), DWORD{D3DCMP_ALWAYS});
    // The fog start is a state the device doesn't answer, so the capture keeps the recorded 1
    // rather than the 5 set since. It is read from OpenGL for the same reason.
    EXPECT_EQ(floats(GL_FOG_START)[0], 1.0f);
    EXPECT_EQ(device().DeleteStateBlock(handle), D3D_OK);
}

TEST_F(StateBlocksTest, APresetHandleSetsTheDeviceUpFor2DDrawing) {
    // The 77 is a marker: a refused CreateStateBlock must leave the caller's handle as it was.
    DWORD vertex = 0, pixel = 0, all = 77;
    ASSERT_EQ(device().CreateStateBlock(D3DSBT_VERTEXSTATE, &vertex), D3D_OK);
    ASSERT_EQ(device().CreateStateBlock(D3DSBT_PIXELSTATE, &pixel), D3D_OK);
    EXPECT_EQ(vertex, 1u);
    EXPECT_EQ(pixel, 2u);
    EXPECT_EQ(device().CreateStateBlock(D3DSBT_ALL, &all), D3DERR_INVALIDCALL);
    EXPECT_EQ(all, 77u);

    // A projection far from the preset's, so that the preset has to replace every part of it.
    const D3DMATRIX projection{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 1, 0, 0, -1, 0};
    ASSERT_EQ(device().SetTransform(D3DTS_PROJECTION, &projection), D3D_OK);
    ASSERT_EQ(device().ApplyStateBlock(vertex), D3D_OK);
    // x 0 to 32 and y 32 to 0 (top row first) onto -1 to 1.
    const std::array<float, 16> pixelSpace{2.0f / 32, 0, 0, 0, 0, -2.0f / 32, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    // OpenGL's ends with eye space's z turned round (its third row).
    const std::array<float, 16> read = floats(GL_PROJECTION_MATRIX);
    // Elements 8 to 11 change sign, so the -1 at index 10 is read as 1, while the translation -1
    // and 1 at indices 12 and 13 stay.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(read[i], i / 4 == 2 ? -pixelSpace[i] : pixelSpace[i], 1e-6f) << i;
    // What draws is what GetTransform answers.
    D3DMATRIX stored{};
    ASSERT_EQ(device().GetTransform(D3DTS_PROJECTION, &stored), D3D_OK);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR((&stored.m[0][0])[i], pixelSpace[i], 1e-6f) << i;
    D3DVIEWPORT8 viewport{};
    ASSERT_EQ(device().GetViewport(&viewport), D3D_OK);
    EXPECT_EQ(viewport.Width, 32u);
    EXPECT_EQ(viewport.MaxZ, 1.0f);

    set(D3DRS_CULLMODE, D3DCULL_NONE);
    set(D3DRS_ZFUNC, D3DCMP_GREATER);
    set(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    set(D3DRS_AMBIENT, 0x10203040);
    // With the four render states above, this moves the device off the preset's values, so the
    // checks below can't pass merely because nothing changed.
    ASSERT_EQ(device().SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADD), D3D_OK);
    ASSERT_EQ(device().ApplyStateBlock(pixel), D3D_OK);
    // ZFUNC 4 is the less-or-equal comparison, as the GL_LEQUAL read from OpenGL below confirms.
    const std::pair<D3DRENDERSTATETYPE, DWORD> states[] = {{D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_ALPHAFUNC, 8},
        {D3DRS_ALPHAREF, 0}, {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_CULLMODE, 3}, {D3DRS_DESTBLEND, 1}, {D3DRS_LIGHTING, 1},
        {D3DRS_SRCBLEND, 2}, {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF}, {D3DRS_ZENABLE, 1}, {D3DRS_ZFUNC, 4},
        {D3DRS_ZWRITEENABLE, 1}};
    for (auto [state, value] : states)
        EXPECT_EQ(renderState(state), value) << state;
    // Ambient is not answered back: its OpenGL form.
    EXPECT_EQ(floats(GL_LIGHT_MODEL_AMBIENT), (std::array<float, 16>{}));
    EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_LEQUAL);
    // Culling was switched off above, so this proves that the preset's cull mode reached OpenGL as
    // well as the stored state.
    EXPECT_TRUE(enabled(GL_CULL_FACE));
    EXPECT_EQ(integer(GL_FRONT_FACE), GL_CW);
    const std::pair<D3DTEXTURESTAGESTATETYPE, DWORD> first[] = {{D3DTSS_COLOROP, D3DTOP_MODULATE},
        {D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE}, {D3DTSS_ALPHAOP, D3DTOP_MODULATE},
        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE}};
    for (auto [type, value] : first)
        EXPECT_EQ(stageState(0, type), value) << type;
    // Stage 1 was set to ADD above. Disabling it leaves stage 0's texture times diffuse as the
    // result.
    EXPECT_EQ(stageState(1, D3DTSS_COLOROP), DWORD{D3DTOP_DISABLE});
    EXPECT_EQ(stageState(1, D3DTSS_ALPHAOP), DWORD{D3DTOP_DISABLE});
}

TEST_F(StateBlocksTest, AHandleTheTableDoesNotKnowIsRefused) {
    DWORD none = 5;
    // No recording is open, so there is nothing to end.
    EXPECT_EQ(device().EndStateBlock(&none), D3DERR_INVALIDCALL);
    const DWORD handle = record([&] { set(D3DRS_ZFUNC, D3DCMP_LESS); });
    // An empty recording is still a block with a handle of its own.
    const DWORD second = record([] {});
    EXPECT_NE(second, handle);
    ASSERT_EQ(device().DeleteStateBlock(handle), D3D_OK);
    mRecorder.clear();
    // One handle was valid until its deletion, the other was never given out. Both get the same
    // refusal.
    for (DWORD unknown : {handle, 77u}) {
        EXPECT_EQ(device().ApplyStateBlock(unknown), D3DERR_INVALIDCALL) << unknown;
        EXPECT_EQ(device().CaptureStateBlock(unknown), D3DERR_INVALIDCALL) << unknown;
        EXPECT_EQ(device().DeleteStateBlock(unknown), D3DERR_INVALIDCALL) << unknown;
    }
    // Checked before the presets are touched: a refused call must send nothing to OpenGL.
    EXPECT_TRUE(mRecorder.calls().empty());
    // None and the presets keep their rules.
    for (DWORD kept : {0u, 1u, 2u}) {
        EXPECT_EQ(device().CaptureStateBlock(kept), D3D_OK) << kept;
        EXPECT_EQ(device().DeleteStateBlock(kept), D3D_OK) << kept;
    }
    EXPECT_EQ(device().ApplyStateBlock(0), D3D_OK);
    // The deletes of 0, 1, 2 and the unknown handles left this block alone.
    EXPECT_EQ(device().DeleteStateBlock(second), D3D_OK);
}

TEST(StateBlockAnswers, TheRecordingDeviceAnswersAsTheEmulatedOne) {
    // Each call's result, in order.
    auto play = [](IDirect3DDevice8& d) {
        std::vector<HRESULT> results;
        // The preset variable is not reset between the three creations, so after a refused
        // D3DSBT_ALL the result shows whether the device left the earlier value in place.
        DWORD handle = 0, preset = 0;
        results.push_back(d.EndStateBlock(&handle));
        results.push_back(d.BeginStateBlock());
        results.push_back(d.BeginStateBlock());
        results.push_back(d.SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS));
        results.push_back(d.EndStateBlock(&handle));
        // Stored as 1 or 0 rather than as the handle itself, so the devices may number their
        // recorded blocks differently from 3 upwards.
        results.push_back(handle >= 3);
        results.push_back(d.CaptureStateBlock(handle));
        results.push_back(d.ApplyStateBlock(handle));
        for (D3DSTATEBLOCKTYPE type : {D3DSBT_VERTEXSTATE, D3DSBT_PIXELSTATE, D3DSBT_ALL}) {
            results.push_back(d.CreateStateBlock(type, &preset));
            results.push_back(static_cast<HRESULT>(preset));
        }
        results.push_back(d.ApplyStateBlock(1));
        results.push_back(d.ApplyStateBlock(2));
        results.push_back(d.DeleteStateBlock(2));
        results.push_back(d.DeleteStateBlock(handle));
        // The block has just been deleted: these three calls compare how each device answers a
        // stale handle.
        results.push_back(d.ApplyStateBlock(handle));
        results.push_back(d.CaptureStateBlock(handle));
        results.push_back(d.DeleteStateBlock(handle));
        results.push_back(d.DeleteStateBlock(0));
        return results;
    };
    RecordingDevice recording;
    StateDevice emulated;
    // This test has no fixture to check that the device was made, so it does so itself before
    // using it.
    ASSERT_TRUE(emulated.made());
    EXPECT_EQ(play(emulated.device()), play(recording));
}

}  // namespace
