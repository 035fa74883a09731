#include "menu/Function.h"

#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Function, Object, "quor::vyne::Function")

Function::Function(const char* name) : mName(Memory::stringDuplicate(name)) {}

Function::~Function() { Memory::stringDelete(mName); }

bool Function::setName(const char* text) {
    Memory::stringReplace(mName, text);
    return true;
}

bool Function::call(System& system) {
    if (mName)
        system.printf("Vyne: FunctionCall: %s\r\n", mName);
    return true;
}

void registerFunctionClasses() { Function::absoluteClass(); }

}  // namespace quor::vyne
