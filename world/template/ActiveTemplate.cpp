#include "world/template/ActiveTemplate.h"

#include "world/api/IObjectTemplateManager.h"

namespace quor::tal2::world {

IObjectTemplate* getActiveTemplate(unsigned int templateClassId) {
    IObjectTemplate* active = objectTemplateManager ? objectTemplateManager->getActiveObjectTemplate() : nullptr;
    return active ? active->queryImplementation(templateClassId) : nullptr;
}

}  // namespace quor::tal2::world
