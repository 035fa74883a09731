// The game's headless 640 x 480 frame (bench/HeadlessGameFrame.h: the sky, the terrain and ten boxes) with the
// object editor drawn over it, 50 objects selected (their list lines in the render font, their corner boxes) and
// the move gizmo at the first, against the same frame without the editor: at most 1.5.
//   bench_object_editor_frame --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "bench/HeadlessGameFrame.h"
#include "fx/font/NewRendFont.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tools/editors/ObjectEditor2.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

using namespace quor::tal2;

namespace {

constexpr int kSelected = 50;

// The frame with an active editor of 50 selected boxes beyond the scene's, in its move mode, and a render font
// whose every printable character is one solid glyph.
struct EditorFrame {
    EditorFrame() {
        if (!game.started())
            return;
        SmartPtr<rend::ITexture2D> texture(
            game.headless.renderer().createTexture2D(8, 16, 1, rend::TF_ARGB_8888, 0, "", nullptr));
        rend::TEX2DDATA data;
        if (!texture || !texture->lock(nullptr, rend::TF_ARGB_8888, 0, data, rend::TLM_READWRITE))
            return;
        for (int y = 0; y < 16; ++y)
            std::memset(static_cast<unsigned char*>(data.bits) + y * data.pitch, 0xFF, 32);
        texture->unlock(0);
        textures->others["white"] = addRefed<rend::ITexture>(texture.get());
        std::string glyphs;
        for (char c = '!'; c <= '~'; ++c)
            if (c != '#')
                glyphs += std::string(1, c) + " 0 0 7\n";
        files.add("font/bench.font", "Texture = white\nTextureWidth = 8\nTextureHeight = 16\nBetweenWidth = 0\n"
                                     "SpaceWidth = 8\nHeight = 16\nAlphaTest = 1\nAlphaBlend = 0\n#\n" + glyphs);
        font.reset(new fx::NewRendFont());
        if (!font->load("font/bench.font"))
            return;
        editor->setActive(true);
        editor->draw(font.get(), nullptr);
        for (int i = 0; i < kSelected; ++i) {
            boxes.emplace_back(new tarvos::test::FakeBoxGeometry(Vec3(0.5f, 0.5f, 0.5f)));
            auto* object = new world::CompositeObject(nullptr);
            object->setComponent(geom::IID_IGeometry, boxes.back()->asBase());
            object->setAbsolutePosition(Pos3(float(i % 10) - 5, 1, float(i / 10) * 2 - 5));
            selected.push_back(object);
            editor->select(object);
        }
        editor->addKeyUp('2', 0, nullptr);
        ready = editor->currentModifier()->name() == std::string("Move");
    }
    ~EditorFrame() {
        editor->setActive(false);
        editor->selection().clear();
        for (world::IObject* object : selected)
            object->immediateDestroy();
    }

    int frame(bool withEditor) {
        if (!withEditor)
            return game.frame(true, false);
        return game.frame(true, false, [this] { editor->draw(font.get(), game.camera.get()); });
    }

    tarvos::bench::HeadlessGameFrame game;
    tarvos::test::FakeDiskFiles files;
    SmartPtr<tarvos::test::FakeTextureManager> textures{new tarvos::test::FakeTextureManager()};
    tarvos::test::ScopedSlot<rend::ITextureManager*> texturesSlot{rend::textureManager, textures.get()};
    SmartPtr<fx::NewRendFont> font;
    SmartPtr<tool::ObjectEditor2> editor{new tool::ObjectEditor2()};
    std::vector<SmartPtr<tarvos::test::FakeBoxGeometry>> boxes;
    std::vector<world::IObject*> selected;
    bool ready = false;
};

void runFrames(benchmark::State& state, bool withEditor) {
    EditorFrame frame;
    if (!frame.ready) {
        state.SkipWithError("no headless renderer, font or editor");
        return;
    }
    int red = 0;
    for (auto _ : state)
        red += frame.frame(withEditor);
    benchmark::DoNotOptimize(red);
}

void BM_FrameWithoutEditor(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_FrameWithoutEditor)->Unit(benchmark::kMillisecond);

void BM_FrameWithEditorFiftySelectedAndMoveGizmo(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_FrameWithEditorFiftySelectedAndMoveGizmo)->Unit(benchmark::kMillisecond);

}  // namespace
