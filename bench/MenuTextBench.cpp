// Menu text on headless frames of the Direct3D 8 renderer (software OpenGL, no display): a frame of 2,000
// characters of a ".font" font painted quad by quad through the menu drawer against the same frame with
// nothing drawn and against the same text drawn from its cached block (one draw of the same triangles). The
// engine's own share of the cache: the same pair over the state stack on a silent recording device, which draws
// nothing.
#include "bench/MenuBenchFont.h"
#include "bench/StackOnDevice.h"
#include "menu/PaintData.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/QuadOutputCache.h"
#include "menu/engine/Tal2FontRenderer.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/MenuFrame.h"
#include "tests/support/menu/PaintQuad.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using quor::vyne::test::FontDescription;
using quor::vyne::test::writeFontText;

using namespace tarvos::test;
using namespace quor::tal2::rend;
using quor::tal2::menu::quadDrawer;

constexpr int kCharacters = 2000;
const quor::vyne::Color kTextColour{1, 0.5f, 0, 1};

// 2,000 characters in 40 rows of 50 over the 800 x 600 menu space, at depth 0: the quad drawer's batch and a cached
// block both draw there (the drawer's vertices go through the device's caller-memory draw, which turns every z
// round, so at any other depth one of the two would be clipped away and draw nothing).
void paintCharacters(quor::tal2::menu::FontRenderer& font) {
    for (int i = 0; i < kCharacters; ++i) {
        const float x = float(i % 50) * 16, y = float(i / 50) * 14;
        quor::vyne::PaintData data = quor::vyne::test::paintQuad(x, y, 8, 8, kTextColour, 0);
        font.charPaint(0x40 + i % 64, data);
    }
}

// The renderer, a white 64 x 64 sheet behind a ".font" of 64 glyphs, and the font.
class TextScene {
public:
    TextScene() {
        if (!headless.started())
            return;
        sheet = whiteSheet(headless, 64);
        if (!sheet)
            return;
        font = bench::benchFont(files, *textures, sheet.get());
    }
    bool ready() const { return font != nullptr; }

    void paintText() { paintCharacters(*font); }

    template <class Draw>
    void frame(Draw draw) {
        menuFrame(headless, draw);
        headless.device()->gl().Finish();
    }

    // Whether a frame of draw shows the first character (the 200 x 150 viewport's top left pixel) in the text's
    // colour, so that a case never times text that is not on the screen.
    template <class Draw>
    bool showsText(Draw draw) {
        Pixel shown{};
        menuFrame(headless, [&] {
            draw();
            quadDrawer.flush();
            shown = headless.pixel(1, 1);
        });
        return nearPixel(shown, {255, 128, 0, 255}, 2);
    }

    HeadlessRenderer headless;
    SmartPtr<ITexture2D> sheet;
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<ITextureManager*> texturesSlot{textureManager, textures.get()};
    FakeDiskFiles files;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    std::unique_ptr<quor::tal2::menu::Tal2FontRenderer> font;
};

// range(0): 1 paints the text, 0 draws nothing.
void BM_MenuTextFrame(benchmark::State& state) {
    TextScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    const bool text = state.range(0) != 0;
    if (text && !scene.showsText([&] { scene.paintText(); })) {
        state.SkipWithError("the text is not on the screen");
        return;
    }
    for (auto _ : state)
        scene.frame([&] {
            if (text)
                scene.paintText();
        });
    state.SetLabel(text ? "2,000 characters" : "empty draw");
}
BENCHMARK(BM_MenuTextFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// range(0): 1 draws the text's cached block, 0 paints it again.
void BM_CachedMenuText(benchmark::State& state) {
    TextScene scene;
    if (!scene.ready()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    quor::tal2::menu::QuadOutputCache cache(4 * kCharacters, 1);
    const bool cached = state.range(0) != 0;
    if (cached) {
        cache.beginCapture();
        scene.paintText();
        if (cache.endCapture() < 0) {
            state.SkipWithError("the text was not cached");
            return;
        }
    }
    const auto draw = [&] {
        if (cached)
            cache.render();
        else
            scene.paintText();
    };
    if (!scene.showsText(draw)) {
        state.SkipWithError("the text is not on the screen");
        return;
    }
    for (auto _ : state)
        scene.frame(draw);
    state.SetLabel(cached ? "cached block" : "painted again");
}
BENCHMARK(BM_CachedMenuText)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// range(0): 1 draws the cached block, 0 paints the text again, over the game's state stack on the recording device
// and a renderer that keeps no record.
void BM_CachedMenuTextEngineSide(benchmark::State& state) {
    bench::StackOnDevice<RecordingDevice, bench::SilentRenderer> on;
    SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    ScopedSlot<ITextureManager*> texturesSlot(textureManager, textures.get());
    FakeDiskFiles files;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot(quor::gw::setup, &setup);
    SmartPtr<FakeTexture> sheet(new FakeTexture("sheet", 64, 64));
    auto font = bench::benchFont(files, *textures, sheet.get());
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    quor::tal2::menu::QuadOutputCache cache(4 * kCharacters, 1);
    const bool cached = state.range(0) != 0;
    if (cached) {
        cache.beginCapture();
        paintCharacters(*font);
        if (cache.endCapture() < 0) {
            state.SkipWithError("the text was not cached");
            return;
        }
    }
    for (auto _ : state) {
        quadDrawer.resetStates();
        if (cached)
            cache.render();
        else
            paintCharacters(*font);
        quadDrawer.flush();
    }
    state.SetLabel(cached ? "cached block" : "painted again");
}
BENCHMARK(BM_CachedMenuTextEngineSide)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
