#pragma once
// The Direct3D 8 renderer on the emulated device without a display: the fake display, the game's window at
// the smallest mode (640 x 480, windowed) and software OpenGL without a surface; the renderer fills the
// renderer slot and the render-state stack stands on it. A test draws whole 640 x 480 frames and reads pixels
// at their centres, row 0 on top. Everything is undone when it goes.
// The emulation's immediate draws (the renderer's draw) take the vertex formats and primitives its rules
// list (e.g. a pre-transformed strip in 0x1C4 or a fan in 0x142); others draw nothing.
// Game build only; a test program that includes it links tarvos_rend and tarvos_test_support_gl.
#include "core/SmartPtr.h"
#include "platform/host/HeadlessDisplay.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/RenderModes.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/states/StackRenderStates.h"
#include "rend/window/Win32Window.h"
#include "rend/texture/TextureConverter.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/support/GameDisplayReset.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/gl/PixelReader.h"
#include "tests/support/gl/SoftwareGl.h"

#include <cstdint>
#include <string>

namespace tarvos::test {

using quor::tal2::SmartPtr;

class HeadlessRenderer {
public:
    HeadlessRenderer() {
        useSoftwareGl();
        host::installDisplay(&mDisplay);
        resetGameDisplay();
        mWindow.reset(new quor::tal2::rend::Win32Window());
        // A window class is registered once per process and title, so each fixture takes a title of its own.
        static int made = 0;
        if (!mWindow->open("tarvos headless " + std::to_string(++made), kWidth, kHeight, false, false, 0))
            return;
        // In the slot before it starts, as the game has it: its device shader manager takes the device from there.
        mRendererSlot.set(mRenderer.get());
        mStarted = mRenderer->init({kWidth, kHeight, 32, 0, 1}, mWindow.get()) && device() != nullptr;
        if (!mStarted)
            return;
        quor::tal2::rend::StackRenderStates::instance()->init();
    }
    ~HeadlessRenderer() {
        mStatesSlot.restore();
        mRendererSlot.restore();
        mRenderer->close();
        mRenderer.reset();
        if (mWindow)
            mWindow->close();
        mWindow.reset();
        resetGameDisplay();
        host::installDisplay(nullptr);
    }
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    // Whether the renderer started on the emulated device; a test that needs pixels skips when it did not.
    bool started() const { return mStarted; }
    quor::tal2::rend::PCDX8Renderer& renderer() { return *mRenderer; }
    IDirect3DDevice8_Mac* device() { return static_cast<IDirect3DDevice8_Mac*>(mRenderer->getDX8Device()); }
    static constexpr unsigned int kWidth = 640;
    static constexpr unsigned int kHeight = 480;

    // A frame begun on the whole back buffer, cleared to the colour in the device's form (0xRRGGBBAA) with depth 1
    // and stencil 0.
    void beginFrame(std::uint32_t clearColour) {
        mRenderer->beginFrame();
        mRenderer->setViewport(0, 0, kWidth, kHeight);
        mRenderer->clearSurface(quor::tal2::rend::CLEAR_TARGET | quor::tal2::rend::CLEAR_ZBUFFER |
                                    quor::tal2::rend::CLEAR_STENCIL,
            clearColour, 1.0f, 0);
    }
    void endFrame() { mRenderer->endFrame(); }

    // The pixel at (x, y) of the frame, row 0 on top; height is the back buffer's (another after a mode change).
    Pixel pixel(int x, int y, int height = kHeight) {
        device()->context().bindForReading();
        return readPixel(device()->gl(), x, y, height);
    }

private:
    host::HeadlessDisplay mDisplay;
    SmartPtr<quor::tal2::rend::Win32Window> mWindow;
    SmartPtr<quor::tal2::rend::PCDX8Renderer> mRenderer{new quor::tal2::rend::PCDX8Renderer()};
    // The texture module's converter, which device textures stage other formats through.
    SmartPtr<FakeClasses> mConverterClass{
        new FakeClasses({{quor::tal2::rend::CID_TextureConverter, "quor.tal2.rend.TextureConverter.Standard",
            &quor::tal2::standardFactory<quor::tal2::rend::TextureConverter>}})};
    ScopedSlot<Direct3DCreate8Function> mDirect3DSlot{Direct3DCreate8Slot, &Direct3DCreate8_Mac};
    // The stack fills the render-states slot when it starts on the renderer; the slot is given back at the end.
    ScopedSlot<quor::tal2::rend::IRenderStates*> mStatesSlot{quor::tal2::rend::renderStates,
        quor::tal2::rend::renderStates};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, quor::tal2::rend::renderer};
    bool mStarted = false;
};

}  // namespace tarvos::test
