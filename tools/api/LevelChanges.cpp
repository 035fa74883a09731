/*
 * A single file-local flag, false at start, links the functions: marking sets it, clearing resets
 * it, and the warning also resets it, so a repeated warning without a new edit stays silent.
 */
#include "tools/api/LevelChanges.h"

#include "core/Debug.h"

namespace quor::tal2::tool {

namespace {

bool changed = false;

}  // namespace

void markLevelChanged() { changed = true; }

void clearLevelChanged() { changed = false; }

bool levelHasUnsavedChanges() { return changed; }

void warnOfUnsavedLevelChanges(const char* occasion) {
    if (!changed)
        return;
    Debug(DebugType::Warning) << "The level has unsaved changes from the editors, lost by " << occasion
                              << " (Editor.saveAllObjects writes them)";
    changed = false;
}

}  // namespace quor::tal2::tool
