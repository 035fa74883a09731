/*
 * Writes line points into one dynamic vertex block and draws them as a strip. Both draw overloads
 * fill the block from its start, unlock it and pass the number of segments to drawStrip, which
 * sets the states and issues the draw call.
 */
#include "rend/debug/LineRenderer.h"

#include "core/Debug.h"
#include "rend/debug/DebugDraw.h"
#include "rend/states/States.h"

#include <algorithm>

namespace quor::tal2::rend {

LineRenderer::LineRenderer(int vertexCapacity, bool depthTest)
    : mVertexCapacity(vertexCapacity), mDepthTest(depthTest) {
    if (!renderer) {
        debugError() << "Renderer not initialized";
        return;
    }
    if (vertexCapacity > 0)
        mBlock = makeDynamicBlock("", kColourVertexFormat, unsigned(vertexCapacity));
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::draw(const Pos3& from, const Pos3& to, unsigned int colour) {
    if (!mBlock || mBlock->getNumVertices() < 2)
        return;
    if (auto* v = lockVertices<ColourVertex>(mBlock.get())) {
        const Color32 c = Color32::fromArgb(colour);
        v[0] = {from.x, from.y, from.z, c};
        v[1] = {to.x, to.y, to.z, c};
        mBlock->unlock(true);
    }
    drawStrip(1);
}

void LineRenderer::draw(const std::vector<Vec3>& points, unsigned int colour) {
    if (!mBlock)
        return;
    // The block's own vertex count is the limit, so the writes below stay inside the locked
    // memory: 10 points with a block of 8 give 8 vertices and 7 segments.
    const std::size_t count = std::min<std::size_t>(points.size(), mBlock->getNumVertices());
    if (count < 2)
        return;
    if (auto* v = lockVertices<ColourVertex>(mBlock.get())) {
        const Color32 c = Color32::fromArgb(colour);
        for (std::size_t i = 0; i < count; ++i)
            v[i] = {points[i].x, points[i].y, points[i].z, c};
        mBlock->unlock(true);
    }
    drawStrip(unsigned(count - 1));
}

// Needs a block and a renderer, which its callers ensure by returning early without a block. The
// push and pop keep the colour states from leaking into later draws.
void LineRenderer::drawStrip(unsigned int segments) {
    States::push();
    setColourOnlyStates(mDepthTest);
    renderer->setVertexBlock(mBlock.get(), 0);
    renderer->drawBlock(BP_LINESTRIP, 0, segments);
    States::pop();
}

}  // namespace quor::tal2::rend
