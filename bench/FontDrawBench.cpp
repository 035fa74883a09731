// Drawing a 1,000-character text with the render font (filling its quads into the shared block, then one draw
// call) against drawing the same 2,000 triangles from the block already filled, with the same states, on the
// emulated Direct3D device over software OpenGL. Each frame draws ten times and ends with a pixel read, so the
// device finishes its work inside the frame; the ratio of the two is the figure.
#include <benchmark/benchmark.h>

#include "fx/font/NewRendFont.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"

#include <cstring>
#include <string>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

constexpr int kDrawsPerFrame = 10;
const std::string kText(1000, 'A');

// The render font with one solid glyph, small enough that the whole text lies on the frame.
struct FontFrame {
    FontFrame() {
        if (!headless.started())
            return;
        SmartPtr<ITexture2D> texture(headless.renderer().createTexture2D(8, 16, 1, TF_ARGB_8888, 0, "", nullptr));
        TEX2DDATA data;
        if (!texture || !texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE))
            return;
        for (int y = 0; y < 16; ++y)
            std::memset(static_cast<unsigned char*>(data.bits) + y * data.pitch, 0xFF, 32);
        texture->unlock(0);
        textures->others["white"] = addRefed<ITexture>(texture.get());
        files.add("font/bench.font",
            "Texture = white\nTextureWidth = 8\nTextureHeight = 16\nBetweenWidth = 0\n"
            "SpaceWidth = 8\nHeight = 16\nAlphaTest = 1\nAlphaBlend = 0\n#\nA 0 0 7\n");
        font.reset(new fx::NewRendFont());
        ready = font->load("font/bench.font");
        font->setScale(Vec2(0.08f, 1.0f));
    }
    void beginFrame() { headless.beginFrame(0x000040FF); }
    void endFrame() {
        headless.endFrame();
        benchmark::DoNotOptimize(headless.pixel(1, 1));
    }

    tarvos::test::HeadlessRenderer headless;
    tarvos::test::FakeDiskFiles files;
    SmartPtr<tarvos::test::FakeTextureManager> textures{new tarvos::test::FakeTextureManager()};
    tarvos::test::ScopedSlot<ITextureManager*> texturesSlot{textureManager, textures.get()};
    SmartPtr<fx::NewRendFont> font;
    bool ready = false;
};

void BM_FontDrawText(benchmark::State& state) {
    FontFrame frame;
    if (!frame.ready) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        frame.beginFrame();
        for (int i = 0; i < kDrawsPerFrame; ++i)
            frame.font->draw(0.0f, float(i * 20), kText);
        frame.endFrame();
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame * 2000);
}

// The font's own states (alpha test, no depth), then the triangles it wrote last.
void BM_FilledBlockTriangles(benchmark::State& state) {
    FontFrame frame;
    if (!frame.ready) {
        state.SkipWithError("no headless renderer");
        return;
    }
    frame.font->draw(0.0f, 0.0f, kText);
    IVertexBlock* block = fx::NewRendFont::sharedBlock();
    IRenderer& renderer = frame.headless.renderer();
    for (auto _ : state) {
        frame.beginFrame();
        for (int i = 0; i < kDrawsPerFrame; ++i) {
            IRenderStates& states = *renderStates;
            states.push();
            states.setRenderState(D3DRS_ZENABLE, 0);
            states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
            states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
            states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
            states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
            states.setTexture(0, frame.font->texture());
            states.setRenderState(D3DRS_ALPHATESTENABLE, 1);
            states.setRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
            states.setRenderState(D3DRS_ALPHAREF, 127);
            renderer.setVertexBlock(block, 0);
            renderer.drawBlock(BP_TRIANGLELIST, 0, 2000);
            states.pop();
        }
        frame.endFrame();
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame * 2000);
}

BENCHMARK(BM_FontDrawText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilledBlockTriangles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
