// The dedicated server's object administration: no editors, no deletions of objects, saves that write
// nothing.
#include "tools/admin/ProgramForm.h"

namespace quor::tal2::tool {

const ConsoleObjectList& programEditorCommands() {
    static const ConsoleObjectList none;
    return none;
}

bool programDeletesObjects() { return false; }

bool programWritesScripts() { return false; }

}  // namespace quor::tal2::tool
