// The benchmark module: the benchmark's class, its singleton and the toolBenchmark commands.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "tools/api/IToolBenchmark.h"
#include "tools/api/ToolModules.h"
#include "tools/benchmark/ToolBenchmark.h"
#include "tools/benchmark/ToolBenchmarkCommands.h"

namespace quor::tal2::tool {

namespace {

// The static functions describe the module to ModuleOf: the class, the singleton made from it and
// the commands that act on that singleton.
struct ToolBenchmarkParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_ToolBenchmark, "quor.tal2.tool.Benchmark", standardFactory<ToolBenchmark>);
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        // Passes the slot's address, and the class id under which the factory above is registered;
        // the two ids have to stay the same.
        singletons.emplace_back("ToolBenchmark", &toolBenchmark, IID_IToolBenchmark, CID_ToolBenchmark);
    }
    static const ConsoleObjectList& commands() { return toolBenchmarkCommands().objects(); }
};

}  // namespace

IModule* newToolBenchmarkModule() { return new ModuleOf<ToolBenchmarkParts>(); }

}  // namespace quor::tal2::tool
