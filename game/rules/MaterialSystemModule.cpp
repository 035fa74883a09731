// The material system module: the armour and the material manager, the armour pool while it runs and the
// materialManager commands.
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/rules/Armor.h"
#include "game/rules/MaterialManager.h"
#include "game/rules/MaterialManagerCommands.h"

namespace quor::tal2::world {

namespace {

struct MaterialSystemParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_Armor, "quor.tal2.world.Armor", &Armor::create},
                {CID_MaterialManager, "quor.tal2.world.MaterialManager", &MaterialManager::create}});
    }
    static const ConsoleObjectList& commands() { return materialManagerCommands().objects(); }
    static bool init() {
        Armor::initMemory();
        return true;
    }
    static bool close() {
        Armor::closeMemory();
        return true;
    }
};

}  // namespace

IModule* newGWMaterialSystemModule() { return new ModuleOf<MaterialSystemParts>(); }

}  // namespace quor::tal2::world
