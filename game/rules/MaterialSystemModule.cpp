#include "game/rules/MaterialSystemModule.h"

#include "game/rules/Armor.h"
#include "game/rules/MaterialManager.h"

namespace quor::tal2::world {

void GWMaterialSystemModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_Armor, "quor.tal2.world.Armor", &Armor::create);
    classes.emplace_back(CID_MaterialManager, "quor.tal2.world.MaterialManager", &MaterialManager::create);
}

bool GWMaterialSystemModule::init() {
    mainConsoleObjects.registerConsoleObjects(materialManagerCommands().objects());
    Armor::initMemory();
    return true;
}

bool GWMaterialSystemModule::close() {
    Armor::closeMemory();
    mainConsoleObjects.unregisterConsoleObjects(materialManagerCommands().objects());
    return true;
}

}  // namespace quor::tal2::world
