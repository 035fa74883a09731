/*
 * Gathers seven registration functions behind one call, so that a caller needs to know none of
 * them.
 */
#include "menu/engine/EngineClasses.h"

#include "menu/engine/CullVariableNode.h"
#include "menu/engine/CurserNode.h"
#include "menu/engine/EngineEffects.h"
#include "menu/engine/LocaleStringData.h"
#include "menu/engine/NodeListNode.h"
#include "menu/engine/Tal2System.h"
#include "menu/engine/VariablePictureNode.h"

namespace quor::tal2::menu {

// Nothing here finds classes by itself: a further group of engine classes needs its own call in
// this list.
void registerEngineMenuClasses() {
    vyne::registerCullVariableNodeClasses();
    vyne::registerCurserNodeClasses();
    vyne::registerNodeListNodeClasses();
    vyne::registerVariablePictureNodeClasses();
    registerTal2SystemClasses();
    vyne::registerEngineEffectClasses();
    vyne::registerLocaleStringDataClasses();
}

}  // namespace quor::tal2::menu
