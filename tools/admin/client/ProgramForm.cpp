// The game's object administration: the editors' commands, deletions, and saves that write.
#include "tools/admin/ProgramForm.h"

#include "tools/admin/EditorCommands.h"
#include "tools/admin/ObjectEditorCommands.h"

namespace quor::tal2::tool {

const ConsoleObjectList& programEditorCommands() {
    static const ConsoleObjectList objects = [] {
        ConsoleObjectList all = editorCommands().objects();
        const ConsoleObjectList& editor = objectEditorCommands().objects();
        all.insert(all.end(), editor.begin(), editor.end());
        return all;
    }();
    return objects;
}

bool programDeletesObjects() { return true; }

bool programWritesScripts() { return true; }

}  // namespace quor::tal2::tool
