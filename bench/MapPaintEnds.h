#pragma once
// The two ends of the map paint benchmark's engine rows: the engine's menu system drawing headless as the game
// does, and the same system over the game's state stack on the recording device and a renderer that draws
// nothing (the program's own share of the drawing, without the software renderer's).
#include "bench/StackOnDevice.h"
#include "menu/engine/Tal2System.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/TextureManager.h"
#include "rend/view/RenderView.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/RecordingSystem.h"
#include "tests/support/menu/SolidPicture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// The engine's map picture, 64 x 64 of one colour.
constexpr tarvos::test::Pixel kMapColour{60, 120, 40, 255};

inline quor::tal2::SmartPtr<tarvos::test::FakeClasses> renderViewClass() {
    return quor::tal2::SmartPtr<tarvos::test::FakeClasses>(new tarvos::test::FakeClasses({{quor::tal2::rend::CID_RenderView,
        "quor.tal2.rend.RenderView.Standard", &quor::tal2::standardFactory<quor::tal2::rend::RenderView>}}));
}

// The engine's menu system as the game draws it: the Direct3D 8 renderer headless, the texture manager reading
// the demo's menu pictures (a 64 x 64 map picture of its own size), the menu space's frame with its quads batched
// and flushed at the paint's end. Keeps the quads it is sent while asked to.
class EngineSystem : public quor::tal2::menu::Tal2System {
public:
    EngineSystem() : Tal2System(800, 600) {}
    bool picturePaint(int picture, quor::vyne::PaintData& data) override {
        if (kept)
            kept->push_back(quor::vyne::test::paintedQuad(true, picture, 0, data));
        return Tal2System::picturePaint(picture, data);
    }
    std::vector<quor::vyne::test::PaintedQuad>* kept = nullptr;
};

class PixelEnd {
public:
    PixelEnd() {
        if (!mHeadless.started())
            return;
        const std::filesystem::path pictures = std::filesystem::path(TARVOS_DEMO_DATA) / "menu" / "Texture";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                mDisk.add("Menu/Texture/" + std::filesystem::relative(entry.path(), pictures).generic_string(),
                    std::string(std::istreambuf_iterator<char>(in), {}));
            }
        mDisk.add("Menu/Texture/map.tga",
            quor::vyne::test::solidTga(quor::tal2::rend::Color32(kMapColour[0], kMapColour[1], kMapColour[2], 255), 64));
        mViews = renderViewClass();
        mTextures->setMipmapFilter(nullptr);
        quor::tal2::SmartPtr<quor::tal2::rend::ITextureHandler> targa(new quor::tal2::rend::TextureHandlerTarga());
        mTextures->addHandler(targa.get());
        mSystem = new EngineSystem();
        mSystem->init();
    }
    ~PixelEnd() {
        if (mSystem) {
            mSystem->firstNode() = nullptr;
            mSystem->exit();
            mSystem->kill();
        }
        mTextures->unloadAll();
    }
    PixelEnd(const PixelEnd&) = delete;
    PixelEnd& operator=(const PixelEnd&) = delete;

    bool started() const { return mSystem != nullptr; }
    EngineSystem& system() { return *mSystem; }
    // The menu space painted from the first node into a frame begun once: its quads batched, flushed to the
    // device at the paint's end, and waited for until the software renderer has filled their pixels (left to
    // itself it fills them when its queue is full, which costs more). The clear and present of a frame, alike on
    // both sides and far dearer than the map, are left out.
    void beginFrame() { mHeadless.beginFrame(quor::tal2::rend::Color32(90, 20, 140, 255).deviceValue()); }
    void paint() {
        mSystem->paint();
        mHeadless.device()->gl().Finish();
    }
    void endFrame() { mHeadless.endFrame(); }
    // Whether the frame shows the colour at a point of the menu space (units from its top left).
    bool shows(float x, float y, tarvos::test::Pixel colour) {
        const auto column = static_cast<int>(x * float(tarvos::test::HeadlessRenderer::kWidth) / 800.0f);
        const auto row = static_cast<int>(y * float(tarvos::test::HeadlessRenderer::kHeight) / 600.0f);
        tarvos::test::Pixel found = mHeadless.pixel(column, row);
        found[3] = 255;
        return tarvos::test::nearPixel(found, colour);
    }

private:
    tarvos::test::FakeDiskFiles mDisk;
    tarvos::test::HeadlessRenderer mHeadless;
    quor::tal2::SmartPtr<tarvos::test::FakeClasses> mViews;
    quor::tal2::SmartPtr<quor::tal2::rend::TextureManager> mTextures{new quor::tal2::rend::TextureManager()};
    tarvos::test::ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{
        quor::tal2::rend::textureManager, mTextures.get()};
    EngineSystem* mSystem = nullptr;
};

// The same system on the recording device (no log lines) under a renderer that keeps no draw: what is timed is
// the system's frame, the quad drawer's batches and fans and the state stack's calls. Every picture is a fake
// texture of its name.
class SilentEnd {
public:
    SilentEnd() {
        mSystem = new EngineSystem();
        mSystem->init();
    }
    ~SilentEnd() {
        mSystem->firstNode() = nullptr;
        mSystem->exit();
        mSystem->kill();
    }
    SilentEnd(const SilentEnd&) = delete;
    SilentEnd& operator=(const SilentEnd&) = delete;

    bool started() const { return true; }
    EngineSystem& system() { return *mSystem; }
    void beginFrame() {}
    void paint() { mSystem->paint(); }
    void endFrame() {}
    // Nothing shows: the quads end at the renderer.
    bool shows(float, float, tarvos::test::Pixel) { return true; }

private:
    StackOnDevice<tarvos::test::RecordingDevice, SilentRenderer> mOn;
    quor::tal2::SmartPtr<tarvos::test::FakeTextureManager> mTextures{new tarvos::test::FakeTextureManager()};
    tarvos::test::ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{
        quor::tal2::rend::textureManager, mTextures.get()};
    tarvos::test::FakeDiskFiles mFiles;
    quor::tal2::SmartPtr<tarvos::test::FakeClasses> mViews = renderViewClass();
    EngineSystem* mSystem = nullptr;
};

}  // namespace bench
