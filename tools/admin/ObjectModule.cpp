// The tools' object module: its parts own the object administrator, which init installs, and it registers the
// administration's console commands.
#include "core/ModuleBase.h"
#include "tools/admin/ObjectAdministration.h"
#include "tools/admin/ObjectTemplateAdm.h"
#include "tools/admin/ObjectTemplateAdmCommands.h"
#include "tools/admin/ProgramForm.h"
#include "tools/api/ToolModules.h"

namespace quor::tal2::tool {

const ConsoleObjectList& objectAdministrationCommands() {
    // The lambda runs on the first call only and copies both lists, the template administration's
    // objects first and the editors' after them. Later calls return this same list.
    static const ConsoleObjectList objects = [] {
        ConsoleObjectList all = objectTemplateAdmCommands().objects();
        const ConsoleObjectList& editors = programEditorCommands();
        all.insert(all.end(), editors.begin(), editors.end());
        return all;
    }();
    return objects;
}

namespace {

class ObjectParts : public ModuleParts {
public:
    ~ObjectParts() {
        // The slot is emptied only if it still holds this administrator, so one installed since by
        // other code stays. This runs before mAdministrator is destroyed, as members go after the
        // destructor's body.
        if (objectTemplateAdm == &mAdministrator)
            objectTemplateAdm = nullptr;
    }

    static const ConsoleObjectList& commands() { return objectAdministrationCommands(); }
    bool init() {
        // The slot only borrows the pointer; ownership stays with this object.
        objectTemplateAdm = &mAdministrator;
        return true;
    }

private:
    ObjectTemplateAdm mAdministrator;
};

}  // namespace

IModule* newObjectModule() { return new ModuleOf<ObjectParts>(); }

}  // namespace quor::tal2::tool
