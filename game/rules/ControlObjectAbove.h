#pragma once
// The first object up the parent chain that is a player control object, or null.
#include "world/api/ICompositeObject.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::gw {

inline tal2::world::IPlayerControlObject* controlObjectAbove(tal2::world::IObject* object) {
    for (tal2::world::IObject* o = object; o; o = o->getParent())
        if (auto* pco = static_cast<tal2::world::IPlayerControlObject*>(
                o->queryInterface(tal2::world::IID_IPlayerControlObject)))
            return pco;
    return nullptr;
}

}  // namespace quor::gw
