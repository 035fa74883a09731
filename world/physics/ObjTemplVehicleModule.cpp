#include "world/physics/ObjTemplVehicleModule.h"

#include "core/ConsoleObjects.h"
#include "io/console/GlobalConsoles.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/EngineType.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/VehicleComponentCommands.h"
#include "world/physics/WingTemplate.h"

namespace quor::tal2::world {

void ObjTemplVehicleModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_EngineTemplate, "quor.tal2.world.ObjectTemplate.Engine", &EngineTemplate::create);
    classes.emplace_back(CID_FloatingBundleTemplate, "quor.tal2.world.ObjectTemplate.FloatingBundle",
        &FloatingBundleTemplate::create);
    classes.emplace_back(CID_SpringTemplate, "quor.tal2.world.ObjectTemplate.Spring", &SpringTemplate::create);
    classes.emplace_back(CID_WingTemplate, "quor.tal2.world.ObjectTemplate.Wing", &WingTemplate::create);
    classes.emplace_back(CID_LandingGearTemplate, "quor.tal2.world.ObjectTemplate.LandingGear",
        &LandingGearTemplate::create);
}

bool ObjTemplVehicleModule::init() {
    mainConsoleObjects.registerConsoleObjects(vehicleComponentCommands().objects());
    const std::pair<const char*, EngineType> engineTypes[] = {{"c_ETPlane", ETPlane}, {"c_ETCar", ETCar},
        {"c_ETTank", ETTank}, {"c_ETShip", ETShip}, {"c_ETRocket", ETRocket}, {"c_ETTorpedo", ETTorpedo}};
    for (const auto& [name, type] : engineTypes)
        io::addConstantHelper(name, static_cast<unsigned int>(type));
    if (objectTemplateManager) {
        const std::pair<unsigned int, const char*> typeNames[] = {{CID_BundleTemplate, "Bundle"},
            {CID_EngineTemplate, "Engine"}, {CID_FloatingBundleTemplate, "FloatingBundle"},
            {CID_SpringTemplate, "Spring"}, {CID_WingTemplate, "Wing"}, {CID_LandingGearTemplate, "LandingGear"}};
        for (const auto& [classId, name] : typeNames)
            objectTemplateManager->registerTemplateClass(classId, name);
    }
    return true;
}

bool ObjTemplVehicleModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(vehicleComponentCommands().objects());
    return true;
}

}  // namespace quor::tal2::world
