#include "geom/collision/CollisionModule.h"

#include "geom/collision/GridCollisionMesh.h"
#include "geom/collision/PortalMesh.h"
#include "geom/collision/SimpleCollisionMesh.h"

namespace quor::tal2::geom {

void CollisionModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_SimpleCollisionMesh, "quor.tal2.geom.CollisionMesh.Simple",
        standardFactory<SimpleCollisionMesh>);
    classes.emplace_back(CID_GridCollisionMesh, "quor.tal2.geom.CollisionMesh.Grid",
        standardFactory<GridCollisionMesh>);
    classes.emplace_back(CID_PortalMesh, "quor.tal2.geom.PortalMesh.standard", standardFactory<PortalMesh>);
}

}  // namespace quor::tal2::geom
