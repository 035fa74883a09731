// The tools' global slots.
#include "tools/api/IObjectEditor.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "tools/api/IToolBenchmark.h"

namespace quor::tal2::tool {

IObjectTemplateAdm* objectTemplateAdm = nullptr;
IObjectEditor* objectEditor = nullptr;
IToolBenchmark* toolBenchmark = nullptr;

}  // namespace quor::tal2::tool
