#pragma once
// The scale hand-over of scaled meshes: a scaled standard mesh sets both around its call into its simple
// collision mesh and clears g_scaled afterwards. Main thread only.
#include "core/Vector.h"

namespace quor::tal2::geom {

extern bool g_scaled;
extern Vec3 g_scale;

}  // namespace quor::tal2::geom
