// The chat list's text cache over the renderer's fakes: a System whose glyphs go to the menu quad drawer (on one
// sheet), so that captured column-1 cells land in the cache's blocks on a recording renderer and are drawn from
// there in later frames, and what makes a cell be laid out again.
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/QuadOutputCache.h"
#include "menu/EffectPipe.h"
#include "menu/engine/Texture.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

namespace quor::vyne::test {
namespace {

using tal2::menu::quadDrawer;

// Glyphs drawn on one sheet by the engine's drawer, as the engine's fonts draw them.
class DrawingSystem : public RecordingSystem {
public:
    bool charPaint(int character, int font, PaintData& data) override {
        RecordingSystem::charPaint(character, font, data);
        quadDrawer.addQuad(&sheet, data, 0, 0, 1, 1);
        return true;
    }
    tal2::menu::Texture sheet{"sheet", "font/sheet"};
};

class ListBoxCache : public WidgetTest {
protected:
    ListBoxCache() {
        fresh();
        renderer->pcRenderer = true;
    }
    ~ListBoxCache() override { fresh(); }
    static void fresh() {
        static const tal2::menu::QuadDrawer kFresh;
        quadDrawer = kFresh;
    }
    // Three chat rows: a name in column 0 and a two-letter text in column 1.
    void build(int blocks) {
        list.addColumn(100);
        list.setChatOutline(true);
        list.enableCache(blocks);
        for (const char* text : {"ab", "cd", "ef"}) {
            list.addCellData(0, std::string("n"), 1, 1, 1, 1);
            list.addCellData(1, std::string(text), 1, 1, 1, 1);
        }
        node.setData(&list);
    }
    // One frame: the texts of the glyphs the list laid out this time, and the blocks drawn.
    std::string frame() {
        drawing.painted.clear();
        renderer->calls.clear();
        Rectangle r;
        r.size = {400, 200};
        Mode mode(Mode::FOCUS, Mode::FOCUS, false);
        node.onUpdate(drawing, mode, r, 0.1f);
        EffectPipe pipe;
        quadDrawer.resetStates();
        node.onPaint(drawing, mode, r, nullptr, pipe);
        quadDrawer.flush();
        std::string laid;
        for (const PaintedQuad& q : drawing.painted)
            if (!q.picture && q.data.vertices[0].color.red == 1)  // the glyph, not its black copies
                laid += char(q.handle);
        int blocksDrawn = 0;
        for (const std::string& call : renderer->calls)
            blocksDrawn += call.rfind("drawIndexedBlock", 0) == 0;
        return laid + " " + std::to_string(blocksDrawn);
    }

    tarvos::test::RecordingDevice device;
    tal2::SmartPtr<tarvos::test::FakeRenderer> renderer{new tarvos::test::FakeRenderer()};
    tal2::SmartPtr<tarvos::test::FakeRenderStates> states{new tarvos::test::FakeRenderStates(device)};
    tarvos::test::ScopedSlot<tal2::rend::IRenderer*> rendererSlot{tal2::rend::renderer, renderer.get()};
    tarvos::test::ScopedSlot<tal2::rend::IRenderStates*> statesSlot{tal2::rend::renderStates, states.get()};
    DrawingSystem drawing;
    GwNewListBoxNode node;
    GwListBoxData list{"Chat"};
};

TEST_F(ListBoxCache, ColumnOneIsCapturedOnceAndDrawnFromItsBlocksUntilItChanges) {
    build(4);
    EXPECT_EQ(frame(), "nnnabcdef 3") << "laid out once, captured, and drawn from the blocks";
    for (int r = 0; r < 3; ++r)
        EXPECT_NE(list.cell(1, r)->cacheBlock, -1) << r;
    EXPECT_EQ(frame(), "nnn 3");
    list.replaceCellData(1, 1, std::string("xy"), 1, 1, 1, 1);
    EXPECT_EQ(frame(), "nnnxy 3") << "a changed cell only";
    list.removeRow(0);
    EXPECT_EQ(frame(), "nnxyef 2") << "a removed row flushes every block";
    EXPECT_EQ(frame(), "nn 2");
    list.enableCache(5);
    EXPECT_EQ(frame(), "nnxyef 2") << "a new cache";
}

TEST_F(ListBoxCache, RowsBeyondTheBlocksArePaintedEveryFrame) {
    build(2);
    EXPECT_EQ(frame(), "nnnabcdef 2");
    EXPECT_EQ(list.cell(1, 0)->cacheBlock, 1);
    EXPECT_EQ(list.cell(1, 2)->cacheBlock, -1) << "no block was free";
    EXPECT_EQ(frame(), "nnnef 2") << "laid out again, the quads going through the drawer's batch";
}

}  // namespace
}  // namespace quor::vyne::test
