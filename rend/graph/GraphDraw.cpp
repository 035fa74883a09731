#include "rend/graph/GraphDraw.h"

#include "rend/states/States.h"

#include <cmath>

namespace quor::tal2::rend {

SmartPtr<IVertexBlock> makeGraphBlock(unsigned int vertexCount) {
    if (!renderer || vertexCount == 0)
        return {};
    renderer->beginBlockCluster("SimpleGraphLines", 0, 0, "");
    SmartPtr<IVertexBlock> block(renderer->createVertexBlock(BF_DYNAMIC, kScreenColourVertexFormat, vertexCount));
    renderer->endBlockCluster();
    return block;
}

float scaledRow(float v, const tagRECT& rect, float minimum, float maximum) {
    const float top = float(rect.top), bottom = float(rect.bottom);
    const float span = maximum - minimum;
    if (!(span > 0.0f) || !std::isfinite(span))
        return bottom;
    return bottom - (bottom - top) / span * (v - minimum);
}

float clampedRow(float v, const tagRECT& rect, float minimum, float maximum) {
    if (v < minimum)
        return float(rect.bottom);
    if (v > maximum)
        return float(rect.top);
    return scaledRow(v, rect, minimum, maximum);
}

void setGraphStates() {
    States::setAlphaBlendEnable(false);
    States::setDepthFunc(DSFAlways);
    States::setDepthWriteEnable(false);
    States::setFogEnable(false);
    States::setColorCombine(0, TCOSelectArg1, kTextureArgDiffuse, kTextureArgDiffuse);
    States::setAlphaCombine(0, TCOSelectArg1, kTextureArgDiffuse, kTextureArgDiffuse);
    States::setColorCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
    States::setAlphaCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
}

}  // namespace quor::tal2::rend
