// The renderer commands of the game: fog and draw switches (archived content only), movies, the scene's
// colours, the render view, the shadows and, for end users, interpolation, the frame-rate limit, the mip-map
// bias and gamma. The application object's render settings apply the rules (the fog below the view distance,
// colours held to 0 to 1); the render setup's own switches are reached through it.
#include "core/VectorConsole.h"
#include "game/app/Setup.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRenderSettings.h"
#include "game/view/RenderSetup.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"
#include "geom/mesh/AnimatedMesh.h"
#include "menu/api/IMenuManager.h"
#include "rend/api/IRenderView.h"

namespace quor::gw::commands {

namespace {

using tal2::Vec3;
using tal2::rend::IRenderView;
using RenderValues = SetupRenderSettings;

// The render setup's settings; null in a program without one.
RenderSettings* drawSettings() {
    Setup* s = application();
    return s ? dynamic_cast<RenderSettings*>(s->getRenderSetup()) : nullptr;
}

template <class G, class S>
ConsoleRow setupRender(const char* name, G getter, S setter) {
    return onApplication(property(name, on(renderSettings, getter), on(renderSettings, setter)));
}

template <class G, class S>
ConsoleRow renderSwitch(const char* name, G getter, S setter) {
    return property(name, on(drawSettings, getter), on(drawSettings, setter)).dynamic();
}

template <class G, class S>
ConsoleRow viewProperty(const char* name, G getter, S setter) {
    return property(name, on(&tal2::rend::renderView, getter), on(&tal2::rend::renderView, setter)).dynamic();
}

// Only while the application renders (not in dedicated mode).
void playBink(const std::string& name, float seconds) {
    if (application()->getRendering())
        drawSettings()->playBink(name, seconds);
}

int getCoverPlaneRemovalHeight() { return static_cast<int>(renderSettings()->getCoverPlaneRemovalHeight()); }
void setCoverPlaneRemovalHeight(int height) { renderSettings()->setCoverPlaneRemovalHeight(static_cast<unsigned int>(height)); }

void setAnimatedMeshDiffuseFactor(float factor) { tal2::geom::AnimatedMeshTemplateImpl::mGlobalDiffuseFactor = factor; }
void setAnimatedMeshAmbientColor(const Vec3& colour) { tal2::geom::AnimatedMeshTemplateImpl::mGlobalAmbientColor = colour; }

bool gammaOptionsExist() { return tal2::menu::menuManager != nullptr; }
float getGammaFactor() { return tal2::menu::menuManager->getVideoOptions().gammaFactor; }
void setGammaFactor(float gamma) { tal2::menu::menuManager->getVideoOptions().gammaFactor = gamma; }

}  // namespace

const ConsoleTable& rendererArchivedCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 4),
        setupRender("vertexFogEnable", &RenderValues::getVertexFogEnable, &RenderValues::setVertexFogEnable),
        setupRender("fogStart", &RenderValues::getFogStart, &RenderValues::setFogStart),
        setupRender("fogEnd", &RenderValues::getFogEnd, &RenderValues::setFogEnd),
        setupRender("fogColorVec", &RenderValues::getFogColorVec, &RenderValues::setFogColorVec),
        renderSwitch("drawObjects", &RenderSettings::getDrawObjects, &RenderSettings::setDrawObjects),
        renderSwitch("drawTransparentObjects", &RenderSettings::getDrawTransparentObjects,
            &RenderSettings::setDrawTransparentObjects),
        renderSwitch("drawOpaqueObjects", &RenderSettings::getDrawOpaqueObjects, &RenderSettings::setDrawOpaqueObjects),
        renderSwitch("drawTrees", &RenderSettings::getDrawTrees, &RenderSettings::setDrawTrees),
        renderSwitch("drawTerrain", &RenderSettings::getDrawTerrain, &RenderSettings::setDrawTerrain),
        renderSwitch("drawTranslucent", &RenderSettings::getDrawTranslucent, &RenderSettings::setDrawTranslucent),
        renderSwitch("drawSky", &RenderSettings::getDrawSky, &RenderSettings::setDrawSky),
        renderSwitch("wireframe", &RenderSettings::getWireframeEnable, &RenderSettings::setWireframeEnable),
    };
    return table;
}

const ConsoleTable& rendererCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 2),
        method("animatedMeshDiffuseFactor", setAnimatedMeshDiffuseFactor),
        method("animatedMeshAmbientColor", setAnimatedMeshAmbientColor),
        method("playBink", playBink).dynamic().activeWhen([] { return drawSettings() != nullptr; }),
        method("createBackBufferImage", on(drawSettings, &RenderSettings::createBackBufferImage)).dynamic(),
        viewProperty("nearPlane", &IRenderView::getNearPlane, &IRenderView::setNearPlane),
        onApplication(property("allowAllRefreshRates", on(setupProperties, &SetupProperties::getAllowAllRefreshRates),
            on(setupProperties, &SetupProperties::setAllowAllRefreshRates))),
        setupRender("fullScreen", &RenderValues::getFullScreen, &RenderValues::setFullScreen),
        setupRender("useFrustumClipping", &RenderValues::getUseFrustumClipping, &RenderValues::setUseFrustumClipping),
        setupRender("diffuseColor", &RenderValues::getDiffuseColor, &RenderValues::setDiffuseColor),
        setupRender("specularColor", &RenderValues::getSpecularColor, &RenderValues::setSpecularColor),
        setupRender("ambientColor", &RenderValues::getAmbientColor, &RenderValues::setAmbientColor),
        setupRender("globalAmbientColor", &RenderValues::getGlobalAmbientColor, &RenderValues::setGlobalAmbientColor),
        setupRender("useDynamicEnvmap", &RenderValues::getUseDynamicEnvmap, &RenderValues::setUseDynamicEnvmap),
        onApplication(property("coverPlaneRemovalHeight", getCoverPlaneRemovalHeight, setCoverPlaneRemovalHeight)),
        renderSwitch("numberOfActiveShadows", &RenderSettings::getNumberOfActiveShadows,
            &RenderSettings::setNumberOfActiveShadows),
        renderSwitch("useTrilinearFiltering", &RenderSettings::getUseTrilinearFiltering,
            &RenderSettings::setUseTrilinearFiltering),
        viewProperty("fieldOfView", &IRenderView::getFieldOfView, &IRenderView::setFieldOfView),
    };
    return table;
}

const ConsoleTable& rendererUserCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 1),
        renderSwitch("extrapolateFrame", &RenderSettings::getExtrapolateFrame, &RenderSettings::setExtrapolateFrame),
        onApplication(property("lockFps", on(application, &Setup::getLockFps), on(application, &Setup::setLockFps))),
        setupRender("mipMapBias", &RenderValues::getMipMapBias, &RenderValues::setMipMapBias),
        property("gammaFactor", getGammaFactor, setGammaFactor).dynamic().activeWhen(gammaOptionsExist),
    };
    return table;
}

}  // namespace quor::gw::commands
