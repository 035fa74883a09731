#pragma once
// The debug drawing of a connection's ghosts: each scoped ghost's priority as text at its object, for objects
// in front of the camera. Each program has its own form: the server program draws nothing.
#include "core/Matrix4.h"

namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw {

class GhostTable;

void drawGhostPriorities(const GhostTable& ghosts, quor::tal2::fx::IFont* font, quor::tal2::Mat4& camera,
    float minCosine);

}  // namespace quor::gw
