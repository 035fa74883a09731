// The line and block graphs: samples turned into screen rows and colours as they arrive, the ring drawn
// oldest first from the left edge, the states of the pushed level, and the profiler's factories.
#include "tests/rend/states/StatesFixture.h"

#include "core/ProfilerGraph.h"
#include "rend/debug/DebugRenderers.h"
#include "rend/graph/SimpleBlockGraphD3D.h"
#include "rend/graph/SimpleLineGraphD3D.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;
using Lines = std::vector<std::string>;

const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

class GraphsTest : public StatesFixture {
protected:
    // The base fixture's setup calls are dropped here, so a test can compare the whole call list
    // with what its own graph did.
    GraphsTest() { mRenderer->calls.clear(); }
    // Reads vertex v back as raw bytes from the newest vertex block. The index counts whole
    // vertices from the block's start and has no range check. When a test builds two graphs, this
    // sees only the second one's block.
    MyScreenVertexDif1 drawn(std::size_t v) {
        MyScreenVertexDif1 out;
        std::memcpy(&out, mRenderer->vertexBlocks.back()->bytes.data() + v * sizeof out, sizeof out);
        return out;
    }
    // Gives the last recorded call that begins with "drawBlock", or an empty string when nothing
    // was drawn.
    std::string lastDraw() {
        std::string last;
        for (const std::string& call : mRenderer->calls)
            if (call.rfind("drawBlock", 0) == 0)
                last = call;
        return last;
    }
};

TEST_F(GraphsTest, LineGraphRowsFollowTheFixedRangeHeldToTheEdges) {
    SimpleLineGraphD3D graph(200);
    // The block has 204 vertices for 200 samples: four for the minimum and maximum display come
    // first, and the samples start at vertex 4.
    EXPECT_EQ(mRenderer->calls,
        (Lines{"beginBlockCluster SimpleGraphLines", "createVertexBlock 2 68 204", "endBlockCluster"}));
    ASSERT_TRUE(graph.setDimensions(tagRECT{0, 100, 800, 500}));
    graph.setMinMaxY(0.0f, 0.1f);
    // The range 0 to 0.1 covers the rows 500 up to 100, so 0.05 falls half way at 500 - 0.5 * 400
    // = 300. Values beyond the range stop at an edge: 0.2 at row 100, -1 at row 500.
    const struct { float value, row; } cases[] = {{0.05f, 300}, {0.2f, 100}, {-1.0f, 500}, {0.0f, 500}, {0.1f, 100}};
    for (const auto& c : cases) {
        graph.addSample(c.value);
        // The newest sample sits one slot before the write index. Adding the count before the
        // remainder keeps the result in range when the index has wrapped to 0: (0 + 200 - 1) % 200
        // = 199.
        const int slot = (graph.getWriteIndex() + graph.getSampleCount() - 1) % graph.getSampleCount();
        EXPECT_NEAR(graph.storedVertex(slot).y, c.row, 1e-3f) << c.value;
        EXPECT_EQ(graph.storedVertex(slot).z, 0.1f);
        EXPECT_EQ(graph.storedVertex(slot).rhw, 1.0f);
    }
}

TEST_F(GraphsTest, ARangeOfNoWidthPutsSamplesOnTheBottomEdge) {
    SimpleLineGraphD3D graph(4);
    ASSERT_TRUE(graph.setDimensions(tagRECT{0, 100, 800, 500}));
    // Minimum and maximum are equal, so there is no span to divide by; the sample must still get a
    // finite row.
    graph.setMinMaxY(1.0f, 1.0f);
    graph.addSample(1.0f);
    EXPECT_EQ(graph.storedVertex(0).y, 500.0f);
    graph.useAutoRescale(true);
    // The reset leaves the write index alone, so the next two samples land in slots 1 and 2 and
    // not in slot 0 again.
    graph.resetSamples();
    graph.addSample(3.0f);  // one sample: no observed range yet
    EXPECT_EQ(graph.storedVertex(1).y, 500.0f);
    graph.addSample(5.0f);  // 3 to 5: 5 at the top
    EXPECT_EQ(graph.storedVertex(2).y, 100.0f);
}

