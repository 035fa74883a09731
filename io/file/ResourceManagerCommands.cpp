/*
 * Builds the console table that passes a memory limit property and a priority listing command on
 * to the resourceManager global.
 */
#include "io/file/ResourceManagerCommands.h"

#include "core/ConsoleBinding.h"
#include "io/api/IResourceManager.h"

namespace quor::tal2::io {

const console::ConsoleTable& resourceManagerCommands() {
    using namespace console;
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ResourceManager", 2),
        property("memoryLimit", on(&resourceManager, &IResourceManager::getMemoryLimit),
            on(&resourceManager, &IResourceManager::setMemoryLimit))
            .dynamic(),
        method("tempPrintPriorityList", on(&resourceManager, &IResourceManager::tempPrintPriorityList)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::io
