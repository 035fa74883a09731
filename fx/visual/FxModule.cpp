// The effects area's empty module: both programs register it, and it brings no class, no singleton and no work.
#include "core/ModuleBase.h"
#include "fx/api/FxModules.h"

namespace quor::tal2::fx {

IModule* newFxModule() { return new ModuleOf<ModuleParts>(); }

}  // namespace quor::tal2::fx
