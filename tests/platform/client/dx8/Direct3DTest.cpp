// The emulated Direct3D object over the fake display: adapters, modes, identifiers and the format checks.
#include "platform/mac/dx8/d3d8/Direct3DMac.h"

#include "tests/platform/DisplayFixture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/gl/SoftwareGl.h"

#include <cstring>

namespace {

class Direct3D : public DisplayTest {
protected:
    // The fake display is set up first, and software OpenGL is chosen before any case makes the
    // object.
    void SetUp() override {
        DisplayTest::SetUp();
        tarvos::test::useSoftwareGl();
    }
    // Made after the screens a case adds.
    IDirect3D_Mac& d3d() {
        // Made at the first call and then kept, so a case must add or replace screens before it
        // uses d3d(). The AddRef takes the reference that TearDown gives back.
        if (!mD3D) {
            mD3D = new IDirect3D_Mac();
            mD3D->AddRef();
        }
        return *mD3D;
    }
    void TearDown() override {
        // Null when a case did not call d3d(). The object goes before the base class takes the
        // display down.
        if (mD3D)
            mD3D->Release();
        DisplayTest::TearDown();
    }

    IDirect3D_Mac* mD3D = nullptr;
};

TEST_F(Direct3D, OnlyTheKnownSdkVersionMakesAnObjectAndOneReleaseFreesIt) {
    // Direct3DCreate8 calls through this slot, which is pointed at the emulated creator for the
    // length of the test.
    tarvos::test::ScopedSlot slot(Direct3DCreate8Slot, &Direct3DCreate8_Mac);
    EXPECT_EQ(Direct3DCreate8(221), nullptr);
    IDirect3D8* made = Direct3DCreate8(220);
    ASSERT_NE(made, nullptr);
    // A new object comes with one reference, the caller's, so the single Release below must return
    // 0.
    EXPECT_EQ(static_cast<IDirect3D_Mac*>(made)->referenceCount(), 1);
    EXPECT_EQ(made->Release(), 0u);
}

TEST_F(Direct3D, TheIdentifierNamesTheRendererAndZeroesEveryOtherField) {
    // GetMacAdapter gives the live record, and the identifier is worked out at each call, so a
    // case can change the renderer without making a new object.
    d3d().GetMacAdapter(0).rendererID = 0x12345;
    D3DADAPTER_IDENTIFIER8 id;
    // Filled with a marker so that a byte the call leaves alone shows up in the memcmp below.
    std::memset(&id, 0xAB, sizeof id);
    ASSERT_EQ(d3d().GetAdapterIdentifier(0, 0, &id), D3D_OK);
    // The number is padded to eight hexadecimal digits: 0x12345 becomes 00012345.
    EXPECT_STREQ(id.Driver, "Unknown Renderer 0x00012345");
    EXPECT_STREQ(id.Description, "Unknown Renderer 0x00012345");
    EXPECT_EQ(id.WHQLLevel, 1u);
    D3DADAPTER_IDENTIFIER8 expected{};
    std::strcpy(expected.Driver, id.Driver);
    std::strcpy(expected.Description, id.Description);
    expected.WHQLLevel = 1;
    // Compares every byte, including the rest of each text field after its end, so those must be
    // zero as well.
    EXPECT_EQ(std::memcmp(&id, &expected, sizeof id), 0);
    EXPECT_EQ(d3d().GetAdapterIdentifier(1, 0, &id), D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d().GetAdapterIdentifier(0, 0, nullptr), D3DERR_INVALIDCALL);
    // This platform's renderer.
    d3d().GetMacAdapter(0).rendererID = 0;
    ASSERT_EQ(d3d().GetAdapterIdentifier(0, 0, &id), D3D_OK);
    EXPECT_STREQ(id.Driver, "Unknown Renderer 0x00000000");
    d3d().GetMacAdapter(0).rendererID = 0x21200;
    ASSERT_EQ(d3d().GetAdapterIdentifier(0, 0, &id), D3D_OK);
    EXPECT_STREQ(id.Description, "ATI Renderer");
}

TEST_F(Direct3D, FourSamplesAreOfferedOnlyByAnAtiRendererInFullScreen) {
    struct Row {
        std::uint32_t renderer;
        BOOL windowed;
        D3DFORMAT format;
        HRESULT result;
    };
    // 0x21000 and 0x21600 are accepted and 0x22000 is not, so a range of identifiers counts and
    // not a single one. Each refused row differs from the first in just one value, which is then
    // the reason for the refusal.
    for (Row row : {Row{0x21000, FALSE, D3DFMT_A8R8G8B8, D3D_OK}, Row{0x21600, FALSE, D3DFMT_A1R5G5B5, D3D_OK},
             Row{0x21000, TRUE, D3DFMT_A8R8G8B8, D3DERR_INVALIDCALL},
             Row{0x22000, FALSE, D3DFMT_A8R8G8B8, D3DERR_INVALIDCALL},
             Row{0, FALSE, D3DFMT_A8R8G8B8, D3DERR_INVALIDCALL},
             Row{0x21000, FALSE, D3DFMT_R5G6B5, D3DERR_INVALIDCALL}}) {
        d3d().GetMacAdapter(0).rendererID = row.renderer;
        EXPECT_EQ(d3d().CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, row.format, row.windowed,
                      D3DMULTISAMPLE_4_SAMPLES),
            row.result)
            << std::hex << row.renderer << " " << row.windowed << " " << row.format;
    }
    // Back to an accepted renderer, so that the refusals below come from the sample count or the
    // device type.
    d3d().GetMacAdapter(0).rendererID = 0x21000;
    EXPECT_EQ(d3d().CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8, FALSE, D3DMULTISAMPLE_3_SAMPLES),
        D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d().CheckDeviceMultiSampleType(0, D3DDEVTYPE_REF, D3DFMT_A8R8G8B8, FALSE, D3DMULTISAMPLE_2_SAMPLES),
        D3DERR_INVALIDCALL);
}

