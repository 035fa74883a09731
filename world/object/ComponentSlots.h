#pragma once
// The component slots of objects: each slot holds one reference to what it stores.
#include "core/SmartPtr.h"

namespace quor::tal2::world {

// The slot takes the part's interface id with one reference (none when the part does not answer it);
// the previous occupant is released.
template <class T>
void setSlot(SmartPtr<T>& slot, unsigned int id, IBase* part) {
    slot.share(part ? static_cast<T*>(part->queryInterface(id)) : nullptr);
}

}  // namespace quor::tal2::world
