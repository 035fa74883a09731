// The render setup's world views: one per local player (or the terrain editor's), each with its viewport and
// camera, the objects between the ticks, the sky, fog and light, the objects, terrain, shadows, water,
// transparent meshes and trees, the translucent effects and the first-person meshes.
#include "fx/api/IShadowManager.h"
#include "fx/api/ISunFlare.h"
#include "fx/api/Sky.h"
#include "game/ai/api/IAIMain.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameViewHost.h"
#include "game/view/ObjectStates.h"
#include "game/view/RenderSetup.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/api/ITerrain.h"
#include "geom/api/ITree.h"
#include "io/file/System.h"
#include "menu/api/IMenuManager.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "tools/api/ITerrainEditor.h"
#include "world/api/ICameraObject.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kGamePaused = 4;
// The first-person meshes take their sharpest mip-map level.
constexpr float kFirstPersonLodBias = -10000.0f;

bool editingTerrain() { return tool::terrainEditor && tool::terrainEditor->isActive(); }

// A share of the screen in pixels; negative shares give 0.
unsigned int pixels(float share, std::uint32_t size) {
    // The product is taken in double, and the fraction is cut off by the cast: 0.5 of 1025 is
    // 512.5 and gives 512.
    const double value = static_cast<double>(share) * size;
    // The negated comparison also catches NaN, which a plain value <= 0.0 would let through.
    // Casting NaN or a value outside the unsigned range is undefined, hence this test and the cap
    // below.
    if (!(value > 0.0))
        return 0;
    return value >= 4294967295.0 ? 4294967295u : static_cast<unsigned int>(value);
}

// Toward the scene: the negated, normalised sun direction.
Vec3 sceneLightDirection() {
    // Works on a copy, so normalising leaves the sky's own vector as it is. fx::mySky is not
    // tested here; the callers do it.
    Vec3 sun = fx::mySky->mSunLightDirection;
    sun.normalize();
    return Vec3(-sun.x, -sun.y, -sun.z);
}

D3DCOLORVALUE colourValue(const Vec3& colour) { return D3DCOLORVALUE{colour.x, colour.y, colour.z, 1.0f}; }
D3DVECTOR vector(const Vec3& v) { return D3DVECTOR{v.x, v.y, v.z}; }

}  // namespace

