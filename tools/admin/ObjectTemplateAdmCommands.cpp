#include "tools/admin/ObjectTemplateAdmCommands.h"

#include "core/Debug.h"
#include "core/VectorConsole.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/WorldConsoleTypes.h"

namespace quor::tal2::tool {

using world::IObject;
using world::IObjectTemplate;

namespace {

// The administrator, or null after an error: scripts that run before object administration is set up
// get told so rather than silently losing their objects.
IObjectTemplateAdm* administrator(const char* command) {
    if (!objectTemplateAdm)
        debugError() << command << ": no object administrator";
    return objectTemplateAdm;
}

IObject* activeObject() { return world::objectManager ? world::objectManager->getActiveObject() : nullptr; }

const IObjectTemplate* activeTemplate() {
    return world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
}

}  // namespace

const console::ConsoleTable& objectTemplateAdmCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        method("create",
            [](const IObjectTemplate* objectTemplate, Pos3 position, Vec3 rotation) -> IObject* {
                IObjectTemplateAdm* adm = administrator("Object.create");
                return adm ? adm->createObject(objectTemplate, position, rotation) : nullptr;
            },
            Pos3(0, 0, 0), Vec3(0, 0, 0)),
        property("active", activeObject,
            [](IObject* object) {
                if (IObjectTemplateAdm* adm = administrator("Object.active"))
                    adm->setActiveObject(object);
            }),
        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("active", activeTemplate,
            [](const IObjectTemplate* objectTemplate) {
                if (IObjectTemplateAdm* adm = administrator("ObjectTemplate.active"))
                    adm->setActiveObjectTemplate(objectTemplate);
            }),
    };
    return table;
}

}  // namespace quor::tal2::tool
