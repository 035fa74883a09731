/*
 * Holds the rendering settings and passes changes on to whatever depends on them: the local
 * players' views, the bots' view distance, the standard meshes' colours and the console
 * background. Fog start, fog end and view distance limit one another, so the order in which they
 * are set matters. The console background owns a reference to its loaded texture, which has to be
 * released before the overlay object is destroyed.
 */
#include "game/view/RenderSettings.h"

#include "game/ai/api/IAISettingsModifier.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameViewHost.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexture2D.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

bool onAiLevel() { return game && game->getIsAiLevel() && ai::aiSettingsModifier; }

}  // namespace

void setTextureMipmaps(bool enable) {
    if (rend::textureManager)
        rend::textureManager->setMipmapsEnable(enable);
}

rend::Color32 packColour(const Vec3& colour) {
    rend::Color32 packed(colour);
    packed.alpha = 0;
    return packed;
}

// Full screen is the starting value except with the null device renderer.
RenderSettings::RenderSettings(IGameViewHost& setup) : mSetup(setup), mFullScreen(!rend::useNullDeviceRenderer) {}

RenderSettings::~RenderSettings() { releaseConsoleOverlay(); }

void RenderSettings::setViewDistance(float distance) {
    mViewDistance = distance;
    for (int id : mSetup.getLocalPlayers()) {
        IGWPlayer* player = game ? getGWPlayer(game->getPlayer(id)) : nullptr;
        if (rend::IRenderView* view = player ? player->getRenderView() : nullptr)
            view->setViewDistance(distance);
    }
    const float quarter = 0.25f * distance;
    // A distance of 160 gives a quarter of 40 and fog from 40 to 160; 400 gives a quarter of 100
    // and fog from 50 to 350. The members are written directly, because setFogStart would check
    // the new start against the old end.
    if (quarter > 50.0f) {
        mFogStart = quarter - 50.0f;
        mFogEnd = distance - 50.0f;
    } else {
        mFogStart = quarter;
        mFogEnd = distance;
    }
}

void RenderSettings::setFogStart(float start) {
    // A rejected value changes nothing. To move the fog from 75-500 to 600-700 at a view distance
    // of 800, the end has to be set first: a start of 600 isn't below 500. The negated test also
    // turns away NaN.
    if (!(start < mViewDistance && start < mFogEnd))
        return;
    mFogStart = start;
    fogChanged();
}

void RenderSettings::setFogEnd(float end) {
    if (!(end < mViewDistance))
        return;
    mFogEnd = end;
    fogChanged();
}

void RenderSettings::fogChanged() {
    if (!onAiLevel())
        return;
    const float v = mViewDistance;
    const float span = std::max(v, mFogEnd) - std::min(v, mFogStart);
    // Bots see less far the nearer the fog begins. With a view distance of 500 and a fog start of
    // 75, the span is 425 and they get 500 - 140.25 = 359.75. Half the view distance is the lower
    // limit.
    ai::aiSettingsModifier->setViewDistance(std::max(0.5f * v, v - 0.33f * span));
}

unsigned int RenderSettings::getMipFilter() {
    if (!rend::renderer || !rend::renderer->queryInterface(rend::IID_IPCDX8Renderer))
        return 0;
    return mUseTrilinearFiltering && rend::renderer->getSupportsLinearMipFiltering() ? 2 : 1;
}

void RenderSettings::setDiffuseColor(const Vec3& colour) {
    // Kept here first, so the getter answers correctly even when there is no mesh renderer to
    // tell.
    mLight.diffuse = colour;
    if (geom::standardMeshRenderer)
        geom::standardMeshRenderer->setLightColor(colour);
}

void RenderSettings::setAmbientColor(const Vec3& colour) {
    mLight.ambient = colour;
    if (geom::standardMeshRenderer)
        geom::standardMeshRenderer->setShadowColor(colour);
}

void RenderSettings::setConsoleOverlay(bool shown) {
    // initConsoleOverlay resets the pointer without releasing the texture, so an existing
    // background has to be released before it.
    if (mConsoleOverlayTexture)
        releaseConsoleOverlay();
    mConsoleOverlay = shown && initConsoleOverlay();
}

bool RenderSettings::initConsoleOverlay() {
    mConsoleOverlayTexture.reset();
    // Mip-maps are off for this one load and switched on afterwards, whatever the setting was
    // before.
    setTextureMipmaps(false);
    rend::ITexture* loaded = rend::textureManager ? rend::textureManager->load("texture/white.tga") : nullptr;
    auto* texture = loaded ? static_cast<rend::ITexture2D*>(loaded->queryInterface(rend::IID_ITexture2D)) : nullptr;
    setTextureMipmaps(true);
    // The maker is a pointer that may be null; then no overlay is made and the texture is given
    // back below.
    if (texture && rend::makeOverlayTexture)
        mConsoleOverlayTexture = rend::makeOverlayTexture(texture, Vec2(0, 0), Vec2(1, 1), 1, 0.8f);
    // The overlay holds the loaded texture's reference; without an overlay it goes at once.
    if (!mConsoleOverlayTexture && loaded)
        loaded->release();
    return mConsoleOverlayTexture != nullptr;
}

void RenderSettings::releaseConsoleOverlay() {
    if (!mConsoleOverlayTexture)
        return;
    // The texture is reached through the overlay, so its reference goes first and the overlay
    // second. A repeated call does nothing, which lets the destructor call this at any time.
    if (rend::ITexture2D* texture = mConsoleOverlayTexture->getTexture())
        texture->release();
    mConsoleOverlayTexture.reset();
}

// Gives setDrawSwitch and getDrawSwitch the same member for a switch, so the two can't disagree. A
// value not listed ends at mExtrapolateFrame, so the result is never null.
bool RenderSettings::*RenderSettings::switchMember(DrawSwitch which) {
    switch (which) {
    case DrawSwitch::Objects:
        return &RenderSettings::mDrawObjects;
    case DrawSwitch::TransparentObjects:
        return &RenderSettings::mDrawTransparentObjects;
    case DrawSwitch::OpaqueObjects:
        return &RenderSettings::mDrawOpaqueObjects;
    case DrawSwitch::Trees:
        return &RenderSettings::mDrawTrees;
    case DrawSwitch::Terrain:
        return &RenderSettings::mDrawTerrain;
    case DrawSwitch::Translucent:
        return &RenderSettings::mDrawTranslucent;
    case DrawSwitch::Sky:
        return &RenderSettings::mDrawSky;
    case DrawSwitch::Wireframe:
        return &RenderSettings::mWireframeEnable;
    case DrawSwitch::TrilinearFiltering:
        return &RenderSettings::mUseTrilinearFiltering;
    case DrawSwitch::ExtrapolateFrame:
        break;
    }
    return &RenderSettings::mExtrapolateFrame;
}

}  // namespace quor::gw
