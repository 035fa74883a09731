#pragma once
// A parsed sound script: one patch template per patch, in script order, walked with begin and next.
#include "sound/api/IPerformanceTemplate.h"
#include "sound/engine/SoundPatchTemplate.h"

#include <memory>
#include <vector>

namespace quor::gw {

class PerformanceTemplate final : public IPerformanceTemplate {
public:
    // Takes the template; null is ignored.
    void add(ISoundPatchTemplate* patchTemplate);
    void clean();
    void begin() { mCursor = 0; }
    // The template at the cursor, which moves on; null at the end.
    ISoundPatchTemplate* next() { return mCursor < mPatches.size() ? mPatches[mCursor++].get() : nullptr; }
    std::size_t size() const { return mPatches.size(); }

private:
    std::vector<std::unique_ptr<ISoundPatchTemplate>> mPatches;
    std::size_t mCursor = 0;
};

}  // namespace quor::gw
