#pragma once
// The world with its console commands: the world module's and the base template module's commands
// and the object administrator's Object.create, Object.active and ObjectTemplate.active (a fake),
// registered once in the main console-object registry, and a console to run them.
#include "io/console/OldConsole.h"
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
};

}  // namespace tarvos::test
