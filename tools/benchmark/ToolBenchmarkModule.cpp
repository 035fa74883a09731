#include "tools/benchmark/ToolBenchmarkModule.h"

#include "core/ConsoleObjects.h"
#include "tools/api/IToolBenchmark.h"
#include "tools/benchmark/ToolBenchmark.h"
#include "tools/benchmark/ToolBenchmarkCommands.h"

namespace quor::tal2::tool {

void ToolBenchmarkModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ToolBenchmark, "quor.tal2.tool.Benchmark", standardFactory<ToolBenchmark>);
}

void ToolBenchmarkModule::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("ToolBenchmark", &toolBenchmark, IID_IToolBenchmark, CID_ToolBenchmark);
}

bool ToolBenchmarkModule::init() {
    mainConsoleObjects.registerConsoleObjects(toolBenchmarkCommands().objects());
    return true;
}

bool ToolBenchmarkModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(toolBenchmarkCommands().objects());
    return true;
}

}  // namespace quor::tal2::tool
