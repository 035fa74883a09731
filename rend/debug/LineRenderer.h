#pragma once
// Coloured lines and polylines in world space for the debug views, from one dynamic block of a fixed number
// of vertices that every draw rewrites.
#include "core/SmartPtr.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

class LineRenderer final : public ILineRenderer {
public:
    // Without a renderer it reports "Renderer not initialized" and draws nothing.
    LineRenderer(int vertexCapacity, bool depthTest);
    ~LineRenderer() override;

    void draw(const Pos3& from, const Pos3& to, unsigned int colour) override;
    // A polyline of fewer than two points draws nothing; one longer than the block draws the points that fit.
    void draw(const std::vector<Vec3>& points, unsigned int colour) override;

private:
    void drawStrip(unsigned int segments);

    int mVertexCapacity;
    bool mDepthTest;
    SmartPtr<IVertexBlock> mBlock;
};

}  // namespace quor::tal2::rend
