/*
 * Answers questions about a world object by interface query, parent walk and template lookup; a
 * null object gives null or 0.
 */
#include "game/ai/world/WorldObjects.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::gw::ai {

using namespace quor::tal2::world;

IPlayerControlObject* asPlayerControlObject(IObject* object) {
    // The cast is right only while the id and the type name the same interface.
    return object ? static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)) : nullptr;
}

IObject* playerControlObjectAbove(IObject* object) {
    // Starts at the object itself, so the nearest match wins over one higher up.
    for (IObject* at = object; at; at = at->getParent())
        if (asPlayerControlObject(at))
            return at;
    return nullptr;
}

unsigned int templateClassOf(const IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getClassID() : 0u;
}

}  // namespace quor::gw::ai
