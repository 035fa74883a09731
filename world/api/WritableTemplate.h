#pragma once
// A template for change. Objects hold their template as a constant one; the template manager owns every
// template and hands out the one it holds for change (an editor making it the active template, making an
// object of it, asking it for an interface). Null for null and for a template the manager no longer holds
// (deleted while objects of it live on).
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

namespace quor::tal2::world {

inline IObjectTemplate* writableTemplate(const IObjectTemplate* objectTemplate) {
    if (!objectTemplate || !objectTemplateManager)
        return nullptr;
    IObjectTemplate* held = objectTemplateManager->getTemplate(objectTemplate->getId());
    if (held != objectTemplate)
        held = objectTemplateManager->getTemplate(objectTemplate->getName());
    return held == objectTemplate ? held : nullptr;
}

}  // namespace quor::tal2::world
