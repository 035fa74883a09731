/*
 * Gives the active object template as the asked class, or null without a manager, an active
 * template or a match.
 */
#include "world/ActiveTemplate.h"

#include "world/IObjectTemplateManager.h"

namespace quor::tal2::world {

IObjectTemplate* getActiveTemplate(unsigned int templateClassId) {
    IObjectTemplate* active = objectTemplateManager ? objectTemplateManager->getActiveObjectTemplate() : nullptr;
    return active ? active->queryImplementation(templateClassId) : nullptr;
}

}  // namespace quor::tal2::world
