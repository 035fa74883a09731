#pragma once
// The benchmark module: it registers the benchmark's class ("quor.tal2.tool.Benchmark"), which the tool
// module's ToolBenchmark singleton and the editors' tool handler create. The game has it; the server does
// not.
#include "core/ModuleBase.h"

namespace quor::tal2::tool {

class ToolBenchmarkModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~ToolBenchmarkModule() override = default;
};

}  // namespace quor::tal2::tool
