#include "geom/base/BaseModule.h"

#include "geom/base/GeometryTemplateManager.h"
#include "geom/heightmap/HeightMap.h"

namespace quor::tal2::geom {

void BaseModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_GeometryTemplateManager, "quor.tal2.geom.GeometryTemplateManager.Standard",
        &GeometryTemplateManager::create);
    classes.emplace_back(CID_HeightMap, "quor.tal2.geom.HeightMap", &standardFactory<HeightMap>);
}

}  // namespace quor::tal2::geom
