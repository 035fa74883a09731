#pragma once
// The clips of one animation state machine, handed out by name and loaded once each. The manager can
// write its clips to the animation cache file and reads such a cache at its first use; a name the cache
// lacks, or whose data there is damaged, still loads from its own file.
//
// Animation cache (little-endian): int32 entry count, then per entry the name (u32 length and the bytes)
// and the clip's data block (BoneAnimation::read).
#include "anim/clip/BoneAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::anim {

// "cache/animationCache.dat", through the file manager.
extern const char* const cacheFileName;

class AnimationManager {
public:
    struct Entry {
        std::string mName;  // the path the clip was asked for
        std::unique_ptr<BoneAnimation> mAnimation;
    };

    AnimationManager() = default;
    ~AnimationManager();
    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;

    // The entry of that path (compared exactly), loading the clip when it is new; null when it cannot be
    // loaded. A manager without entries reads the cache first.
    Entry* getAnimation(const tal2::io::GamePath& path);
    // Appends the cache's entries; nothing when the cache file is missing.
    void loadCache();
    // Writes every entry to the cache file; false when it cannot be written.
    bool saveCache() const;

    int getEntryCount() const { return static_cast<int>(mEntries.size()); }
    const Entry* getEntry(int index) const { return mEntries[static_cast<std::size_t>(index)].get(); }

private:
    std::vector<std::unique_ptr<Entry>> mEntries;
    bool mCacheRead = false;
};

}  // namespace quor::anim
