#include "menu/engine/EngineClasses.h"

#include "menu/engine/EngineEffects.h"
#include "menu/engine/LocaleStringData.h"
#include "menu/engine/Tal2System.h"

namespace quor::tal2::menu {

void registerEngineMenuClasses() {
    registerTal2SystemClasses();
    vyne::registerEngineEffectClasses();
    vyne::registerLocaleStringDataClasses();
}

}  // namespace quor::tal2::menu
