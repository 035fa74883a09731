#pragma once
// The game-object part T behind an object whose template is of the class id, or null: how code below the
// game objects reaches the few operations of theirs it calls.
#include "world/api/IObject.h"

namespace quor::tal2::world {

template <class T>
T* objectOfKind(IObject* object, unsigned int templateClassId) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != templateClassId)
        return nullptr;
    return dynamic_cast<T*>(object);
}

}  // namespace quor::tal2::world
