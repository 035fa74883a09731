#pragma once
// What the 3D sound classes share: a count of their own that starts at 1 (the maker's reference), no other
// interfaces, and getters that copy a stored value out.
#include "platform/mac/DSound.h"

template <class Interface>
class SelfCounted : public Interface {
public:
    SelfCounted() = default;
    SelfCounted(const SelfCounted&) = delete;
    SelfCounted& operator=(const SelfCounted&) = delete;
    virtual ~SelfCounted() = default;

    HRESULT QueryInterface(REFIID, void** out) override {
        if (out)
            *out = nullptr;
        return DSERR_NOINTERFACE;
    }
    ULONG AddRef() override { return static_cast<ULONG>(++mCount); }
    ULONG Release() override {
        if (--mCount > 0)
            return static_cast<ULONG>(mCount);
        delete this;
        return 0;
    }

private:
    LONG mCount = 1;
};

// A stored value into the caller's target; a null target is refused.
template <class T>
HRESULT copyOut(T* target, const T& value) {
    if (!target)
        return DSERR_INVALIDPARAM;
    *target = value;
    return DS_OK;
}

inline bool validApplyFlag(DWORD apply) { return apply == DS3D_IMMEDIATE || apply == DS3D_DEFERRED; }
