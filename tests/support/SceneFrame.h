#pragma once
// One frame's scene drawn in the render setup's order with the parts a test has: the camera's transforms, the
// sky, the opaque objects, the first terrain pass, the shadows from the sun's direction, the second terrain
// pass, the effects (sprites filed with the renderer, then its translucent pass) and the text. A part the test
// leaves empty is skipped. The scene is unlit and drawn from both sides; the caller begins, clears and ends the
// frame.
#include "fx/api/IShadowManager.h"
#include "fx/api/Sky.h"
#include "rend/api/IRenderer.h"
#include "geom/api/IGeometry.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "world/api/IObject.h"

#include <functional>
#include <vector>

namespace tarvos::test {

struct SceneFrame {
    quor::tal2::rend::IRenderView* camera = nullptr;
    // Drawn with their geometries at their absolute transformations.
    std::vector<quor::tal2::world::IObject*> objects;
    // Draws one terrain pass (false: the first, true: the second).
    std::function<void(bool second)> terrainPass;
    quor::tal2::geom::ITerrain* terrain = nullptr;
    quor::tal2::fx::IShadowManager* shadows = nullptr;
    quor::tal2::Vec3 sunDirection{0, 1, 0};
    quor::tal2::fx::ISky* sky = nullptr;
    // Files the frame's sprites with the renderer, which draws them in its translucent pass.
    std::function<void()> effects;
    // Draws the frame's text over everything else.
    std::function<void()> text;

    void draw() const {
        quor::tal2::rend::IRenderStates& states = *quor::tal2::rend::renderStates;
        states.push();
        states.setRenderState(D3DRS_LIGHTING, 0);
        states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        states.setTransform(D3DTS_VIEW, camera->getViewMatrix());
        states.setTransform(D3DTS_PROJECTION, camera->getProjectionMatrix());
        if (sky)
            sky->draw(camera);
        for (quor::tal2::world::IObject* object : objects) {
            if (quor::tal2::geom::IGeometry* geometry = object->getGeometry()) {
                geometry->setTransformation(object->getAbsoluteTransformation());
                geometry->draw(camera, nullptr);
            }
        }
        if (terrainPass)
            terrainPass(false);
        if (shadows) {
            shadows->setLightDirection(sunDirection);
            shadows->drawVisible(terrain, camera);
        }
        if (terrainPass)
            terrainPass(true);
        if (effects) {
            effects();
            quor::tal2::rend::renderer->drawTranslucent(camera);
        }
        if (text)
            text();
        states.pop();
    }
};

}  // namespace tarvos::test
