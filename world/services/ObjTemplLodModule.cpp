#include "world/services/ObjTemplLodModule.h"

#include "world/api/IObjectTemplateManager.h"
#include "world/services/LodObjectTemplate.h"
#include "world/services/LodSelectorTemplateManager.h"
#include "world/services/LodSelectorTemplates.h"
#include "world/services/LodSelectors.h"

namespace quor::tal2::world {

void ObjTemplLodModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_LodObjectTemplate, "quor.tal2.world.ObjectTemplate.LodObject", &LodObjectTemplate::create);
    classes.emplace_back(CID_DistLodSelectorTemplate, std::string(kLodSelectorTemplateClassPrefix) + "DistanceSelector",
        &standardFactory<DistLodSelectorTemplate>);
    classes.emplace_back(CID_CompareLodSelectorTemplate,
        std::string(kLodSelectorTemplateClassPrefix) + "CompareSelector", &standardFactory<CompareLodSelectorTemplate>);
    classes.emplace_back(CID_DistCompareLodSelectorTemplate,
        std::string(kLodSelectorTemplateClassPrefix) + "DistCompareSelector",
        &standardFactory<DistCompareLodSelectorTemplate>);
    classes.emplace_back(CID_DistCompareLodSelectorTemplate2,
        std::string(kLodSelectorTemplateClassPrefix) + "DistCompareSelector2",
        &standardFactory<DistCompareLodSelectorTemplate2>);
    classes.emplace_back(CID_LodSelectorTemplateManager, "quor.tal2.world.LodObjectTemplateManager.Standard",
        &LodSelectorTemplateManager::create);
}

void ObjTemplLodModule::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("LodSelectorTemplateManager", &lodSelectorTemplateManager, IID_ILodSelectorTemplateManager,
        CID_LodSelectorTemplateManager);
}

bool ObjTemplLodModule::init() {
    mainConsoleObjects.registerConsoleObjects(lodCommands().objects());
    if (objectTemplateManager)
        objectTemplateManager->registerTemplateClass(CID_LodObjectTemplate, "LodObject");
    return PathLodSelector::createMemoryPool();
}

bool ObjTemplLodModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(lodCommands().objects());
    PathLodSelector::releaseMemoryPool();
    return true;
}

}  // namespace quor::tal2::world
