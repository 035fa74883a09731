/*
 * Runs script lines against the world in the tests. The first fixture built registers the commands
 * for the whole process, and run() then passes each line to the console with full access and
 * returns the text it gives back.
 */
#include "tests/world/WorldCommandTest.h"

#include "tests/fakes/FakeObjectTemplateAdm.h"
#include "world/ObjTemplBaseModule.h"
#include "world/WorldModule.h"

namespace tarvos::test {

WorldCommandTest::WorldCommandTest() {
    // A function-local static is initialised once, so later fixtures skip the lambda.
    static const bool registered = [] {
        auto* worldModule = new world::Module();
        auto* templateModule = new ObjTemplBaseModule();
        worldModule->init();
        templateModule->init();
        worldModule->release();
        templateModule->release();
        mainConsoleObjects.registerConsoleObjects(fakeAdministrationCommands().objects());
        return true;
    }();
    (void)registered;
}

std::string WorldCommandTest::run(const std::string& line) {
    std::string result;
    mConsole->handleCommand(line, result, io::TotalAccess);
    return result;
}

}  // namespace tarvos::test
