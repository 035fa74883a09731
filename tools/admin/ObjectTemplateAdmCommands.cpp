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

// The administrator's operation on the object given, or on the active object without one.
template <const char* Command, auto Operation>
auto onObject(ObjectArgument object) {
    return withAdministrator(Command,
        [&](IObjectTemplateAdm& adm) { return (adm.*Operation)(object.orElse(activeObject())); });
}

// The same on the template given, or on the active template.
template <const char* Command, auto Operation>
auto onTemplate(TemplateArgument objectTemplate) {
    return withAdministrator(Command,
        [&](IObjectTemplateAdm& adm) { return (adm.*Operation)(objectTemplate.orElse(activeTemplate())); });
}

// An operation without arguments.
template <const char* Command, auto Operation>
auto onAdministrator() {
    return withAdministrator(Command, [](IObjectTemplateAdm& adm) { return (adm.*Operation)(); });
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

using PathArgument = OptionalArgument<io::GamePath>;

// The level's objects are saved into the file given, or the default; all three kind flags false.
bool saveAllObjectsCommand(PathArgument file) {
    return withAdministrator("Object.saveAll", [&](IObjectTemplateAdm& adm) {
        return adm.saveAllObjects(file.orElse(adm.getDefaultSaveObjectFile()), false, false, false);
    });
}

// They are loaded from the level's folder: the file given, or Objects.con.
bool loadAllObjectsCommand(PathArgument file) {
    return withAdministrator("Object.loadAll", [&](IObjectTemplateAdm& adm) {
        return adm.loadAllObjects(file.given ? file.value : *io::GamePath::confine("Objects.con"), "level/");
    });
}

// The command names the reports give.
constexpr char kObjectInfo[] = "Object.info";
constexpr char kObjectDelete[] = "Object.delete";
constexpr char kObjectDeleteAll[] = "Object.deleteAll";
constexpr char kObjectList[] = "Object.list";
constexpr char kObjectPrintScript[] = "Object.printScript";
constexpr char kObjectListOfTemplate[] = "Object.listObjectsOfTemplate";
constexpr char kObjectStart[] = "Object.start";
constexpr char kObjectStop[] = "Object.stop";
constexpr char kTemplateInfo[] = "ObjectTemplate.info";
constexpr char kTemplateDelete[] = "ObjectTemplate.delete";
constexpr char kTemplateUpdate[] = "ObjectTemplate.update";
constexpr char kTemplateUpdateAll[] = "ObjectTemplate.updateAll";
constexpr char kTemplatePrintScript[] = "ObjectTemplate.printScript";
constexpr char kTemplateSave[] = "ObjectTemplate.save";
constexpr char kTemplateType[] = "ObjectTemplate.type";

}  // namespace

const console::ConsoleTable& objectTemplateAdmCommands() {
    using namespace console;
    using Adm = IObjectTemplateAdm;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        method("create", createObjectCommand, TemplateArgument(), OptionalArgument<Pos3>(), OptionalArgument<Vec3>()),
        property("active", activeObject,
            [](IObject* object) {
                withAdministrator("Object.active", [&](Adm& adm) { adm.setActiveObject(object); });
            }),
        method("info", onObject<kObjectInfo, &Adm::getObjectInfo>, ObjectArgument()),
        method("delete", onObject<kObjectDelete, &Adm::deleteObject>, ObjectArgument()),
        method("deleteAll",
            [] {
                onAdministrator<kObjectDeleteAll, &Adm::deleteAllObjects>();
                return std::string();
            }),
        method("list", onAdministrator<kObjectList, &Adm::listObjects>),
        method("printScript", onObject<kObjectPrintScript, &Adm::printObjectCreationScript>, ObjectArgument()),
        method("listObjectsOfTemplate", onTemplate<kObjectListOfTemplate, &Adm::listObjectsOfTemplate>,
            TemplateArgument()),
        method("start", onObject<kObjectStart, &Adm::start>, ObjectArgument()),
        method("stop", onObject<kObjectStop, &Adm::stop>, ObjectArgument()),
        method("saveAll", saveAllObjectsCommand, PathArgument()),
        method("loadAll", loadAllObjectsCommand, PathArgument()),
        method("setObjectToGround",
            [](IObject* object) {
                return withAdministrator("Object.setObjectToGround",
                    [&](Adm& adm) { return adm.setObjectToGround(object); });
            }),
        method("getGroundPos",
            [](Vec3 position) {
                return withAdministrator("Object.getGroundPos", [&](Adm& adm) { return adm.getGroundPos(position); });
            }),
        property(
            "defaultSaveFile",
            []() -> const io::GamePath& {
                IObjectTemplateAdm* adm = administrator("Object.defaultSaveFile");
                return adm ? adm->getDefaultSaveObjectFile() : noPath();
            },
            [](const io::GamePath& file) {
                withAdministrator("Object.defaultSaveFile", [&](Adm& adm) { adm.setDefaultSaveObjectFile(file); });
            }),

        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("active", activeTemplate,
            [](const IObjectTemplate* objectTemplate) {
                withAdministrator("ObjectTemplate.active",
                    [&](Adm& adm) { adm.setActiveObjectTemplate(objectTemplate); });
            }),
        method("info", onTemplate<kTemplateInfo, &Adm::getObjectTemplateInfo>, TemplateArgument()),
        method("delete", onTemplate<kTemplateDelete, &Adm::deleteTemplate>, TemplateArgument()),
        method("update", onTemplate<kTemplateUpdate, &Adm::updateTemplate>, TemplateArgument()),
        method("updateAll", onAdministrator<kTemplateUpdateAll, &Adm::updateAllTemplates>),
        method(
            "list",
            [](const std::string& prefix) {
                return withAdministrator("ObjectTemplate.list", [&](Adm& adm) { return adm.listTemplates(prefix); });
            },
            std::string()),
        method("printScript", onTemplate<kTemplatePrintScript, &Adm::printTemplateCreationScript>, TemplateArgument()),
        method("saveAll",
            [] {
                return withAdministrator("ObjectTemplate.saveAll",
                    [](Adm& adm) { return adm.saveAllTemplates(adm.getDefaultSaveObjectTemplateFile()); });
            }),
        method("save", onTemplate<kTemplateSave, &Adm::saveTemplate>, TemplateArgument()),
        method("loadAll",
            [] {
                return withAdministrator("ObjectTemplate.loadAll", [](Adm& adm) {
                    return adm.loadAllTemplates(*io::GamePath::confine("ObjectTemplates.con"), "object/");
                });
            }),
        method("type", onTemplate<kTemplateType, &Adm::getTemplateType>, TemplateArgument()),
        property(
            "defaultSaveFile",
            []() -> const io::GamePath& {
                IObjectTemplateAdm* adm = administrator("ObjectTemplate.defaultSaveFile");
                return adm ? adm->getDefaultSaveObjectTemplateFile() : noPath();
            },
            [](const io::GamePath& file) {
                withAdministrator("ObjectTemplate.defaultSaveFile",
                    [&](Adm& adm) { adm.setDefaultSaveObjectTemplateFile(file); });
            }),
    };
    return table;
}

}  // namespace quor::tal2::tool
