// Making a template's billboard image: the tree rendered orthographically from n directions round it into
// one strip, each view in two passes over opaque black (colour, then the product of the leaves' (1 - alpha)
// into the destination alpha through a replace-shader context), turned into straight colour with coverage
// alpha by the slice copy, and saved as a TGA file under the billboard path.
#include "geom/treedraw/TreeRenderer.h"

#include "core/ClassManager.h"
#include "core/SmartItf.h"
#include "geom/tree/TreeMesh.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "geom/treedraw/TreeMeshDrawing.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/TextureFlags.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// Render-target flags of the renderer: a target with its depth buffer, and a lockable copy of one.
constexpr unsigned int kTargetFlags = rend::DTF_RENDER_TARGET | rend::DTF_TEXEL_ADDRESSED;
constexpr unsigned int kCopyFlags = rend::DTF_SYSTEM_MEMORY | rend::DTF_CREATE_NOW;
constexpr rend::TextureFormat kDepthFormat = rend::TextureFormat(18);

// Draws every block with its own texture, multiplying (1 - texture alpha) into the destination alpha.
class AlphaPassShader final : public RefCounted<rend::IShader> {
public:
    int getPassCount() override { return 1; }
    bool beginPass(int) override {
        rend::renderStates->push();
        // With these factors the result is source times destination. Starting from alpha 1, a leaf
        // texel of alpha 0.75 leaves 0.25, and one of 0.5 in front of it leaves 0.125, whatever
        // the order. The colour channels would be multiplied too, so renderViews masks them off
        // for this pass.
        rend::renderStates->setRenderState(D3DRS_SRCBLEND, D3DBLEND_DESTCOLOR);
        rend::renderStates->setRenderState(D3DRS_DESTBLEND, D3DBLEND_ZERO);
        rend::renderStates->setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        rend::renderStates->setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE | D3DTA_COMPLEMENT);
        rend::renderStates->setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
        // The alpha leaving the stage is inverted, so an alpha test could reject the very texels
        // that cover most.
        rend::renderStates->setRenderState(D3DRS_ALPHATESTENABLE, 0);
        return true;
    }
    // Takes back the states pushed by beginPass, so the two have to be called in pairs.
    void endPass(int) override { rend::renderStates->pop(); }
    bool isTransparent() override { return false; }
    bool isLoaded() override { return true; }
    bool load() override { return true; }

    // The geometry's own shader it stands in for; not held.
    rend::IShader* mReplaced = nullptr;
};

// Answers each shader request with the same shader object, whatever the geometry or name.
// mReplaced therefore holds just the shader of the latest request.
class AlphaPassContext final : public RefCounted<rend::IReplaceShaderContext> {
public:
    unsigned int getType() override { return rend::IID_IReplaceShaderContext; }
    rend::IShader* getShader(IBase*, const std::string&, rend::IShader* own) override {
        mShader->mReplaced = own;
        return mShader.get();
    }

private:
    SmartPtr<AlphaPassShader> mShader{new AlphaPassShader()};
};

// The camera at eye looking at target, up kept as near (0, 1, 0) as the direction allows.
Mat4 lookAt(const Vec3& eye, const Vec3& target) {
    // Rows 0 to 2 are the camera's right, up and forward axes and row 3 its position. An eye on
    // the +z side of the target gives forward (0, 0, -1), right (-1, 0, 0) and up (0, 1, 0).
    // renderViews keeps eye and target at one height, so only a radius of nearly zero makes it
    // take an early return.
    Mat4 m;
    m.setIdentity();
    Vec3 forward = target - eye;
    if (forward.getMagnitude() < 1.1920929e-07f)
        return m;
    forward.normalize();
    m.at(2) = forward;
    m.at(3) = eye;
    if (std::fabs(forward.y) >= 1.0f)
        return m;
    Vec3 right;
    right.cross(Vec3(0, 1, 0), forward);
    right.normalize();
    Vec3 up;
    up.cross(forward, right);
    up.normalize();
    m.at(0) = right;
    m.at(1) = up;
    return m;
}

