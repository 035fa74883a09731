#pragma once
// The tools' object module: it owns the object administrator, which its init puts in the
// tool::objectTemplateAdm slot (the slot is emptied when the module goes, so the commands still run
// after close), and registers the administration's console commands (Object, ObjectTemplate, and in the
// game Editor and the object editor's). It offers no classes and no singletons.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "tools/admin/ObjectTemplateAdm.h"

namespace quor::tal2::tool {

class ObjectModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Installs the administrator and registers the commands; always true.
    bool init() override;
    // Always true; the commands stay registered.
    bool close() override;

    // The module's console bindings in registration order.
    static const ConsoleObjectList& consoleObjects();

private:
    ~ObjectModule() override;

    ObjectTemplateAdm mAdministrator;
};

}  // namespace quor::tal2::tool
