// The emulated device on a headless main window (surfaceless software OpenGL) and on an SDL window of the
// offscreen video driver.
#include "platform/host/client/SdlDisplay.h"
#include "platform/mac/client/Window.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tarvos::test::GlRecorder;
using tarvos::test::HeadlessDevice;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

// The corners and the centre together show a clear that stopped short of an edge or was shifted.
void expectClearedTo(HeadlessDevice& headless, int size, Pixel expected) {
    for (auto [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}, std::pair{size - 1, size - 1},
             std::pair{size / 2, size / 2}})
        EXPECT_TRUE(nearPixel(headless.pixel(x, y), expected)) << x << "," << y;
}

TEST(Device, ClearAndPresentOnAHeadlessDeviceGiveTheColourReadBack) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8& device = headless.device();
    // The colour has red in its top byte and alpha in its lowest: 0xFF000080 is red at 255 with
    // alpha 128. The pixels are read after Present, so the back buffer must still hold its picture
    // then.
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000080, 1, 0), D3D_OK);
    ASSERT_EQ(device.Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    expectClearedTo(headless, 32, {255, 0, 0, 128});
    // Rectangles pass through as given: top-left origin.
    const D3DRECT rect{0, 0, 8, 4};
    // The rectangle covers rows 0 to 3, so (2, 2) changes and (2, 6) keeps the red. Counted from
    // the bottom it would cover rows 28 to 31 and leave both points red.
    ASSERT_EQ(device.Clear(1, &rect, D3DCLEAR_TARGET, 0x20406080, 1, 0), D3D_OK);
    EXPECT_TRUE(nearPixel(headless.pixel(2, 2), {32, 64, 96, 128}));
    EXPECT_TRUE(nearPixel(headless.pixel(2, 6), {255, 0, 0, 128}));
    // Rectangles with a count of 0 clear nothing.
    ASSERT_EQ(device.Clear(0, &rect, D3DCLEAR_TARGET, 0x10305070, 1, 0), D3D_OK);
    EXPECT_TRUE(nearPixel(headless.pixel(2, 2), {32, 64, 96, 128}));
    EXPECT_TRUE(nearPixel(headless.pixel(2, 6), {255, 0, 0, 128}));
}

// Each object answers its own interface and the ones it derives from with a reference, and no other.
TEST(Device, EveryObjectAnswersTheInterfacesItIsAndNoOther) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8& device = headless.device();
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device.CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    IDirect3DVertexBuffer8* vertices = nullptr;
    ASSERT_EQ(device.CreateVertexBuffer(64, 0, D3DFVF_XYZ, D3DPOOL_MANAGED, &vertices), D3D_OK);
    IDirect3DSurface8* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    // The answered list is searched by the address of the GUID, not by its contents, so its
    // entries must point to the same IID objects as the list of those tried.
    struct Row {
        const char* name;
        IDirect3DUnknown8* object;
        std::vector<const GUID*> answered;
    };
    const std::vector<const GUID*> others = {&IID_IDirect3D8, &IID_IDirect3DDevice8, &IID_IDirect3DTexture8,
        &IID_IDirect3DCubeTexture8, &IID_IDirect3DVertexBuffer8, &IID_IDirect3DIndexBuffer8, &IID_IDirect3DSurface8,
        &IID_IDirect3DResource8, &IID_IDirect3DBaseTexture8};
    const Row rows[] = {
        {"Direct3D", &headless.d3d(), {&IID_IUnknown, &IID_IDirect3D8}},
        {"device", &device, {&IID_IUnknown, &IID_IDirect3DDevice8}},
        {"texture", texture,
            {&IID_IUnknown, &IID_IDirect3DTexture8, &IID_IDirect3DBaseTexture8, &IID_IDirect3DResource8}},
        {"vertex buffer", vertices, {&IID_IUnknown, &IID_IDirect3DVertexBuffer8, &IID_IDirect3DResource8}},
        {"surface", level, {&IID_IUnknown, &IID_IDirect3DSurface8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const GUID* id : others) {
            const bool answers = std::find(row.answered.begin(), row.answered.end(), id) != row.answered.end();
            // Starts as a non-null pointer, so a refusal passes only if QueryInterface itself
            // writes null.
            void* out = &out;
            // AddRef returns the new count, so one less is the number held before. The Release on
            // the next line undoes the probe.
            const ULONG held = row.object->AddRef() - 1;
            row.object->Release();
            EXPECT_EQ(row.object->QueryInterface(*id, &out), answers ? D3D_OK : E_NOINTERFACE);
            // An object gives its own address for the interfaces it derives from as well, so the
            // caller gets no separate object to look after.
            EXPECT_EQ(out, answers ? static_cast<void*>(row.object) : nullptr);
            // An answer holds one more reference; a refusal none.
            if (answers)
                row.object->Release();
            EXPECT_EQ(row.object->AddRef() - 1, held);
            row.object->Release();
        }
        // IID_IUnknown is not among the identifiers tried above, so it gets its own check, and the
        // reference it hands out is given back at once.
        void* out = nullptr;
        ASSERT_EQ(row.object->QueryInterface(IID_IUnknown, &out), D3D_OK);
        row.object->Release();
        EXPECT_EQ(row.object->QueryInterface(IID_IUnknown, nullptr), D3DERR_INVALIDCALL);
    }
    // These references came from the Create calls and GetSurfaceLevel and belong to the test. They
    // are given back while the device still exists.
    level->Release();
    vertices->Release();
    texture->Release();
}

