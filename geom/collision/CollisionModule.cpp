// The module of the collision classes: simple and grid collision meshes and portal meshes.
#include "core/ModuleBase.h"
#include "geom/api/GeomModules.h"
#include "geom/collision/GridCollisionMesh.h"
#include "geom/collision/PortalMesh.h"
#include "geom/collision/SimpleCollisionMesh.h"

namespace quor::tal2::geom {

IModule* newCollisionModule() {
    return new ClassModule(
        {{CID_SimpleCollisionMesh, "quor.tal2.geom.CollisionMesh.Simple", standardFactory<SimpleCollisionMesh>},
            {CID_GridCollisionMesh, "quor.tal2.geom.CollisionMesh.Grid", standardFactory<GridCollisionMesh>},
            {CID_PortalMesh, "quor.tal2.geom.PortalMesh.standard", standardFactory<PortalMesh>}});
}

}  // namespace quor::tal2::geom
