// Projecting the shadow textures onto the terrain cells under their objects, blended toward the shadow colour.
#include "fx/shadow/client/ShadowManager.h"
#include "fx/shadow/client/ShadowMath.h"
#include "fx/shadow/client/ShadowStates.h"
#include "geom/api/ITerrain.h"
#include "world/template/SimpleObject.h"

#include <algorithm>

namespace quor::tal2::fx {

namespace {

// The fade distances are counted from the object's edge: with a radius of 3 the shadow is full up
// to 48 units from the eye, half at 50.5 and gone at 53.
constexpr float kFadeStart = 50.0f;
constexpr float kFadeLength = 5.0f;

// 255 unless the object is fading out with distance.
unsigned int fadeOf(const world::SimpleObject* object) { return object ? object->getFadeAlpha() : 255u; }

}  // namespace

void ShadowManager::apply(geom::ITerrain& terrain, rend::IRenderView& view) {
    rend::IRenderStates& states = *rend::renderStates;
    states.push();
    // The texture's alpha carries the silhouette: it is 0 where no caster was drawn, and the alpha
    // test drops those pixels. Clamping stops the silhouette from repeating over cells larger than
    // the view. Stage 0 takes the camera-space position as its texture coordinate, so the
    // terrain's own coordinates play no part and the texture matrix below does the projecting.
    setShadowStates(states, {
                                {-1, D3DRS_ALPHABLENDENABLE, TRUE},
                                {-1, D3DRS_ALPHATESTENABLE, TRUE},
                                {-1, D3DRS_ALPHAFUNC, D3DCMP_GREATER},
                                {-1, D3DRS_ALPHAREF, 0},
                                {-1, D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
                                {-1, D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
                                {-1, D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
                                {0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP},
                                {0, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP},
                                {0, D3DTSS_ADDRESSW, D3DTADDRESS_CLAMP},
                                {0, D3DTSS_COLOROP, D3DTOP_MODULATE},
                                {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                {0, D3DTSS_COLORARG2, D3DTA_TFACTOR},
                                {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                {0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR},
                                {1, D3DTSS_COLOROP, D3DTOP_DISABLE},
                                {1, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                {1, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                                {0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2},
                                {0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION},
                            });
    // Row 3 of the view's transformation holds its translation, which is the eye's place in the
    // world.
    const Mat4& camera = view.getTransformation();
    const Vec3 eye(camera(3, 0), camera(3, 1), camera(3, 2));
    for (Shadow& shadow : mShadows) {
        if (!shadow.mActive)
            continue;
        // Camera space back to the world, into the slot's view, its projection, then texture coordinates.
        Mat4 texture;
        // Vectors are rows here, so the leftmost matrix acts first and the order of these products
        // cannot change.
        texture.mult(camera, shadow.mView->getViewMatrix());
        texture.mult(shadow.mView->getProjectionMatrix());
        texture.mult(shadowTextureBias());
        states.setTexture(0, shadow.mTexture.get());
        states.setTransform(D3DTS_TEXTURE0, texture);
        const float distance = (shadow.mLastPosition - eye).getMagnitude();
        const float f = std::clamp((kFadeStart + shadow.mRadius - distance) / kFadeLength, 0.0f, 1.0f);
        // The factor's alpha joins the height above the ground, the object's own fade and the
        // distance fade, so any of them at 0 hides the shadow.
        const rend::Color32 factor = shadowFactor(mShadowColor, shadow.mIntensity, fadeOf(shadow.mFadeSource), f);
        states.setRenderState(D3DRS_TEXTUREFACTOR, factor.deviceValue());
        // The cells are those gathered when the texture was last rendered; a slot that was not
        // dirty this frame reuses both.
        terrain.drawShadowCells(shadow.mCells, &view, nullptr);
        ++mApplyCount;
    }
    states.pop();
}

}  // namespace quor::tal2::fx
