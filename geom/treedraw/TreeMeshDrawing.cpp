// How a tree draws itself when the tree renderer flushes its batch: sway within the sway distance, the
// trunk, the blended leaves in the index order of the view angle, and the sprite leaves through their
// vertex shaders; and its silhouette, drawn at once without sway or blend states.
#include "geom/tree/TreeMesh.h"

#include "geom/tree/TreeMeshTemplate.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"

#include <algorithm>

namespace quor::tal2::geom {

#ifndef TARVOS_DEDICATED

namespace {

void state(unsigned int which, unsigned int value) { rend::renderStates->setRenderState(which, value); }

void putRow(float (*registers)[4], int reg, float x, float y, float z, float w) {
    registers[reg][0] = x;
    registers[reg][1] = y;
    registers[reg][2] = z;
    registers[reg][3] = w;
}

// The matrix's columns as four registers (its transpose).
void putTransposed(float (*registers)[4], int first, const Mat4& m) {
    for (int column = 0; column < 4; ++column)
        putRow(registers, first + column, m(0, column), m(1, column), m(2, column), m(3, column));
}

}  // namespace

void TreeMesh::drawBlocks(unsigned int list, rend::IRenderContext* context, unsigned int order) {
    rend::IShader* shader = nullptr;
    if (context && context->getType() == rend::IID_IReplaceShaderContext)
        if (auto* replace = static_cast<rend::IReplaceShaderContext*>(
                context->queryInterface(rend::IID_IReplaceShaderContext)))
            shader = replace->getShader(static_cast<ITreeMesh*>(this), std::string(), nullptr);
    for (const TreeMeshTemplateBase::Block& block : mTemplate->getBlocks(list)) {
        rend::renderStates->setTextureIM(0, block.texture.get());
        const unsigned int start = block.firstIndex + order * 3 * block.triangleCount;
        if (!shader) {
            rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, start, block.triangleCount);
            continue;
        }
        for (int pass = 0; pass < shader->getPassCount(); ++pass) {
            shader->beginPass(pass);
            rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, start, block.triangleCount);
            shader->endPass(pass);
        }
    }
}

void TreeMesh::setSpriteConstants(rend::IRenderView* view, const Vec4& light, const Vec4& shadow) {
    float registers[15][4];
    Mat4 toView;
    toView.mult(mDrawingMatrix, view->getViewMatrix());
    putTransposed(registers, 0, toView);
    putTransposed(registers, 4, view->getProjectionMatrix());
    putRow(registers, 8, mScale.x, mScale.y, mScale.z, 0.0f);
    putRow(registers, 9, mLightPoint.x, mLightPoint.y, mLightPoint.z, mLightPoint.w);
    putRow(registers, 10, mGradientScale.x, mGradientScale.y, mGradientScale.z, mGradientScale.w);
    putRow(registers, 11, light.x, light.y, light.z, light.w);
    putRow(registers, 12, shadow.x, shadow.y, shadow.z, shadow.w);
    putRow(registers, 13, mInverseExtents.x, mInverseExtents.y, mInverseExtents.z, mInverseExtents.w);
    putRow(registers, 14, 1.0f, 0.0f, 0.5f, 1.0f);
    rend::renderStates->setVertexShaderConstant(0, registers, 15);
}

