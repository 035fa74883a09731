#pragma once
// The reference counting and interfaces shared by the concrete object and template classes: the
// count starts at 1, the last release deletes the object; IBase and the primary interface id answer
// the object, IID_IConsoleSaveable its saveable part. No reference is added by queryInterface.
#include "core/IBase.h"
#include "world/api/IConsoleSaveable.h"

namespace quor::tal2::world {

template <class Base, class Primary, unsigned int PrimaryIID>
class CountedSaveable : public Base {
public:
    using Base::Base;

    int addRef() override { return ++mRefCount; }
    int release() override {
        int count = --mRefCount;
        if (count == 0)
            delete this;
        return count;
    }
    IBase* queryInterface(unsigned int iid) override {
        if (iid == IID_IBase || iid == PrimaryIID)
            return static_cast<Primary*>(this);
        if (iid == IID_IConsoleSaveable)
            return static_cast<IConsoleSaveable*>(this);
        return nullptr;
    }

private:
    AutoInit<int, 1> mRefCount;
};

}  // namespace quor::tal2::world
