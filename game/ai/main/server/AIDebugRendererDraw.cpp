// The server program's debug renderer draws nothing: it has no drawers and queues nothing, so reset only
// empties the queues.
#include "game/ai/main/AIDebugRenderer.h"

namespace quor::gw::ai {

void AIDebugRenderer::makeDrawers() {}

void AIDebugRenderer::renderLine(const Vec3&, const Vec3&, unsigned int, float) {}

void AIDebugRenderer::renderSphereOutline(const Vec3&, float, unsigned int, float) {}

void AIDebugRenderer::renderAreaLineStrip(const std::list<Pos3>&, unsigned int, float, float) {}

void AIDebugRenderer::renderText(const Vec3&, const std::string&, unsigned int, float) {}

void AIDebugRenderer::update() {}

void AIDebugRenderer::draw() {}

void AIDebugRenderer::render(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}

}  // namespace quor::gw::ai
