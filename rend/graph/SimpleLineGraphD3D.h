#pragma once
// The line graph drawn on screen: each sample becomes a vertex when it arrives; drawing copies the vertices,
// oldest at the left edge, into one dynamic block and draws them as one line strip, with the observed
// minimum and maximum as two lines when asked.
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"
#include "rend/graph/GraphDraw.h"
#include "rend/graph/SimpleLineGraphBase.h"

#include <vector>

namespace quor::tal2::rend {

class SimpleLineGraphD3D final : public SimpleLineGraphBase {
public:
    explicit SimpleLineGraphD3D(short sampleCount);
    ~SimpleLineGraphD3D() override;

    void addSample(float value) override;
    // Also clears the vertices of the samples so far: they leave the graph until overwritten.
    void setMinMaxY(float minimum, float maximum) override;
    void renderGraph() override;

    const MyScreenVertexDif1& storedVertex(int slot) const { return mVertices[std::size_t(slot)]; }

private:
    // The ring twice over (slot and slot + count hold the same vertex), so the samples from the oldest on
    // lie in one run.
    std::vector<MyScreenVertexDif1> mVertices;
    SmartPtr<IVertexBlock> mBlock;
};

}  // namespace quor::tal2::rend
