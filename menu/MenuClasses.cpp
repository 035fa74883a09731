#include "menu/MenuClasses.h"

#include "menu/ClassIStream.h"
#include "menu/Data.h"
#include "menu/Effect.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/IStream.h"
#include "menu/OStream.h"
#include "menu/Node.h"
#include "menu/Object.h"
#include "menu/Pointer.h"
#include "menu/Style.h"
#include "menu/System.h"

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
    registerStyleClasses();
    registerFunctionClasses();
    registerPointerClasses();
}

}  // namespace quor::vyne
