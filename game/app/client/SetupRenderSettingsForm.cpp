// The game application's render settings: kept by its render setup (made with the application object), with
// the application object's rules for full screen, the view distance, the console overlay in dedicated mode
// and the world-border fog; the HUD's and the menu's maps and the meshes' environment maps.
#include "game/ai/api/IAISettingsModifier.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IGame.h"
#include "game/api/IGameView.h"
#include "game/api/IHudManager.h"
#include "game/api/IRenderSetup.h"
#include "game/api/IShell.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupRenderSettings.h"
#include "menu/api/IMenuManager.h"
#include "rend/api/IRenderer.h"

namespace quor::gw {

using quor::tal2::Vec3;

// Settings pass through to the render setup that render() returns; without one, a setter leaves it
// out and a getter answers false, zero or a zero vector. Some state lives elsewhere: the console
// overlay of dedicated mode in mConsoleOverlay, the base view distance in the menu's video
// options, the maps in the HUD manager and the menu frame. Switching the border fog off runs back
// through setViewDistance, which also informs the AI.
void SetupRenderSettings::setFullScreen(bool on) {
    IRenderSetup* setup = render();
    // A forced window mode drops the call altogether, whether it asks for full screen or for a
    // window.
    if (!setup || (shell && shell->getForceWindowMode()))
        return;
    // With the null device renderer a request for full screen arrives at the setup as false.
    setup->setFullScreen(on && !quor::tal2::rend::useNullDeviceRenderer);
}

bool SetupRenderSettings::getFullScreen() const { return render() && render()->getFullScreen(); }

void SetupRenderSettings::setViewDistance(float distance) {
    if (quor::tal2::menu::menuManager) {
        quor::tal2::menu::VideoOptions& options = quor::tal2::menu::menuManager->getVideoOptions();
        // -1 marks a base distance not yet taken, so only the first call fills it: from -1, calls
        // with 300 and then 500 leave the base at 300. This comes before the check for a render
        // setup, so the base is recorded even when there is none.
        if (options.baseViewDistance == -1.0f)
            options.baseViewDistance = distance;
    }
    IRenderSetup* setup = render();
    if (!setup)
        return;
    // The distance is set before the fog range is read below, so the AI's distance is worked out
    // from the fog values that hold after the change.
    setup->setViewDistance(distance);
    // Outside an AI level, or without the modifier, the AI's distance stays as it was.
    if (game && game->getIsAiLevel() && ai::aiSettingsModifier)
        ai::aiSettingsModifier->setViewDistance(
            aiViewDistance(distance, setup->getFogStart(), setup->getFogEnd()));
}

float SetupRenderSettings::getViewDistance() const { return render() ? render()->getViewDistance() : 0.0f; }

void SetupRenderSettings::setConsoleOverlay(bool shown) {
    // The mode is asked on every call, here and in the getter, so both must run in the same mode
    // to see the same value; switching modes does not carry it over.
    if (mMode.getDedicated())
        mConsoleOverlay = shown;
    else if (render())
        render()->setConsoleOverlay(shown);
}

bool SetupRenderSettings::getConsoleOverlay() const {
    if (mMode.getDedicated())
        return mConsoleOverlay;
    return render() && render()->getConsoleOverlay();
}

void SetupRenderSettings::setWorldBorderFog(bool on) {
    if (!render())
        return;
    // The flag must reach the setup before the distance is applied again below.
    render()->setWorldBorderFog(on);
    // Sends the current distance through the full setter once more, so the setup applies it
    // without the border fog and, in an AI level, the AI gets a distance to match.
    if (!on)
        setViewDistance(getViewDistance());
}

bool SetupRenderSettings::getWorldBorderFog() const { return render() && render()->getWorldBorderFog(); }

// The render setup's own, unchanged.

void SetupRenderSettings::setFogStart(float start) {
    if (render())
        render()->setFogStart(start);
}
// Zero can be a real setting or mean that there is no render setup; a caller cannot tell which.
float SetupRenderSettings::getFogStart() const { return render() ? render()->getFogStart() : 0.0f; }
void SetupRenderSettings::setFogEnd(float end) {
    if (render())
        render()->setFogEnd(end);
}
float SetupRenderSettings::getFogEnd() const { return render() ? render()->getFogEnd() : 0.0f; }
void SetupRenderSettings::setVertexFogEnable(bool on) {
    if (render())
        render()->setVertexFogEnable(on);
}
bool SetupRenderSettings::getVertexFogEnable() const { return render() && render()->getVertexFogEnable(); }
void SetupRenderSettings::setMipMapBias(float bias) {
    if (render())
        render()->setMipMapBias(bias);
}
float SetupRenderSettings::getMipMapBias() const { return render() ? render()->getMipMapBias() : 0.0f; }
void SetupRenderSettings::setFogColorVec(const Vec3& colour) {
    if (render())
        render()->setFogColorVec(colour);
}
Vec3 SetupRenderSettings::getFogColorVec() const { return render() ? render()->getFogColorVec() : Vec3(0, 0, 0); }
void SetupRenderSettings::setDiffuseColor(const Vec3& colour) {
    if (render())
        render()->setDiffuseColor(colour);
}
Vec3 SetupRenderSettings::getDiffuseColor() const { return render() ? render()->getDiffuseColor() : Vec3(0, 0, 0); }
void SetupRenderSettings::setSpecularColor(const Vec3& colour) {
    if (render())
        render()->setSpecularColor(colour);
}
Vec3 SetupRenderSettings::getSpecularColor() const { return render() ? render()->getSpecularColor() : Vec3(0, 0, 0); }
void SetupRenderSettings::setAmbientColor(const Vec3& colour) {
    if (render())
        render()->setAmbientColor(colour);
}
Vec3 SetupRenderSettings::getAmbientColor() const { return render() ? render()->getAmbientColor() : Vec3(0, 0, 0); }
void SetupRenderSettings::setGlobalAmbientColor(const Vec3& colour) {
    if (render())
        render()->setGlobalAmbientColor(colour);
}
Vec3 SetupRenderSettings::getGlobalAmbientColor() const {
    return render() ? render()->getGlobalAmbientColor() : Vec3(0, 0, 0);
}
void SetupRenderSettings::setUseDynamicEnvmap(bool on) {
    if (render())
        render()->setUseDynamicEnvmap(on);
}
bool SetupRenderSettings::getUseDynamicEnvmap() const { return render() && render()->getUseDynamicEnvmap(); }
void SetupRenderSettings::setCoverPlaneRemovalHeight(unsigned int height) {
    if (render())
        render()->setCoverPlaneRemovalHeight(height);
}
unsigned int SetupRenderSettings::getCoverPlaneRemovalHeight() const {
    return render() ? render()->getCoverPlaneRemovalHeight() : 0u;
}

// The HUD's and the menu's maps.

bool SetupRenderSettings::getUseThumbnailMap() const { return hudManager && hudManager->getHudMap(); }

void SetupRenderSettings::setUseThumbnailMap(bool shown) {
    // Without a HUD manager the wish is lost, not kept for later.
    if (hudManager)
        hudManager->setHudMap(shown);
}

// With no HUD manager the getter gives false and the setter ignores the resulting true, so the
// toggle has no effect.
void SetupRenderSettings::toggleUseThumbnailMap() { setUseThumbnailMap(!getUseThumbnailMap()); }

bool SetupRenderSettings::getFullscreenMap() const { return menuFrame() && menuFrame()->isFullscreenMap(); }

void SetupRenderSettings::setFullscreenMap(bool shown) {
    // The menu frame is changed by a toggle, so the wanted state is compared first: asking for
    // true while the map is already full screen must not flip it back.
    if (menuFrame() && shown != menuFrame()->isFullscreenMap())
        menuFrame()->toggleFullscreenMap();
}

void SetupRenderSettings::toggleFullscreenMap() {
    if (IMenuFrame* menu = menuFrame())
        menu->toggleFullscreenMap();
}

void SetupRenderSettings::toggleDebugMap() {
    if (IMenuFrame* menu = menuFrame())
        menu->toggleDebugMap();
}

void SetupRenderSettings::setEnvMap(bool on) {
    // Nothing is remembered here when there is no game view.
    if (gameView)
        gameView->setEnvMap(on);
}

}  // namespace quor::gw
