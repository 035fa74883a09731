/*
 * Draws one tree at a time from the vertex and index blocks of its template, as a full mesh or as
 * a silhouette. Both ways go through the block lists in the order trunk, leaves, sprites and leave
 * the index arithmetic and shader passes to drawBlocks. When the tree renderer's flush is the
 * caller, blend factors, alpha function and texture stages are already set, so the trunk and leaf
 * steps mostly switch features on and off. The world transform and later render states are set
 * between a push and a pop, so they don't reach the next object.
 */
#include "geom/treedraw/TreeMeshDrawing.h"

#include "geom/tree/TreeMesh.h"

#include "geom/tree/TreeMeshTemplate.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"

#include <algorithm>

namespace quor::tal2::geom {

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
    // Vertices are row vectors here, with the translation in row 3, so one register per column
    // lets a shader get each output component from a single dot product. The translation lands in
    // the w of the first three registers.
    for (int column = 0; column < 4; ++column)
        putRow(registers, first + column, m(0, column), m(1, column), m(2, column), m(3, column));
}

}  // namespace

void TreeMeshDrawing::drawBlocks(TreeMesh& tree, unsigned int list, rend::IRenderContext* context, unsigned int order) {
    rend::IShader* shader = nullptr;
    // The type is checked before the cast. With no context, another kind of context, or a null
    // result from getShader, shader stays null and each block is drawn once without passes.
    if (context && context->getType() == rend::IID_IReplaceShaderContext)
        if (auto* replace = static_cast<rend::IReplaceShaderContext*>(
                context->queryInterface(rend::IID_IReplaceShaderContext)))
            shader = replace->getShader(static_cast<ITreeMesh*>(&tree), std::string(), nullptr);
    for (const TreeMeshTemplateBase::Block& block : tree.mTemplate->getBlocks(list)) {
        rend::renderStates->setTextureIM(0, block.texture.get());
        // A block stores its triangles once per view order, one run after another, at three
        // indices per triangle. With firstIndex 100, 10 triangles and order 2 the run starts at
        // 100 + 2 * 3 * 10 = 160. The order must be one the block has indices for, since it isn't
        // checked here.
        const unsigned int start = block.firstIndex + order * 3 * block.triangleCount;
        if (!shader) {
            rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, start, block.triangleCount);
            continue;
        }
        // The geometry is submitted again for each pass, between beginPass and endPass; a shader
        // with no passes draws nothing.
        for (int pass = 0; pass < shader->getPassCount(); ++pass) {
            shader->beginPass(pass);
            rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, start, block.triangleCount);
            shader->endPass(pass);
        }
    }
}

void TreeMeshDrawing::setSpriteConstants(TreeMesh& tree, rend::IRenderView* view, const Vec4& light,
    const Vec4& shadow) {
    float registers[15][4];
    Mat4 toView;
    // Object to world to view in one matrix. The projection stays separate in c4 to c7, so the
    // shader can work in view space between the two.
    toView.mult(tree.mDrawingMatrix, view->getViewMatrix());
    putTransposed(registers, 0, toView);
    putTransposed(registers, 4, view->getProjectionMatrix());
    putRow(registers, 8, tree.mScale.x, tree.mScale.y, tree.mScale.z, 0.0f);
    putRow(registers, 9, tree.mLightPoint.x, tree.mLightPoint.y, tree.mLightPoint.z, tree.mLightPoint.w);
    putRow(registers, 10, tree.mGradientScale.x, tree.mGradientScale.y, tree.mGradientScale.z, tree.mGradientScale.w);
    putRow(registers, 11, light.x, light.y, light.z, light.w);
    putRow(registers, 12, shadow.x, shadow.y, shadow.z, shadow.w);
    putRow(registers, 13, tree.mInverseExtents.x, tree.mInverseExtents.y, tree.mInverseExtents.z,
        tree.mInverseExtents.w);
    putRow(registers, 14, 1.0f, 0.0f, 0.5f, 1.0f);
    // All fifteen registers go up in one call, so each row above must be filled first. The fog
    // constants in draw start at c15, just behind them.
    rend::renderStates->setVertexShaderConstant(0, registers, 15);
}

