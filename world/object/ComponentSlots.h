#pragma once
// The component slots of objects: each slot holds one reference to what it stores.
#include "core/SmartItf.h"

namespace quor::tal2::world {

template <class T>
void releaseSlot(T*& slot) {
    if (T* old = slot) {
        slot = nullptr;
        old->release();
    }
}

// The slot takes the part's interface id with one reference (none when the part does not answer it);
// the previous occupant is released.
template <class T>
void setSlot(T*& slot, unsigned int id, IBase* part) {
    T* stored = part ? static_cast<T*>(part->queryInterface(id)) : nullptr;
    if (stored)
        stored->addRef();
    T* old = slot;
    slot = stored;
    if (old)
        old->release();
}

// A holder with a reference of its own to the part.
inline SmartPtr<IBase> addRefed(IBase* part) {
    part->addRef();
    return SmartPtr<IBase>(part);
}

}  // namespace quor::tal2::world
