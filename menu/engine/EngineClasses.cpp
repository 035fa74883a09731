#include "menu/engine/EngineClasses.h"

#include "menu/engine/Tal2System.h"

namespace quor::tal2::menu {

void registerEngineMenuClasses() { registerTal2SystemClasses(); }

}  // namespace quor::tal2::menu
