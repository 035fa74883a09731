#pragma once
// Small look-ups the server's rules of spawning, death, damage and vehicles share.
#include "game/api/IArmor.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"
#include "world/api/ICompositeObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IPlayer.h"

namespace quor::gw::rules {

// The hit-point component of the object or of its nearest ancestor that has one.
inline tal2::world::IArmor* armourAbove(tal2::world::IObject* object) {
    for (tal2::world::IObject* o = object; o; o = o->getParent())
        if (auto* armour = static_cast<tal2::world::IArmor*>(
                o->queryComponent(tal2::world::IID_IArmor, tal2::world::IID_IArmor)))
            return armour;
    return nullptr;
}

inline bool isLocalHost(const GWPlayer* player) {
    return player && tal2::world::playerManager && tal2::world::playerManager->getLocalHumanPlayer() == player;
}

inline IEventLogger* openEventLog() { return setup ? setup->getEventLogger() : nullptr; }

inline unsigned short networkIdOfObject(const tal2::world::IObject* object) {
    return object && object->mNetworkable ? object->mNetworkable->mNetworkId : 0;
}

}  // namespace quor::gw::rules