TEST(Device, NoDeviceIsMadeWithoutAMainWindowAFocusWindowParametersOrAnAdapter) {
    HeadlessDevice headless;
    D3DPRESENT_PARAMETERS parameters = HeadlessDevice::parameters(32, 32);
    IDirect3DDevice8* device = nullptr;
    // The focus window is only checked for being given.
    HWND focus = reinterpret_cast<HWND>(&parameters);
    // The main window still exists here and the other arguments are good, so the refusal comes
    // from adapter 1 alone.
    EXPECT_EQ(headless.d3d().CreateDevice(1, D3DDEVTYPE_HAL, focus, 0, &parameters, &device), D3DERR_INVALIDCALL);
    // An assertion, because with the window still there the next call could succeed and make a
    // device that nobody releases.
    ASSERT_TRUE(DestroyWindow(HWND_Mac::GetMainHWND()));
    EXPECT_EQ(headless.d3d().CreateDevice(0, D3DDEVTYPE_HAL, focus, 0, &parameters, &device), D3DERR_INVALIDCALL);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(headless.d3d().CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &device), D3DERR_INVALIDCALL);
    EXPECT_EQ(headless.d3d().CreateDevice(0, D3DDEVTYPE_HAL, focus, 0, nullptr, &device), D3DERR_INVALIDCALL);
    // A refused creation must not keep a reference to the Direct3D object; the one left is the
    // helper's.
    EXPECT_EQ(headless.d3d().referenceCount(), 1);
}

TEST(Device, ResetWithTheSameValuesTouchesNeitherTheDisplayNorTheBackBuffer) {
    HeadlessDevice headless;
    GlRecorder recorder;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    // Creating the device makes framebuffer calls of its own, and may touch the display, so both
    // logs are emptied before the Reset under test.
    recorder.clear();
    headless.fakeDisplay().log.clear();
    D3DPRESENT_PARAMETERS same = HeadlessDevice::parameters(32, 32);
    // Asking for a 16-bit depth buffer must count as no change from what the device already has.
    same.AutoDepthStencilFormat = D3DFMT_D16;
    ASSERT_EQ(headless.device().Reset(&same), D3D_OK);
    // Calls that rebuilding the back buffer or setting its viewport would make. One of them in the
    // log would mean that Reset did not stop at the comparison.
    for (const char* call : {"glFinish", "glViewport", "glGenFramebuffers", "glRenderbufferStorage"})
        EXPECT_TRUE(recorder.callsOf(call).empty()) << call;
    EXPECT_TRUE(headless.fakeDisplay().log.empty());
}

