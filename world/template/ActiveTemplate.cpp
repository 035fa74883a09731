/*
 * Finds what a console command acts on, asking the manager afresh at each call; a missing manager,
 * active item or class match gives null.
 */
#include "world/template/ActiveTemplate.h"

#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::tal2::world {

IObjectTemplate* getActiveTemplate(unsigned int templateClassId) {
    IObjectTemplate* active = objectTemplateManager ? objectTemplateManager->getActiveObjectTemplate() : nullptr;
    // A derived template also answers for its bases: BundleTemplate passes ids other than its own
    // to SimpleObjectTemplate.
    return active ? active->queryImplementation(templateClassId) : nullptr;
}

IObject* getActiveObject(unsigned int templateClassId) {
    IObject* active = objectManager ? objectManager->getActiveObject() : nullptr;
    const IObjectTemplate* objectTemplate = active ? active->getTemplate() : nullptr;
    return objectTemplate && objectTemplate->getClassID() == templateClassId ? active : nullptr;
}

}  // namespace quor::tal2::world