void TreeMesh::realDraw(rend::IRenderView* view, rend::IRenderContext* context, bool unlit) {
    if (!rend::renderer || !rend::renderStates || !treeRenderer || !view)
        return;
    const Mat4& camera = view->getTransformation();
    const Mat4& placed = getTransformation();
    const Vec3 eye(camera(3, 0), camera(3, 1), camera(3, 2));
    const Vec3 offset = eye - Vec3(placed(3, 0), placed(3, 1), placed(3, 2));
    const float distanceSquared = offset.getMagnitudeSqr();
    const float swayDistance = view->getFieldOfViewModifier() * treeRenderer->getSwayLodDistance();
    if (distanceSquared <= swayDistance * swayDistance) {
        SwayerTemplate& settings = mTemplate->getSwayerTemplate();
        settings.setSwayEnable(treeRenderer->getSwayEnable() && mTemplate->getSwayEnable());
        settings.setCollisionSwayEnable(treeRenderer->getCollisionSwayEnable() && mTemplate->getCollisionSwayFlag());
        updateStates();
        const float fadeRange = swayDistance * treeRenderer->getSwayFadeFactor();
        const float fade = fadeRange != 0.0f ? std::clamp((swayDistance * swayDistance - distanceSquared) /
                                                              (fadeRange * fadeRange), 0.0f, 1.0f)
                                             : 1.0f;
        // The sway statics are shared: the matrix is read straight after this tree's update.
        mSwayer.update(treeRenderer->getTime(), settings, fade);
        Mat4 swayed;
        swayed.mult(Swayer::getSwayMatrix(), mDrawingMatrix);
        mDrawingMatrix = swayed;
    }
    rend::renderStates->push();
    rend::renderer->setVertexBlock(mTemplate->getVertexBlock(), 0);
    rend::renderer->setIndexBlock(mTemplate->getIndexBlock(), 0);
    rend::renderStates->setTransform(D3DTS_WORLD, mDrawingMatrix);
    state(D3DRS_TEXTUREFACTOR, mLitColour.deviceValue());
    if (!mTemplate->getBlocks(TreeTrunk).empty()) {
        if (mLitColour.alpha == 255) {
            drawBlocks(TreeTrunk, context, 0);
        } else {
            state(D3DRS_ALPHABLENDENABLE, 1);
            drawBlocks(TreeTrunk, context, 0);
            state(D3DRS_ALPHABLENDENABLE, 0);
        }
    }
    const unsigned int order = getAngleIndex(eye);
    if (!mTemplate->getBlocks(TreeLeaves).empty()) {
        state(D3DRS_CULLMODE, D3DCULL_NONE);
        state(D3DRS_ALPHABLENDENABLE, 1);
        state(D3DRS_ZWRITEENABLE, 0);
        state(D3DRS_ALPHATESTENABLE, 1);
        drawBlocks(TreeLeaves, context, order);
        state(D3DRS_ALPHATESTENABLE, 0);
        state(D3DRS_ZWRITEENABLE, 1);
        state(D3DRS_ALPHABLENDENABLE, 0);
        state(D3DRS_CULLMODE, D3DCULL_CCW);
    }
    if (!mTemplate->getBlocks(TreeSprites).empty() && treeRenderer->getSpritesEnable()) {
        const Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
        const Vec3& light = mTemplate->getLightColor();
        const Vec3& shadow = mTemplate->getShadowColor();
        setSpriteConstants(view, unlit ? white : Vec4(light.x, light.y, light.z, 1.0f),
            unlit ? white : Vec4(shadow.x, shadow.y, shadow.z, 1.0f));
        if (!rend::spriteVertexFogEnabled) {
            rend::renderStates->setFogEnable(false);
            rend::renderStates->setVertexShader(mTemplate->getSpriteShader());
        } else {
            const Vec2& range = rend::spriteFogRange;
            const float fog[4] = {range.x, range.y, 1.0f / (range.y - range.x), 1.0f};
            rend::renderStates->setVertexShaderConstant(15, fog, 1);
            rend::renderStates->setFogEnable(true);
            state(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
            state(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
            state(D3DRS_RANGEFOGENABLE, 0);
            rend::renderStates->setVertexShader(mTemplate->getSpriteFogShader());
        }
        rend::renderer->setVertexBlock(mTemplate->getVertexBlock(), 0);
        rend::renderer->setIndexBlock(mTemplate->getIndexBlock(), 0);
        state(D3DRS_ZWRITEENABLE, 0);
        state(D3DRS_ALPHATESTENABLE, 1);
        state(D3DRS_ALPHABLENDENABLE, 1);
        state(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        state(D3DRS_ALPHAREF, 0);
        drawBlocks(TreeSprites, context, order);
        rend::renderStates->setVertexShader(nullptr);
        state(D3DRS_ZWRITEENABLE, 1);
        state(D3DRS_ALPHABLENDENABLE, 0);
        state(D3DRS_ALPHATESTENABLE, 0);
    }
    rend::renderStates->pop();
}

void TreeMesh::drawSilhouette(rend::IRenderView* view, rend::IRenderContext* context) {
    if (!rend::renderer || !rend::renderStates || !view)
        return;
    updateStates();
    rend::renderer->setVertexBlock(mTemplate->getVertexBlock(), 0);
    rend::renderer->setIndexBlock(mTemplate->getIndexBlock(), 0);
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_WORLD, mDrawingMatrix);
    drawBlocks(TreeTrunk, context, 0);
    const Mat4& camera = view->getTransformation();
    const unsigned int order = getAngleIndex(Vec3(camera(3, 0), camera(3, 1), camera(3, 2)));
    drawBlocks(TreeLeaves, context, order);
    if (!mTemplate->getBlocks(TreeSprites).empty() && treeRenderer && treeRenderer->getSpritesEnable()) {
        const Vec4 lit(mLitColour.red / 255.0f, mLitColour.green / 255.0f, mLitColour.blue / 255.0f,
            mLitColour.alpha / 255.0f);
        setSpriteConstants(view, lit, Vec4(1.0f, 1.0f, 1.0f, 1.0f));
        rend::renderStates->setVertexShader(mTemplate->getSpriteShader());
        drawBlocks(TreeSprites, context, order);
        rend::renderStates->setVertexShader(nullptr);
    }
    rend::renderStates->pop();
}

#endif

}  // namespace quor::tal2::geom
