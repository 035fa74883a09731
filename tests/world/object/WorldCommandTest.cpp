#include "tests/world/object/WorldCommandTest.h"

#include "tools/admin/ObjectModule.h"
#include "world/object/WorldModule.h"
#include "world/template/ObjTemplBaseModule.h"

namespace tarvos::test {

WorldCommandTest::WorldCommandTest() = default;

SmartPtr<IModule> WorldCommandTest::startedWorldModule() {
    SmartPtr<IModule> module(new world::Module());
    if (!module->init())
        ADD_FAILURE() << "the world module did not start";
    return module;
}

WorldCommandTest::~WorldCommandTest() { mWorldModule->close(); }

const ConsoleObjectList& WorldCommandTest::baseCommands() { return ObjTemplBaseModule::consoleObjects(); }

const ConsoleObjectList& WorldCommandTest::administrationCommands() { return tool::ObjectModule::consoleObjects(); }

std::string WorldCommandTest::run(const std::string& line) {
    std::string result;
    mConsole->handleCommand(line, result, io::TotalAccess);
    return result;
}

}  // namespace tarvos::test
