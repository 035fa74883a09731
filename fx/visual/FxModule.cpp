#include "fx/visual/FxModule.h"

#include "fx/api/FxModules.h"

namespace quor::tal2::fx {

IModule* newFxModule() { return new Module(); }

}  // namespace quor::tal2::fx
