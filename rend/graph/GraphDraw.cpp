/*
 * Creates the dynamic vertex block a graph draws from and sets the render states for it; the block
 * is null without a renderer or for zero vertices.
 */
#include "rend/graph/GraphDraw.h"

#include "rend/states/States.h"

namespace quor::tal2::rend {

SmartPtr<IVertexBlock> makeGraphBlock(unsigned int vertexCount) {
    if (!renderer || vertexCount == 0)
        return {};
    renderer->beginBlockCluster("SimpleGraphLines", 0, 0, "");
    SmartPtr<IVertexBlock> block(renderer->createVertexBlock(BF_DYNAMIC, kScreenColourVertexFormat, vertexCount));
    renderer->endBlockCluster();
    return block;
}

void setGraphStates() {
    States::setAlphaBlendEnable(false);
    States::setDepthFunc(DSFAlways);
    States::setDepthWriteEnable(false);
    States::setFogEnable(false);
    // Stage 0 passes the vertex colour through and stage 1 ends the chain, so a texture left bound
    // does not show.
    States::setColorCombine(0, TCOSelectArg1, kTextureArgDiffuse, kTextureArgDiffuse);
    States::setAlphaCombine(0, TCOSelectArg1, kTextureArgDiffuse, kTextureArgDiffuse);
    States::setColorCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
    States::setAlphaCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
}

}  // namespace quor::tal2::rend
