#pragma once
// The game-object part T behind an object whose template is of the class id, or null: how code below the
// game objects reaches the few operations of theirs it calls.
// An object names the interfaces it (or a part it owns) answers through answeringPart, so the frequent
// questions cost a few compares; an interface it does not name is still found by a cast.
#include "world/api/IObject.h"

namespace quor::tal2::world {

namespace kind {
// One byte per interface: its address is the interface's tag.
template <class T>
inline constexpr char kTag = 0;
}  // namespace kind

// The tag of interface T that answeringPart compares with.
template <class T>
const void* partTag() {
    return &kind::kTag<T>;
}

template <class T>
T* objectOfKind(IObject* object, unsigned int templateClassId) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != templateClassId)
        return nullptr;
    if (void* part = object->answeringPart(partTag<T>()))
        return static_cast<T*>(part);
    return dynamic_cast<T*>(object);
}

}  // namespace quor::tal2::world
