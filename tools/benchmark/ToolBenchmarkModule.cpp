#include "tools/benchmark/ToolBenchmarkModule.h"

#include "tools/benchmark/ToolBenchmark.h"

namespace quor::tal2::tool {

void ToolBenchmarkModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ToolBenchmark, "quor.tal2.tool.Benchmark", standardFactory<ToolBenchmark>);
}

}  // namespace quor::tal2::tool
