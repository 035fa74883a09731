#include "tools/ToolModule.h"

#include "core/ConsoleObjects.h"
#include "tools/admin/ExcelLexicon.h"
#include "tools/api/IToolBenchmark.h"
#include "tools/benchmark/ToolBenchmarkCommands.h"

namespace quor::tal2::tool {

void Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ExcelLexicon, "quor.tal2.tool.Lexicon.Excel", standardFactory<ExcelLexicon>);
}

void Module::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
#ifndef TARVOS_DEDICATED
    singletons.emplace_back("ToolBenchmark", &toolBenchmark, IID_IToolBenchmark, CID_ToolBenchmark);
#endif
}

bool Module::init() {
#ifndef TARVOS_DEDICATED
    mainConsoleObjects.registerConsoleObjects(toolBenchmarkCommands().objects());
#endif
    return true;
}

bool Module::close() {
#ifndef TARVOS_DEDICATED
    mainConsoleObjects.unregisterConsoleObjects(toolBenchmarkCommands().objects());
#endif
    return true;
}

}  // namespace quor::tal2::tool
