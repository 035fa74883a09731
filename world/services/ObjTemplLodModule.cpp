// The LOD module: the LOD object template, the four selector template kinds and the selector template manager,
// the manager singleton, the LOD commands, the template kind "LodObject" and the selectors' pool while it runs.
#include "core/ModuleBase.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WorldModules.h"
#include "world/services/LodCommands.h"
#include "world/services/LodObjectTemplate.h"
#include "world/services/LodSelectorTemplateManager.h"
#include "world/services/LodSelectorTemplates.h"
#include "world/services/LodSelectors.h"

#include <string>

namespace quor::tal2::world {

namespace {

struct ObjTemplLodParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        const std::string prefix(kLodSelectorTemplateClassPrefix);
        classes.insert(classes.end(),
            {{CID_LodObjectTemplate, "quor.tal2.world.ObjectTemplate.LodObject", &LodObjectTemplate::create},
                {CID_DistLodSelectorTemplate, prefix + "DistanceSelector", &standardFactory<DistLodSelectorTemplate>},
                {CID_CompareLodSelectorTemplate, prefix + "CompareSelector",
                    &standardFactory<CompareLodSelectorTemplate>},
                {CID_DistCompareLodSelectorTemplate, prefix + "DistCompareSelector",
                    &standardFactory<DistCompareLodSelectorTemplate>},
                {CID_DistCompareLodSelectorTemplate2, prefix + "DistCompareSelector2",
                    &standardFactory<DistCompareLodSelectorTemplate2>},
                {CID_LodSelectorTemplateManager, "quor.tal2.world.LodObjectTemplateManager.Standard",
                    &LodSelectorTemplateManager::create}});
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.emplace_back("LodSelectorTemplateManager", &lodSelectorTemplateManager,
            IID_ILodSelectorTemplateManager, CID_LodSelectorTemplateManager);
    }
    static const ConsoleObjectList& commands() { return lodCommands().objects(); }
    // False when the selectors' pool cannot be made.
    static bool init() {
        if (objectTemplateManager)
            objectTemplateManager->registerTemplateClass(CID_LodObjectTemplate, "LodObject");
        return PathLodSelector::createMemoryPool();
    }
    // Every LOD object is gone by then.
    static bool close() {
        PathLodSelector::releaseMemoryPool();
        return true;
    }
};

}  // namespace

IModule* newObjTemplLodModule() { return new ModuleOf<ObjTemplLodParts>(); }

}  // namespace quor::tal2::world
