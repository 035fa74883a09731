// An outlined text node of 80 characters (720 quads, within its cache's block) replayed from its cache against
// the same node laid out again every frame (its cache flushed before each paint), over the game's state stack on
// the recording device and a renderer that keeps no record.
#include "bench/MenuBenchFont.h"
#include "bench/StackOnDevice.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/EffectPipe.h"
#include "menu/Mode.h"
#include "menu/System.h"
#include "menu/ValueData.h"
#include "menu/engine/QuadDrawer.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/RecordingDevice.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tarvos::test;

// Glyphs from the font, measured and painted as the engine's system does.
class FontSystem : public quor::vyne::System {
public:
    explicit FontSystem(quor::tal2::menu::FontRenderer& font) : System(800, 600), mFont(font) {}
    bool charPaint(int character, int, quor::vyne::PaintData& data) override { return mFont.charPaint(character, data); }
    bool charMetrics(int character, int, quor::vyne::CharacterMetrics& metrics) override {
        return mFont.charMetrics(character, metrics);
    }
    float fontHeight(int) override { return mFont.height(); }

private:
    quor::tal2::menu::FontRenderer& mFont;
};

// range(0): 1 replays the cache, 0 lays the text out every frame.
void BM_OutlinedTextNode(benchmark::State& state) {
    bench::StackOnDevice<RecordingDevice, bench::SilentRenderer> on;
    quor::tal2::SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot(quor::tal2::rend::textureManager, textures.get());
    FakeDiskFiles files;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot(quor::gw::setup, &setup);
    quor::tal2::SmartPtr<FakeTexture> sheet(new FakeTexture("sheet", 64, 64));
    auto font = bench::benchFont(files, *textures, sheet.get());
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    FontSystem system(*font);
    std::string characters;
    for (int i = 0; i < 80; ++i)
        characters += char(0x40 + i % 64);
    quor::vyne::StringData text(characters.c_str());
    quor::vyne::FloatData type(-1);
    quor::vyne::GwOutlineStyle style;
    quor::vyne::GwTextNode node;
    node.string = &text;
    node.type = &type;
    node.style = &style;
    quor::vyne::Mode mode(quor::vyne::Mode::NORMAL, quor::vyne::Mode::NORMAL, false);
    quor::vyne::Rectangle rectangle;
    rectangle.size = {800, 100};
    const bool cached = state.range(0) != 0;
    auto frame = [&] {
        quor::tal2::menu::quadDrawer.resetStates();
        if (!cached)
            node.onFlushCache();
        quor::vyne::EffectPipe pipe;
        node.onPaint(system, mode, rectangle, nullptr, pipe);
        quor::tal2::menu::quadDrawer.flush();
    };
    frame();
    if (node.dirty()) {
        state.SkipWithError("the text was not cached");
        return;
    }
    for (auto _ : state)
        frame();
    state.SetLabel(cached ? "replayed from the cache" : "laid out every frame");
}
BENCHMARK(BM_OutlinedTextNode)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
