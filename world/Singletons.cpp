// The global slots of the world singletons; the class manager creates the instances into them.
#include "world/ILodObject.h"
#include "world/IObjectManager.h"
#include "world/IObjectTemplateManager.h"
#include "world/IResponsePhysics.h"

namespace quor::tal2::world {

IObjectManager* objectManager = nullptr;
IObjectTemplateManager* objectTemplateManager = nullptr;
IResponsePhysicsManager* responsePhysicsManager = nullptr;
ILodSelectorTemplateManager* lodSelectorTemplateManager = nullptr;

IObjectManagerForImpl* getObjectManagerForImpl() {
    // Asked each time rather than cached: the singleton may be replaced.
    if (!objectManager)
        return nullptr;
    return static_cast<IObjectManagerForImpl*>(objectManager->queryInterface(IID_IObjectManagerForImpl));
}

}  // namespace quor::tal2::world
