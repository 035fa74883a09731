#pragma once
// The world with its console commands: the world module's, the base template module's and the object
// administration's (Object.create, Object.active, ObjectTemplate.active) registered once in the main
// console-object registry, a fake object administrator in its slot, and a console to run them.
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeObjectTemplateAdm.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/WorldTest.h"

#include <memory>
#include <string>

namespace tarvos::test {

class WorldCommandTest : public WorldTest {
protected:
    WorldCommandTest();

    // Runs one line the way a script line runs (full access): the result text, or the message when
    // the console refuses the line.
    std::string run(const std::string& line);

    std::unique_ptr<io::OldConsole> mConsole = std::make_unique<io::OldConsole>(false);
    FakeObjectTemplateAdm mAdministrator;

private:
    ScopedSlot<tool::IObjectTemplateAdm*> mAdministratorSlot{tool::objectTemplateAdm, &mAdministrator};
};

}  // namespace tarvos::test
