#include "tools/admin/ObjectModule.h"

#include "tools/admin/ObjectTemplateAdmCommands.h"

namespace quor::tal2::tool {

const ConsoleObjectList& ObjectModule::consoleObjects() { return objectTemplateAdmCommands().objects(); }

bool ObjectModule::init() {
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    return true;
}

bool ObjectModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

}  // namespace quor::tal2::tool
