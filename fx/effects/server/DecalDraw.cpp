#include "fx/effects/DecalEmitter.h"

namespace quor::tal2::world {

// The server draws no decals; they stay as they were made.
void DecalEmitter::drawDecals(float) {}

void DecalManager::draw(rend::IRenderView*) {}

}  // namespace quor::tal2::world
