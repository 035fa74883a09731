/*
 * Sorts trees by distance into a billboard queue and a mesh queue, then draws both in batches.
 * drawTree only queues, except for silhouettes, which are drawn at once; flush does the drawing,
 * when the view or context changes or when draw is called. The queues hold plain pointers, so a
 * tree must be removed before it is destroyed. The mesh fade alpha is kept on the tree itself,
 * while a billboard's alpha is kept in its queue entry.
 */
#include "geom/treedraw/TreeRenderer.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "geom/api/GeomHost.h"
#include "geom/tree/TreeMesh.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "geom/treedraw/TreeMeshDrawing.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kHalfPi = 1.5707964f;

Vec3 translationOf(const Mat4& m) { return Vec3(m(3, 0), m(3, 1), m(3, 2)); }

// Clamped before the cast, since converting a float outside the byte's range is undefined. The
// fraction is cut off, so 0.5 gives 127.
std::uint8_t alphaOf(float fraction) { return static_cast<std::uint8_t>(std::clamp(255.0f * fraction, 0.0f, 255.0f)); }

// Direct3D takes this bias as the bits of a float in an integer, so it is bit-cast; a numeric
// conversion would give a different bias.
void setStageMipmapBias(float bias) {
    for (unsigned int stage = 0; stage < 2; ++stage)
        rend::renderStates->setTextureStageState(stage, D3DTSS_MIPMAPLODBIAS, std::bit_cast<std::uint32_t>(bias));
}

void stage(unsigned int which, DWORD colourOp, DWORD alphaOp, DWORD first, DWORD second) {
    rend::renderStates->setTextureStageState(which, D3DTSS_COLOROP, colourOp);
    rend::renderStates->setTextureStageState(which, D3DTSS_COLORARG1, first);
    rend::renderStates->setTextureStageState(which, D3DTSS_COLORARG2, second);
    rend::renderStates->setTextureStageState(which, D3DTSS_ALPHAOP, alphaOp);
    rend::renderStates->setTextureStageState(which, D3DTSS_ALPHAARG1, first);
    rend::renderStates->setTextureStageState(which, D3DTSS_ALPHAARG2, second);
}

}  // namespace

IBase* TreeRenderer::create(unsigned int iid, IBase* outer) { return standardFactory<TreeRenderer>(iid, outer); }

void TreeRenderer::init() {
    if (rend::renderer) {
        rend::renderer->beginBlockCluster("Dynamic:128", 0, 0, std::string());
        mBillboardBlock.reset(rend::renderer->createVertexBlock(rend::BF_DYNAMIC, kBillboardVertexFormat, 0));
        rend::renderer->endBlockCluster();
    }
    mInitialised = true;
}

void TreeRenderer::draw(bool drawTrees) {
    if (!mInitialised)
        init();
    if (drawTrees) {
        flush();
    } else {
        // Trees queued for a frame that isn't drawn are dropped, so they don't turn up in a later
        // one.
        mBillboards.clear();
        mMeshes.clear();
    }
}

void TreeRenderer::removeTree(ITreeMesh* tree) {
    auto found = std::find(mTrees.begin(), mTrees.end(), tree);
    if (found == mTrees.end()) {
        debugError() << "Couldn't find treemesh in list";
        return;
    }
    mTrees.erase(found);
    // A tree that goes while queued is not drawn.
    std::erase_if(mBillboards, [tree](const Billboard& b) { return static_cast<ITreeMesh*>(b.tree) == tree; });
    std::erase_if(mMeshes, [tree](TreeMesh* m) { return static_cast<ITreeMesh*>(m) == tree; });
}

void TreeRenderer::setLightDirection(const Vec3& direction) {
    mLightDirection = direction;
    for (ITreeMesh* tree : mTrees)
        static_cast<TreeMesh*>(tree)->updateLightConstants();
}

void TreeRenderer::setBillboardLightScale(const Vec3& scale) {
    mBillboardLightScale = scale;
    for (ITreeMesh* tree : mTrees)
        static_cast<TreeMesh*>(tree)->updateBillboardColor();
}

