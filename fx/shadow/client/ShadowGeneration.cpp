// Rendering the shadow textures: each dirty slot's casters in flat black from the light, through the slot's
// orthographic view, into the slot's texture.
#include "core/Debug.h"
#include "fx/shadow/client/ShadowContext.h"
#include "fx/shadow/client/ShadowManager.h"
#include "fx/shadow/client/ShadowMath.h"
#include "fx/shadow/client/ShadowStates.h"
#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IRenderer.h"
#include "world/api/ICompositeObject.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::fx {

namespace {

constexpr unsigned int kClearColourOnly = 1;

// Also takes null, which counts as not skinned.
bool isSkinned(geom::IGeometry* geometry) { return geometry && geometry->queryInterface(geom::IID_IAnimatedMesh); }

// The object's own geometry, else that of the highest level of its level-of-detail child.
geom::IGeometry* casterGeometry(world::IObject* object) {
    if (geom::IGeometry* own = object->getGeometry())
        return own;
    return (object->getFlags() & world::OFHasChildren) ? world::getGeometry(object) : nullptr;
}

// A geometry without a template still casts; only a missing geometry and the skeleton collision
// mesh are left out.
bool castsShadow(geom::IGeometry* geometry) {
    geom::IGeometryTemplate* kind = geometry ? geometry->getTemplate() : nullptr;
    return geometry && !(kind && kind->getClassID() == geom::CID_SkeletonCollisionMeshTemplate);
}

// The open frame is ended before the target changes, so the caller has to begin a new one before
// it draws.
void beginTarget(rend::IRenderer& renderer, rend::ITexture* colour, rend::ITexture* depth) {
    renderer.endFrame();
    renderer.setRenderTarget(colour, depth);
}

}  // namespace

void ShadowManager::gatherGeometries(world::IObject* first, Shadow& shadow) {
    // Siblings in a loop, children by recursion: only the depth of the tree recurses.
    for (world::IObject* object = first; object; object = object->getSibling()) {
        if (!object->queryInterface(world::IID_IObject))
            return;
        const unsigned int flags = object->getFlags();
        // Skipping an object skips its whole subtree too, because its children are only reached at
        // the end of this loop's body.
        if ((flags & world::OFIsDisabled) || !(flags & world::OFHasDynamicShadow))
            continue;
        // A skinned mesh changes shape without moving, so its bounding radius is marked stale and
        // worked out anew. The animated mark makes placeObject render the slot again on the next
        // frame even if the object stands still.
        if (isSkinned(object->getGeometry())) {
            object->updateFlags(world::OFBoundingRadiusDirty, 0);
            object->getBoundingRadius();
            shadow.mAnimated = true;
        }
        geom::IGeometry* geometry = casterGeometry(object);
        if (castsShadow(geometry))
            shadow.mCasters.push_back({object, geometry});
        gatherGeometries(object->getChild(), shadow);
    }
}

void ShadowManager::setupShadow(Shadow& shadow, geom::ITerrain& terrain, rend::IRenderView& view,
    const Vec3& position) {
    // The eye stands two radii from the object, matching the near plane of r and view distance of
    // 3r set in placeObject. With a light direction of length 1 and a radius of 5, the eye is 10
    // away and the depth range 5 to 15 encloses the object.
    const Vec3 eye = position + mLightDirection * (2.0f * shadow.mRadius);
    shadow.mView->setTransformation(shadowLookAt(eye, position));
    shadow.mCells.clear();
    terrain.getShadowCellsNew(&view, shadow);
}

