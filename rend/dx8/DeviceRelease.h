#pragma once
// Releasing a texture's device object: a count left over means someone else still holds it, which is
// reported with the message and the count.
#include "core/Debug.h"

namespace quor::tal2::rend {

template <class Object>
int releaseDeviceObject(Object*& slot, const char* message, int deviceHolds = 0) {
    if (!slot)
        return 0;
    const int left = int(slot->Release());
    slot = nullptr;
    if (left > deviceHolds)
        debugError() << message << " " << left;
    return left;
}

}  // namespace quor::tal2::rend
