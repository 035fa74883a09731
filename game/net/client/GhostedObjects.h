#pragma once
// The walk of the client's prediction and its debug display: every networkable of a descriptor whose ghost is
// active, with the replicated object it moves, leaving out the local player's own objects.
#include "io/api/INetworkManager.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"

namespace quor::gw {

// visit(prediction part, object) for each such networkable; nothing without a network manager.
template <class Visit>
void forEachGhostedObject(const quor::tal2::world::IObject* ownVehicle, const quor::tal2::world::IObject* ownSoldier,
    Visit&& visit) {
    namespace tal2 = quor::tal2;
    if (!tal2::io::networkManager)
        return;
    for (const auto& [id, descriptor] : tal2::io::networkManager->getDescriptorMap()) {
        tal2::world::INetworkable* first = descriptor ? descriptor->getRootNetworkable() : nullptr;
        if (!first || !first->mGhostActive)
            continue;
        for (const tal2::io::UniqueNetProperty& group : descriptor->mGroups)
            for (tal2::world::INetworkable* networkable : group.mNetworkables) {
                tal2::world::INetworkableObject* part = networkable ? networkable->getNetworkableObject() : nullptr;
                tal2::world::IObject* object = part ? part->getObject() : nullptr;
                if (object && object != ownVehicle && object != ownSoldier)
                    visit(*part, *object);
            }
    }
}

}  // namespace quor::gw
