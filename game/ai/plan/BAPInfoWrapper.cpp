/*
 * Defines the pools of the info wrappers and builds the take-cover label from either a position or
 * an object handle.
 */
#include "game/ai/plan/BAPInfoWrapper.h"

#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPInfoWrapper::s_pool(sizeof(BAPInfoWrapper), 10);
constinit MemoryPool BAPIWFire::s_pool(sizeof(BAPIWFire), 10);
constinit MemoryPool BAPIWMoveTo::s_pool(sizeof(BAPIWMoveTo), 10);
constinit MemoryPool BAPIWIdle::s_pool(sizeof(BAPIWIdle), 10);
constinit MemoryPool BAPIWRoam::s_pool(sizeof(BAPIWRoam), 10);
constinit MemoryPool BAPIWScout::s_pool(sizeof(BAPIWScout), 10);
constinit MemoryPool BAPIWChange::s_pool(sizeof(BAPIWChange), 10);
constinit MemoryPool BAPIWTakeCover::s_pool(sizeof(BAPIWTakeCover), 5);

BAPIWTakeCover::BAPIWTakeCover(const Pos3& position, BAPStatement* statement, int behaviourId)
    : BAPOwningInfoWrapper(statement, behaviourId), mPosition(position), mByObject(false) {}

BAPIWTakeCover::BAPIWTakeCover(unsigned int handle, BAPStatement* statement, int behaviourId)
    : BAPOwningInfoWrapper(statement, behaviourId), mObject(handle), mByObject(true) {
    // The position is read once, here, so mPosition keeps the old place if the object moves later.
    // mByObject stays true even when the lookup fails, so it does not tell whether a position was
    // found.
    if (Information* record = lookUpInformation(handle))
        mPosition = record->getPosition();
}

}  // namespace quor::gw::ai
