// A frame of a 15-row chat list (chat outline, 60 characters a row) drawn from its text cache against the same
// list laid out and painted again, nine glyph quads a character, over the game's state stack on a silent
// recording device: on the headless renderer drawing the same quads would be most of both frames.
#include "bench/StackOnDevice.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/EffectPipe.h"
#include "menu/Mode.h"
#include "menu/System.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Texture.h"

#include <benchmark/benchmark.h>

namespace {

using quor::tal2::menu::quadDrawer;
using namespace quor::vyne;

// Glyphs of one size, drawn on one sheet by the engine's drawer as its fonts draw them.
class GlyphSystem : public System {
public:
    GlyphSystem() : System(800, 600) {}
    bool charMetrics(int, int, CharacterMetrics& m) override {
        m = {1, 8, 1, 12, 10};
        return true;
    }
    bool charPaint(int, int, PaintData& data) override {
        quadDrawer.addQuad(&sheet, data, 0, 0, 1, 1);
        return true;
    }
    quor::tal2::menu::Texture sheet{"sheet", "font/sheet"};
};

// range(0): 1 draws column 1 from the text cache, 0 has no cache.
void BM_ChatListFrame(benchmark::State& state) {
    bench::StackOnDevice<tarvos::test::RecordingDevice, bench::SilentRenderer> on;
    GlyphSystem system;
    GwListBoxData list("Chat");
    list.addColumn(100);
    list.setChatOutline(true);
    list.alphaTestFunc = 6;
    const bool cached = state.range(0) != 0;
    if (cached)
        list.enableCache(15);
    for (int r = 0; r < 15; ++r) {
        list.addCellData(0, std::string(), 1, 1, 1, 1);
        list.addCellData(1, std::string(60, char('a' + r)), 1, 1, 1, 1);
    }
    GwNewListBoxNode node;
    node.setData(&list);
    Rectangle rectangle;
    rectangle.size = {780, 400};
    Mode mode(Mode::FOCUS, Mode::FOCUS, false);
    node.onUpdate(system, mode, rectangle, 0.1f);
    auto frame = [&] {
        EffectPipe pipe;
        quadDrawer.resetStates();
        node.onPaint(system, mode, rectangle, nullptr, pipe);
        quadDrawer.flush();
    };
    frame();
    if (cached && list.cell(1, 14)->cacheBlock == -1) {
        state.SkipWithError("the rows were not cached");
        return;
    }
    for (auto _ : state)
        frame();
    state.SetLabel(cached ? "from the text cache" : "laid out again");
}
BENCHMARK(BM_ChatListFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
