#include "tools/admin/ObjectModule.h"

#include "tools/admin/EditorCommands.h"
#include "tools/admin/ObjectEditorCommands.h"
#include "tools/admin/ObjectTemplateAdmCommands.h"

namespace quor::tal2::tool {

const ConsoleObjectList& ObjectModule::consoleObjects() {
    static const ConsoleObjectList objects = [] {
        ConsoleObjectList all = objectTemplateAdmCommands().objects();
#ifndef TARVOS_DEDICATED
        // The Editor commands and then the object editor's (its dynamic ones) exist in the game only.
        for (const ConsoleObjectList* editor : {&editorCommands().objects(), &objectEditorCommands().objects()})
            all.insert(all.end(), editor->begin(), editor->end());
#endif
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