// Sets the states that both passes of each view start from. Nothing is restored here, so the
// caller has to push the states before and pop them after. The projection is read from the view at
// this moment, so its type, width and height must be set already; renderViews later changes the
// view matrix alone.
void setImageStates(rend::IRenderView* view) {
    rend::IRenderStates& states = *rend::renderStates;
    states.setRenderState(D3DRS_LIGHTING, 0);
    states.setRenderState(D3DRS_SPECULARENABLE, 0);
    states.setFogEnable(false);
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Blended leaves must not hide each other through the depth buffer, as every layer counts
    // towards the coverage.
    states.setRenderState(D3DRS_ZWRITEENABLE, 0);
    states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states.setRenderState(D3DRS_ALPHATESTENABLE, 0);
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // Without lighting, the colour is the texture times the texture factor.
    states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
    states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.setTransform(D3DTS_PROJECTION, view->getProjectionMatrix());
}

}  // namespace

// Works in place on copy, whose texels are four bytes with alpha first, and then places it as
// slice number view of the strip. Both buffers are taken as rows without padding. The alpha that
// arrives is the share of background still showing through; the alpha that leaves is the coverage.
void copySlice(unsigned char* strip, unsigned int stripWidth, unsigned char* copy, unsigned int width,
    unsigned int height, unsigned int view) {
    for (std::size_t pixel = 0; pixel < std::size_t(width) * height; ++pixel) {
        unsigned char* texel = copy + 4 * pixel;
        texel[0] = static_cast<unsigned char>(255 - texel[0]);
        // Nothing was drawn here, and the division below would be by zero.
        if (texel[0] == 0)
            continue;
        const float coverage = texel[0] / 255.0f;
        // Blending over black left each colour already multiplied by its coverage, so it is
        // divided out again. An arriving alpha of 64 becomes a coverage of 191, and a colour byte
        // of 96 becomes 96 * 255 / 191, cut to 128. Rounding in the two passes can push a quotient
        // above 255, hence the limit before the cast.
        for (int c = 1; c < 4; ++c)
            texel[c] = static_cast<unsigned char>(std::min(255.0f, 255.0f * (texel[c] / 255.0f) / coverage));
    }
    // In a strip 1024 texels wide with views of 128, row 1 of view 2 starts at texel 1024 + 256,
    // which is byte 5120.
    for (unsigned int y = 0; y < height; ++y)
        std::memcpy(strip + (std::size_t(y) * stripWidth + std::size_t(view) * width) * 4,
            copy + std::size_t(y) * width * 4, std::size_t(width) * 4);
}

// Draws all views into one target, one after the other, and copies each out before the next clear.
// The target is still set on return; createBillboard puts the renderer's own back.
void TreeRenderer::renderViews(TreeMesh& tree, rend::IRenderView* view, unsigned char* strip,
    const BaseVector3<unsigned int>& resolution) {
    const unsigned int w = resolution.x, h = resolution.y, n = resolution.z;
    const int width = static_cast<int>(w), height = static_cast<int>(h);
    SmartPtr<rend::ITexture2D> target(
        rend::renderer->createTexture2D(width, height, 1, rend::TF_ARGB_8888, kTargetFlags, "", nullptr));
    SmartPtr<rend::ITexture2D> depth(
        rend::renderer->createDepthBuffer(width, height, kDepthFormat, rend::MSMNone, kTargetFlags, nullptr));
    rend::renderer->setRenderTarget(target.get(), depth.get());
    SmartPtr<AlphaPassContext> alphaPass(new AlphaPassContext());
    const LocalBoundingBox& box = tree.getBoundingBox();
    const float radius = tree.getRadius();
    const float y = box.getCenter().y;
    for (unsigned int i = 0; i < n; ++i) {
        // Views sit at the middle of their sectors: with n = 8, view 0 looks from 22.5 degrees and
        // view 7 from 337.5. billboardViews relies on this half step when it mixes neighbours.
        const float angle = (static_cast<float>(i) + 0.5f) * 360.0f / static_cast<float>(n) * 0.0174532924f;
        // Two radii out, a tree within its radius of the vertical axis lies one to three radii
        // ahead of the camera. The projection is orthographic, so the distance does not change its
        // size.
        const Vec3 eye(2.0f * radius * std::sin(angle), y, 2.0f * radius * std::cos(angle));
        view->setTransformation(lookAt(eye, Vec3(0.0f, y, 0.0f)));
        // Alpha has to start at 255, as the second pass multiplies into it; black makes the colour
        // pass leave colour times coverage.
        rend::renderer->clearSurface(3, rend::Color32(0, 0, 0, 255).deviceValue(), 1.0f, 0);
        rend::renderer->beginFrame();
        // The colour pass must leave alpha untouched for the product that follows.
        rend::renderStates->setRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_RGB);
        rend::renderStates->setTransform(D3DTS_VIEW, view->getViewMatrix());
        // White keeps the tree's present lighting out of the image; drawBillboard applies the
        // shade when the billboard is drawn. The tree's own value goes back after both passes.
        const rend::Color32 lit = tree.litColor();
        tree.litColor() = rend::Color32(255, 255, 255, 255);
        TreeMeshDrawing::draw(tree, view, nullptr, true);
        rend::renderStates->setRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_ALPHA);
        rend::renderStates->setTransform(D3DTS_VIEW, view->getViewMatrix());
        TreeMeshDrawing::draw(tree, view, alphaPass.get(), true);
        tree.litColor() = lit;
        rend::renderer->endFrame();
        SmartPtr<rend::ITexture2D> copy(
            rend::renderer->createTexture2D(width, height, 1, rend::TF_ARGB_8888, kCopyFlags, "", nullptr));
        // The frame has ended by now, so skipping is possible; this view's slice of the strip is
        // then not written.
        if (!copy)
            continue;
        rend::renderer->copy(0, 0, target.get(), copy.get());
        rend::TEX2DDATA texels;
        if (copy->lock(nullptr, rend::TF_ARGB_8888, 0, texels, rend::TLM_READWRITE) && texels.bits) {
            copySlice(strip, w * n, static_cast<unsigned char*>(texels.bits), w, h, i);
            copy->unlock(0);
        }
    }
}

