// The game's headless 640 x 480 frame (bench/HeadlessGameFrame.h: the sky, the terrain and ten boxes) with the
// object editor drawn over it, 50 objects selected (their list lines in the render font, their corner boxes) and
// the move gizmo at the first, against the same frame without the editor: at most 1.5. The render font draws the
// list, a batch, from the picture it made of it while the list stays the same. Beside it the same frame with empty
// list lines, which leaves out what the font's 50 lines cost, and one whose list changes every frame (the names
// change), which makes the picture anew each time.
//   bench_object_editor_frame --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "bench/HeadlessGameFrame.h"
#include "fx/font/NewRendFont.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tools/editors/ObjectEditor2.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

using namespace quor::tal2;

namespace {

constexpr int kSelected = 50;

// The frame with an active editor of 50 selected boxes beyond the scene's, in its move mode, and a render font
// whose every printable character is one solid glyph.
struct EditorFrame {
    // named: the list lines show the objects' template name (17 characters each), else they are empty; changing:
    // the name changes every frame.
    EditorFrame(bool named, bool changing) : changing(changing) {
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
        crate->setName(named ? "bench_crate_large" : "");
        editor->setActive(true);
        editor->draw(font.get(), nullptr);
        for (int i = 0; i < kSelected; ++i) {
            boxes.emplace_back(new tarvos::test::FakeBoxGeometry(Vec3(0.5f, 0.5f, 0.5f)));
            auto* object = new world::SimpleObject(crate.get());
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

    // Whether the last frame shows the editor's lines at the top left (the mode line, the list), in green.
    bool showsTheEditor() {
        for (unsigned int y = 24; y < 60; ++y)
            for (unsigned int x = 8; x < 120; ++x) {
                const auto p = game.headless.pixel(x, y);
                if (p[0] < 40 && p[1] > 150 && p[2] < 40)
                    return true;
            }
        return false;
    }
    int frame(bool withEditor) {
        if (!withEditor)
            return game.frame(true, false);
        if (changing)
            crate->setName(++frames % 2 ? "bench_crate_larger" : "bench_crate_large");
        return game.frame(true, false, [this] { editor->draw(font.get(), game.camera.get()); });
    }

    tarvos::bench::HeadlessGameFrame game;
    tarvos::test::FakeDiskFiles files;
    SmartPtr<tarvos::test::FakeTextureManager> textures{new tarvos::test::FakeTextureManager()};
    tarvos::test::ScopedSlot<rend::ITextureManager*> texturesSlot{rend::textureManager, textures.get()};
    SmartPtr<fx::NewRendFont> font;
    SmartPtr<tool::ObjectEditor2> editor{new tool::ObjectEditor2()};
    // The selected objects' template, whose name each list line shows.
    SmartPtr<world::SimpleObjectTemplate> crate{new world::SimpleObjectTemplate()};
    std::vector<SmartPtr<tarvos::test::FakeBoxGeometry>> boxes;
    std::vector<world::IObject*> selected;
    bool ready = false;
    bool changing = false;
    unsigned int frames = 0;
};

void runFrames(benchmark::State& state, bool withEditor) {
    EditorFrame frame(state.range(0) != 0, state.range(0) == 2);
    if (!frame.ready) {
        state.SkipWithError("no headless renderer, font or editor");
        return;
    }
    // The first frames make what the later ones use: the list drawn as it is, then its picture; and the
    // software renderer's shaders for them.
    for (int i = 0; i < 3; ++i)
        frame.frame(withEditor);
    if (frame.showsTheEditor() != withEditor) {
        state.SkipWithError(withEditor ? "the editor does not show" : "the editor shows without being drawn");
        return;
    }
    int red = 0;
    for (auto _ : state)
        red += frame.frame(withEditor);
    benchmark::DoNotOptimize(red);
}

void BM_FrameWithoutEditor(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_FrameWithoutEditor)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameWithEditorFiftySelectedAndMoveGizmo(benchmark::State& state) { runFrames(state, true); }
// Argument 1: the list lines name the objects; 0: the same frame with empty list lines; 2: names that change
// every frame.
BENCHMARK(BM_FrameWithEditorFiftySelectedAndMoveGizmo)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
