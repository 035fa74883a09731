#include "menu/MenuClasses.h"

#include "menu/Action.h"
#include "menu/ClassIStream.h"
#include "menu/Data.h"
#include "menu/DynamicIndexPointer.h"
#include "menu/ListData.h"
#include "menu/Effect.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/IStream.h"
#include "menu/OStream.h"
#include "menu/Node.h"
#include "menu/Object.h"
#include "menu/OperatorData.h"
#include "menu/Pointer.h"
#include "menu/StateData.h"
#include "menu/Style.h"
#include "menu/System.h"
#include "menu/Tree.h"
#include "menu/ValueData.h"

namespace quor::vyne {

void registerMenuClasses() {
    registerRuntimeObjectClasses();
    IStream::absoluteClass();
    OStream::absoluteClass();
    registerObjectClasses();
    registerClassIStreamClasses();
    registerSystemClasses();
    registerNodeClasses();
    registerEventClasses();
    registerEffectClasses();
    registerDataClasses();
    registerValueDataClasses();
    registerListDataClasses();
    registerOperatorDataClasses();
    registerStateDataClasses();
    registerStyleClasses();
    registerFunctionClasses();
    registerPointerClasses();
    registerDynamicIndexPointerClasses();
    registerActionClasses();
    registerTreeClasses();
}

}  // namespace quor::vyne
