/*
 * Makes the dynamic vertex blocks of the debug drawers and sets the states that show plain vertex
 * colours. The states go to the shared States stack, so a caller pushes before setColourOnlyStates
 * and pops after its draw.
 */
#include "rend/debug/DebugDraw.h"

#include "core/Debug.h"
#include "core/Matrix4.h"
#include "rend/states/States.h"

namespace quor::tal2::rend {

SmartPtr<IVertexBlock> makeDynamicBlock(const std::string& cluster, unsigned int vertexFormat, unsigned int count) {
    if (!renderer)
        return {};
    // The block is created inside the begin and end pair, which ties it to the named cluster; a
    // return between the two would leave the cluster open.
    renderer->beginBlockCluster(cluster, 0, 0, "");
    SmartPtr<IVertexBlock> block(renderer->createVertexBlock(BF_DYNAMIC, vertexFormat, count));
    renderer->endBlockCluster();
    return block;
}

void setColourOnlyStates(bool depthTest) {
    States::setWorldMatrix(Mat4::getIdentity());
    States::setColorCombine(0, TCOSelectArg1, kTextureArgDiffuse, kTextureArgDiffuse);
    States::setColorCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
    States::setLightingEnable(false);
    States::setDepthBufferMode(depthTest ? DBMZBuffer : DBMOff);
}

}  // namespace quor::tal2::rend
