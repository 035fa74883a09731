/*
 * Defines the four drawer slots, which start out null until a drawer is assigned.
 */
#include "geom/base/GeometryDrawers.h"

namespace quor::tal2::geom {

IMeshDrawer* meshDrawer = nullptr;
IParticleSystemDrawer* particleSystemDrawer = nullptr;
ISimpleGeomDrawer* simpleGeomDrawer = nullptr;
IPatchTerrainDrawer* patchTerrainDrawer = nullptr;

}  // namespace quor::tal2::geom
