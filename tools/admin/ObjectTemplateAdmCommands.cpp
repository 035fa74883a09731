/*
 * Binds the console words of Object and ObjectTemplate to calls on the administrator. A command
 * reaches it either through onObject, onTemplate or onAdministrator, which take the report name
 * and a member function as template arguments, or through a lambda that calls withAdministrator or
 * administrator directly. The table is built once and handed out by reference. Object.create does
 * one thing more: it records objects made by the level's own script.
 */
#include "tools/admin/ObjectTemplateAdmCommands.h"

#include "core/VectorConsole.h"
#include "io/api/Console.h"
#include "io/api/GamePathConsole.h"
#include "tools/admin/AdministratorCall.h"
#include "tools/api/LevelObjects.h"
#include "world/api/IObjectTemplate.h"
#include "world/object/WorldConsoleTypes.h"

namespace quor::tal2::tool {

using world::IObject;
using world::IObjectTemplate;

namespace {

// Object.create: the active template without arguments; in front of the camera unless a position is
// given.
IObject* createObjectCommand(TemplateArgument objectTemplate, OptionalArgument<Pos3> position,
    OptionalArgument<Vec3> rotation) {
    // The name passed here is the one used in the report when there is no administrator; in that
    // case the lambda does not run.
    return withAdministrator("Object.create", [&](IObjectTemplateAdm& adm) {
        // The active template is read now, before createObject changes the selection. It can still
        // be null, and then no object is made.
        const IObjectTemplate* made = objectTemplate.orElse(activeTemplate());
        // Only the position decides between the two overloads. With a position but no rotation,
        // the rotation argument's default value is passed on.
        IObject* object =
            position.given ? adm.createObject(made, position.value, rotation.value) : adm.createObject(made);
        // The file being run tells whether the object belongs to the level's objects script. Its
        // id is recorded so that later code can ask isLevelScriptObject; recreateObjects, for one,
        // carries the mark over to a replacement.
        if (object && io::mainConsole && isLevelObjectsScript(io::mainConsole->getWorkingFile()))
            addLevelScriptObject(object->mId);
        return object;
    });
}

// The path getters return references, so the fallback needs an object that outlives the call. The
// static one does, where a local would leave the caller with a dangling reference.
const io::GamePath& noPath() {
    static const io::GamePath none;
    return none;
}

// The command names the reports give.
constexpr char kObjectInfo[] = "Object.info";
// These names are arrays rather than literals in the table because a string literal cannot be a
// template argument, while a constexpr array with static storage can.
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

// Builds the table on the first call and returns the same one afterwards, so callers may keep the
// reference.
const console::ConsoleTable& objectTemplateAdmCommands() {
    using namespace console;
    using Adm = IObjectTemplateAdm;
    // The order of entries matters: words such as info, delete and active occur in both groups,
    // and the SetConsoleClassDefaults entry in front of a group names the console object it
    // belongs to.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        method("create", createObjectCommand, TemplateArgument(), OptionalArgument<Pos3>(), OptionalArgument<Vec3>()),
        property("active", activeObject,
            [](IObject* object) {
                // Setting the property goes through the administrator, while reading it uses
                // activeObject directly and so needs no administrator.
                withAdministrator("Object.active", [&](Adm& adm) { adm.setActiveObject(object); });
            }),
        method("info", onObject<kObjectInfo, &Adm::getObjectInfo>, ObjectArgument()),
        method("delete", onObject<kObjectDelete, &Adm::deleteObject>, ObjectArgument()),
        method("deleteAll",
            [] {
                // The lambda discards whatever the call gives and returns an empty string, so the
                // command has a text result like the list command.
                onAdministrator<kObjectDeleteAll, &Adm::deleteAllObjects>();
                return std::string();
            }),
        method("list", onAdministrator<kObjectList, &Adm::listObjects>),
        method("printScript", onObject<kObjectPrintScript, &Adm::printObjectCreationScript>, ObjectArgument()),
        method("listObjectsOfTemplate", onTemplate<kObjectListOfTemplate, &Adm::listObjectsOfTemplate>,
            TemplateArgument()),
        method("start", onObject<kObjectStart, &Adm::start>, ObjectArgument()),
        method("stop", onObject<kObjectStop, &Adm::stop>, ObjectArgument()),
        method("saveAll", [](PathArgument file) { return saveLevelObjects("Object.saveAll", file); }, PathArgument()),
        method("loadAll", [](PathArgument file) { return loadLevelObjects("Object.loadAll", file); }, PathArgument()),
        method("setObjectToGround",
            [](IObject* object) {
                // Returns the position after the move, so a script can read the ground height that
                // was applied.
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
                // Uses administrator instead of withAdministrator because the getter must hand
                // back a reference. Both branches of the conditional are const GamePath
                // references, so no temporary copy is made and returned.
                IObjectTemplateAdm* adm = administrator("Object.defaultSaveFile");
                return adm ? adm->getDefaultSaveObjectFile() : noPath();
            },
            [](const io::GamePath& file) {
                withAdministrator("Object.defaultSaveFile", [&](Adm& adm) { adm.setDefaultSaveObjectFile(file); });
            }),

        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("active", activeTemplate,
            [](const IObjectTemplate* objectTemplate) {
                // The administrator's setter also informs the object editor, which setting the
                // manager's active template directly would not do.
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
        method("saveAll", [] { return saveTemplatesToDefaultFile("ObjectTemplate.saveAll"); }),
        method("save", onTemplate<kTemplateSave, &Adm::saveTemplate>, TemplateArgument()),
        method("loadAll",
            [] {
                return withAdministrator("ObjectTemplate.loadAll", [](Adm& adm) {
                    // The file name and folder are fixed here, so changing
                    // ObjectTemplate.defaultSaveFile has no influence on what this command loads.
                    // The path is given without its folder, which goes in as the second argument.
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
                // The path is copied into the administrator and lasts until it is set again;
                // setting it writes no file.
                withAdministrator("ObjectTemplate.defaultSaveFile",
                    [&](Adm& adm) { adm.setDefaultSaveObjectTemplateFile(file); });
            }),
    };
    return table;
}

}  // namespace quor::tal2::tool
