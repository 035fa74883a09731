#pragma once
// The benchmark module: it registers the benchmark's class ("quor.tal2.tool.Benchmark"), which its
// ToolBenchmark singleton (into tool::toolBenchmark) and the editors' tool handler create, and the
// toolBenchmark commands. The game has it; the server does not.
#include "core/ModuleBase.h"

namespace quor::tal2::tool {

class ToolBenchmarkModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the benchmark's commands; true.
    bool init() override;
    // Unregisters them; true.
    bool close() override;

private:
    ~ToolBenchmarkModule() override = default;
};

}  // namespace quor::tal2::tool
