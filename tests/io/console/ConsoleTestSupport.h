#pragma once
// Shared by the console tests: a console object "Test" with bindings of every kind and access, and a
// fixture whose console collects what it prints.
#include "io/console/OldConsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::io::test {

// What the Test bindings were called with, in order.
std::vector<std::string>& testCalls();
// Registers the Test bindings with mainConsoleObjects once per process:
//   Test.add int int -> int            (access 2)     Test.user std::string -> std::string  (access 1)
//   Test.archived -> std::string        (access 4)     Test.join std::string [std::string] -> std::string
//   Test.value property int            (access 3)     Test.readOnly read-only int, Test.writeOnly write-only int
//   Test.note std::string               (access 2, records its argument)
void registerTestBindings();
extern int testValue;

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest();

    // The console's printed lines since the last call, joined by "\n".
    std::string printed();
    // Executes text (a "\n" is appended) the way a script line runs: total access, counted.
    std::string script(const std::string& text);
    // Executes text as typed at the console with Enter.
    std::string typed(const std::string& text);
    // One line through handleCommand with the given access: "code|result".
    std::string command(const std::string& line, int access = TotalAccess);

    std::unique_ptr<OldConsole> mConsole = std::make_unique<OldConsole>(false);
    std::size_t mSeen = 0;
};

}  // namespace quor::tal2::io::test