TEST_F(GraphsTest, TheFirstSampleFillsTheRingAndOnlyLowersTheMinimum) {
    SimpleLineGraphD3D graph(5);
    graph.addSample(10.0f);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(graph.getSample(slot), 10.0f);
    graph.addSample(5.0f);
    graph.addSample(7.0f);
    // The opening 10 counted towards the minimum only. The maximum is therefore 7, from the later
    // samples, although 10 was larger and still fills the slots not yet overwritten.
    EXPECT_EQ(graph.getObservedMinimum(), 5.0f);
    EXPECT_EQ(graph.getObservedMaximum(), 7.0f);
    graph.resetSamples();
    graph.addSample(-2.0f);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(graph.getSample(slot), -2.0f) << "again after resetSamples";
    // Four samples were added in all, three before the reset and one after it, each moving the
    // index by one from 0.
    EXPECT_EQ(graph.getWriteIndex(), 4) << "the write index stays";
}

TEST_F(GraphsTest, ThresholdsColourSamplesAndSettersRefuseBadValues) {
    SimpleLineGraphD3D graph(3);
    // The order of the arguments is normal, below and above, as the three colours checked further
    // down show.
    graph.setColors(kGreen, kBlue, kRed);
    ASSERT_TRUE(graph.setThresholds(0.0f, 600.0f));
    graph.useThreshold(true);
    graph.addSample(700.0f);
    graph.addSample(-1.0f);
    graph.addSample(300.0f);
    EXPECT_EQ(graph.storedVertex(0).colour, kRed) << "above";
    EXPECT_EQ(graph.storedVertex(1).colour, kBlue) << "below";
    EXPECT_EQ(graph.storedVertex(2).colour, kGreen) << "normal";
    // The lower threshold must be less than the upper one, so equal values are refused.
    EXPECT_FALSE(graph.setThresholds(5.0f, 5.0f));
    EXPECT_FALSE(graph.setLineWidth(11));
    EXPECT_TRUE(graph.setLineWidth(10));
    EXPECT_EQ(graph.getLineWidth(), 10);
    // An empty width and a bottom above the top are both refused.
    EXPECT_FALSE(graph.setDimensions(tagRECT{0, 100, 0, 500}));
    EXPECT_FALSE(graph.setDimensions(tagRECT{0, 500, 800, 100}));
}

TEST_F(GraphsTest, DrawingPutsTheOldestSampleAtTheLeftAndShowsTheRange) {
    SimpleLineGraphD3D graph(4);
    ASSERT_TRUE(graph.setDimensions(tagRECT{0, 0, 400, 100}));
    graph.setMinMaxY(0.0f, 100.0f);
    graph.setColor(kGreen);
    // Five samples in four slots: 50 overwrites slot 0, so the oldest one left is 20 in slot 1.
    // Drawing has to start there and wrap round to slot 0.
    for (float v : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f})  // 10 leaves the ring
        graph.addSample(v);
    graph.renderGraph();
    // Without the range display the line strip starts at vertex 4, past the four range vertices,
    // and three segments join the four samples.
    EXPECT_EQ(lastDraw(), "drawBlock 3 4 3");
    // With 0 to 100 over rows 100 to 0 a row is 100 minus the value, so 20, 30, 40 and 50 give
    // these.
    const float rows[] = {80, 70, 60, 50};
    for (int i = 0; i < 4; ++i) {
        // The columns are 400 / 4 = 100 apart, so the newest sample stands at 300 and not on the
        // right edge.
        EXPECT_EQ(drawn(4 + i).x, 100.0f * i) << i;
        EXPECT_NEAR(drawn(4 + i).y, rows[i], 1e-4f) << i;
    }
    EXPECT_EQ(States::stackDepth(), 1u);
    EXPECT_EQ(mDevice.renderState(D3DRS_ALPHATESTENABLE), 1u);
    EXPECT_EQ(mDevice.renderState(D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATEREQUAL));
    // With a reference of 255 and greater-or-equal, only fully opaque pixels pass. This is what
    // lets a vertex of alpha 0 hide the strip's joining segment below.
    EXPECT_EQ(mDevice.renderState(D3DRS_ALPHAREF), 255u);
    EXPECT_EQ(mDevice.renderState(D3DRS_ZWRITEENABLE), 0u);
    graph.showMinMax(true);
    graph.renderGraph();
    // The range's four vertices and every sample after them.
    EXPECT_EQ(lastDraw(), "drawBlock 3 0 7");
    EXPECT_EQ(drawn(0).x, 400.0f);
    EXPECT_NEAR(drawn(0).y, 50.0f, 1e-4f) << "the observed maximum";
    // The range comes from all samples observed and not from the ring: 10 was overwritten, yet it
    // still marks row 100 - 10 = 90.
    EXPECT_NEAR(drawn(2).y, 90.0f, 1e-4f) << "the observed minimum";
    EXPECT_EQ(drawn(0).colour, kGreen);
    EXPECT_EQ(drawn(2).colour, kGreen);
    EXPECT_EQ(drawn(3).colour, Color32(0, 0, 0, 0)) << "hides the segment to the first sample";
    EXPECT_EQ(drawn(3).z, 0.2f);
    // A narrower graph spaces the same samples closer from the next frame on.
    ASSERT_TRUE(graph.setDimensions(tagRECT{0, 0, 200, 100}));
    graph.renderGraph();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drawn(4 + i).x, 50.0f * i) << i;
}

