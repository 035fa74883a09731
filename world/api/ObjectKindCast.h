#pragma once
// The game-object part T behind an object whose template is of the class id, or null: how code below the
// game objects reaches the few operations of theirs it calls.
// An object may leave such an operation to a part it owns: the part answers the interface in its stead.
#include "world/api/IObject.h"

#include <typeinfo>

namespace quor::tal2::world {

// An object some of whose interfaces are answered by parts it owns.
class IAnsweringParts {
public:
    // The part that answers the interface, seen as that interface; null when none does.
    virtual void* answeringPart(const std::type_info& interface) = 0;

protected:
    ~IAnsweringParts() = default;
};

template <class T>
T* objectOfKind(IObject* object, unsigned int templateClassId) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getClassID() != templateClassId)
        return nullptr;
    if (T* whole = dynamic_cast<T*>(object))
        return whole;
    auto* parts = dynamic_cast<IAnsweringParts*>(object);
    return parts ? static_cast<T*>(parts->answeringPart(typeid(T))) : nullptr;
}

}  // namespace quor::tal2::world
