// The Direct3D interface's entry slot and renderer family, and the recording device the drawing tests use:
// what a later Get must answer after the new calls, and its resources' locks.
#include "platform/mac/D3D8.h"
#include "platform/mac/PSL.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using tarvos::test::RecordingDevice;
using tarvos::test::ScopedSlot;

// Written by the fake entry and read by its test. Its address also serves as a recognisable
// non-null interface pointer, which is compared and not dereferenced.
UINT gAskedVersion = 0;
IDirect3D8* fakeCreate(UINT version) {
    gAskedVersion = version;
    return reinterpret_cast<IDirect3D8*>(&gAskedVersion);
}

TEST(Direct3DEntry, EmptySlotAnswersNullAndAFilledOneIsAskedWithTheVersion) {
    EXPECT_EQ(Direct3DCreate8(D3D_SDK_VERSION), nullptr);
    // Up to here the slot is empty, which is why the call above answers null; from here to the end
    // of the scope it leads to the fake.
    ScopedSlot slot(Direct3DCreate8Slot, &fakeCreate);
    EXPECT_EQ(Direct3DCreate8(221), reinterpret_cast<IDirect3D8*>(&gAskedVersion));
    EXPECT_EQ(gAskedVersion, 221u);
}

TEST(Direct3DEntry, TheShellReportsItsSystemVersion) { EXPECT_EQ(PSL::mGestaltOSVersion, 0x1039u); }

TEST(RendererFamily, TheRecordingDeviceAnswersItsSettingAndNoDeviceIsUnknown) {
    RecordingDevice device;
    // A device whose family has not been set answers 0xFFFF, the same value as for no device at
    // all.
    EXPECT_EQ(rendererFamilyOf(&device), 0xFFFFu);
    for (DWORD family : {1u, 2u}) {
        device.family = family;
        EXPECT_EQ(rendererFamilyOf(&device), family);
    }
    EXPECT_EQ(rendererFamilyOf(nullptr), 0xFFFFu);
}

