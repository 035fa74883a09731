/*
 * Reads the console's working file; the static fallback keeps the returned reference valid after
 * the call.
 */
#include "game/ai/templates/TemplateTable.h"

#include "io/api/Console.h"

namespace quor::gw::ai {

const std::string& currentScriptFile() {
    static const std::string none;
    return quor::tal2::io::mainConsole ? quor::tal2::io::mainConsole->getWorkingFile() : none;
}

}  // namespace quor::gw::ai