TEST_F(Direct3D, DepthBuffersMatchTheirRenderTargets) {
    struct Row {
        D3DFORMAT target, depth;
        HRESULT result;
    };
    // The two 32-bit targets differ: both go with D32, but D24S8 goes only with the one without
    // alpha. The 16-bit target takes D16 and refuses D32.
    for (Row row : {Row{D3DFMT_A8R8G8B8, D3DFMT_D32, D3D_OK}, Row{D3DFMT_X8R8G8B8, D3DFMT_D24S8, D3D_OK},
             Row{D3DFMT_X8R8G8B8, D3DFMT_D32, D3D_OK}, Row{D3DFMT_A1R5G5B5, D3DFMT_D16, D3D_OK},
             Row{D3DFMT_A8R8G8B8, D3DFMT_D24S8, D3DERR_INVALIDCALL},
             Row{D3DFMT_A1R5G5B5, D3DFMT_D32, D3DERR_INVALIDCALL}})
        EXPECT_EQ(d3d().CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8, row.target, row.depth), row.result)
            << row.target << "/" << row.depth;
    // The same formats pass for D3DDEVTYPE_HAL in the first row, so it is the device type that is
    // refused here, and the adapter number in the next check.
    EXPECT_EQ(d3d().CheckDepthStencilMatch(0, D3DDEVTYPE_REF, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_D32),
        D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d().CheckDepthStencilMatch(1, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_D32),
        D3DERR_INVALIDCALL);
}

TEST_F(Direct3D, FormatChecksFollowTheResourceAndUsage) {
    struct Row {
        D3DFORMAT adapter;
        DWORD usage;
        D3DRESOURCETYPE type;
        D3DFORMAT checked;
        HRESULT result;
    };
    const D3DFORMAT A = D3DFMT_A8R8G8B8;
    const HRESULT no = D3DERR_NOTAVAILABLE;
    // The answer depends on usage and type together. X1R5G5B5 is refused both as a render target
    // and as a texture, A8R8G8B8 passes as a render target but not as a depth buffer, and a plain
    // surface without a usage is refused even in the adapter's own format.
    const Row rows[] = {
        {A, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_A8R8G8B8, D3D_OK},
        {A, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_X8R8G8B8, D3D_OK},
        {A, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_R5G6B5, D3D_OK},
        {A, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_A1R5G5B5, D3D_OK},
        {A, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_A4R4G4B4, D3D_OK},
        {A, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_X1R5G5B5, no},
        {A, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D32, D3D_OK},
        {A, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D24S8, D3D_OK},
        {A, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D16, D3D_OK},
        {A, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_A8R8G8B8, no},
        {A, 0, D3DRTYPE_TEXTURE, D3DFMT_DXT5, D3D_OK},
        {D3DFMT_A1R5G5B5, D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE, D3DFMT_R5G6B5, D3D_OK},
        {D3DFMT_R5G6B5, 0, D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8, no},
        {A, 0, D3DRTYPE_TEXTURE, D3DFMT_X1R5G5B5, no},
        {A, 0, D3DRTYPE_SURFACE, D3DFMT_A8R8G8B8, no},
    };
    for (const Row& row : rows)
        EXPECT_EQ(d3d().CheckDeviceFormat(0, D3DDEVTYPE_HAL, row.adapter, row.usage, row.type, row.checked), row.result)
            << row.adapter << " " << row.usage << " " << row.type << " " << row.checked;
    // A wrong adapter number is an invalid call, which differs from the "not available" of an
    // unsupported format.
    EXPECT_EQ(d3d().CheckDeviceFormat(1, D3DDEVTYPE_HAL, A, 0, D3DRTYPE_TEXTURE, A), D3DERR_INVALIDCALL);
}