void TreeRenderer::drawTree(ITreeMesh* treeMesh, rend::IRenderView* view, rend::IRenderContext* context) {
    // Tested before mEnable, so silhouettes are drawn even while the renderer is disabled, and
    // they leave the batch alone.
    if (treeMesh && context && context->getType() == rend::IID_ISilhouetteRenderContext) {
        TreeMeshDrawing::drawSilhouette(*static_cast<TreeMesh*>(treeMesh), view, context);
        return;
    }
    if (!mEnable || !treeMesh || !view)
        return;
    if (mBatchView != view || mBatchContext != context) {
        // The old batch must go out before its view and context are replaced, and before queueMesh
        // overwrites the alpha of a tree that is still queued in it.
        flush();
        mBatchView = view;
        mBatchContext = context;
    }
    TreeMesh& tree = *static_cast<TreeMesh*>(treeMesh);
    TreeMeshTemplateBase& treeTemplate = tree.getTreeTemplate();
    const bool hasBillboard = treeTemplate.getBillboardTexture() != nullptr;
    auto queueBillboard = [&](float alpha) {
        if (hasBillboard)
            mBillboards.push_back({&tree, alphaOf(alpha)});
    };
    auto queueMesh = [&](float alpha) {
        tree.litColor().alpha = alphaOf(alpha);
        mMeshes.push_back(&tree);
    };
    if (!treeTemplate.getBillboardEnable()) {
        queueMesh(1.0f);
        return;
    }
    // With scale 1, billboard distance 100 and fade scale 0.5, d is 100 and f is 50: mesh alone
    // below 50, both from 50 to 100, billboard alone from 100 on.
    const float d = tree.getLargestScale() * (treeTemplate.getBillboardDistance() * mBillboardDistanceScale);
    const float f = d * mBillboardFadeScale;
    // A zero distance means billboard only, and returning here also avoids 0 / 0 below.
    if (d == 0.0f) {
        queueBillboard(1.0f);
        return;
    }
    const Vec3 eye = translationOf(view->getTransformation());
    const Vec3 at = translationOf(tree.getTransformation());
    const float dx = eye.x - at.x, dz = eye.z - at.z;
    // Height is ignored, so a camera straight above counts as near. The field of view scales the
    // distance: a narrower one keeps the mesh longer.
    const float m = std::sqrt(dx * dx + dz * dz) * view->getFieldOfView();
    if (m < d - f) {
        queueMesh(1.0f);
        return;
    }
    float o = (m - (d - f)) / f;
    if (o >= 1.0f)
        o = 1.0f;
    // Written as a negation so that a NaN, from f = 0 with m equal to d, also becomes 0.
    if (!(o >= 0.0f))
        o = 0.0f;
    // Halfway, at o = 0.5, the sine and cosine give both parts an alpha of 180; the other formula
    // gives the billboard 127 and the mesh 223.
    if (mUseNewBillboardFadeFunc) {
        queueBillboard(limitedSin(o * kHalfPi));
        if (m < d)
            queueMesh(limitedCos(o * kHalfPi));
    } else {
        queueBillboard(o);
        if (m < d)
            queueMesh(1.0f - o * o * o);
    }
}

void TreeRenderer::flush() {
    if (!mBatchView)
        return;
    if (!rend::renderer || !rend::renderStates) {
        mBillboards.clear();
        mMeshes.clear();
        return;
    }
    const float globalBias = geomHost ? geomHost->getMipMapBias() : 0.0f;
    // Applies to billboards and meshes alike; the global bias is put back at the end for whatever
    // is drawn next.
    setStageMipmapBias(mMipmapBias);
    if (!mBillboards.empty())
        drawBillboards();
    rend::renderStates->push();
    rend::renderStates->setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    rend::renderStates->setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    rend::renderStates->setRenderState(D3DRS_LIGHTING, 1);
    rend::renderStates->setRenderState(D3DRS_SPECULARENABLE, 0);
    rend::renderStates->setRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    rend::renderStates->setRenderState(D3DRS_ALPHAREF, 0);
    stage(0, D3DTOP_MODULATE2X, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    stage(1, D3DTOP_MODULATE, D3DTOP_MODULATE, D3DTA_TFACTOR, D3DTA_CURRENT);
    rend::renderStates->setTextureStageState(2, D3DTSS_COLOROP, D3DTOP_DISABLE);
    rend::renderStates->setTextureStageState(2, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    const Vec3 eye = translationOf(mBatchView->getTransformation());
    for (TreeMesh* tree : mMeshes) {
        const float squared = (translationOf(tree->getTransformation()) - eye).getMagnitudeSqr();
        // 250000 is 500 squared, so the factor grows with the squared distance: 0.25 at 250 units,
        // and 1 from 500 on.
        rend::renderer->setDistanceFactor(std::min(1.0f, squared / 250000.0f));
        TreeMeshDrawing::draw(*tree, mBatchView, mBatchContext, false);
    }
    rend::renderStates->pop();
    mMeshes.clear();
    rend::renderer->setDistanceFactor(-1.0f);
    setStageMipmapBias(globalBias);
}

}  // namespace quor::tal2::geom
