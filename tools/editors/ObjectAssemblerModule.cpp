// The object assembler's module: the assembler's class and the console object ObjectAssembler
// (objectAssembler, acting on the assembler the tool handler last named).
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "tools/api/IToolHandler.h"
#include "tools/api/ToolModules.h"
#include "tools/editors/ObjectAssembler.h"

namespace quor::tal2::tool {

namespace {

bool assemblerExists() { return currentObjectAssembler() != nullptr; }

}  // namespace

const ConsoleTable& objectAssemblerCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectAssembler", 2),
        method("addModifiedTemplate",
            [](const std::string& name) {
                if (ObjectAssemblerBase* assembler = currentObjectAssembler())
                    assembler->addModifiedTemplate(name);
            })
            .dynamic()
            .activeWhen(assemblerExists),
    };
    return table;
}

namespace {

struct ObjectAssemblerParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_ObjectAssembler, "quor.tal2.tool.ObjectAssembler", standardFactory<ObjectAssembler>);
    }
    static const ConsoleObjectList& commands() { return objectAssemblerCommands().objects(); }
};

}  // namespace

IModule* newObjectAssemblerModule() { return new ModuleOf<ObjectAssemblerParts>(); }

}  // namespace quor::tal2::tool
