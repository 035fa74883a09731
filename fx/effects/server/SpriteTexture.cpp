#include "fx/effects/SpriteParticleNewTemplate.h"

namespace quor::tal2::world {

// The server draws no sprites: no texture is loaded and no name kept.
void SpriteParticleNewTemplate::setTexture(const std::string&) {}

}  // namespace quor::tal2::world
