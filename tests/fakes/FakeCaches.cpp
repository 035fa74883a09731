/*
 * Fills three global slots with the fakes a FakeCaches owns; the fakes are declared before the
 * slots, so they exist first.
 */
#include "tests/fakes/FakeCaches.h"

namespace tarvos::test {

FakeCacheManager::~FakeCacheManager() = default;
FakeResourceManager::~FakeResourceManager() = default;

FakeCaches::FakeCaches()
    : mCacheSlot(quor::tal2::io::cacheManager, cache.get()),
      mResourceSlot(quor::tal2::io::resourceManager, resources.get()),
      mStreamerSlot(quor::tal2::io::asyncMultiStreamer, streamer.get()) {}

FakeCaches::~FakeCaches() = default;

}  // namespace tarvos::test
