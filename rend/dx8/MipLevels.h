#pragma once
// Sizes of mipmap levels and the lock record each level of a device texture keeps.
#include <memory>
#include <vector>

namespace quor::tal2::rend {

// size shifted right by level, at least 1 (1 for a level of 32 or more).
inline unsigned int mipExtent(unsigned int size, unsigned int level) {
    if (level >= 32)
        return 1;
    const unsigned int shifted = size >> level;
    return shifted ? shifted : 1;
}

// One level's lock state: the device memory while locked, the staging buffer of a lock in another format,
// the nested locks beyond the first, and whether the level was ever written and unlocked.
struct MipLockInfo {
    void* nativeData = nullptr;
    int nativePitch = 0;
    int nativeSlicePitch = 0;
    std::unique_ptr<unsigned char[]> staging;
    int stagingPitch = 0;
    int stagingSlicePitch = 0;
    // The texels the staging buffer stands for (the locked area, not raised to whole blocks).
    unsigned int areaWidth = 0, areaHeight = 0, areaDepth = 0;
    int lockCount = 0;
    bool hasData = false;

    void clearNative() {
        nativeData = nullptr;
        nativePitch = nativeSlicePitch = 0;
    }
    void freeStaging() {
        staging.reset();
        stagingPitch = stagingSlicePitch = 0;
    }
};

// Lock records exist and every level was written and unlocked at least once.
inline bool allLevelsHaveData(const std::vector<MipLockInfo>& levels) {
    if (levels.empty())
        return false;
    for (const MipLockInfo& info : levels)
        if (!info.hasData)
            return false;
    return true;
}

}  // namespace quor::tal2::rend
