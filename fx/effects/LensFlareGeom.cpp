/*
 * Sets up the geometry that draws a lens flare's sprites and reports fixed bounds for it, whatever
 * the number or size of the sprites.
 */
#include "fx/effects/LensFlareGeom.h"

#include "core/Debug.h"
#include "fx/effects/LensFlare.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::world {

// Each sprite takes four vertices, so 3 sprites make 12; the count is read once, here. A failed
// occlusion quad is only logged, and the shader is loaded all the same.
LensFlareGeom::LensFlareGeom(LensFlare& lensFlare)
    : mLensFlare(lensFlare), mVertices(static_cast<std::size_t>(lensFlare.getTotSprites()) * 4) {
    if (!initOcclusionQuad())
        debugError() << "Lensflare geom failed in constructor.";
    loadShader();
}

LensFlareGeom::~LensFlareGeom() = default;

IBase* LensFlareGeom::queryInterface(unsigned int iid) {
    if (iid == geom::IID_IRenderable)
        return static_cast<geom::IGeometry*>(this);
    return RefCounted<geom::IGeometry>::queryInterface(iid);
}

const LocalBoundingBox& LensFlareGeom::getBoundingBox() {
    mBoundingBox.mMin = Vec3(-100.0f, -100.0f, -100.0f);
    mBoundingBox.mMax = Vec3(100.0f, 100.0f, 100.0f);
    mBoundingBoxValid = true;
    return mBoundingBox;
}

float LensFlareGeom::getRadius() {
    mRadius = 100.0f;
    return mRadius;
}

}  // namespace quor::tal2::world
