/*
 * Starts the world module, hands out the other two modules' command lists, and runs console lines
 * for tests built on the fixture.
 */
#include "tests/world/object/WorldCommandTest.h"

#include "world/api/WorldModules.h"
#include "world/template/BaseTemplateClasses.h"
#include "tools/admin/ObjectAdministration.h"

namespace tarvos::test {

WorldCommandTest::WorldCommandTest() = default;

// Called from a member initialiser, so the WorldTest base is already built. A failed init is
// recorded as a test failure, yet the module is still returned and the destructor closes it.
SmartPtr<IModule> WorldCommandTest::startedWorldModule() {
    SmartPtr<IModule> module(world::newWorldModule());
    if (!module->init())
        ADD_FAILURE() << "the world module did not start";
    return module;
}

WorldCommandTest::~WorldCommandTest() { mWorldModule->close(); }

const ConsoleObjectList& WorldCommandTest::baseCommands() { return baseTemplateCommands(); }

const ConsoleObjectList& WorldCommandTest::administrationCommands() { return tool::objectAdministrationCommands(); }

std::string WorldCommandTest::run(const std::string& line) {
    std::string result;
    mConsole->handleCommand(line, result, io::TotalAccess);
    return result;
}

}  // namespace tarvos::test