// The float's bit pattern, not its rounded value: Direct3D 8 takes float-valued states through an
// integer parameter. 1.0f gives 0x3F800000. The copy through memcpy avoids the undefined behaviour
// of reading a float through an integer pointer.
unsigned int floatStateValue(float value) {
    unsigned int bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Draws the local players in the order of their ids. The first id without a player ends the loop,
// so the ids after it are not drawn in this call either; without a game nothing is drawn.
void RenderSetup::renderPlayers(rend::IRenderView* view) {
    if (!getDrawObjects())
        return;
    for (int id : mSetup.getLocalPlayers()) {
        world::IPlayer* player = game ? game->getPlayer(id) : nullptr;
        if (!player)
            break;
        renderWorld(player, view);
    }
}

// Only the first local player gets a view here, since cameraOf gives the editor's camera whoever
// the player is. Unlike renderPlayers this does not depend on getDrawObjects, which renderWorld
// asks again for the single passes.
void RenderSetup::renderTerrainEditor(rend::IRenderView* view) {
    const std::vector<int>& players = mSetup.getLocalPlayers();
    world::IPlayer* player = game && !players.empty() ? game->getPlayer(players.front()) : nullptr;
    if (player)
        renderWorld(player, view);
}

// Draws into the player's own view; the view passed in only lends its field of view. The steps
// depend on their order: the camera before the matrices, the sky before the light taken from it,
// the opaque world before the translucent effects, and the first-person meshes after all of them.
void RenderSetup::renderWorld(world::IPlayer* player, rend::IRenderView* view) {
    IGWPlayer* gamePlayer = getGWPlayer(player);
    rend::IRenderView* own = gamePlayer ? gamePlayer->getRenderView() : nullptr;
    // A player without a view of his own has nothing to draw into.
    if (!own || !view || !rend::renderer)
        return;
    // Must be set before cameraOf, which reads this global and interpolates for it.
    rend::renderView = own;
    // A view with a field of view of its own keeps it. This comes before the projection matrix is
    // read below, so that the matrix has the angle of this pass.
    if (!own->getPlayerDefinedFOVEnabled())
        own->setFieldOfView(view->getFieldOfView());
    // The viewport holds shares of the screen as left, top, width and height. On a 1024 by 768
    // mode, (0, 0.5, 1, 0.5) gives 0, 384, 1024, 384: the lower half.
    const Vec4& part = own->getViewPort();
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    rend::renderer->setViewport(pixels(part.x, mode.width), pixels(part.y, mode.height), pixels(part.z, mode.width),
        pixels(part.w, mode.height));

    own->setTransformation(cameraOf(player));
    if (rend::renderStates) {
        rend::renderStates->setTransform(D3DTS_VIEW, own->getViewMatrix());
        rend::renderStates->setTransform(D3DTS_PROJECTION, own->getProjectionMatrix());
    }
    const float frameTime = mSetup.getFrameTime();
    if (fx::mySky && getDrawSky()) {
        fx::mySky->update(frameTime);
        fx::mySky->draw(own);
    }
    // Set outside any push, so the fog holds for the passes that follow; drawTranslucentPass
    // switches it off for itself alone.
    setFogStates();
    if (fx::mySky)
        mLight.direction = sceneLightDirection();
    if (mSetup.getShowAIStats() && ai::aiMain && rend::renderStates) {
        rend::renderStates->push();
        applyLight();
        ai::aiMain->draw(own);
        rend::renderStates->pop();
    }
    if (getDrawObjects())
        drawObjects(own);
    if (rend::renderStates)
        rend::renderStates->applyStack();
    if (getDrawTranslucent())
        drawTranslucentPass(own);
    if (fx::sunFlare)
        fx::sunFlare->drawSunFlare(own);
    if (getDrawObjects())
        drawFirstPersonPass();
    // Undoes what cameraOf did through interpolateVisibleObjects. It comes last because the passes
    // above draw the objects at their in-between places, and a return added between cameraOf and
    // here would leave them there.
    restoreInterpolatedObjects();
}

// Gives the matrix to draw with: the editor's while it is active, otherwise the player's camera,
// or the view's present transformation when he has none. It also moves objects, so it is more than
// a getter: renderWorld calls it once for a view and restores the objects at the end.
Mat4 RenderSetup::cameraOf(world::IPlayer* player) {
    Mat4 m = rend::renderView->getTransformation();
    if (editingTerrain())
        return tool::terrainEditor->getCameraMatrix();
    // Done before the camera is read, so that a camera which takes its place from an object finds
    // it where it will be drawn. The editor's return above skips it.
    if (getExtrapolateFrame())
        interpolateVisibleObjects(player, rend::renderView,
            interpolationFraction(mSetup.getFrameTiming(), static_cast<float>(io::exactTime())));
    world::ICameraObject* camera = player->getCamera();
    if (!camera)
        return m;
    camera->getTransformation(mSetup.getFrameTime(), m);
    // The object manager's camera object is moved to the same matrix, so that it agrees with what
    // is drawn.
    if (world::IObject* cameraObject = world::objectManager ? world::objectManager->getCamera() : nullptr)
        cameraObject->setAbsoluteTransformation(m);
    return m;
}

void RenderSetup::setFogStates() {
    rend::IRenderStates* states = rend::renderStates;
    if (!states)
        return;
    // Fog is worked out at the vertices, so the per-pixel table is off. Range fog, which Direct3D
    // offers for vertex fog only, measures the true distance instead of the depth. Linear fog
    // grows evenly from start to end: with 100 and 300, a vertex at 200 is half fogged.
    states->setRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
    states->setRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    states->setRenderState(D3DRS_RANGEFOGENABLE, 1);
    states->setFogStart(getFogStart());
    states->setFogEnd(getFogEnd());
    states->setFogEnable(getVertexFogEnable());
    states->setRenderState(D3DRS_FOGCOLOR, getFogColor().deviceValue());
}

// Writes the ambient colour, light 0, and the lighting and specular switches, and restores none of
// them. Each caller here pushes the states first and pops them after its drawing.
void RenderSetup::applyLight() {
    rend::IRenderStates* states = rend::renderStates;
    if (!states)
        return;
    states->setRenderState(D3DRS_AMBIENT, getGlobalAmbient().deviceValue());
    // Starts zeroed, so the fields that the chosen kind of light does not use are 0.
    D3DLIGHT8 light{};
    // 1 is a point light, 2 a spot light, and any other value a directional one. The blocks below
    // fill what each kind needs: position, range and attenuation for point and spot, a direction
    // for spot and directional, the cone for spot alone.
    light.Type = mLight.type == 1 ? D3DLIGHT_POINT : mLight.type == 2 ? D3DLIGHT_SPOT : D3DLIGHT_DIRECTIONAL;
    light.Diffuse = colourValue(mLight.diffuse);
    light.Specular = colourValue(mLight.specular);
    light.Ambient = colourValue(mLight.ambient);
    if (light.Type != D3DLIGHT_DIRECTIONAL) {
        light.Position = vector(mLight.position);
        light.Range = mLight.range;
        light.Attenuation0 = mLight.attenuation[0];
        light.Attenuation1 = mLight.attenuation[1];
        light.Attenuation2 = mLight.attenuation[2];
    }
    if (light.Type != D3DLIGHT_POINT)
        light.Direction = vector(mLight.direction);
    if (light.Type == D3DLIGHT_SPOT) {
        light.Falloff = mLight.falloff;
        light.Theta = mLight.theta;
        light.Phi = mLight.phi;
    }
    states->setLight(0, light);
    states->setRenderState(D3DRS_LIGHTING, 1);
    states->setLightEnable(0, true);
    states->setRenderState(D3DRS_SPECULARENABLE, 1);
}

// Opaque meshes, terrain and decals come first, then the shadows that fall on them. Transparent
// meshes follow because blending needs the colours behind them in the target already.
void RenderSetup::drawObjects(rend::IRenderView* view) {
    if (geom::standardMeshRenderer && fx::mySky)
        geom::standardMeshRenderer->setLightDirection(sceneLightDirection());
    if (rend::renderStates) {
        rend::renderStates->push();
        applyLight();
    }
    // A static value shared by all selectors: it is 1 only while the drawer runs and goes back to
    // 0 for any other use.
    world::DistCompareLodSelector2::m_comparisonLodSelectorValue = 1;
    if (world::IObjectDrawer* drawer = getObjectDrawer()) {
        drawer->setRenderView(view);
        drawer->drawVisible(mSetup.getFrameTime());
    }
    world::DistCompareLodSelector2::m_comparisonLodSelectorValue = 0;
    if (geom::standardMeshRenderer)
        geom::standardMeshRenderer->drawOpaque(getDrawOpaqueObjects());
    // The terrain is drawn in two steps, told apart by the flag: false here, before the decals and
    // shadows, and true after them.
    if (getDrawTerrain() && mOverlays)
        mOverlays->drawTerrain(view, false);
    // The marks hits left on the objects, on top of what they mark.
    if (mDecalManager)
        mDecalManager->draw(view);
    // Without a menu manager (a start straight into a level) the video options are their defaults.
    tal2::menu::IMenuManager* menus = tal2::menu::menuManager;
    const bool shadows = menus ? menus->getVideoOptions().shadows : tal2::menu::VideoOptions().shadows;
    if (shadows && mShadowManager) {
        // The shadows take the sun's direction as the sky gives it.
        mShadowManager->setLightDirection(fx::mySky ? fx::mySky->mSunLightDirection : Vec3(0, 0, 0));
        mShadowManager->drawVisible(geom::terrainBase, view);
    }
    if (getDrawTerrain() && mOverlays)
        mOverlays->drawTerrain(view, true);
    if (geom::standardMeshRenderer)
        geom::standardMeshRenderer->drawTransparent(getDrawTransparentObjects());
    if (geom::treeRenderer)
        geom::treeRenderer->draw(getDrawTrees());
    if (rend::renderStates)
        rend::renderStates->pop();
}

void RenderSetup::drawTranslucentPass(rend::IRenderView* view) {
    rend::IRenderStates* states = rend::renderStates;
    if (states) {
        states->push();
        states->setRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
        states->setRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
        states->setRenderState(D3DRS_RANGEFOGENABLE, 0);
    }
    rend::renderer->drawTranslucent(view);
    if (states)
        states->pop();
}

// With the depth set back to 1.0, the far end, these meshes are tested only against each other, so
// a near wall cannot cut into them. Without a game the depth is cleared too.
void RenderSetup::drawFirstPersonPass() {
    // A paused game keeps the world pass's depth for the first-person meshes.
    if (!game || game->getGameStatus() != kGamePaused)
        rend::renderer->clearSurface(2, 0, 1.0f, 0);
    rend::IRenderStates* states = rend::renderStates;
    if (states) {
        states->push();
        applyLight();
        // The state takes the float's bits, so the bias goes through floatStateValue. It is set
        // after the push, so that the pop takes it away again.
        states->setTextureStageState(0, D3DTSS_MIPMAPLODBIAS, floatStateValue(kFirstPersonLodBias));
    }
    if (geom::standardMeshRenderer)
        geom::standardMeshRenderer->drawFov(getDrawOpaqueObjects());
    if (states)
        states->pop();
}

}  // namespace quor::gw