void TreeMeshDrawing::draw(TreeMesh& tree, rend::IRenderView* view, rend::IRenderContext* context, bool unlit) {
    if (!rend::renderer || !rend::renderStates || !treeRenderer || !view)
        return;
    const Mat4& camera = view->getTransformation();
    const Mat4& placed = tree.getTransformation();
    const Vec3 eye(camera(3, 0), camera(3, 1), camera(3, 2));
    const Vec3 offset = eye - Vec3(placed(3, 0), placed(3, 1), placed(3, 2));
    const float distanceSquared = offset.getMagnitudeSqr();
    const float swayDistance = view->getFieldOfViewModifier() * treeRenderer->getSwayLodDistance();
    // Squares are compared, which spares a square root. A tree beyond this distance skips the
    // state update and the sway altogether.
    if (distanceSquared <= swayDistance * swayDistance) {
        SwayerTemplate& settings = tree.mTemplate->getSwayerTemplate();
        // Sway needs both the renderer's switch and the template's. The settings belong to the
        // template, so they are written again before each update and a changed switch counts from
        // the next draw.
        settings.setSwayEnable(treeRenderer->getSwayEnable() && tree.mTemplate->getSwayEnable());
        settings.setCollisionSwayEnable(
            treeRenderer->getCollisionSwayEnable() && tree.mTemplate->getCollisionSwayFlag());
        tree.updateStates();
        const float fadeRange = swayDistance * treeRenderer->getSwayFadeFactor();
        // The fade is 0 at the sway distance and grows towards the camera. With a sway distance of
        // 40 and a factor of 0.7 the range is 28: at distance 30 it is (1600 - 900) / 784, about
        // 0.89, and it reaches 1 at about 28.6. A zero range would divide by zero, so it means
        // full sway.
        const float fade = fadeRange != 0.0f ? std::clamp((swayDistance * swayDistance - distanceSquared) /
                                                              (fadeRange * fadeRange), 0.0f, 1.0f)
                                             : 1.0f;
        // The sway statics are shared: the matrix is read straight after this tree's update.
        tree.mSwayer.update(treeRenderer->getTime(), settings, fade);
        Mat4 swayed;
        // The sway matrix stands on the left, so it bends the tree in its own space before the
        // drawing matrix places it in the world.
        swayed.mult(Swayer::getSwayMatrix(), tree.mDrawingMatrix);
        tree.mDrawingMatrix = swayed;
    }
    rend::renderStates->push();
    rend::renderer->setVertexBlock(tree.mTemplate->getVertexBlock(), 0);
    rend::renderer->setIndexBlock(tree.mTemplate->getIndexBlock(), 0);
    rend::renderStates->setTransform(D3DTS_WORLD, tree.mDrawingMatrix);
    // Stage 1, as flush sets it up, multiplies by the texture factor, so this one value both tints
    // the mesh and carries its fade alpha.
    state(D3DRS_TEXTUREFACTOR, tree.mLitColour.deviceValue());
    if (!tree.mTemplate->getBlocks(TreeTrunk).empty()) {
        // A fully opaque trunk is drawn without blending. Any lower alpha means the tree is
        // fading, and only then is blending switched on.
        if (tree.mLitColour.alpha == 255) {
            // Order 0 serves from every angle, because the trunk writes depth and needs no sorting
            // by view.
            drawBlocks(tree, TreeTrunk, context, 0);
        } else {
            state(D3DRS_ALPHABLENDENABLE, 1);
            drawBlocks(tree, TreeTrunk, context, 0);
            state(D3DRS_ALPHABLENDENABLE, 0);
        }
    }
    const unsigned int order = tree.getAngleIndex(eye);
    if (!tree.mTemplate->getBlocks(TreeLeaves).empty()) {
        // Leaves are seen from both sides, so culling is off. They blend in the index order of the
        // view angle and must not write depth, or a nearly clear texel would hide leaves drawn
        // after it.
        state(D3DRS_CULLMODE, D3DCULL_NONE);
        state(D3DRS_ALPHABLENDENABLE, 1);
        state(D3DRS_ZWRITEENABLE, 0);
        state(D3DRS_ALPHATESTENABLE, 1);
        drawBlocks(tree, TreeLeaves, context, order);
        // Undone by hand because the sprites follow before the pop.
        state(D3DRS_ALPHATESTENABLE, 0);
        state(D3DRS_ZWRITEENABLE, 1);
        state(D3DRS_ALPHABLENDENABLE, 0);
        state(D3DRS_CULLMODE, D3DCULL_CCW);
    }
    if (!tree.mTemplate->getBlocks(TreeSprites).empty() && treeRenderer->getSpritesEnable()) {
        const Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
        const Vec3& light = tree.mTemplate->getLightColor();
        const Vec3& shadow = tree.mTemplate->getShadowColor();
        // Unlit passes white for both colours, so the template's light and shadow colours don't
        // affect the result.
        setSpriteConstants(tree, view, unlit ? white : Vec4(light.x, light.y, light.z, 1.0f),
            unlit ? white : Vec4(shadow.x, shadow.y, shadow.z, 1.0f));
        if (!rend::spriteVertexFogEnabled) {
            rend::renderStates->setFogEnable(false);
            rend::renderStates->setVertexShader(tree.mTemplate->getSpriteShader());
        } else {
            const Vec2& range = rend::spriteFogRange;
            // The third value is the reciprocal of the fog span, which saves the shader a
            // division: with x 100 and y 600 it is 0.002. The two range values must differ.
            const float fog[4] = {range.x, range.y, 1.0f / (range.y - range.x), 1.0f};
            rend::renderStates->setVertexShaderConstant(15, fog, 1);
            rend::renderStates->setFogEnable(true);
            // The fog shader supplies the fog itself, so the fixed table and vertex fog are turned
            // off while fog stays enabled.
            state(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
            state(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
            state(D3DRS_RANGEFOGENABLE, 0);
            rend::renderStates->setVertexShader(tree.mTemplate->getSpriteFogShader());
        }
        rend::renderer->setVertexBlock(tree.mTemplate->getVertexBlock(), 0);
        rend::renderer->setIndexBlock(tree.mTemplate->getIndexBlock(), 0);
        state(D3DRS_ZWRITEENABLE, 0);
        state(D3DRS_ALPHATESTENABLE, 1);
        state(D3DRS_ALPHABLENDENABLE, 1);
        state(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        state(D3DRS_ALPHAREF, 0);
        drawBlocks(tree, TreeSprites, context, order);
        rend::renderStates->setVertexShader(nullptr);
        state(D3DRS_ZWRITEENABLE, 1);
        state(D3DRS_ALPHABLENDENABLE, 0);
        state(D3DRS_ALPHATESTENABLE, 0);
    }
    rend::renderStates->pop();
}

void TreeMeshDrawing::drawSilhouette(TreeMesh& tree, rend::IRenderView* view, rend::IRenderContext* context) {
    if (!rend::renderer || !rend::renderStates || !view)
        return;
    tree.updateStates();
    rend::renderer->setVertexBlock(tree.mTemplate->getVertexBlock(), 0);
    rend::renderer->setIndexBlock(tree.mTemplate->getIndexBlock(), 0);
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_WORLD, tree.mDrawingMatrix);
    drawBlocks(tree, TreeTrunk, context, 0);
    const Mat4& camera = view->getTransformation();
    const unsigned int order = tree.getAngleIndex(Vec3(camera(3, 0), camera(3, 1), camera(3, 2)));
    drawBlocks(tree, TreeLeaves, context, order);
    // Unlike draw, this path can run without a tree renderer; the sprites are then left out.
    if (!tree.mTemplate->getBlocks(TreeSprites).empty() && treeRenderer && treeRenderer->getSpritesEnable()) {
        // Bytes become fractions, so 255 gives 1.0. The lit colour takes the place of the
        // template's light colour, with white as the shadow colour.
        const Vec4 lit(tree.mLitColour.red / 255.0f, tree.mLitColour.green / 255.0f, tree.mLitColour.blue / 255.0f,
            tree.mLitColour.alpha / 255.0f);
        setSpriteConstants(tree, view, lit, Vec4(1.0f, 1.0f, 1.0f, 1.0f));
        rend::renderStates->setVertexShader(tree.mTemplate->getSpriteShader());
        drawBlocks(tree, TreeSprites, context, order);
        rend::renderStates->setVertexShader(nullptr);
    }
    rend::renderStates->pop();
}

}  // namespace quor::tal2::geom
