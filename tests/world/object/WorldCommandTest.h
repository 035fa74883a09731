#pragma once
// The world with its console commands: the world module's, the base template module's and the object
// administration's (Object.create, Object.active, ObjectTemplate.active) registered in the main console-object
// registry while the test runs, a fake object administrator in its slot, and a console to run them.
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeObjectTemplateAdm.h"
#include "tests/support/ScopedBindings.h"
#include "tests/support/ScopedSlot.h"
#include "core/IModule.h"
#include "tests/world/object/WorldTest.h"

#include <memory>
#include <string>

namespace tarvos::test {

class WorldCommandTest : public WorldTest {
protected:
    WorldCommandTest();
    ~WorldCommandTest() override;

    // Runs one line the way a script line runs (full access): the result text, or the message when
    // the console refuses the line.
    std::string run(const std::string& line);

    std::unique_ptr<io::OldConsole> mConsole = std::make_unique<io::OldConsole>(false);
    FakeObjectTemplateAdm mAdministrator;

private:
    ScopedSlot<tool::IObjectTemplateAdm*> mAdministratorSlot{tool::objectTemplateAdm, &mAdministrator};
    // The world module started with its commands; the other two modules' commands only: each test's
    // template manager gets the template classes it needs.
    static SmartPtr<IModule> startedWorldModule();
    static const ConsoleObjectList& baseCommands();
    static const ConsoleObjectList& administrationCommands();
    SmartPtr<IModule> mWorldModule{startedWorldModule()};
    ScopedBindings mBaseCommands{baseCommands()};
    ScopedBindings mAdministrationCommands{administrationCommands()};
};

}  // namespace tarvos::test
