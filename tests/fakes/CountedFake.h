#pragma once
// The base of fakes that the code under test creates and releases itself (by class id, as singletons):
// a plain reference count and a count of the live instances, so a test sees that every one went.
#include "core/IBase.h"

namespace tarvos::test {

// A test class behind one interface that counts its live instances.
template <class Itf, unsigned int Iid>
class CountedFake : public Itf {
public:
    CountedFake() { ++alive; }
    virtual ~CountedFake() { --alive; }
    int addRef() override { return ++mRefCount; }
    int release() override { return quor::tal2::releaseRef(this, mRefCount); }
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == quor::tal2::IID_IBase || iid == Iid ? this : nullptr;
    }

    static inline int alive = 0;

private:
    quor::tal2::AutoInit<int, 1> mRefCount;
};

}  // namespace tarvos::test
