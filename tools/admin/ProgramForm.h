#pragma once
// Where the object administration differs between the two programs, chosen by the build: the game's form
// (tools/admin/client/) and the dedicated server's (tools/admin/server/). The server has no editors: it
// registers no Editor or object editor commands, its deleteObject and deleteAllObjects delete nothing, and
// it writes no template or object lines (its saves write nothing; the Parts say which still make their
// files).
#include "core/ConsoleObjects.h"

namespace quor::tal2::tool {

// The Editor commands, then the object editor's (its dynamic ones); none in the server.
const ConsoleObjectList& programEditorCommands();
// Whether the administrator's deletions of objects destroy them.
bool programDeletesObjects();
// Whether saves write template and object lines.
bool programWritesScripts();

}  // namespace quor::tal2::tool
