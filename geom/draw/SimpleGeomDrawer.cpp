/*
 * Draws a box, plane or sphere with its own world transformation, once per shader pass or once
 * without a shader. bindBlocks sets the vertex data for the geometry's type and drawOnce issues
 * the matching call, so the two must agree on which types are indexed.
 */
#include "geom/draw/SimpleGeomDrawer.h"

#include "geom/simple/SimpleGeom.h"
#include "geom/simple/SimpleGeomShapes.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"

namespace quor::tal2::geom {

namespace {

void drawOnce(SimpleGeomType type) {
    if (type == SGPlane)
        rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, 0);
    else
        rend::renderer->drawBlock(rend::BP_TRIANGLELIST, 0, 0);
}

}  // namespace

void SimpleGeomDrawer::draw(SimpleGeom& geometry, rend::IRenderView*, rend::IRenderContext* context) {
    // Only the plain drawing: no shadow, silhouette or replaced shader.
    if (context) {
        // A null context counts as plain drawing.
        const unsigned int kind = context->getType();
        if (kind == rend::IID_IShadowRenderContext || kind == rend::IID_ISilhouetteRenderContext ||
            kind == rend::IID_IReplaceShaderContext)
            return;
    }
    if (!rend::renderer || !rend::renderStates)
        return;
    // The world transformation is set between push and pop so it does not reach later drawing; no
    // path may return in between, even when the blocks are missing.
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_WORLD, geometry.mTransformation);
    if (bindBlocks(geometry)) {
        if (geometry.mShader) {
            for (int pass = 0; pass < geometry.mShader->getPassCount(); ++pass) {
                geometry.mShader->beginPass(pass);
                drawOnce(geometry.mType);
                geometry.mShader->endPass(pass);
            }
        } else {
            drawOnce(geometry.mType);
        }
    }
    rend::renderStates->pop();
}

bool SimpleGeomDrawer::bindBlocks(SimpleGeom& geometry) {
    if (geometry.mType == SGBox) {
        // If making the block fails, the pointer stays null and the next box drawn tries again.
        if (!mBoxBlock)
            mBoxBlock.reset(makeVertexBlock(buildBoxVertices()));
        if (!mBoxBlock)
            return false;
        rend::renderer->setVertexBlock(mBoxBlock.get(), 0);
        return true;
    }
    if (geometry.mType == SGPlane) {
        // Both blocks are needed, because drawOnce draws planes indexed.
        if (!geometry.mPlaneVertices || !geometry.mPlaneIndexes)
            return false;
        rend::renderer->setVertexBlock(geometry.mPlaneVertices.get(), 0);
        rend::renderer->setIndexBlock(geometry.mPlaneIndexes.get(), 0);
        return true;
    }
    // Any type other than box and plane is taken as a sphere.
    if (!geometry.mSphere)
        return false;
    rend::renderer->setVertexBlock(geometry.mSphere.get(), 0);
    return true;
}

}  // namespace quor::tal2::geom
