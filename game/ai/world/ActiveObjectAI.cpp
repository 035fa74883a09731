/*
 * Chains two lookups, the object manager's active object and then its component under
 * IID_IAIObject, and passes null on when either finds nothing.
 */
#include "game/ai/world/ActiveObjectAI.h"

#include "game/ai/api/IAIObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"

namespace quor::gw::ai {

IAIObject* getActiveObjectAIInterface() {
    namespace world = quor::tal2::world;
    world::IObject* active = world::objectManager ? world::objectManager->getActiveObject() : nullptr;
    quor::tal2::IBase* part = active ? active->queryComponent(IID_IAIObject, IID_IAIObject) : nullptr;
    return static_cast<IAIObject*>(part);
}

}  // namespace quor::gw::ai
