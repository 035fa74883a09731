/*
 * Builds the table that ties the Editor object's console commands to operations of the object
 * administrator. A command is a small lambda or a template instance that hands withAdministrator
 * its own name, for reports, and the operation to run on the administrator. Plain operations are
 * registered through onAdministrator; those on one object, template or layer go through onObject,
 * onTemplate and onLayer, which take the name as a template argument. Values listed after a
 * function are defaults for its last arguments, and the optional argument types let a function
 * tell that an argument was left out and use the active thing instead.
 */
#include "tools/admin/EditorCommands.h"

#include "io/api/GamePathConsole.h"
#include "tools/admin/AdministratorCall.h"
#include "world/api/IObjectTemplate.h"
#include "world/object/WorldConsoleTypes.h"

#include <string>

namespace quor::tal2::tool {

using world::IObject;
using world::IObjectTemplate;

namespace {

using LayerArgument = OptionalArgument<std::string>;

// The layer given, or the active layer's name.
template <const char* Command, void (IObjectTemplateAdm::*Operation)(const std::string&)>
void onLayer(LayerArgument name) {
    // The active layer's name is asked for inside the call because only there is an administrator
    // at hand. It is read even when a name was given, since orElse's argument is evaluated before
    // orElse chooses.
    withAdministrator(Command, [&](IObjectTemplateAdm& adm) { (adm.*Operation)(name.orElse(adm.getActiveLayer())); });
}

// The command names the reports give.
constexpr char kEditorDeleteAllObjects[] = "Editor.deleteAllObjects";
// These are named arrays because a string literal cannot be a template argument, while a constant
// array with static storage can. Commands written as lambdas pass their names as literals instead.
constexpr char kEditorSaveAllSpawners[] = "Editor.saveAllSpawners";
constexpr char kEditorSaveLevel[] = "Editor.saveLevel";
constexpr char kEditorSaveAllEffects[] = "Editor.saveAllEffects";
constexpr char kEditorListObjects[] = "Editor.listObjects";
constexpr char kEditorListAllVehicles[] = "Editor.listAllVehicles";
constexpr char kEditorUpdateAllTemplates[] = "Editor.updateAllTemplates";
// The text must match the name registered in the table below, with the Editor prefix in front.
// Nothing ties the two together at compile time, so renaming a command means changing both places.
constexpr char kEditorMoveObjectToCamera[] = "Editor.moveActiveObjectToCamera";
constexpr char kEditorMoveCameraToObject[] = "Editor.moveCameraToActiveObject";
constexpr char kEditorDeleteTemplate[] = "Editor.deleteTemplate";
constexpr char kEditorUpdateTemplate[] = "Editor.updateTemplate";
constexpr char kEditorDeleteObject[] = "Editor.deleteObject";
constexpr char kEditorPrintTemplate[] = "Editor.printTemplateCreationScript";
constexpr char kEditorPrintObject[] = "Editor.printObjectCreationScript";
constexpr char kEditorListObjectsOfTemplate[] = "Editor.listObjectsOfTemplate";
constexpr char kEditorStart[] = "Editor.start";
constexpr char kEditorStop[] = "Editor.stop";
constexpr char kEditorListMeshes[] = "Editor.listMeshes";
constexpr char kEditorListTextures[] = "Editor.listTextures";
constexpr char kEditorDeleteAllLayers[] = "Editor.deleteAllLayers";
constexpr char kEditorListLayers[] = "Editor.listLayers";
constexpr char kEditorRemoveLayer[] = "Editor.removeLayer";
constexpr char kEditorHideLayer[] = "Editor.hideLayer";
constexpr char kEditorShowLayer[] = "Editor.showLayer";

}  // namespace

// Returns the one table of the program, built on the first call. The order of the entries is the
// registration order, so inserting or moving an entry changes that order too.
const console::ConsoleTable& editorCommands() {
    using namespace console;
    using Adm = IObjectTemplateAdm;
    // A static local is initialised once, even when several threads arrive together. The inner
    // lambdas below capture the command's arguments by reference, so an operation has to run
    // before its command returns and must not be stored for later.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Editor", 2),
        method("saveAllUsedTemplates",
            [](const io::GamePath& file) {
                // What the operation returns is passed on as the command's result; leaving out
                // this return would make the command silent.
                return withAdministrator("Editor.saveAllUsedTemplates",
                    [&](Adm& adm) { return adm.saveAllUsedTemplates(file); });
            }),
        method("deleteAllObjects",
            [] {
                // The call is a statement of its own, so nothing the operation may return reaches
                // the console.
                onAdministrator<kEditorDeleteAllObjects, &Adm::deleteAllObjects>();
                // This gives the command a text result, and the same one whatever happened in the
                // call above.
                return std::string();
            }),
        method("listObjects", onAdministrator<kEditorListObjects, &Adm::listObjects>),
        method("getActiveObjectTemplate", activeTemplate),
        method("getActiveObject", activeObject),
        method("saveAllTemplates", [] { return saveTemplatesToDefaultFile("Editor.saveAllTemplates"); }),
        method("saveAllObjects", [](PathArgument file) { return saveLevelObjects("Editor.saveAllObjects", file); },
            PathArgument()),
        method("saveAllSpawners", onAdministrator<kEditorSaveAllSpawners, &Adm::saveAllSpawners>),
        method("saveSpawners",
            [](bool spawnPoints, bool objectSpawners, bool controlPoints) {
                // No return here, so the command has no result. The three flags have no defaults
                // and keep their order on the way to the administrator.
                withAdministrator("Editor.saveSpawners",
                    [&](Adm& adm) { adm.saveSpawners(spawnPoints, objectSpawners, controlPoints); });
            }),
        method("saveAllTemplatesAndObjects",
            [] {
                // Both default file names are asked of the same administrator that does the
                // saving, which is why they are fetched inside the lambda and not before it.
                return withAdministrator("Editor.saveAllTemplatesAndObjects", [](Adm& adm) {
                    // The objects file goes first and the template file second, the same order as
                    // in the loading command below.
                    return adm.saveAllTemplatesAndObjects(adm.getDefaultSaveObjectFile(),
                        adm.getDefaultSaveObjectTemplateFile());
                });
            }),
        method("loadAllObjects", [](PathArgument file) { return loadLevelObjects("Editor.loadAllObjects", file); },
            PathArgument()),
        method("loadAllTemplatesAndObjects",
            [] {
                // Loading takes its two file names from here and not from the administrator's
                // defaults, which the saving command uses.
                return withAdministrator("Editor.loadAllTemplatesAndObjects", [](Adm& adm) {
                    // confine gives an optional. It is dereferenced without a test because the
                    // names are fixed, relative and have no part that climbs out; a name taken
                    // from a script would have to be tested first.
                    return adm.loadAllTemplatesAndObjects(*io::GamePath::confine("Objects.con"), "level/",
                        *io::GamePath::confine("ObjectTemplates.con"), "object/");
                });
            }),
        method("listAllVehicles", onAdministrator<kEditorListAllVehicles, &Adm::listAllVehicles>),
        method("updateAllTemplates", onAdministrator<kEditorUpdateAllTemplates, &Adm::updateAllTemplates>),
        method(
            "listTemplates",
            [](const std::string& prefix) {
                // The prefix may be left out: the value registered after the lambda then takes its
                // place. The listing is returned as the command's result.
                return withAdministrator("Editor.listTemplates", [&](Adm& adm) { return adm.listTemplates(prefix); });
            },
            std::string()),
        // Without an argument the active object (template) is chosen again; nothing is printed.
        method(
            "setActiveObject",
            [](ObjectArgument object) {
                // The active object is looked up on each call, also when an argument was given,
                // because orElse receives it as an evaluated value. The lambda returns nothing;
                // returnType below only sets the type text of the command.
                withAdministrator("Editor.setActiveObject",
                    [&](Adm& adm) { adm.setActiveObject(object.orElse(activeObject())); });
            },
            ObjectArgument())
            .returnType("IObject*"),
        method(
            "setActiveObjectTemplate",
            [](TemplateArgument objectTemplate) {
                // Works as setActiveObject does, with the active template standing in for a
                // missing argument.
                withAdministrator("Editor.setActiveObjectTemplate",
                    [&](Adm& adm) { adm.setActiveObjectTemplate(objectTemplate.orElse(activeTemplate())); });
            },
            TemplateArgument())
            .returnType("const IObjectTemplate*"),
        method("moveActiveObjectToCamera", onAdministrator<kEditorMoveObjectToCamera, &Adm::moveActiveObjectToCamera>),
        method("moveCameraToActiveObject", onAdministrator<kEditorMoveCameraToObject, &Adm::moveCameraToActiveObject>),
        method("deleteTemplate", onTemplate<kEditorDeleteTemplate, &Adm::deleteTemplate>, TemplateArgument()),
        method("updateTemplate", onTemplate<kEditorUpdateTemplate, &Adm::updateTemplate>, TemplateArgument()),
        method("deleteObject", onObject<kEditorDeleteObject, &Adm::deleteObject>, ObjectArgument()),
        method("printTemplateCreationScript", onTemplate<kEditorPrintTemplate, &Adm::printTemplateCreationScript>,
            TemplateArgument()),
        method("printObjectCreationScript", onObject<kEditorPrintObject, &Adm::printObjectCreationScript>,
            ObjectArgument()),
        method("listObjectsOfTemplate", onTemplate<kEditorListObjectsOfTemplate, &Adm::listObjectsOfTemplate>,
            TemplateArgument()),
        method("start", onObject<kEditorStart, &Adm::start>, ObjectArgument()),
        method("stop", onObject<kEditorStop, &Adm::stop>, ObjectArgument()),
        method("quickReloadTemplate",
            [](const IObjectTemplate* objectTemplate) {
                // No default is registered, so the template has to be named here; the next command
                // is the form for the active one.
                withAdministrator("Editor.quickReloadTemplate",
                    [&](Adm& adm) { adm.quickReloadTemplate(objectTemplate); });
            }),
        method("quickReloadActiveTemplate",
            [] {
                // Whatever activeTemplate() gives is passed on untested, so having no active
                // template is a case for the operation itself.
                withAdministrator("Editor.quickReloadActiveTemplate",
                    [](Adm& adm) { adm.quickReloadTemplate(activeTemplate()); });
            }),
        // The second text is taken and not used; nothing is printed.
        method("saveTemplateToFile",
            [](const std::string& templateName, const std::string&) {
                // Only the template's name goes on. Neither text has a default, so the second one
                // still has its place in the command's argument list.
                withAdministrator("Editor.saveTemplateToFile",
                    [&](Adm& adm) { adm.saveTemplateToFile(templateName); });
            })
            .returnType("bool"),
        method("saveAllEffects", onAdministrator<kEditorSaveAllEffects, &Adm::saveAllEffects>),
        method("saveFolderToArchive",
            [](const io::GamePath& folder, bool includeSubfolders, bool compressed) {
                // Both flags are without defaults, and the operation's result becomes the
                // command's result.
                return withAdministrator("Editor.saveFolderToArchive",
                    [&](Adm& adm) { return adm.saveFolderToArchive(folder, includeSubfolders, compressed); });
            }),
        property(
            "saveVehicles",
            [] { return withAdministrator("Editor.saveVehicles", [](Adm& adm) { return adm.getSaveVehicles(); }); },
            [](bool on) { withAdministrator("Editor.saveVehicles", [&](Adm& adm) { adm.setSaveVehicles(on); }); }),
        method("saveTemplateTreeStructure",
            [](const std::string& templateName, const io::GamePath& file) {
                // The template is passed by name and not as a resolved template, so finding it is
                // left to the operation.
                return withAdministrator("Editor.saveTemplateTreeStructure",
                    [&](Adm& adm) { return adm.saveTemplateTreeStructure(templateName, file); });
            }),
        method("listMeshes", onAdministrator<kEditorListMeshes, &Adm::listMeshes>),
        method("listTextures", onAdministrator<kEditorListTextures, &Adm::listTextures>),
        method("deleteAllLayers", onAdministrator<kEditorDeleteAllLayers, &Adm::deleteAllLayers>),
        method("getActiveLayer",
            [] {
                // The name is copied into a string of its own, so the result does not refer to
                // text held by the administrator after the call is over.
                return withAdministrator("Editor.getActiveLayer",
                    [](Adm& adm) { return std::string(adm.getActiveLayer()); });
            }),
        method("getActiveLayerId",
            [] { return withAdministrator("Editor.getActiveLayerId", [](Adm& adm) { return adm.getActiveLayerId(); }); }),
        method("listLayers", onAdministrator<kEditorListLayers, &Adm::listLayers>),
        method(
            "setActiveLayer",
            [](const std::string& name) {
                // A missing name means main here, not the active layer as in the commands below,
                // since choosing the active layer again would change nothing. The text has to
                // agree with the default name in LayerTable.cpp.
                withAdministrator("Editor.setActiveLayer", [&](Adm& adm) { adm.setActiveLayer(name); });
            },
            std::string("main")),
        method(
            "setActiveLayerId",
            [](int index) {
                // The default index 0 is the place where LayerTable puts main when it is
                // constructed, so both commands choose the same layer by default.
                withAdministrator("Editor.setActiveLayerId", [&](Adm& adm) { adm.setActiveLayerId(index); });
            },
            0),
        method("removeLayer", onLayer<kEditorRemoveLayer, &Adm::removeLayer>, LayerArgument()).argType(0, "std::string"),
        method("hideLayer", onLayer<kEditorHideLayer, &Adm::hideLayer>, LayerArgument()).argType(0, "std::string"),
        method("showLayer", onLayer<kEditorShowLayer, &Adm::showLayer>, LayerArgument()).argType(0, "std::string"),
        method(
            "renameLayer",
            [](const std::string& newName, LayerArgument oldName) {
                // The old name comes last so that it can be left out: renameLayer with the single
                // argument north renames the active layer to north. Argument indices in argType
                // count from 0, so 1 is the old name.
                withAdministrator("Editor.renameLayer",
                    [&](Adm& adm) { adm.renameLayer(newName, oldName.orElse(adm.getActiveLayer())); });
            },
            LayerArgument())
            .argType(1, "std::string"),
        method("createNewLayer",
            [](const std::string& name) {
                // In LayerTable an empty name or one already in use changes nothing, and a new
                // layer becomes the active one at once.
                withAdministrator("Editor.createNewLayer", [&](Adm& adm) { adm.createNewLayer(name); });
            }),
        property(
            "ShowEntryPoints",
            [] {
                // Getter and setter pass the same name, so a report names the property whichever
                // way it was used.
                return withAdministrator("Editor.ShowEntryPoints", [](Adm& adm) { return adm.getShowEntryPoints(); });
            },
            [](bool on) {
                // The setter returns nothing; reading the property back goes through the getter
                // above.
                withAdministrator("Editor.ShowEntryPoints", [&](Adm& adm) { adm.setShowEntryPoints(on); });
            }),
        // The level's objects script whole, which the level loads (IObjectTemplateAdm::saveLevel); after the
        // table's own commands.
        method("saveLevel", onAdministrator<kEditorSaveLevel, &Adm::saveLevel>),
    };
    return table;
}

}  // namespace quor::tal2::tool
