// The vehicle-component module: the five vehicle-part template classes, their commands, the engine-type
// constants and the template type names scripts create them by.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "io/console/GlobalConsoles.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WorldModules.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/EngineType.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/VehicleComponentCommands.h"
#include "world/physics/WingTemplate.h"

namespace quor::tal2::world {

namespace {

// The static hooks that ModuleOf builds the module from; there is no state here, so everything
// registered goes to the caller's list or to the global registries.
struct ObjTemplVehicleParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        // Appended at the end, so entries already in the list stay.
        classes.insert(classes.end(),
            {{CID_EngineTemplate, "quor.tal2.world.ObjectTemplate.Engine", &EngineTemplate::create},
                {CID_FloatingBundleTemplate, "quor.tal2.world.ObjectTemplate.FloatingBundle",
                    &FloatingBundleTemplate::create},
                {CID_SpringTemplate, "quor.tal2.world.ObjectTemplate.Spring", &SpringTemplate::create},
                {CID_WingTemplate, "quor.tal2.world.ObjectTemplate.Wing", &WingTemplate::create},
                {CID_LandingGearTemplate, "quor.tal2.world.ObjectTemplate.LandingGear", &LandingGearTemplate::create}});
    }
    static const ConsoleObjectList& commands() { return vehicleComponentCommands().objects(); }
    // The engine-type constants, then the type names.
    static bool init() {
        // PhysicsEngine tests an engine's type bit by bit, so these constants must carry the
        // enum's exact values; scripts then need no raw numbers.
        const std::pair<const char*, EngineType> engineTypes[] = {{"c_ETPlane", ETPlane}, {"c_ETCar", ETCar},
            {"c_ETTank", ETTank}, {"c_ETShip", ETShip}, {"c_ETRocket", ETRocket}, {"c_ETTorpedo", ETTorpedo}};
        for (const auto& [name, type] : engineTypes)
            io::addConstantHelper(name, static_cast<unsigned int>(type));
        // Without a template manager the type names are skipped, yet the constants stay registered
        // and init still succeeds.
        if (objectTemplateManager) {
            // Six names against the five classes offered above: the plain bundle gets its script
            // name here, though its class is not in this module's list. The names are string
            // literals, so their pointers stay valid after this array is gone.
            const std::pair<unsigned int, const char*> typeNames[] = {{CID_BundleTemplate, "Bundle"},
                {CID_EngineTemplate, "Engine"}, {CID_FloatingBundleTemplate, "FloatingBundle"},
                {CID_SpringTemplate, "Spring"}, {CID_WingTemplate, "Wing"}, {CID_LandingGearTemplate, "LandingGear"}};
            for (const auto& [classId, name] : typeNames)
                objectTemplateManager->registerTemplateClass(classId, name);
        }
        return true;
    }
};

}  // namespace

// Each call makes a new module object.
IModule* newObjTemplVehicleModule() { return new ModuleOf<ObjTemplVehicleParts>(); }

}  // namespace quor::tal2::world
