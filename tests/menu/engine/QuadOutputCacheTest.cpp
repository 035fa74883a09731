// The quad output cache: captured text in static blocks drawn by one indexed call each, block ids, the
// shared index block and the refusals that leave the quads with the drawer.
#include "menu/engine/QuadOutputCache.h"
#include "menu/engine/Texture.h"
#include "tests/menu/engine/MenuEngineFixture.h"
#include "tests/support/DebugCapture.h"

#include <memory>

namespace tarvos::test {
namespace {

using quor::tal2::menu::QuadOutputCache;
using quor::tal2::menu::quadDrawer;
using quor::tal2::menu::Texture;

// Captures quads between beginCapture and endCapture and checks that they leave the drawer for a
// vertex block, which render then draws by index. endCapture answers the block's id, or -1 when
// the quads were not cached and stay in the drawer's batch. The tests tell the two outcomes apart
// by the fake renderer's blocks and log and by the drawer's vertex count.
class QuadOutputCacheTest : public MenuEngineTest {
protected:
    // A cache built while this is false creates no blocks, so it is set before a test body builds
    // one.
    QuadOutputCacheTest() { renderer->pcRenderer = true; }
    // Paints count quads of the sheet, the first coloured (1, 0.5, 0.25, 0.75).
    void paint(int count, Texture* texture) {
        for (int i = 0; i < count; ++i) {
            // The quads stand 10 apart and are 8 wide, so an x in the block tells which quad it
            // belongs to.
            quor::vyne::PaintData data = quad(float(10 * i), 0, 8, 8,
                i ? quor::vyne::Color{1, 1, 1, 1} : quor::vyne::Color{1, 0.5f, 0.25f, 0.75f});
            texture->paint(data, 0, 0, 1, 1);
        }
    }
    int capture(QuadOutputCache& cache, int quads) {
        cache.beginCapture();
        paint(quads, sheet.get());
        return cache.endCapture();
    }
    // As a member of the derived class, the sheet is loaded after the base fixture has put its
    // fakes in the slots and freed before they go.
    std::unique_ptr<Texture> sheet{Texture::load("sheet.tga", "font/", false)};
};

TEST_F(QuadOutputCacheTest, TenCapturedQuadsBecomeOneBlockOfFourVerticesEachDrawnAsTwentyTriangles) {
    QuadOutputCache cache(5400, 1);
    const int id = capture(cache, 10);
    ASSERT_EQ(id, 0);
    // The value kept for an id is its index count: 10 quads x 6 = 60 indexes, which render draws
    // as 20 triangles.
    EXPECT_EQ(cache.blocks().at(0), 60u);
    EXPECT_EQ(quadDrawer.vertexCount(), 0u);
    EXPECT_TRUE(calls("draw ").empty());
    // The block holds BL, TL, TR, BR of each quad; the shared index block draws them as the drawer would.
    ASSERT_EQ(renderer->vertexBlocks.size(), 1u);
    const FakeVertexBlock& block = *renderer->vertexBlocks[0];
    EXPECT_EQ(colourBytes(block.bytes.data()), (std::vector<unsigned int>{0xFF, 0x7F, 0x3F, 0xBF}));
    EXPECT_FLOAT_EQ(block.word(0, 1), 8.0f);   // BL's y
    EXPECT_FLOAT_EQ(block.word(2, 0), 8.0f);   // TR's x
    EXPECT_FLOAT_EQ(block.word(4, 0), 10.0f);  // the second quad's BL
    ASSERT_EQ(renderer->indexBlocks.size(), 1u);
    const std::vector<std::uint16_t> indexes = renderer->indexBlocks[0]->indexes();
    ASSERT_EQ(indexes.size(), QuadOutputCache::kIndexCount);
    EXPECT_EQ(std::vector<std::uint16_t>(indexes.begin(), indexes.begin() + 12),
        (std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    // The last group is cut after its fifth entry.
    EXPECT_EQ(indexes.back(), 4 * 3640 + 3);

    cache.render();
    EXPECT_EQ(calls("drawIndexedBlock"), std::vector<std::string>{"drawIndexedBlock 4 0 20"});
    EXPECT_EQ(device.renderState(D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATER));
    EXPECT_EQ(device.renderState(D3DRS_ZFUNC), DWORD(D3DCMP_LESS));
    EXPECT_EQ(device.stageState(1, D3DTSS_COLORARG2), DWORD(D3DTA_DIFFUSE));
}

TEST_F(QuadOutputCacheTest, IdsComeBackLastFreedFirstAndClearingAnUnusedIdChangesNothing) {
    QuadOutputCache cache(400, 3);
    // Free ids are handed out from a stack with the highest on top.
    EXPECT_EQ(capture(cache, 1), 2);
    EXPECT_EQ(capture(cache, 1), 1);
    EXPECT_EQ(capture(cache, 1), 0);
    cache.clearBlock(2);
    cache.clearBlock(0);
    // Id 0 is free by now and 7 is outside the three ids. Putting 0 on the stack a second time
    // would hand it to two captures.
    cache.clearBlock(0);
    cache.clearBlock(7);
    EXPECT_EQ(cache.blocks().size(), 1u);
    EXPECT_EQ(capture(cache, 1), 0);
    EXPECT_EQ(capture(cache, 1), 2);
    // Id 1 was held throughout, and 0 and 2 are taken again, so no id is left.
    EXPECT_EQ(capture(cache, 1), -1);
    // Cleaning frees the ids in id order, so the highest comes back first.
    cache.clean();
    EXPECT_TRUE(cache.blocks().empty());
    EXPECT_EQ(capture(cache, 2), 2);
}

TEST_F(QuadOutputCacheTest, AClippedQuadInACaptureIsDrawnAtOnceWithWhatCameBeforeIt) {
    QuadOutputCache cache(400, 1);
    DebugCapture log;
    cache.beginCapture();
    paint(2, sheet.get());
    quor::vyne::Rectangle clip;
    clip.size = {400, 400};
    quor::vyne::PaintData clipped = quad(0, 0, 8, 8);
    clipped.clipRect = &clip;
    // The quad lies wholly inside its clip and still goes out as a fan. The two quads before it
    // must be drawn first to keep the painting order, so the block gets just the quad painted
    // afterwards, with 6 indexes.
    sheet->paint(clipped, 0, 0, 1, 1);
    paint(1, sheet.get());
    EXPECT_EQ(cache.endCapture(), 0);
    EXPECT_EQ(calls("draw "), (std::vector<std::string>{"draw 4 4 1089", "draw 6 2 1089"}));
    EXPECT_EQ(cache.blocks().at(0), 6u);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"try to flush between begin/end capture"});
}

TEST_F(QuadOutputCacheTest, TheSharedIndexBlockLivesWhileAnyCacheDoes) {
    auto first = std::make_unique<QuadOutputCache>(400, 1);
    QuadOutputCache second(400, 1);
    EXPECT_EQ(calls("createIndexBlock").size(), 1u);
    // The cache that created the index block goes first, and the second must still be able to draw
    // with it.
    first.reset();
    ASSERT_EQ(capture(second, 3), 0);
    second.render();
    EXPECT_EQ(renderer->boundIndexBlock, renderer->indexBlocks[0].get());
    EXPECT_EQ(renderer->indexBlocks[0]->addRef(), 3u);  // the fake's, the cache's and this one
    // Gives back the reference taken to read the count.
    renderer->indexBlocks[0]->release();
}

TEST_F(QuadOutputCacheTest, ACaptureThatDoesNotFitAnswersMinusOneAndLeavesTheQuadsToTheDrawer) {
    struct Case {
        const char* what;
        unsigned int vertices, blocks;
        int quads;
        bool textured;
    };
    // 8 vertices hold two quads, one too few. 4 x 4096 vertices have room for 3641 quads, but
    // those need 21846 indexes, one more than the shared block has.
    const Case cases[] = {{"more quads than a block holds", 8, 1, 3, true},
        {"more quads than the index block holds", 4 * 4096, 1, 3641, true}, {"nothing captured", 400, 1, 0, true},
        {"untextured quads", 400, 1, 2, false}, {"no block at all", 400, 0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuadOutputCache cache(c.vertices, c.blocks);
        renderer->calls.clear();
        cache.beginCapture();
        for (int i = 0; i < c.quads; ++i)
            quadDrawer.addQuad(c.textured ? sheet.get() : nullptr, quad(0, 0, 1, 1), 0, 0, 1, 1);
        EXPECT_EQ(cache.endCapture(), -1);
        EXPECT_FALSE(quadDrawer.isCapturing());
        // A refused capture loses nothing: the quads wait in the batch with six vertices each.
        // Even 3641 of them are below the drawer's capacity of 4096, hence the single draw.
        EXPECT_EQ(quadDrawer.vertexCount(), unsigned(6 * c.quads));
        quadDrawer.flush();
        EXPECT_EQ(calls("draw ").size(), c.quads ? 1u : 0u);
    }
}

TEST_F(QuadOutputCacheTest, WithoutTheDirect3DRendererNothingIsCached) {
    renderer->pcRenderer = false;
    QuadOutputCache cache(400, 4);
    EXPECT_TRUE(calls("create").empty());
    EXPECT_EQ(capture(cache, 2), -1);
    cache.render();
    EXPECT_TRUE(calls("drawIndexedBlock").empty());
}

}  // namespace
}  // namespace tarvos::test
