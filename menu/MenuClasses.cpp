#include "menu/MenuClasses.h"

#include "menu/ClassIStream.h"
#include "menu/IStream.h"
#include "menu/OStream.h"
#include "menu/Object.h"
#include "menu/System.h"

namespace quor::vyne {

void registerMenuClasses() {
    registerRuntimeObjectClasses();
    IStream::absoluteClass();
    OStream::absoluteClass();
    registerObjectClasses();
    registerClassIStreamClasses();
    registerSystemClasses();
}

}  // namespace quor::vyne