TEST(RecordingDeviceState, GetsAnswerWhatTheSetsKept) {
    RecordingDevice device;
    const D3DVIEWPORT8 viewport{2, 3, 40, 50, 0.25f, 0.75f};
    ASSERT_EQ(device.SetViewport(&viewport), D3D_OK);
    D3DVIEWPORT8 readViewport{};
    device.GetViewport(&readViewport);
    // One comparison covers position, size and depth range: the structure is six four-byte members
    // without padding.
    EXPECT_EQ(std::memcmp(&readViewport, &viewport, sizeof viewport), 0);

    // One first coefficient for every plane, as the emulated device keeps it.
    const float plane[4] = {1, 2, 3, 4};
    // Plane 1 is written and plane 2 read. The 1 that comes back shows the shared first
    // coefficient, and the 0 after it shows that the second one, 2, does not come back with it.
    device.SetClipPlane(1, plane);
    float readPlane[4] = {};
    device.GetClipPlane(2, readPlane);
    EXPECT_EQ(readPlane[0], 1.0f);
    EXPECT_EQ(readPlane[1], 0.0f);

    const float constants[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A constant register is four floats. Registers 3 and 4 are written and 2 to 4 read, so the
    // first four floats read belong to the untouched register 2 and the eight written ones start
    // at offset 4.
    device.SetPixelShaderConstant(3, constants, 2);
    float readConstants[12] = {};
    device.GetPixelShaderConstant(2, readConstants, 3);
    EXPECT_EQ(readConstants[0], 0.0f);
    EXPECT_EQ(std::memcmp(readConstants + 4, constants, sizeof constants), 0);

    D3DGAMMARAMP ramp{};
    // Multiplying by 257 spreads 0 to 255 over the full 16-bit range: 255 * 257 = 65535, which is
    // 0xFFFF.
    for (int i = 0; i < 256; ++i)
        ramp.red[i] = WORD(i * 257);
    device.SetGammaRamp(D3DSGR_NO_CALIBRATION, &ramp);
    D3DGAMMARAMP readRamp{};
    device.GetGammaRamp(&readRamp);
    EXPECT_EQ(readRamp.red[255], 0xFFFF);

    // The log line holds position and size but not the depth range. It is read before the refused
    // null call below, so exactly one entry is expected.
    EXPECT_EQ(device.log("SetViewport"), std::vector<std::string>{"SetViewport 2 3 40 50"});
    EXPECT_EQ(device.SetViewport(nullptr), D3DERR_INVALIDCALL);
}

TEST(RecordingDeviceState, ShadersKeepTheirTokensAndDeletingTheCurrentOneClearsIt) {
    RecordingDevice device;
    const DWORD declaration[] = {D3DVSD_STREAM(0), D3DVSD_REG(D3DVSDE_POSITION, D3DVSDT_FLOAT3), D3DVSD_END()};
    DWORD handle = 0;
    ASSERT_EQ(device.CreateVertexShader(declaration, nullptr, &handle, 0), D3D_OK);
    DWORD size = 0;
    // A null buffer only asks for the size: three tokens of four bytes, 12 in all.
    ASSERT_EQ(device.GetVertexShaderDeclaration(handle, nullptr, &size), D3D_OK);
    ASSERT_EQ(size, sizeof declaration);
    DWORD read[3] = {};
    // A variable of its own for the buffer that is too short, 4 bytes against 12, so that size
    // still holds 12 for the read that follows.
    DWORD small = 4;
    EXPECT_EQ(device.GetVertexShaderDeclaration(handle, read, &small), D3DERR_MOREDATA);
    ASSERT_EQ(device.GetVertexShaderDeclaration(handle, read, &size), D3D_OK);
    EXPECT_EQ(std::memcmp(read, declaration, sizeof declaration), 0);

    device.SetVertexShader(handle);
    ASSERT_EQ(device.DeleteVertexShader(handle), D3D_OK);
    // Starts at 1 so that the 0 expected below has to be written by the device.
    DWORD current = 1;
    device.GetVertexShader(&current);
    EXPECT_EQ(current, 0u);
    // The handle is dead after its first deletion: deleting it again and asking for its
    // declaration are both refused.
    EXPECT_EQ(device.DeleteVertexShader(handle), D3DERR_INVALIDCALL);
    EXPECT_EQ(device.GetVertexShaderDeclaration(handle, read, &size), D3DERR_INVALIDCALL);
}

TEST(RecordingDeviceState, StateBlocksAreKnownByTheirTokensUntilDeleted) {
    RecordingDevice device;
    DWORD recorded = 0, created = 0;
    // Ending needs an open recording, and recordings do not nest. The refused second begin leaves
    // the first one open, so the next end still succeeds.
    EXPECT_EQ(device.EndStateBlock(&recorded), D3DERR_INVALIDCALL);
    ASSERT_EQ(device.BeginStateBlock(), D3D_OK);
    EXPECT_EQ(device.BeginStateBlock(), D3DERR_INVALIDCALL);
    ASSERT_EQ(device.EndStateBlock(&recorded), D3D_OK);
    ASSERT_EQ(device.CreateStateBlock(D3DSBT_PIXELSTATE, &created), D3D_OK);
    // Recorded and created blocks are applied and deleted through the same calls, so their tokens
    // must differ.
    EXPECT_NE(recorded, created);
    EXPECT_EQ(device.stateBlocks.at(created), D3DSBT_PIXELSTATE);
    EXPECT_EQ(device.ApplyStateBlock(recorded), D3D_OK);
    EXPECT_EQ(device.DeleteStateBlock(recorded), D3D_OK);
    EXPECT_EQ(device.ApplyStateBlock(recorded), D3DERR_INVALIDCALL);
}

TEST(RecordingDeviceState, RenderTargetsAreHeldAndResetMovesTheBackBufferAndViewport) {
    RecordingDevice device;
    IDirect3DSurface8* depth = nullptr;
    ASSERT_EQ(device.CreateDepthStencilSurface(64, 32, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, &depth), D3D_OK);
    IDirect3DSurface8* none = nullptr;
    EXPECT_EQ(device.GetDepthStencilSurface(&none), D3DERR_NOTFOUND);
    device.SetRenderTarget(nullptr, depth);
    // The device holds its own reference: the caller's goes and the surface stays.
    EXPECT_EQ(depth->Release(), 1u);
    // The surface now lives on the device's reference alone. The Get adds one for the caller,
    // given back by the Release further down.
    IDirect3DSurface8* readDepth = nullptr;
    ASSERT_EQ(device.GetDepthStencilSurface(&readDepth), D3D_OK);
    EXPECT_EQ(readDepth, depth);
    D3DSURFACE_DESC desc{};
    readDepth->GetDesc(&desc);
    EXPECT_EQ(desc.Usage, D3DUSAGE_DEPTHSTENCIL);
    EXPECT_EQ(desc.Format, D3DFMT_D24S8);
    readDepth->Release();

    D3DPRESENT_PARAMETERS parameters{};
    parameters.BackBufferWidth = 320;
    parameters.BackBufferHeight = 200;
    parameters.BackBufferFormat = D3DFMT_A8R8G8B8;
    parameters.Windowed = TRUE;
    // Reset alone must carry the new size to the back buffer, the viewport and the display mode;
    // nothing sets those separately here.
    ASSERT_EQ(device.Reset(&parameters), D3D_OK);
    IDirect3DSurface8* back = nullptr;
    IDirect3DSurface8* target = nullptr;
    ASSERT_EQ(device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
    ASSERT_EQ(device.GetRenderTarget(&target), D3D_OK);
    // After a reset the back buffer is the render target again. Both Gets returned the same
    // surface with a reference each, hence the two releases at the end.
    EXPECT_EQ(back, target);
    back->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 320u);
    EXPECT_EQ(desc.Height, 200u);
    D3DVIEWPORT8 viewport{};
    device.GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 320u);
    EXPECT_EQ(viewport.Height, 200u);
    D3DDISPLAYMODE mode{};
    device.GetDisplayMode(&mode);
    EXPECT_EQ(mode.Width, 320u);
    back->Release();
    target->Release();
}