TEST(Device, ResetToANewSizeMovesTheBackBufferTheViewportAndTheRenderTarget) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    // The concrete type is needed for viewport() and gl(), which the interface does not offer.
    IDirect3DDevice8_Mac& device = headless.device();
    D3DPRESENT_PARAMETERS bigger = HeadlessDevice::parameters(48, 24);
    ASSERT_EQ(device.Reset(&bigger), D3D_OK);
    IDirect3DSurface8* backBuffer = nullptr;
    ASSERT_EQ(device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    D3DSURFACE_DESC desc{};
    backBuffer->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 48u);
    EXPECT_EQ(desc.Height, 24u);
    IDirect3DSurface8* target = nullptr;
    ASSERT_EQ(device.GetRenderTarget(&target), D3D_OK);
    // Both Gets must hand out the same object: after a Reset, drawing goes to the new back buffer
    // and not to a surface kept from before.
    EXPECT_EQ(target, backBuffer);
    target->Release();
    backBuffer->Release();
    // The size is checked twice, in the device's own record and in OpenGL, since one could be
    // updated without the other.
    EXPECT_EQ(device.viewport().Width, 48u);
    EXPECT_EQ(device.viewport().Height, 24u);
    GLint viewport[4] = {};
    device.gl().GetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 48);
    EXPECT_EQ(viewport[3], 24);
    D3DDISPLAYMODE mode{};
    ASSERT_EQ(device.GetDisplayMode(&mode), D3D_OK);
    EXPECT_EQ(mode.Width, 48u);
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, 0x00FF00FF, 1, 0), D3D_OK);
    // The last pixel of the 48 x 24 buffer; its x of 47 would lie outside the old 32 columns.
    EXPECT_TRUE(nearPixel(headless.pixel(47, 23), {0, 255, 0, 255}));
}

TEST(Device, ARefused32BitDepthFallsBackTo24Bits) {
    HeadlessDevice headless;
    GlRecorder recorder;
    // Stands in for the driver's framebuffer status. While the latest renderbuffer storage asked
    // for has the format 0x81A7 the framebuffer counts as unsupported; once the device tries
    // another format the real status passes through. It has to be set before the device is
    // created, as the fallback happens during creation.
    recorder.framebufferStatus = [&](GLenum real) -> GLenum {
        std::vector<std::string> storage = recorder.callsOf("glRenderbufferStorage");
        // GL_DEPTH_COMPONENT32
        return !storage.empty() && storage.back().find(" 0x81A7 ") != std::string::npos ? GL_FRAMEBUFFER_UNSUPPORTED
                                                                                        : real;
    };
    D3DPRESENT_PARAMETERS parameters = HeadlessDevice::parameters(16, 16);
    parameters.AutoDepthStencilFormat = D3DFMT_D32;
    ASSERT_EQ(headless.create(parameters), D3D_OK);
    EXPECT_EQ(headless.device().context().backBuffer().depthBits(), 24);
}

TEST(Device, TheRendererFamilyComesFromTheRenderersName) {
    struct Row {
        const char* renderer;  // null: the driver's own
        DWORD family;
    };
    // The match depends on case: the lower-case name gets 0xFFFF, the same as a renderer that is
    // not known.
    for (Row row : {Row{"ATI Radeon 9000 GL Engine", 2}, Row{"NVIDIA GeForce FX", 1}, Row{"nvidia geforce", 0xFFFF},
             Row{nullptr, 0xFFFF}}) {
        HeadlessDevice headless;
        GlRecorder recorder;
        // The name must be replaced before create(), because the family is worked out from what
        // the driver reports to the device.
        if (row.renderer)
            recorder.strings[GL_RENDERER] = row.renderer;
        ASSERT_EQ(headless.create(8, 8), D3D_OK);
        EXPECT_EQ(rendererFamilyOf(&headless.device()), row.family) << (row.renderer ? row.renderer : "llvmpipe");
    }
}

TEST(Device, CreationAmendsTheAdaptersCaps) {
    HeadlessDevice headless;
    D3DCAPS8 before{};
    // Read before any device exists, to have the adapter's caps without the changes that creation
    // makes.
    ASSERT_EQ(headless.d3d().GetDeviceCaps(0, D3DDEVTYPE_HAL, &before), D3D_OK);
    EXPECT_EQ(before.TextureCaps & D3DPTEXTURECAPS_PROJECTED, 0u);
    ASSERT_EQ(headless.create(8, 8), D3D_OK);
    D3DCAPS8 after{};
    ASSERT_EQ(headless.device().GetDeviceCaps(&after), D3D_OK);
    // Exactly one bit is added; a creation that set or dropped another would fail here.
    EXPECT_EQ(after.TextureCaps, before.TextureCaps | D3DPTEXTURECAPS_PROJECTED);
    GLint units = 0;
    headless.device().gl().GetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    // The driver's number of units is capped at 8: a driver with 16 gives 8, one with 4 gives 4.
    EXPECT_EQ(after.MaxSimultaneousTextures, static_cast<DWORD>(std::min(units, 8)));
    EXPECT_EQ(after.MaxTextureBlendStages, after.MaxSimultaneousTextures);
    EXPECT_EQ(headless.device().textureUnitCount(), std::min(units, 8));
    // llvmpipe has GL_ARB_vertex_program, and no memory query: 256 MB.
    EXPECT_EQ(after.VertexShaderVersion, 0xFFFE0101u);
    EXPECT_EQ(headless.device().GetAvailableTextureMem(), 256u << 20);
    // The object's own answer is the amended record.
    ASSERT_EQ(headless.d3d().GetDeviceCaps(0, D3DDEVTYPE_HAL, &before), D3D_OK);
    EXPECT_EQ(before.TextureCaps, after.TextureCaps);
}

