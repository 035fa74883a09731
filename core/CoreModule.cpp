#include "core/CoreModule.h"

#include "core/ConsoleBinding.h"
#include "core/CoreCommands.h"
#include "core/MainThread.h"
#include "core/MemoryPool.h"
#include "core/Profiler.h"

namespace quor::tal2 {

unsigned int g_mainThreadId = 0;

const std::vector<ConsoleObject*>& Module::consoleObjects() { return coreCommands().objects(); }

void Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_MemoryPool, "quor.tal2.MemoryPool.Standard", standardFactory<MemoryPool>);
    classes.emplace_back(CID_MemoryPoolIndexable, "quor.tal2.MemoryPool.Indexable", standardFactory<MemoryPoolIndexable>);
    classes.emplace_back(CID_MemoryPoolNull, "quor.tal2.MemoryPool.Null", standardFactory<MemoryPoolNull>);
}

void Module::getSingletonList(std::vector<SingletonRegInfo>&) {}

bool Module::init() {
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    keepMainThread();
    if (!profiler)
        profiler = new Profiler(false);
    registerMainThread(*profiler);
    return true;
}

bool Module::close() {
    delete profiler;
    profiler = nullptr;
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

}  // namespace quor::tal2
