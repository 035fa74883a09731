#pragma once
// The world's object pools for the life of a test's scope: objects made from templates come from them.
#include "world/object/ObjectPools.h"

namespace tarvos::test {

struct ScopedObjectPools {
    ScopedObjectPools() { quor::tal2::world::createObjectPools(); }
    ~ScopedObjectPools() { quor::tal2::world::releaseObjectPools(); }
    ScopedObjectPools(const ScopedObjectPools&) = delete;
    ScopedObjectPools& operator=(const ScopedObjectPools&) = delete;
};

}  // namespace tarvos::test
