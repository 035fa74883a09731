/*
 * Owns the templates added to it until clean deletes them, invalidating pointers next returned.
 */
#include "sound/engine/PerformanceTemplate.h"

namespace quor::gw {

void PerformanceTemplate::add(ISoundPatchTemplate* patchTemplate) {
    if (patchTemplate)
        mPatches.emplace_back(patchTemplate);
}

void PerformanceTemplate::clean() {
    mPatches.clear();
    mCursor = 0;
}

}  // namespace quor::gw
