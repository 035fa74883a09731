#include "tools/admin/ObjectModule.h"

#include "tools/admin/ObjectTemplateAdmCommands.h"
#include "tools/admin/ProgramForm.h"

namespace quor::tal2::tool {

const ConsoleObjectList& ObjectModule::consoleObjects() {
    static const ConsoleObjectList objects = [] {
        ConsoleObjectList all = objectTemplateAdmCommands().objects();
        const ConsoleObjectList& editors = programEditorCommands();
        all.insert(all.end(), editors.begin(), editors.end());
        return all;
    }();
    return objects;
}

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
