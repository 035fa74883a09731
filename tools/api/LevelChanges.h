#pragma once
// Whether the level holds editors' changes that no save has written yet. An editor's edit marks it when it
// commits (tools/editors/ObjectEdit.h); the save of the level's objects clears it; unloading the level (leaving
// it or quitting) says so when it is set.
namespace quor::tal2::tool {

void markLevelChanged();
void clearLevelChanged();
bool levelHasUnsavedChanges();
// With unsaved changes, a warning that the level has unsaved changes which are lost by what happens (the
// occasion); the mark is cleared, as the level's objects go. Nothing without changes.
void warnOfUnsavedLevelChanges(const char* occasion);

}  // namespace quor::tal2::tool