bool ShadowManager::generateShadow(Shadow& shadow, geom::ITerrain& terrain, rend::IRenderView& view) {
    // Both are rebuilt on each rendering, so a slot taken over by another object keeps nothing of
    // the former one's casters.
    shadow.mAnimated = false;
    shadow.mCasters.clear();
    gatherGeometries(shadow.mObject, shadow);
    if (shadow.mCasters.empty())
        return false;
    const Vec3 position = shadow.mObject->getAbsolutePosition();
    setupShadow(shadow, terrain, view, position);
    // The cells are checked before the target is touched, so a slot with nothing to fall on costs
    // no target switch and does not count as a generation.
    if (shadow.mCells.empty())
        return false;
    // Recorded only when the texture is really rendered, since placeObject measures later moves
    // from this point.
    shadow.mLastPosition = position;
    ++mGenerationCount;
    rend::IRenderer& renderer = *rend::renderer;
    rend::IRenderStates& states = *rend::renderStates;
    // No depth surface is bound; generate has turned the depth test off, and a flat silhouette
    // needs no sorting.
    beginTarget(renderer, shadow.mTexture.get(), nullptr);
    // Alpha 0 marks the texels without a shadow, which the alpha test in apply rejects.
    renderer.clearSurface(kClearColourOnly, rend::Color32(0, 0, 0, 0).deviceValue(), 1.0f, 0);
    renderer.beginFrame();
    rend::IRenderView& slotView = *shadow.mView;
    const Mat4& viewMatrix = slotView.getViewMatrix();
    const Mat4& projection = slotView.getProjectionMatrix();
    states.setTransform(D3DTS_PROJECTION, projection);
    states.setTransform(D3DTS_VIEW, viewMatrix);
    for (const Shadow::ShadowObject& caster : shadow.mCasters) {
        const Mat4& world = caster.mObject->getAbsoluteTransformation();
        // Skinned casters also get the whole world, view and projection product as vertex shader
        // constants. It is transposed so that each of the four registers from 0 on holds one
        // column of the matrix.
        if (isSkinned(caster.mGeometry)) {
            Mat4 wvp;
            wvp.mult(world, viewMatrix);
            wvp.mult(projection);
            Mat4 transposed;
            transposed.setTranspose(wvp);
            states.setVertexShaderConstant(0, &transposed, 4);
        }
        caster.mGeometry->setTransformation(world);
        caster.mGeometry->draw(&slotView, mShadowContext.get());
    }
    return true;
}

void ShadowManager::generate(geom::ITerrain& terrain, rend::IRenderView& view) {
    // Reset only when some slot is dirty, as drawVisible does not call this otherwise; the
    // generation count then keeps its last value.
    mGenerationCount = 0;
    mApplyCount = 0;
    rend::IRenderStates& states = *rend::renderStates;
    states.push();
    states.setFogEnable(false);
    // Colour and alpha both come from the opaque black texture factor, so a caster's material
    // leaves no trace in the silhouette. Alpha has to be among the written channels, since apply
    // blends by it.
    setShadowStates(states, {
                                {-1, D3DRS_ZENABLE, D3DZB_FALSE},
                                {-1, D3DRS_COLORWRITEENABLE, 15},
                                {-1, D3DRS_TEXTUREFACTOR, rend::Color32(0, 0, 0, 255).deviceValue()},
                                {0, D3DTSS_COLOROP, D3DTOP_SELECTARG1},
                                {0, D3DTSS_COLORARG1, D3DTA_TFACTOR},
                                {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                                {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
                                {0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR},
                                {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                                {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
                                {1, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                {1, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                            });
    states.beginIM();
    for (Shadow& shadow : mShadows) {
        if (!shadow.mDirty)
            continue;
        shadow.mDirty = false;
        if (!shadow.mActive)
            continue;
        if (!generateShadow(shadow, terrain, view)) {
            // Nothing to cast, or nothing to cast onto: the slot is free again.
            shadow.mActive = false;
            // With the id cleared, findObjectShadow no longer matches the object; on a later frame
            // it has to take a free slot, which marks that slot dirty and renders it anew.
            shadow.mObjectId = 0;
        }
    }
    states.endIM();
    // The transforms and the vertex shader the casters changed went through the stack: the pop restores them.
    states.pop();
    // The target was changed only if some slot was rendered. This ends the last slot's frame, puts
    // back the default target with the renderer's depth buffer and opens a frame for the drawing
    // that follows, apply first.
    if (mGenerationCount > 0) {
        beginTarget(*rend::renderer, nullptr, rend::renderer->getDepthBuffer());
        rend::renderer->beginFrame();
    }
}

}  // namespace quor::tal2::fx
