#pragma once
// The reference count every emulated Direct3D and DirectSound object shares. A class derives from it and from
// the interface it implements; the interface's AddRef and Release are answered by this count through
// CountedInterface, one definition for all of them.
#include "platform/mac/Win32Types.h"

class IUnknown_Mac {
public:
    IUnknown_Mac() = default;
    IUnknown_Mac(const IUnknown_Mac&) = delete;
    IUnknown_Mac& operator=(const IUnknown_Mac&) = delete;
    virtual ~IUnknown_Mac() = default;

    ULONG AddRef() { return static_cast<ULONG>(++count_); }
    // At 1 the object deletes itself and 0 is answered.
    ULONG Release() {
        if (count_ == 1) {
            delete this;
            return 0;
        }
        return static_cast<ULONG>(--count_);
    }
    LONG referenceCount() const { return count_; }

private:
    // Plain: the emulation is used from one thread.
    LONG count_ = 0;
};

// An emulated object of one interface: the interface's reference calls are the count's.
template <class Interface>
class CountedInterface : public IUnknown_Mac, public Interface {
public:
    ULONG AddRef() override { return IUnknown_Mac::AddRef(); }
    ULONG Release() override { return IUnknown_Mac::Release(); }
};

// The same, with the interface as the first base (the DirectSound device and buffers' order).
template <class Interface>
class InterfaceCounted : public Interface, public IUnknown_Mac {
public:
    ULONG AddRef() override { return IUnknown_Mac::AddRef(); }
    ULONG Release() override { return IUnknown_Mac::Release(); }
};
