#include "tools/ToolModule.h"

#include "tools/admin/ExcelLexicon.h"

namespace quor::tal2::tool {

void Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ExcelLexicon, "quor.tal2.tool.Lexicon.Excel", standardFactory<ExcelLexicon>);
}

}  // namespace quor::tal2::tool
