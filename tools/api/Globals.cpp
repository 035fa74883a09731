// The tools' global slots.
#include "tools/api/IObjectTemplateAdm.h"

namespace quor::tal2::tool {

IObjectTemplateAdm* objectTemplateAdm = nullptr;

}  // namespace quor::tal2::tool
