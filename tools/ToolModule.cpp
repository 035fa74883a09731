// The tool module: the lexicon reader class.
#include "core/ModuleBase.h"
#include "tools/admin/ExcelLexicon.h"
#include "tools/api/ToolModules.h"

namespace quor::tal2::tool {

IModule* newToolModule() {
    return new ClassModule({{CID_ExcelLexicon, "quor.tal2.tool.Lexicon.Excel", standardFactory<ExcelLexicon>}});
}

}  // namespace quor::tal2::tool
