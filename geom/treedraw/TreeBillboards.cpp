// Drawing the queued billboards: runs of trees that share a billboard strip share its texture set-up; each
// billboard is two triangles facing the camera in one dynamic vertex block, textured with the two
// neighbouring views of the tree that its view angle falls between, mixed by the texture factor's alpha.
#include "geom/treedraw/TreeRenderer.h"

#include "core/Debug.h"
#include "geom/tree/TreeMesh.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"

#include <cmath>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// Packs the bytes as red, green, blue, alpha in memory on any byte order, as vertex data needs
// them. Render states take deviceValue() instead, so the two forms are not interchangeable.
std::uint32_t memoryColour(const rend::Color32& colour) {
    const std::uint8_t bytes[4] = {colour.red, colour.green, colour.blue, colour.alpha};
    std::uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

std::uint8_t shadeByte(float fraction) {
    return static_cast<std::uint8_t>(std::fmax(0.0f, std::fmin(255.0f, 255.0f * fraction)));
}

BillboardVertex vertex(const Vec3& at, std::uint32_t colour0, std::uint32_t colour1, float u0, float u1, float v) {
    return {{at.x, at.y, at.z}, colour0, colour1, {u0, v}, {u1, v}};
}

void setBillboardStates() {
    rend::IRenderStates& states = *rend::renderStates;
    states.setRenderState(D3DRS_SPECULARENABLE, 0);
    states.setRenderState(D3DRS_LIGHTING, 0);
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.setRenderState(D3DRS_ALPHATESTENABLE, 1);
    states.setRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states.setRenderState(D3DRS_ZWRITEENABLE, 0);
    for (unsigned int stage = 0; stage < 2; ++stage) {
        // The strip is a closed turn, so u has to wrap: with 8 views, view -1 starts at u = -0.125
        // and lands on view 7. The second coordinate set runs past 1 in the same way after the
        // last view.
        states.setTextureStageState(stage, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP);
        states.setTextureStageState(stage, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP);
        states.setTextureStageState(stage, D3DTSS_ADDRESSW, D3DTADDRESS_CLAMP);
    }
    // Columns are colour operation, alpha operation, first and second argument. Stage 0 fetches
    // the first view, stage 1 mixes it with the second by the factor's alpha, and stage 2 applies
    // the vertex colour. Colour is doubled there, so a shade of 0.5 leaves the image nearly
    // unchanged, while alpha is simply multiplied.
    const DWORD combine[3][4] = {{D3DTOP_SELECTARG1, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE},
        {D3DTOP_BLENDFACTORALPHA, D3DTOP_BLENDFACTORALPHA, D3DTA_CURRENT, D3DTA_TEXTURE},
        {D3DTOP_MODULATE2X, D3DTOP_MODULATE, D3DTA_CURRENT, D3DTA_DIFFUSE}};
    for (unsigned int stage = 0; stage < 3; ++stage) {
        states.setTextureStageState(stage, D3DTSS_COLOROP, combine[stage][0]);
        states.setTextureStageState(stage, D3DTSS_COLORARG1, combine[stage][2]);
        states.setTextureStageState(stage, D3DTSS_COLORARG2, combine[stage][3]);
        states.setTextureStageState(stage, D3DTSS_ALPHAOP, combine[stage][1]);
        states.setTextureStageState(stage, D3DTSS_ALPHAARG1, combine[stage][2]);
        states.setTextureStageState(stage, D3DTSS_ALPHAARG2, combine[stage][3]);
    }
    states.setTextureStageState(3, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.setTextureStageState(3, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

}  // namespace

// Returns the lower of the two neighbouring views and its share in the mix, for h counted in
// views. View k is centred on k + 0.5: h = 2.75 gives view 2 at 0.75, the rest going to view 3,
// and h = 2.25 gives view 1 at 0.25. Below 0.5 the first view is -1, which relies on texture
// wrapping.
BillboardViews billboardViews(float h) {
    const float g = std::floor(h);
    const float r = h - g;
    if (r > 0.5f)
        return {static_cast<int>(g), 1.5f - r};
    return {static_cast<int>(g) - 1, 0.5f - r};
}

void TreeRenderer::drawBillboards() {
    if (!mBillboardBlock) {
        // The queue is emptied on this way out as well, or it would grow with each batch.
        mBillboards.clear();
        return;
    }
    // The level restores every state set here once the billboards are drawn.
    rend::renderStates->push();
    rend::renderStates->beginIM();
    setBillboardStates();
    const Mat4& viewMatrix = mBatchView->getViewMatrix();
    // One orientation serves the whole batch. A camera looking along +z with +x to its right gives
    // a = pi, so s is 0 and c is -1.
    const float a = std::atan2(viewMatrix(2, 2), viewMatrix(2, 0)) + 1.5707964f;
    const float s = std::sin(a), c = std::cos(a);
    const Mat4& camera = mBatchView->getTransformation();
    const Vec3 eye(camera(3, 0), camera(3, 1), camera(3, 2));
    for (std::size_t first = 0; first < mBillboards.size();) {
        TreeMeshTemplateBase& runTemplate = mBillboards[first].tree->getTreeTemplate();
        rend::ITexture* texture = runTemplate.getBillboardTexture();
        std::size_t end = first + 1;
        // Only neighbours in the queue are joined, so its order decides how often the textures are
        // set.
        while (end < mBillboards.size() && mBillboards[end].tree->getTreeTemplate().getBillboardTexture() == texture)
            ++end;
        rend::renderStates->setTextureIM(0, texture);
        rend::renderStates->setTextureIM(1, texture);
        const unsigned int views = runTemplate.getBillboardResolution().z;
        // The width of one view in u, 0.125 for 8 views; a count of zero is treated as one.
        const float q = 1.0f / static_cast<float>(views ? views : 1);
        for (std::size_t i = first; i < end; ++i)
            drawBillboard(mBillboards[i], eye, q, s, c);
        first = end;
    }
    rend::renderStates->endIM();
    rend::renderStates->pop();
    mBillboards.clear();
}

void TreeRenderer::drawBillboard(const Billboard& billboard, const Vec3& eye, float q, float s, float c) {
    TreeMesh& tree = *billboard.tree;
    const Vec3& shade = tree.getBillboardColor();
    const std::uint32_t colour =
        memoryColour(rend::Color32(shadeByte(shade.x), shadeByte(shade.y), shadeByte(shade.z), billboard.alpha));
    const float h = tree.getAngle(eye) * static_cast<float>(tree.getTreeTemplate().getAngleCount());
    const BillboardViews views = billboardViews(h);
    // With q = 0.125 and first view 2, the first set covers u 0.25 to 0.375 and the second 0.375
    // to 0.5.
    const float u0 = q * static_cast<float>(views.first);
    const float u1 = u0 + q;
    const rend::Color32 weight(0, 0, 0, shadeByte(views.weight));
    rend::renderStates->setRenderState(D3DRS_TEXTUREFACTOR, weight.deviceValue());
    const std::uint32_t second = memoryColour(weight);

    const Vec3& base = tree.getBillboardPosition();
    const float hw = tree.getBillboardSize().x, hh = tree.getBillboardSize().y;
    const Mat4& placed = tree.getTransformation();
    // The tree's own up axis, so a leaning tree has a leaning billboard. It is not normalised, so
    // its length scales the height.
    const Vec3 up(placed(1, 0), placed(1, 1), placed(1, 2));
    // The position is the middle of the bottom edge. With c = -1 the corner called left lies
    // towards +x, on the viewer's right, which is why it takes the higher u of each view below.
    const Vec3 left = base + Vec3(-c * hw, 0.0f, s * hw);
    const Vec3 right = base + Vec3(c * hw, 0.0f, -s * hw);
    const Vec3 leftTop = left + up * (2.0f * hh);
    const Vec3 rightTop = right + up * (2.0f * hh);
    const BillboardVertex corners[6] = {vertex(left, colour, second, u1, u1 + q, 1.0f),
        vertex(leftTop, colour, second, u1, u1 + q, 0.0f), vertex(right, colour, second, u0, u1, 1.0f),
        vertex(leftTop, colour, second, u1, u1 + q, 0.0f), vertex(rightTop, colour, second, u0, u1, 0.0f),
        vertex(right, colour, second, u0, u1, 1.0f)};

    void* data = nullptr;
    // A failed lock loses this billboard alone; the caller goes on with the next.
    if (!mBillboardBlock->lock(&data, 0, sizeof(corners)) || !data) {
        debugError() << "Failed to lock billboard vertex buffer -- DirectX problem";
        return;
    }
    // Each billboard overwrites the start of the same block, so it has to be drawn before the next
    // one is written.
    std::memcpy(data, corners, sizeof(corners));
    mBillboardBlock->unlock(false);
    rend::renderer->setVertexBlock(mBillboardBlock.get(), 0);
    rend::renderer->drawBlock(rend::BP_TRIANGLELIST, 0, 2);
}

}  // namespace quor::tal2::geom