TEST_F(Direct3D, CapsAreRefusedForTheReferenceRasteriserAMissingRecordOrAnotherType) {
    D3DCAPS8 caps{};
    ASSERT_EQ(d3d().GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_EQ(caps.DeviceType, D3DDEVTYPE_HAL);
    EXPECT_GE(caps.MaxSimultaneousTextures, 4u);
    // Every texture operation the stages' combiners do, and none they leave undone.
    DWORD built = 0;
    for (D3DTEXTUREOP op :
        {D3DTOP_DISABLE, D3DTOP_SELECTARG1, D3DTOP_SELECTARG2, D3DTOP_MODULATE, D3DTOP_MODULATE2X, D3DTOP_MODULATE4X,
            D3DTOP_ADD, D3DTOP_ADDSIGNED, D3DTOP_ADDSIGNED2X, D3DTOP_SUBTRACT, D3DTOP_BLENDDIFFUSEALPHA,
            D3DTOP_BLENDTEXTUREALPHA, D3DTOP_BLENDFACTORALPHA, D3DTOP_BLENDCURRENTALPHA, D3DTOP_DOTPRODUCT3})
        built |= textureOpCap(op);
    // Compared for equality, so a missing bit and an extra one both fail.
    EXPECT_EQ(caps.TextureOpCaps, built);
    EXPECT_EQ(d3d().GetDeviceCaps(0, D3DDEVTYPE_REF, &caps), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(d3d().GetDeviceCaps(0, D3DDEVTYPE_SW, &caps), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(d3d().GetDeviceCaps(0, D3DDEVTYPE_HAL, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d().GetDeviceCaps(1, D3DDEVTYPE_HAL, &caps), D3DERR_INVALIDCALL);
    // Empties the adapter's record, so the call that succeeded at the top is now refused. It has
    // to come after the checks that need the record.
    d3d().GetMacAdapter(0).caps.reset();
    EXPECT_EQ(d3d().GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps), D3DERR_NOTAVAILABLE);
    EXPECT_EQ(d3d().CheckDeviceType(0, D3DDEVTYPE_REF, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, TRUE), D3DERR_NOTAVAILABLE);
    // The device type check still succeeds with the caps record gone, so it does not depend on it.
    EXPECT_EQ(d3d().CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8, TRUE), D3D_OK);
}

// Screens too small for any mode (an off-screen display): no adapter has modes, and the count says none.
TEST_F(Direct3D, WithoutAnyModeTheCountIsNone) {
    // Installed before the first d3d() call, so the object finds this display and not the
    // fixture's. It is declared before its installer and so outlives the installation.
    tarvos::host::HeadlessDisplay tiny(320, 200);
    ScopedDisplay installed(&tiny);
    // The screen still counts as an adapter; it is only its list of modes that is empty.
    ASSERT_EQ(d3d().GetAdapterCount(), 1u);
    EXPECT_EQ(d3d().GetAdapterModeCount(0), 0u);
    D3DDISPLAYMODE mode{};
    EXPECT_EQ(d3d().EnumAdapterModes(0, 0, &mode), D3DERR_INVALIDCALL);
}

TEST_F(Direct3D, FullScreenModesAreTheDisplaysOwnAndAnAdapterWithoutModesBorrowsTheOneBelow) {
    // A second screen too small for any mode.
    mDisplay.addScreen(320, 200);
    // The fixture's display has three modes. The second adapter has none of its own and reports
    // the three of adapter 0.
    ASSERT_EQ(d3d().GetAdapterCount(), 2u);
    EXPECT_EQ(d3d().GetAdapterModeCount(0), 3u);
    EXPECT_EQ(d3d().GetAdapterModeCount(1), 3u);
    // A number past the last adapter gives the error code itself as the count, unlike the 0 of an
    // adapter without modes. A caller that loops up to the count must rule this out first.
    EXPECT_EQ(d3d().GetAdapterModeCount(2), static_cast<UINT>(D3DERR_INVALIDCALL));
    D3DDISPLAYMODE mode{};
    // Asked of the small screen, yet answered with adapter 0's second mode: 800 x 600 would not
    // fit on 320 x 200.
    ASSERT_EQ(d3d().EnumAdapterModes(1, 1, &mode), D3D_OK);
    EXPECT_EQ(mode.Width, 800u);
    EXPECT_EQ(mode.Height, 600u);
    EXPECT_EQ(mode.RefreshRate, 60u);
    EXPECT_EQ(mode.Format, D3DFMT_A8R8G8B8);
    // Modes are numbered 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(d3d().EnumAdapterModes(0, 3, &mode), D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d().EnumAdapterModes(0, 0, nullptr), D3DERR_INVALIDCALL);
    // The current mode is not borrowed: the small screen answers with its own width of 320.
    ASSERT_EQ(d3d().GetAdapterDisplayMode(1, &mode), D3D_OK);
    EXPECT_EQ(mode.Width, 320u);
    EXPECT_EQ(mode.RefreshRate, 0u);
}

}  // namespace
