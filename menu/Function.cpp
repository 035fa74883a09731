/*
 * A function owns a duplicate of its name, made in the constructor, exchanged in setName and freed
 * in the destructor. Calling the base kind prints that name, while ActionFunction turns the call
 * into an event for its action.
 */
#include "menu/Function.h"

#include "menu/Action.h"
#include "menu/EventData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Function, Object, "quor::vyne::Function")
VYNE_DEFINE_CLASS(ActionFunction, Function, "quor::vyne::ActionFunction")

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

bool ActionFunction::call(System& system) {
    if (!mAction)
        return true;
    // Input index 0 marks the press as the framework's own, so a LastInputIndexAction run by it
    // keeps its data.
    EventData select(EVENT_BUTTON_PRESS, 0, 1, 1, 0);
    mAction->onEvent(system, system.clipRect(), system.mode(), select);
    return true;
}

bool ActionFunction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamAction(system, mAction, "Action", nullptr);
}

void registerFunctionClasses() {
    Function::absoluteClass();
    ActionFunction::absoluteClass();
}

}  // namespace quor::vyne