// Billboards and sway are switched off while the image is made, and both are set again even if the
// preparation fails. Setting billboards back to true is right because the first check lets no
// template through that had them off.
void TreeRenderer::createBillboard(ITreeMeshTemplate* itself) {
    if (!itself || !itself->getBillboardEnable() || !rend::renderer || !rend::renderStates ||
        !rend::textureManager || !classManager)
        return;
    // The cast is unchecked: the template passed in has to be a TreeMeshTemplateBase.
    auto& treeTemplate = static_cast<TreeMeshTemplateBase&>(*itself);
    treeTemplate.setBillboardEnable(false);
    const bool swayEnable = mSwayEnable;
    mSwayEnable = false;
    const BaseVector3<unsigned int> resolution = treeTemplate.getBillboardResolution();
    const Mat4 placed = Mat4::getIdentity();
    SmartPtr<IGeometry> geometry(treeTemplate.createGeometry());
    SmartItf<rend::IRenderView, rend::IID_IRenderView> view;
    SmartItf<rend::IMemTexture2D, rend::IID_IMemTexture2D> strip;
    // The order matters: a tree file that fails to load gives a null geometry and ends the chain,
    // and the resolution is tested before it sizes the strip.
    const bool ready = geometry && view.create(rend::CID_RenderView) && strip.create(rend::CID_MemTexture2D) &&
                       resolution.x > 0 && resolution.y > 0 && resolution.z > 0 &&
                       strip->create(resolution.x * resolution.z, resolution.y, 1, rend::TF_ARGB_8888);
    if (ready) {
        auto& tree = static_cast<TreeMesh&>(*static_cast<ITreeMesh*>(geometry.get()));
        // The image has to match the template's own unscaled bounds, which set the width and
        // height of the view below.
        tree.setScale(Vec3(1.0f, 1.0f, 1.0f));
        tree.setTransformation(placed);
        const Vec3& half = treeTemplate.getBillboardHalfSize();
        view->setNearPlane(0.01f);
        view->setViewDistance(500.0f);
        view->setProjectionType(1);
        // Half sizes are doubled to span the whole tree: a half size of 2 by 3 gives a view of 4
        // by 6 units.
        view->setOrthoWidth(2.0f * half.x);
        view->setOrthoHeight(2.0f * half.y);
        rend::renderStates->push();
        setImageStates(view.get());
        renderViews(tree, view.get(), strip->getData(), resolution);
        rend::renderStates->pop();
        rend::renderer->setRenderTarget(nullptr, rend::renderer->getDepthBuffer());
        rend::textureManager->save(mBillboardPath + "/" + treeTemplate.getName() + ".tga", strip.get());
    }
    mSwayEnable = swayEnable;
    treeTemplate.setBillboardEnable(true);
    // Comes after the save, so that the texture fetched is the new image and not the one cached
    // under this name.
    treeTemplate.reloadTextures();
}

}  // namespace quor::tal2::geom
