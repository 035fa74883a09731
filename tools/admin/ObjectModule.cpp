#include "tools/admin/ObjectModule.h"

#include "tools/admin/ObjectTemplateAdmCommands.h"

namespace quor::tal2::tool {

const ConsoleObjectList& ObjectModule::consoleObjects() { return objectTemplateAdmCommands().objects(); }

ObjectModule::~ObjectModule() {
    if (objectTemplateAdm == &mAdministrator)
        objectTemplateAdm = nullptr;
}

bool ObjectModule::init() {
    objectTemplateAdm = &mAdministrator;
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    return true;
}

bool ObjectModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

}  // namespace quor::tal2::tool
