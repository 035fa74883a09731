// The text node's quad cache over the engine side's drawer and a renderer that has static blocks: a System whose
// glyphs go to the drawer as textured quads (and are recorded, so a layout shows as painted glyphs) lets the
// node capture its text once and replay it.
#include <memory>
#include <string>

#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "game/menu/widgets/WidgetClasses.h"
#include "menu/EffectPipe.h"
#include "menu/MenuClasses.h"
#include "menu/Mode.h"
#include "menu/ValueData.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Texture.h"
#include "tests/menu/engine/MenuEngineFixture.h"
#include "tests/support/menu/RecordingSystem.h"

namespace tarvos::test {
namespace {

using namespace quor::vyne;

// Records each glyph and hands it to the drawer on the sheet.
class DrawingSystem : public quor::vyne::test::RecordingSystem {
public:
    explicit DrawingSystem(quor::tal2::menu::Texture* sheet) : mSheet(sheet) {}
    bool charPaint(int character, int font, PaintData& data) override {
        RecordingSystem::charPaint(character, font, data);
        mSheet->paint(data, 0, 0, 1, 1);
        return true;
    }

private:
    quor::tal2::menu::Texture* mSheet;
};

class TextNodeCache : public MenuEngineTest {
protected:
    using Texture = quor::tal2::menu::Texture;

    static void SetUpTestSuite() {
        registerMenuClasses();
        registerWidgetClasses();
    }
    TextNodeCache() {
        renderer->pcRenderer = true;
        sheet.reset(Texture::load("sheet.tga", "font/", false));
        system = std::make_unique<DrawingSystem>(sheet.get());
        node = std::make_unique<GwTextNode>();
        node->string = &text;
        node->type = &type;
        node->style = &style;
        rectangle.size = {800, 100};
    }
    // One paint of the node; the glyphs laid out in it.
    std::size_t paint() {
        system->painted.clear();
        EffectPipe pipe;
        node->onPaint(*system, mode, rectangle, nullptr, pipe);
        return system->painted.size();
    }

    std::unique_ptr<Texture> sheet;
    std::unique_ptr<DrawingSystem> system;
    StringData text{"ab"};
    FloatData type{-1};
    GwOutlineStyle style;
    std::unique_ptr<GwTextNode> node;
    Mode mode{Mode::NORMAL, Mode::NORMAL, false};
    Rectangle rectangle;
};

TEST_F(TextNodeCache, TheSameTextIsReplayedFromTheCacheWithoutLayout) {
    EXPECT_EQ(paint(), 18u);  // the text and eight outline copies
    EXPECT_FALSE(node->dirty());
    EXPECT_EQ(calls("drawIndexedBlock").size(), 1u);
    EXPECT_EQ(paint(), 0u);
    EXPECT_EQ(calls("drawIndexedBlock").size(), 2u);
    node->onFlushCache();
    EXPECT_EQ(paint(), 18u) << "a flushed cache is laid out again";
}

TEST_F(TextNodeCache, AChangedTextShowsAtTheNextPaintWhetherItKeepsItsLengthOrNot) {
    paint();
    for (const char* next : {"cd", "cde", "cde"}) {
        SCOPED_TRACE(next);
        const bool changed = std::string(next) != std::string(text.text());
        text.set(*system, next);
        EXPECT_EQ(paint(), changed ? 9 * std::string(next).size() : 0u);
        if (changed) {
            EXPECT_EQ(system->painted[0].handle, next[0]);
        }
    }
    text.set(*system, "");
    EXPECT_EQ(paint(), 0u);
    const std::size_t drawn = calls("drawIndexedBlock").size();
    paint();
    EXPECT_EQ(calls("drawIndexedBlock").size(), drawn) << "an empty text renders no cache";
    text.set(*system, "cde");
    EXPECT_EQ(paint(), 27u) << "the earlier text returns: laid out again";
}

TEST_F(TextNodeCache, ATextTooLongForTheBlockStaysDirtyAndPaintsThroughTheBatch) {
    rectangle.size.x = 4000;  // wide enough for the whole text, which is not cut
    text.set(*system, std::string(151, 'x').c_str());  // 1,359 quads; the block holds 5,400 / 4
    EXPECT_EQ(paint(), 1359u);
    EXPECT_TRUE(node->dirty());
    EXPECT_EQ(quor::tal2::menu::quadDrawer.vertexCount(), 6u * 1359);
    quor::tal2::menu::quadDrawer.flush();
    EXPECT_EQ(paint(), 1359u) << "laid out again at every paint";
}

}  // namespace
}  // namespace tarvos::test
