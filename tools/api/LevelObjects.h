#pragma once
// Which objects make up the level's own objects script (StaticObjects.con in the level's folder): those its
// Object.create lines made while it ran, and those the editors made since. Editor.saveLevel writes these and no
// others, so that the objects other scripts make (the terrain of Init.con, the sun of the sky's scripts) or the game
// makes in play (the kits its soldiers carry and drop) are not written into the level a second time. By object id;
// forgotten when the level unloads.
#include <string>

namespace quor::tal2::tool {

// The file name of a level's objects script, "StaticObjects.con".
extern const char* const kLevelObjectsScript;
// Whether the script (a path as the console runs it) is a level's objects script, by its name ignoring case.
bool isLevelObjectsScript(const std::string& script);
void addLevelScriptObject(unsigned int objectId);
bool isLevelScriptObject(unsigned int objectId);
void forgetLevelScriptObjects();

}  // namespace quor::tal2::tool
