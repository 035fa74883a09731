#pragma once
// The world with its console commands: the world module's and the base template module's commands
// and the object administrator's Object.create, Object.active and ObjectTemplate.active (a fake),
// registered once in the main console-object registry.
#include "tests/world/WorldTest.h"

#include <string>

namespace tarvos::test {

class WorldCommandTest : public WorldTest {
protected:
    WorldCommandTest();

    // Looks the command of a line ("Object.name crate") up in the main registry and runs it with the
    // line's blank-separated arguments: the result text, "Unknown object or method!" when no active
    // command has the name, or the binding's error when the call was refused.
    std::string run(const std::string& line);
};

}  // namespace tarvos::test
