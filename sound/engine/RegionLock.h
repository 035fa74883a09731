#pragma once
// Holds a sample buffer's critical region for a scope (the voice manager's streaming task updates the same
// buffer on its own thread).
#include "sound/tarn/IBufferData.h"

namespace quor::gw {

class RegionLock {
public:
    explicit RegionLock(tarn::IBufferData& buffer) : mRegion(buffer.getMutex()) { MPEnterCriticalRegion(mRegion); }
    ~RegionLock() { MPExitCriticalRegion(mRegion); }
    RegionLock(const RegionLock&) = delete;
    RegionLock& operator=(const RegionLock&) = delete;

private:
    MPCriticalRegionID mRegion;
};

}  // namespace quor::gw
