#include "tests/world/object/WorldCommandTest.h"

#include "tools/admin/ObjectModule.h"
#include "world/template/ObjTemplBaseModule.h"
#include "world/object/WorldModule.h"

namespace tarvos::test {

WorldCommandTest::WorldCommandTest() {
    static const bool registered = [] {
        SmartPtr<world::Module> worldModule(new world::Module());
        worldModule->init();
        worldModule.reset();
        // The commands only: each test's template manager gets the template classes it needs.
        mainConsoleObjects.registerConsoleObjects(ObjTemplBaseModule::consoleObjects());
        mainConsoleObjects.registerConsoleObjects(tool::ObjectModule::consoleObjects());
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
