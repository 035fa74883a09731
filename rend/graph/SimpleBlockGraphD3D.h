#pragma once
// The block graph drawn on screen: each column becomes a vertical segment per series, stacked, when it
// arrives; drawing copies the columns, oldest at the left edge, into one dynamic block and draws them as one
// line list. The vertices and the block go with the graph.
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"
#include "rend/graph/GraphDraw.h"
#include "rend/graph/SimpleBlockGraphBase.h"

#include <vector>

namespace quor::tal2::rend {

class SimpleBlockGraphD3D final : public SimpleBlockGraphBase {
public:
    SimpleBlockGraphD3D(short columnCount, short seriesCount);
    ~SimpleBlockGraphD3D() override;

    void addSamples(const float* values) override;
    void renderGraph() override;

private:
    std::vector<MyScreenVertexDif1> mVertices;
    SmartPtr<IVertexBlock> mBlock;
};

}  // namespace quor::tal2::rend
