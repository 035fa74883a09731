/*
 * Resolves a danger to a position or an identity on demand. Fire is reached through its raw
 * pointer, a known enemy by looking up its handle afresh on each call.
 */
#include "game/ai/world/DangerObject.h"

#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

Information* resolve(unsigned int handle) { return handle == kNoInformation ? nullptr : lookUpInformation(handle); }

}  // namespace

bool DangerObject::operator==(const DangerObject& other) const {
    if (isInformation() && !other.isInformation())
        return false;
    if (isFireObject() && !other.isFireObject())
        return false;
    // For information the records are compared, not the handles, so two dangers with the same
    // stale handle are still unequal.
    const void* pointer = getPointer();
    return pointer && pointer == other.getPointer();
}

bool FireDanger::getPosition(Pos3& out) const {
    if (!fireObject)
        return false;
    out = fireObject->getStartPosition();
    return true;
}

bool InfoDanger::getPosition(Pos3& out) const {
    Information* record = resolve(information);
    if (!record)
        return false;
    out = record->getPosition();
    return true;
}

const void* InfoDanger::getPointer() const { return resolve(information); }

}  // namespace quor::gw::ai
