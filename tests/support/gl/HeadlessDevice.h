#pragma once
// The emulated device without a display: the fake display installed, a main window on it, and a W x H
// windowed device drawing into a surfaceless software context. Pixels are read at their centres, row 0 on
// top. Everything is undone when it goes.
#include "platform/host/HeadlessDisplay.h"
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"
#include "tests/support/gl/PixelReader.h"

namespace tarvos::test {

class HeadlessDevice {
public:
    // The display: the fake one when null.
    explicit HeadlessDevice(host::Display* display = nullptr);
    ~HeadlessDevice();
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    // Windowed, 32-bit, with a 24-bit depth and 8-bit stencil buffer.
    static D3DPRESENT_PARAMETERS parameters(UINT width, UINT height);
    HRESULT create(UINT width, UINT height) { return create(parameters(width, height)); }
    HRESULT create(D3DPRESENT_PARAMETERS parameters);

    IDirect3D_Mac& d3d() { return *mD3D; }
    IDirect3DDevice8_Mac& device() { return *mDevice; }
    host::HeadlessDisplay& fakeDisplay() { return mFake; }
    // Of the back buffer, resolved.
    Pixel pixel(int x, int y);

private:
    host::HeadlessDisplay mFake;
    HWND mMainWindow = nullptr;
    IDirect3D_Mac* mD3D = nullptr;
    IDirect3DDevice8_Mac* mDevice = nullptr;
};

}  // namespace tarvos::test
