// The module of the standard resource and cache managers. Its console list is empty: the resource manager's
// commands belong to the io module.
#include "core/ModuleBase.h"
#include "io/api/IoModules.h"
#include "io/file/CacheManager.h"
#include "io/file/ResourceManager.h"

namespace quor::tal2::io {

IModule* newResourceModule() {
    return new ClassModule(
        {{CID_ResourceManager, "quor.tal2.io.ResourceManager.Standard", standardFactory<ResourceManager>},
            {CID_CacheManager, "quor.tal2.io.CacheManager.Standard", standardFactory<CacheManager>}});
}

}  // namespace quor::tal2::io
