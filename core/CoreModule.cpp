// The engine core as a module: its classes are the memory pools, its commands the core's console objects, and
// its start builds the core's process-wide services.
#include "core/ConsoleBinding.h"
#include "core/CoreCommands.h"
#include "core/CoreModules.h"
#include "core/MainThread.h"
#include "core/MemoryPool.h"
#include "core/ModuleBase.h"
#include "core/Profiler.h"

namespace quor::tal2 {

unsigned int g_mainThreadId = 0;

namespace {

struct CoreParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_MemoryPool, "quor.tal2.MemoryPool.Standard", standardFactory<MemoryPool>},
                {CID_MemoryPoolIndexable, "quor.tal2.MemoryPool.Indexable", standardFactory<MemoryPoolIndexable>},
                {CID_MemoryPoolNull, "quor.tal2.MemoryPool.Null", standardFactory<MemoryPoolNull>}});
    }
    static const ConsoleObjectList& commands() { return coreCommands().objects(); }
    static bool init() {
        keepMainThread();
        if (!profiler)
            profiler = new Profiler(false);
        registerMainThread(*profiler);
        return true;
    }
    static bool close() {
        delete profiler;
        profiler = nullptr;
        return true;
    }
};

}  // namespace

IModule* newCoreModule() { return new ModuleOf<CoreParts>(); }

}  // namespace quor::tal2
