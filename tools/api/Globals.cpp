// The tools' global slots.
#include "tools/api/IObjectEditor.h"
#include "tools/api/IObjectTemplateAdm.h"

namespace quor::tal2::tool {

IObjectTemplateAdm* objectTemplateAdm = nullptr;
IObjectEditor* objectEditor = nullptr;

}  // namespace quor::tal2::tool
