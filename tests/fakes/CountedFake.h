#pragma once
// The base of fakes that the code under test creates and releases itself (by class id, as singletons):
// counted through the shared base, with a count of the live instances, so a test sees that every one went.
#include "core/RefCounted.h"

namespace tarvos::test {

// A test class behind the interface Itf that counts its live instances.
template <class Itf>
class CountedFake : public quor::tal2::RefCounted<Itf> {
public:
    CountedFake() { ++alive; }
    ~CountedFake() override { --alive; }

    static inline int alive = 0;
};

}  // namespace tarvos::test
