#include "io/file/ResourceModule.h"

#include "core/ConsoleObjects.h"
#include "io/file/CacheManager.h"
#include "io/file/ResourceManager.h"

namespace quor::tal2::io {

namespace {

const ConsoleObjectList& resourceConsoleObjects() {
    static const ConsoleObjectList objects;
    return objects;
}

}  // namespace

void ResourceModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ResourceManager, "quor.tal2.io.ResourceManager.Standard", standardFactory<ResourceManager>);
    classes.emplace_back(CID_CacheManager, "quor.tal2.io.CacheManager.Standard", standardFactory<CacheManager>);
}

bool ResourceModule::init() {
    mainConsoleObjects.registerConsoleObjects(resourceConsoleObjects());
    return true;
}

bool ResourceModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(resourceConsoleObjects());
    return true;
}

}  // namespace quor::tal2::io
