#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareGeom.h"

namespace quor::tal2::world {

// The server draws no lens flare and loads no shader.
void LensFlareGeom::loadShader() {}

void LensFlareGeom::draw(rend::IRenderView*, rend::IRenderContext*) {}

void LensFlareDB::drawSunFlare(rend::IRenderView*) {}

fx::ISunFlare* sunFlareDrawer() { return nullptr; }

}  // namespace quor::tal2::world