TEST_F(GraphsTest, BlockGraphStacksSeriesAndDrawsColumnsOldestFirst) {
    SimpleBlockGraphD3D graph(3, 2);
    // Twelve vertices are 3 columns times 2 series times the 2 ends of a segment.
    EXPECT_EQ(mRenderer->calls,
        (Lines{"beginBlockCluster SimpleGraphLines", "createVertexBlock 2 68 12", "endBlockCluster"}));
    ASSERT_TRUE(graph.setDimensions(tagRECT{0, 0, 300, 100}));
    graph.setMinMaxY(0.0f, 20.0f);
    const Color32 colours[2] = {kRed, kBlue};
    graph.setColors(colours);
    const float columns[4][2] = {{9, 9}, {1, 2}, {3, 4}, {5, 6}};  // the first leaves the ring
    for (const auto& column : columns)
        graph.addSamples(column);
    graph.renderGraph();
    EXPECT_EQ(lastDraw(), "drawBlock 2 0 6") << "one segment per column and series, within the block";
    for (int c = 0; c < 3; ++c) {
        const float first = columns[c + 1][0], second = columns[c + 1][1];
        // One unit is 100 / 20 = 5 rows, and the second series starts where the first ends. The
        // column {3, 4} runs from 100 to 85 and then from 85 to 65.
        const float expected[4] = {100, 100 - 5 * first, 100 - 5 * first, 100 - 5 * (first + second)};
        for (int k = 0; k < 4; ++k) {
            const MyScreenVertexDif1 v = drawn(std::size_t(4 * c + k));
            EXPECT_EQ(v.x, 100.0f * c) << c;
            EXPECT_NEAR(v.y, expected[k], 1e-4f) << c << " " << k;
            EXPECT_EQ(v.colour, colours[k / 2]);
        }
    }
    EXPECT_EQ(mDevice.renderState(D3DRS_SHADEMODE), DWORD(D3DSHADE_FLAT));
    EXPECT_EQ(States::stackDepth(), 1u);
}

TEST_F(GraphsTest, GraphsWhoseBlockWillNotLockDrawNothing) {
    // Set before the graphs are built, so locks are refused during construction as well as while
    // drawing.
    mRenderer->refuseLocks = true;
    SimpleLineGraphD3D line(4);
    SimpleBlockGraphD3D blocks(4, 2);
    line.renderGraph();
    blocks.renderGraph();
    EXPECT_EQ(lastDraw(), "");
}

TEST_F(GraphsTest, TheProfilerReachesBothGraphsThroughTheFactoriesWhileInstalled) {
    installDebugDrawers(true);
    const ProfilerGraphFactory lines = getProfilerGraphFactory();
    const ProfilerBlockGraphFactory blocks = getProfilerBlockGraphFactory();
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(blocks, nullptr);
    std::unique_ptr<ProfilerGraph> graph(lines(2));
    ASSERT_TRUE(graph->setDimensions(tagRECT{0, 0, 100, 100}));
    graph->setColors({255, 128, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255});
    graph->setMinMaxY(0.0f, 1.0f);
    graph->addSample(0.5f);
    graph->addSample(0.5f);
    graph->renderGraph();
    // Vertex 4 is the first sample, after the four range vertices.
    EXPECT_EQ(drawn(4).colour, Color32(255, 128, 0, 255));
    std::unique_ptr<ProfilerBlockGraph> stacked(blocks(2, 1));
    const ProfilerGraph::Colour colour{0, 128, 255, 255};
    stacked->setColors(&colour);
    const float value = 1.0f;
    stacked->addSamples(&value);
    stacked->renderGraph();
    // The stacked graph was made last, so its block is the one read. With one series a column
    // takes two vertices, and vertex 2 begins the right-hand column, where the newest sample is
    // drawn.
    EXPECT_EQ(drawn(2).colour, Color32(0, 128, 255, 255));
    installDebugDrawers(false);
    EXPECT_EQ(getProfilerGraphFactory(), nullptr);
    EXPECT_EQ(getProfilerBlockGraphFactory(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
