#pragma once
// The tool module: it registers the lexicon reader class ("quor.tal2.tool.Lexicon.Excel"), through which
// the core locale makes its lexicons. Every program that loads lexicons has it, the dedicated server
// included: the locale creates them by class id. The benchmark is the game's (ToolBenchmarkModule).
#include "core/ModuleBase.h"

namespace quor::tal2::tool {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~Module() override = default;
};

}  // namespace quor::tal2::tool