TEST(RecordingDeviceResources, LocksHandOutTheRectangleAndRefuseASecondLock) {
    RecordingDevice device;
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device.CreateTexture(8, 4, 1, 0, D3DFMT_R5G6B5, D3DPOOL_MANAGED, &texture), D3D_OK);
    D3DLOCKED_RECT whole{}, part{};
    ASSERT_EQ(texture->LockRect(0, &whole, nullptr, 0), D3D_OK);
    // Eight pixels of two bytes make a row of 16 bytes.
    EXPECT_EQ(whole.Pitch, 16);
    EXPECT_EQ(texture->LockRect(0, &part, nullptr, 0), D3DERR_INVALIDCALL);
    texture->UnlockRect(0);
    const RECT rect{2, 1, 4, 3};
    ASSERT_EQ(texture->LockRect(0, &part, &rect, 0), D3D_OK);
    // The rectangle starts at column 2 of row 1: one row of 16 bytes plus two pixels of two bytes,
    // 20 in all. The first lock is over by now, so its pointer serves only as an address to
    // measure from.
    EXPECT_EQ(static_cast<BYTE*>(part.pBits) - static_cast<BYTE*>(whole.pBits), 16 + 4);
    texture->UnlockRect(0);
    // Only the right edge is out of range, 9 against a width of 8; the height fits.
    const RECT outside{0, 0, 9, 4};
    EXPECT_EQ(texture->LockRect(0, &part, &outside, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture->GetType(), D3DRTYPE_TEXTURE);
    // Its level's surface tells the level, as the emulation's does.
    IDirect3DSurface8* level = nullptr;
    // The texture was made with a single level, so 0 is the one valid index.
    EXPECT_EQ(texture->GetSurfaceLevel(1, &level), D3DERR_INVALIDCALL);
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(level->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Width, 8u);
    EXPECT_EQ(desc.Format, D3DFMT_R5G6B5);
    // The level's surface counts its own references: this one was its last, although the texture
    // is still held.
    EXPECT_EQ(level->Release(), 0u);
    texture->Release();

    IDirect3DCubeTexture8* cube = nullptr;
    ASSERT_EQ(device.CreateCubeTexture(4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube), D3D_OK);
    D3DLOCKED_RECT first{}, third{};
    ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACE_POSITIVE_X, 0, &first, nullptr, 0), D3D_OK);
    // A lock belongs to one face, so a second face can be locked while the first still is.
    ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACE_POSITIVE_Y, 0, &third, nullptr, 0), D3D_OK);
    // The faces lie one after another in memory. POSITIVE_Y is face 2 and a face takes 4 * 4
    // pixels of 4 bytes, 64, so the two pointers are 128 bytes apart.
    EXPECT_EQ(static_cast<BYTE*>(third.pBits) - static_cast<BYTE*>(first.pBits), 2 * 4 * 4 * 4);
    // Faces run from 0 to 5, so 6 is the first value out of range.
    EXPECT_EQ(cube->LockRect(D3DCUBEMAP_FACES(6), 0, &third, nullptr, 0), D3DERR_INVALIDCALL);
    cube->Release();
}

TEST(RecordingDeviceResources, PrivateDataComesBackByTagAndTellsItsSize) {
    RecordingDevice device;
    IDirect3DVertexBuffer8* buffer = nullptr;
    ASSERT_EQ(device.CreateVertexBuffer(48, D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_DEFAULT, &buffer), D3D_OK);
    const GUID tag{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // Differs from the other tag in its first field only, so the whole tag has to be compared to
    // tell them apart.
    const GUID other{9, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    const char data[] = "kept";
    // The size includes the terminator, 5 bytes in all, which lets the text be compared as a
    // string after it is read back.
    ASSERT_EQ(buffer->SetPrivateData(tag, data, sizeof data, 0), D3D_OK);
    char read[8] = {};
    DWORD size = 2;
    // Two bytes are too few. The call fails but raises size to the 5 it needs, and the next call
    // passes that on as its capacity.
    EXPECT_EQ(buffer->GetPrivateData(tag, read, &size), D3DERR_MOREDATA);
    EXPECT_EQ(size, sizeof data);
    ASSERT_EQ(buffer->GetPrivateData(tag, read, &size), D3D_OK);
    EXPECT_STREQ(read, "kept");
    EXPECT_EQ(buffer->GetPrivateData(other, read, &size), D3DERR_NOTFOUND);
    EXPECT_EQ(buffer->FreePrivateData(tag), D3D_OK);
    EXPECT_EQ(buffer->GetPrivateData(tag, read, &size), D3DERR_NOTFOUND);

    D3DVERTEXBUFFER_DESC desc{};
    buffer->GetDesc(&desc);
    EXPECT_EQ(desc.Size, 48u);
    EXPECT_EQ(desc.FVF, D3DFVF_XYZ);
    EXPECT_EQ(desc.Usage, D3DUSAGE_WRITEONLY);
    IDirect3DDevice8* owner = nullptr;
    buffer->GetDevice(&owner);
    EXPECT_EQ(owner, &device);
    buffer->Release();
}

}  // namespace
