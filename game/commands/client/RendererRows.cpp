// The renderer commands of the game: fog and draw switches (archived content only), movies, the scene's
// colours, the render view, the shadows and, for end users, interpolation, the frame-rate limit, the mip-map
// bias and gamma. The application object's render settings apply the rules (the fog below the view distance,
// colours held to 0 to 1); the render setup's own switches are reached through it.
#include "core/VectorConsole.h"
#include "game/api/IRenderSetup.h"
#include "game/app/Setup.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRenderSettings.h"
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

using DrawSwitch = IRenderSetup::DrawSwitch;

// The render setup's settings; null in a program without one.
IRenderSetup* drawSettings() {
    Setup* s = application();
    return s ? s->parts().renderSetup() : nullptr;
}

// Because drawSettings gives null without an application object too, a true answer here proves
// that both objects exist. Rows whose functions dereference either one untested depend on this.
bool drawSettingsExist() { return drawSettings() != nullptr; }

template <class G, class S>
ConsoleRow setupRender(const char* name, G getter, S setter) {
    // Goes to the application's render settings, where a value can be adjusted before it takes
    // effect. A row that has a rule there must use this helper and not renderSetting, which would
    // bypass it.
    return onApplication(property(name, on(renderSettings, getter), on(renderSettings, setter)));
}

template <class G, class S>
ConsoleRow renderSetting(const char* name, G getter, S setter) {
    // Talks to the render setup directly. The accessor is passed as a function, so the setup is
    // looked up later and need not exist when the table is built.
    return property(name, on(drawSettings, getter), on(drawSettings, setter)).dynamic();
}

// One getter and one setter of the render setup serve all the switches, told apart by the
// DrawSwitch value. As a template argument it is fixed for each row, so the lambdas capture
// nothing.
template <DrawSwitch Which>
ConsoleRow renderSwitch(const char* name) {
    // Both lambdas dereference the result of drawSettings without a test, so the activeWhen
    // condition at the end of this row must stay.
    return property(
        name, [] { return drawSettings()->getDrawSwitch(Which); },
        [](bool on) { drawSettings()->setDrawSwitch(Which, on); })
        .dynamic()
        .activeWhen(drawSettingsExist);
}

template <class G, class S>
ConsoleRow viewProperty(const char* name, G getter, S setter) {
    // Passes the address of renderView and not its present value, so the row is not bound to
    // whatever view exists while the table is being built.
    return property(name, on(&tal2::rend::renderView, getter), on(&tal2::rend::renderView, setter)).dynamic();
}

// Only while the application renders (not in dedicated mode).
void playBink(const std::string& name, float seconds) {
    // Neither pointer is tested, because the row's drawSettingsExist condition covers the
    // application object as well as the render setup. When the application is not rendering, the
    // command does nothing and reports nothing.
    if (application()->getRendering())
        drawSettings()->playBink(name, seconds);
}

// The console side works with int while the setter hands on an unsigned value, so this pair of
// functions converts between them.
int getCoverPlaneRemovalHeight() { return static_cast<int>(renderSettings()->getCoverPlaneRemovalHeight()); }
// No lower limit is applied before the conversion: with a 32-bit unsigned int, -1 is passed on as
// 4294967295.
void setCoverPlaneRemovalHeight(int height) { renderSettings()->setCoverPlaneRemovalHeight(static_cast<unsigned int>(height)); }

// Writes a static member of the mesh template class, so one value is shared by all animated meshes
// that read it. No object is needed, which is why this row and the ambient colour row have no
// activity condition.
void setAnimatedMeshDiffuseFactor(float factor) { tal2::geom::AnimatedMeshTemplateImpl::mGlobalDiffuseFactor = factor; }
void setAnimatedMeshAmbientColor(const Vec3& colour) { tal2::geom::AnimatedMeshTemplateImpl::mGlobalAmbientColor = colour; }

// Guards the two functions below, which dereference the menu manager untested. The gamma value
// lives in the same video options that the setShadows command writes to.
bool gammaOptionsExist() { return tal2::menu::menuManager != nullptr; }
float getGammaFactor() { return tal2::menu::menuManager->getVideoOptions().gammaFactor; }
void setGammaFactor(float gamma) { tal2::menu::menuManager->getVideoOptions().gammaFactor = gamma; }

}  // namespace

// Three tables register under the class name "Renderer" and differ in the number given with it, so
// the table a row is placed in decides which defaults it gets. Moving a row between them changes
// more than its position.
const ConsoleTable& rendererArchivedCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 4),
        setupRender("vertexFogEnable", &RenderValues::getVertexFogEnable, &RenderValues::setVertexFogEnable),
        setupRender("fogStart", &RenderValues::getFogStart, &RenderValues::setFogStart),
        setupRender("fogEnd", &RenderValues::getFogEnd, &RenderValues::setFogEnd),
        setupRender("fogColorVec", &RenderValues::getFogColorVec, &RenderValues::setFogColorVec),
        renderSwitch<DrawSwitch::Objects>("drawObjects"),
        renderSwitch<DrawSwitch::TransparentObjects>("drawTransparentObjects"),
        renderSwitch<DrawSwitch::OpaqueObjects>("drawOpaqueObjects"),
        renderSwitch<DrawSwitch::Trees>("drawTrees"),
        renderSwitch<DrawSwitch::Terrain>("drawTerrain"),
        renderSwitch<DrawSwitch::Translucent>("drawTranslucent"),
        renderSwitch<DrawSwitch::Sky>("drawSky"),
        renderSwitch<DrawSwitch::Wireframe>("wireframe"),
    };
    return table;
}

const ConsoleTable& rendererCommands() {
    // The rows reach four different owners: static mesh values, the render setup, the render view
    // and the application object's settings. Pick the helper by owner when adding one.
    // numberOfActiveShadows uses the same getter and setter as the row of that name in the shadow
    // commands, so a change through either command shows in both.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 2),
        method("animatedMeshDiffuseFactor", setAnimatedMeshDiffuseFactor),
        method("animatedMeshAmbientColor", setAnimatedMeshAmbientColor),
        method("playBink", playBink).dynamic().activeWhen(drawSettingsExist),
        method("createBackBufferImage", on(drawSettings, &IRenderSetup::createBackBufferImage)).dynamic(),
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
        renderSetting("numberOfActiveShadows", &IRenderSetup::getNumberOfActiveShadows,
            &IRenderSetup::setNumberOfActiveShadows),
        renderSwitch<DrawSwitch::TrilinearFiltering>("useTrilinearFiltering"),
        viewProperty("fieldOfView", &IRenderView::getFieldOfView, &IRenderView::setFieldOfView),
    };
    return table;
}

const ConsoleTable& rendererUserCommands() {
    // Each of these four rows depends on something different: extrapolateFrame on the render
    // setup, lockFps on the application object itself, mipMapBias on its render settings and
    // gammaFactor on the menu manager. One can therefore be available while another is not.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 1),
        renderSwitch<DrawSwitch::ExtrapolateFrame>("extrapolateFrame"),
        onApplication(property("lockFps", on(application, &Setup::getLockFps), on(application, &Setup::setLockFps))),
        setupRender("mipMapBias", &RenderValues::getMipMapBias, &RenderValues::setMipMapBias),
        property("gammaFactor", getGammaFactor, setGammaFactor).dynamic().activeWhen(gammaOptionsExist),
    };
    return table;
}

}  // namespace quor::gw::commands
