#include "tools/admin/ObjectTemplateAdmCommands.h"

#include "core/Debug.h"
#include "core/VectorConsole.h"
#include "io/api/GamePathConsole.h"
#include "tools/admin/OptionalArgument.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/WorldConsoleTypes.h"

#include <type_traits>
#include <utility>

namespace quor::tal2::tool {

using world::IObject;
using world::IObjectTemplate;

namespace {

using ObjectArgument = OptionalArgument<IObject*>;
using TemplateArgument = OptionalArgument<const IObjectTemplate*>;

// The administrator, or null after an error: scripts that run before object administration is set up
// get told so rather than silently losing their objects.
IObjectTemplateAdm* administrator(const char* command) {
    if (!objectTemplateAdm)
        debugError() << command << ": no object administrator";
    return objectTemplateAdm;
}

// What work gives with the administrator; without one, the empty result.
template <class Work>
auto withAdministrator(const char* command, Work work) {
    using Result = decltype(work(std::declval<IObjectTemplateAdm&>()));
    IObjectTemplateAdm* adm = administrator(command);
    if constexpr (std::is_void_v<Result>) {
        if (adm)
            work(*adm);
    } else {
        return adm ? work(*adm) : Result();
    }
}

IObject* activeObject() { return world::objectManager ? world::objectManager->getActiveObject() : nullptr; }

const IObjectTemplate* activeTemplate() {
    return world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
}

// Object.create: the active template without arguments; in front of the camera unless a position is
// given.
IObject* createObjectCommand(TemplateArgument objectTemplate, OptionalArgument<Pos3> position,
    OptionalArgument<Vec3> rotation) {
    return withAdministrator("Object.create", [&](IObjectTemplateAdm& adm) {
        const IObjectTemplate* made = objectTemplate.orElse(activeTemplate());
        return position.given ? adm.createObject(made, position.value, rotation.value) : adm.createObject(made);
    });
}

const io::GamePath& noPath() {
    static const io::GamePath none;
    return none;
}

}  // namespace

const console::ConsoleTable& objectTemplateAdmCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        method("create", createObjectCommand, TemplateArgument(), OptionalArgument<Pos3>(), OptionalArgument<Vec3>()),
        property("active", activeObject,
            [](IObject* object) {
                withAdministrator("Object.active", [&](auto& adm) { adm.setActiveObject(object); });
            }),
        method(
            "info",
            [](ObjectArgument object) {
                return withAdministrator("Object.info",
                    [&](auto& adm) { return adm.getObjectInfo(object.orElse(activeObject())); });
            },
            ObjectArgument()),
        method(
            "delete",
            [](ObjectArgument object) {
                withAdministrator("Object.delete", [&](auto& adm) { adm.deleteObject(object.orElse(activeObject())); });
            },
            ObjectArgument()),
        method("deleteAll",
            [] {
                withAdministrator("Object.deleteAll", [](auto& adm) { adm.deleteAllObjects(); });
                return std::string();
            }),
        method("list", [] { return withAdministrator("Object.list", [](auto& adm) { return adm.listObjects(); }); }),
        method(
            "printScript",
            [](ObjectArgument object) {
                return withAdministrator("Object.printScript",
                    [&](auto& adm) { return adm.printObjectCreationScript(object.orElse(activeObject())); });
            },
            ObjectArgument()),
        method(
            "listObjectsOfTemplate",
            [](TemplateArgument objectTemplate) {
                return withAdministrator("Object.listObjectsOfTemplate",
                    [&](auto& adm) { return adm.listObjectsOfTemplate(objectTemplate.orElse(activeTemplate())); });
            },
            TemplateArgument()),
        method(
            "start",
            [](ObjectArgument object) {
                withAdministrator("Object.start", [&](auto& adm) { adm.start(object.orElse(activeObject())); });
            },
            ObjectArgument()),
        method(
            "stop",
            [](ObjectArgument object) {
                withAdministrator("Object.stop", [&](auto& adm) { adm.stop(object.orElse(activeObject())); });
            },
            ObjectArgument()),
        method("setObjectToGround",
            [](IObject* object) {
                return withAdministrator("Object.setObjectToGround",
                    [&](auto& adm) { return adm.setObjectToGround(object); });
            }),
        method("getGroundPos",
            [](Vec3 position) {
                return withAdministrator("Object.getGroundPos", [&](auto& adm) { return adm.getGroundPos(position); });
            }),
        property(
            "defaultSaveFile",
            []() -> const io::GamePath& {
                IObjectTemplateAdm* adm = administrator("Object.defaultSaveFile");
                return adm ? adm->getDefaultSaveObjectFile() : noPath();
            },
            [](const io::GamePath& file) {
                withAdministrator("Object.defaultSaveFile", [&](auto& adm) { adm.setDefaultSaveObjectFile(file); });
            }),

        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("active", activeTemplate,
            [](const IObjectTemplate* objectTemplate) {
                withAdministrator("ObjectTemplate.active",
                    [&](auto& adm) { adm.setActiveObjectTemplate(objectTemplate); });
            }),
        method(
            "info",
            [](TemplateArgument objectTemplate) {
                return withAdministrator("ObjectTemplate.info",
                    [&](auto& adm) { return adm.getObjectTemplateInfo(objectTemplate.orElse(activeTemplate())); });
            },
            TemplateArgument()),
        method(
            "delete",
            [](TemplateArgument objectTemplate) {
                withAdministrator("ObjectTemplate.delete",
                    [&](auto& adm) { adm.deleteTemplate(objectTemplate.orElse(activeTemplate())); });
            },
            TemplateArgument()),
        method(
            "update",
            [](TemplateArgument objectTemplate) {
                withAdministrator("ObjectTemplate.update",
                    [&](auto& adm) { adm.updateTemplate(objectTemplate.orElse(activeTemplate())); });
            },
            TemplateArgument()),
        method("updateAll",
            [] { withAdministrator("ObjectTemplate.updateAll", [](auto& adm) { adm.updateAllTemplates(); }); }),
        method(
            "list",
            [](const std::string& prefix) {
                return withAdministrator("ObjectTemplate.list", [&](auto& adm) { return adm.listTemplates(prefix); });
            },
            std::string()),
        method(
            "printScript",
            [](TemplateArgument objectTemplate) {
                return withAdministrator("ObjectTemplate.printScript", [&](auto& adm) {
                    return adm.printTemplateCreationScript(objectTemplate.orElse(activeTemplate()));
                });
            },
            TemplateArgument()),
        method(
            "type",
            [](TemplateArgument objectTemplate) {
                return withAdministrator("ObjectTemplate.type",
                    [&](auto& adm) { return adm.getTemplateType(objectTemplate.orElse(activeTemplate())); });
            },
            TemplateArgument()),
        property(
            "defaultSaveFile",
            []() -> const io::GamePath& {
                IObjectTemplateAdm* adm = administrator("ObjectTemplate.defaultSaveFile");
                return adm ? adm->getDefaultSaveObjectTemplateFile() : noPath();
            },
            [](const io::GamePath& file) {
                withAdministrator("ObjectTemplate.defaultSaveFile",
                    [&](auto& adm) { adm.setDefaultSaveObjectTemplateFile(file); });
            }),
    };
    return table;
}

}  // namespace quor::tal2::tool
