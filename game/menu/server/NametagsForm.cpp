// The server program's name tags keep their distances only: nothing draws them, and no frame updates them.
#include "game/menu/Nametags.h"

namespace quor::gw {

void Nametags::draw(quor::tal2::world::IPlayer*, quor::tal2::fx::IFont*, quor::tal2::rend::IRenderView*) {}

void Nametags::Update(float) {}

}  // namespace quor::gw
