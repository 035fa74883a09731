// The base template module: the template manager and the base template classes, named to the template manager
// at init, and the base templates' console commands.
#include "core/ModuleBase.h"
#include "world/api/WorldModules.h"
#include "world/template/BaseTemplateClasses.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/BundleTemplate.h"
#include "world/template/CameraTemplate.h"
#include "world/template/EntryPoint.h"
#include "world/template/FreeCamera.h"
#include "world/api/IObjectTemplate.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/SimpleObjectTemplate.h"
#include "world/template/SpawnPoint.h"

namespace quor::tal2::world {

namespace {

// The command tables, in registration order.
using CommandTable = const ConsoleTable& (*)();
// A table function that is not listed here does not reach baseTemplateCommands(), and so its
// commands are not offered by this module.
const CommandTable kCommandTables[] = {
    freeCameraCommands,
    soundCommands,
    templateCommands,
    simpleObjectTemplateCommands,
    bundleTemplateCommands,
    rotationalBundleTemplateCommands,
    cameraTemplateCommands,
    entryPointTemplateCommands,
    spawnPointTemplateCommands,
};

}  // namespace

// Both registration steps read this one list: classes() passes on the id, registry name and
// factory, init() the id and the short class name. A new row therefore reaches the class registry
// and the template manager together.
const std::vector<BaseTemplateClass>& baseTemplateClasses() {
    static const std::vector<BaseTemplateClass> classes{
        {CID_BundleTemplate, "quor.tal2.world.ObjectTemplate.Bundle", "Bundle", &BundleTemplate::create},
        {CID_CameraTemplate, "quor.tal2.world.ObjectTemplate.Camera", "Camera", &CameraTemplate::create},
        {CID_EntryPointTemplate, "quor.tal2.world.ObjectTemplate.EntryPoint", "EntryPoint", &EntryPointTemplate::create},
        {CID_RotationalBundleTemplate, "quor.tal2.world.ObjectTemplate.RotationalBundle", "RotationalBundle",
            &RotationalBundleTemplate::create},
        {CID_SimpleObjectTemplate, "quor.tal2.world.ObjectTemplate.SimpleObject", "SimpleObject",
            &SimpleObjectTemplate::create},
        {CID_SpawnPointTemplate, "quor.tal2.world.ObjectTemplate.SpawnPoint", "SpawnPoint", &SpawnPointTemplate::create},
        {CID_FreeCameraTemplate, "quor.tal2.world.ObjectTemplate.FreeCamera", "FreeCamera", &FreeCameraTemplate::create},
    };
    return classes;
}

// Joins the tables into one flat list on the first call and returns that same list afterwards,
// with the order of kCommandTables kept.
const ConsoleObjectList& baseTemplateCommands() {
    static const ConsoleObjectList list = [] {
        ConsoleObjectList all;
        for (CommandTable table : kCommandTables)
            all.insert(all.end(), table().objects().begin(), table().objects().end());
        return all;
    }();
    return list;
}

namespace {

// The module's content as static functions; the type itself is handed to ModuleOf, and no object
// of it is made here.
struct ObjTemplBaseParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        // The template manager is added by hand, since it is not a template class and must not be
        // in the list that init() registers with it.
        classes.emplace_back(CID_ObjectTemplateManager, "quor.tal2.world.ObjectTemplateManager.Standard",
            &ObjectTemplateManager::create);
        for (const BaseTemplateClass& entry : baseTemplateClasses())
            classes.emplace_back(entry.templateClassId, entry.registryName, entry.factory);
    }
    static const ConsoleObjectList& commands() { return baseTemplateCommands(); }
    static bool init() {
        // Without a template manager the class names are skipped and init still succeeds, so the
        // manager has to exist before this runs for the names to be known.
        if (objectTemplateManager)
            for (const BaseTemplateClass& entry : baseTemplateClasses())
                objectTemplateManager->registerTemplateClass(entry.templateClassId, entry.className);
        return true;
    }
};

}  // namespace

IModule* newObjTemplBaseModule() { return new ModuleOf<ObjTemplBaseParts>(); }

}  // namespace quor::tal2::world
