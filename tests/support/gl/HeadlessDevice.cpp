/*
 * Sets up what an emulated device needs, in order: software rendering, a display, a window and the
 * Direct3D object; create() then makes the device on that window. The destructor releases them in
 * the opposite order. device() and pixel() need a create() that succeeded.
 */
#include "tests/support/gl/HeadlessDevice.h"

#include "platform/mac/client/Window.h"
#include "tests/support/GameDisplayReset.h"
#include "tests/support/gl/SoftwareGl.h"

namespace tarvos::test {

HeadlessDevice::HeadlessDevice(host::Display* display) {
    useSoftwareGl();
    host::installDisplay(display ? display : &mFake);
    resetGameDisplay();
    mMainWindow = CreateWindowExA(0, nullptr, "tarvos", 0, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    mD3D = new IDirect3D_Mac();
    mD3D->AddRef();
}

HeadlessDevice::~HeadlessDevice() {
    if (mDevice)
        mDevice->Release();
    mD3D->Release();
    if (mMainWindow)
        DestroyWindow(mMainWindow);
    resetGameDisplay();
    // mFake is a member and is destroyed after this body, so the display is uninstalled while it
    // still exists.
    host::installDisplay(nullptr);
}

D3DPRESENT_PARAMETERS HeadlessDevice::parameters(UINT width, UINT height) {
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = width;
    p.BackBufferHeight = height;
    p.BackBufferFormat = D3DFMT_A8R8G8B8;
    p.BackBufferCount = 1;
    p.Windowed = TRUE;
    p.EnableAutoDepthStencil = TRUE;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    return p;
}

// The previous device is released first, so a second call replaces it. The parameters are a copy,
// and changes CreateDevice makes to them do not reach the caller.
HRESULT HeadlessDevice::create(D3DPRESENT_PARAMETERS parameters) {
    if (mDevice) {
        mDevice->Release();
        mDevice = nullptr;
    }
    IDirect3DDevice8* device = nullptr;
    HRESULT result = mD3D->CreateDevice(0, D3DDEVTYPE_HAL, mMainWindow, 0, &parameters, &device);
    mDevice = static_cast<IDirect3DDevice8_Mac*>(device);
    return result;
}

Pixel HeadlessDevice::pixel(int x, int y) {
    // readPixel reads whichever framebuffer is bound for reading, so this must come first.
    mDevice->context().bindForReading();
    return readPixel(mDevice->gl(), x, y, static_cast<int>(mDevice->parameters().BackBufferHeight));
}

}  // namespace tarvos::test
