#pragma once
// The tool module: it registers the lexicon reader class ("quor.tal2.tool.Lexicon.Excel"), through which
// the core locale makes its lexicons, and in the game the ToolBenchmark singleton (made from the benchmark
// module's class into tool::toolBenchmark) with the toolBenchmark commands. Every program that loads
// lexicons has it, the dedicated server included: the locale creates them by class id.
#include "core/ModuleBase.h"

namespace quor::tal2::tool {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the benchmark's commands (in the game); true.
    bool init() override;
    // True; the commands stay registered.
    bool close() override;

private:
    ~Module() override = default;
};

}  // namespace quor::tal2::tool
