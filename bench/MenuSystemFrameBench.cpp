// The engine menu system's frame: update and paint of a 200-node menu page against the same frame with one node
// painting the same 20 buttons itself, and against an empty draw (the system updated and painted with no menu).
// The page is 20 rows of 10 nodes: a transform placing the row, eight nodes that only pass the passes on, and one
// painting the row's 200 x 24 button (20 quads). On headless frames of the Direct3D 8 renderer (software OpenGL,
// no display), and the engine's own share of the pairs over the game's state stack on the recording device and a
// renderer that draws nothing.
#include "bench/StackOnDevice.h"
#include "menu/EffectPipe.h"
#include "menu/Node.h"
#include "menu/TransformNode.h"
#include "menu/engine/Tal2System.h"
#include "rend/api/Color32.h"
#include "rend/view/RenderView.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/menu/PaintQuad.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tarvos::test;
using namespace quor::tal2::rend;

constexpr int kRows = 20;
constexpr int kNodesPerRow = 10;

// Paints one untextured quad over the rectangle it is given.
class ButtonNode : public quor::vyne::Node {
public:
    explicit ButtonNode(const quor::vyne::Color& colour) : mColour(colour) {}
    void onPaint(quor::vyne::System& system, quor::vyne::Mode&, quor::vyne::Rectangle& r, quor::vyne::Rectangle* clip,
        quor::vyne::EffectPipe& pipe) override {
        quor::vyne::PaintData data =
            quor::vyne::test::paintQuad(r.position.x, r.position.y, r.size.x, r.size.y, mColour, 0.5f);
        data.clipRect = clip;
        pipe.picturePaint(system, 0, data);
    }

private:
    quor::vyne::Color mColour;
};

quor::vyne::Color rowColour(int row) { return {float(row % 3) * 0.5f, float(row % 5) * 0.25f, 1, 1}; }
quor::vyne::Coordinate2 rowPlace(int row) { return {300, 10 + 29.0f * float(row)}; }
constexpr quor::vyne::Coordinate2 kButtonSize{200, 24};

// The same 20 buttons from one node: the rows' quads without the nodes that place and reach them.
class RowsNode : public quor::vyne::Node {
public:
    void onPaint(quor::vyne::System& system, quor::vyne::Mode& mode, quor::vyne::Rectangle& r,
        quor::vyne::Rectangle* clip, quor::vyne::EffectPipe& pipe) override {
        for (int row = 0; row < kRows; ++row) {
            quor::vyne::Rectangle place = r;
            place.position.x += rowPlace(row).x;
            place.position.y += rowPlace(row).y;
            place.size = kButtonSize;
            ButtonNode(rowColour(row)).onPaint(system, mode, place, clip, pipe);
        }
    }
};

// The page: each row a transform over a chain of eight plain nodes and the row's button, the rows one chain.
quor::vyne::Node* menuPage() {
    quor::vyne::Node* first = nullptr;
    quor::vyne::Node* lastRow = nullptr;
    for (int row = 0; row < kRows; ++row) {
        auto* place = new quor::vyne::TransformNode();
        place->position() = rowPlace(row);
        place->size() = kButtonSize;
        quor::vyne::Node* content = new ButtonNode(rowColour(row));
        for (int i = 2; i < kNodesPerRow; ++i) {
            auto* pass = new quor::vyne::Node();
            pass->setNextNode(0, content);
            content = pass;
        }
        place->setNextNode(1, content);
        if (lastRow)
            lastRow->setNextNode(0, place);
        else
            first = place;
        lastRow = place;
    }
    return first;
}

// What the system shows: nothing, the 200-node page, or the one node painting its buttons.
enum class Shown { Nothing = 0, Page = 1, Rows = 2 };

// A started engine menu system over whatever renderer and state stack fill the slots, showing one of them.
class MenuSystem {
public:
    explicit MenuSystem(Shown shown) {
        mSystem->init();
        if (shown == Shown::Page)
            mSystem->firstNode() = menuPage();
        else if (shown == Shown::Rows)
            mSystem->firstNode() = new RowsNode();
    }
    ~MenuSystem() { mSystem->exit(); }
    void frame() {
        mSystem->update(0.01f);
        mSystem->paint();
    }

private:
    SmartPtr<FakeTextureManager> mTextures{new FakeTextureManager()};
    ScopedSlot<ITextureManager*> mTexturesSlot{textureManager, mTextures.get()};
    FakeDiskFiles mFiles;
    FakeSetup mSetup;
    ScopedSlot<quor::gw::ISetup*> mSetupSlot{quor::gw::setup, &mSetup};
    SmartPtr<FakeClasses> mViews{new FakeClasses(
        {{CID_RenderView, "quor.tal2.rend.RenderView.Standard", &quor::tal2::standardFactory<RenderView>}})};
    std::unique_ptr<quor::tal2::menu::Tal2System> mSystem{new quor::tal2::menu::Tal2System(800.0f, 600.0f)};
};

const char* label(Shown shown) {
    static const char* const kLabels[] = {"empty draw", "200-node menu", "one node, the same buttons"};
    return kLabels[int(shown)];
}

// range(0): 1 updates and paints the page, 2 one node painting the same buttons, 0 the frame with an empty draw.
void BM_MenuSystemFrame(benchmark::State& state) {
    HeadlessRenderer headless;
    if (!headless.started()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    const Shown shown = Shown(state.range(0));
    MenuSystem menu(shown);
    for (auto _ : state) {
        headless.beginFrame(Color32(0, 0, 255, 255).deviceValue());
        menu.frame();
        headless.endFrame();
        headless.device()->gl().Finish();
    }
    state.SetLabel(label(shown));
}
BENCHMARK(BM_MenuSystemFrame)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// The same pair over the game's state stack on the recording device and a renderer that keeps no record.
void BM_MenuSystemFrameEngineSide(benchmark::State& state) {
    bench::StackOnDevice<RecordingDevice, bench::SilentRenderer> on;
    const Shown shown = Shown(state.range(0));
    MenuSystem menu(shown);
    for (auto _ : state)
        menu.frame();
    state.SetLabel(label(shown));
}
BENCHMARK(BM_MenuSystemFrameEngineSide)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
