#pragma once
// The questions the AI objects' parts ask of world objects: the player-control object above one, its
// template's class, its components.
#include "world/api/IObject.h"

namespace quor::tal2::world {
class IPlayerControlObject;
}

namespace quor::gw::ai {

// The object or the first of its parents that is a player-control object; null when none is.
quor::tal2::world::IObject* playerControlObjectAbove(quor::tal2::world::IObject* object);
quor::tal2::world::IPlayerControlObject* asPlayerControlObject(quor::tal2::world::IObject* object);
// The class id of the object's template; 0 without one.
unsigned int templateClassOf(const quor::tal2::world::IObject* object);

template <class T>
T* componentOf(quor::tal2::world::IObject* object, unsigned int id) {
    return object ? static_cast<T*>(object->queryComponent(id, T::IID)) : nullptr;
}

}  // namespace quor::gw::ai
