#include "tests/world/WorldCommandTest.h"

#include "core/ConsoleObject.h"
#include "tests/fakes/FakeObjectTemplateAdm.h"
#include "world/ObjTemplBaseModule.h"
#include "world/WorldModule.h"

#include <sstream>
#include <vector>

namespace tarvos::test {

WorldCommandTest::WorldCommandTest() {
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
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::vector<std::string> args;
    for (std::string arg; words >> arg;)
        args.push_back(arg);
    const std::size_t dot = command.find('.');
    ConsoleObject* binding = mainConsoleObjects.getConsoleObject(command.substr(0, dot), command.substr(dot + 1));
    if (!binding)
        return "Unknown object or method!";
    std::string result = binding->execute(args.data(), static_cast<int>(args.size()));
    return binding->getExecuteError().empty() ? result : binding->getExecuteError();
}

}  // namespace tarvos::test
