#include "world/template/ObjTemplBaseModule.h"

#include "core/ClassManager.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/BundleTemplate.h"
#include "world/template/CameraTemplate.h"
#include "world/template/EntryPoint.h"
#include "world/template/FreeCamera.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/SimpleObjectTemplate.h"
#include "world/template/SpawnPoint.h"

namespace quor::tal2::world {

namespace {

// The command tables, in registration order.
using CommandTable = const ConsoleTable& (*)();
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

const std::vector<BaseTemplateClass>& ObjTemplBaseModule::baseTemplateClasses() {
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

const ConsoleObjectList& ObjTemplBaseModule::consoleObjects() {
    static const ConsoleObjectList list = [] {
        ConsoleObjectList all;
        for (CommandTable table : kCommandTables)
            all.insert(all.end(), table().objects().begin(), table().objects().end());
        return all;
    }();
    return list;
}

void ObjTemplBaseModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ObjectTemplateManager, "quor.tal2.world.ObjectTemplateManager.Standard",
        &ObjectTemplateManager::create);
    for (const BaseTemplateClass& entry : baseTemplateClasses())
        classes.emplace_back(entry.templateClassId, entry.registryName, entry.factory);
}

bool ObjTemplBaseModule::init() {
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    if (objectTemplateManager)
        for (const BaseTemplateClass& entry : baseTemplateClasses())
            objectTemplateManager->registerTemplateClass(entry.templateClassId, entry.className);
    return true;
}

bool ObjTemplBaseModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

bool setNetworkableComp(IObject* object, unsigned int networkableClassId) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    if (!objectTemplate || objectTemplate->getNetworkableInfo().empty())
        return true;
    if (!io::networkableInfoManager || !classManager)
        return false;
    SmartPtr<INetworkable> networkable(
        static_cast<INetworkable*>(classManager->createInstance(networkableClassId, IID_INetworkable, nullptr)));
    if (!networkable || !networkable->init(object))
        return false;
    io::INetworkableInfo* info = io::networkableInfoManager->getInfo(objectTemplate->getNetworkableInfo());
    if (!info) {
        networkable->mInfo = nullptr;
        return false;
    }
    networkable->mInfo = info;
    networkable->mPriority = info->getBasePriority();
    object->setComponent(IID_INetworkable, networkable);
    return true;
}

}  // namespace quor::tal2::world
