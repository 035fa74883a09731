#include "geom/base/BaseModule.h"

#include "geom/base/GeometryTemplateManager.h"

namespace quor::tal2::geom {

void BaseModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_GeometryTemplateManager, "quor.tal2.geom.GeometryTemplateManager.Standard",
        &GeometryTemplateManager::create);
}

}  // namespace quor::tal2::geom