TEST(Device, SurfacesAreHandedOutWithAReferenceOfTheirOwn) {
    HeadlessDevice headless;
    D3DPRESENT_PARAMETERS parameters = HeadlessDevice::parameters(16, 16);
    // Without an automatic depth buffer the device has no depth surface to hand out, so the Get
    // below is refused and leaves nothing to release.
    parameters.EnableAutoDepthStencil = FALSE;
    ASSERT_EQ(headless.create(parameters), D3D_OK);
    IDirect3DSurface8* surface = nullptr;
    EXPECT_EQ(headless.device().GetDepthStencilSurface(&surface), D3DERR_INVALIDCALL);
    ASSERT_EQ(headless.device().GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
    EXPECT_EQ(surface->AddRef(), 4u);  // back buffer, render target, this caller, this AddRef
    // Two releases take the count from 4 to 2. The device's own two references keep the surface
    // alive, which is why it can still be used for the lock below.
    surface->Release();
    surface->Release();
    // The back buffer has no pixels of its own to lock.
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(surface->LockRect(&locked, nullptr, 0), D3DERR_INVALIDCALL);

    ASSERT_EQ(headless.device().CreateImageSurface(4, 2, D3DFMT_A8R8G8B8, &surface), D3D_OK);
    // A row of four pixels at 4 bytes each is 16 bytes. The lock starts at column 1 of row 1, so
    // its pointer lies 16 + 4 = 20 bytes after that of the whole surface. The pitch stays that of
    // the full row.
    const RECT at{1, 1, 3, 2};
    ASSERT_EQ(surface->LockRect(&locked, &at, 0), D3D_OK);
    EXPECT_EQ(locked.Pitch, 16);
    D3DLOCKED_RECT whole{};
    // Taken while the first lock is still held: a second lock must be accepted and give the same
    // memory.
    ASSERT_EQ(surface->LockRect(&whole, nullptr, 0), D3D_OK);
    EXPECT_EQ(static_cast<unsigned char*>(locked.pBits) - static_cast<unsigned char*>(whole.pBits), 20);
    // Starts at column 4, one past the last column of a surface 4 wide.
    const RECT outside{4, 0, 5, 1};
    EXPECT_EQ(surface->LockRect(&locked, &outside, 0), D3DERR_INVALIDCALL);
    // An image surface is held by its caller alone, so this release brings the count to 0.
    EXPECT_EQ(surface->Release(), 0u);
}

TEST(Device, AnSdlWindowOnTheOffscreenDriverClearsPresentsAndReadsBack) {
    // SDL reads this variable when its video part starts, so it must be set before the display is
    // opened.
    tarvos::test::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    std::unique_ptr<tarvos::host::Display> sdl = tarvos::host::SdlDisplay::open();
    ASSERT_NE(sdl, nullptr);
    {
        // The inner block destroys the device and its window before the SDL display they were made
        // on.
        HeadlessDevice windowed(sdl.get());
        ASSERT_EQ(windowed.create(64, 64), D3D_OK);
        // Makes sure that the case draws to a window, and does not pass by way of a context
        // without one.
        ASSERT_TRUE(windowed.device().context().hasWindow());
        ASSERT_EQ(windowed.device().Clear(0, nullptr, D3DCLEAR_TARGET, 0x20406080, 1, 0), D3D_OK);
        ASSERT_EQ(windowed.device().Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        expectClearedTo(windowed, 64, {32, 64, 96, 128});
        EXPECT_EQ(windowed.device().gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
