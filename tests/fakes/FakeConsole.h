#pragma once
// A console that reports a working file of the test's choosing.
#include "io/Console.h"

namespace tarvos::test {

class FakeConsole : public quor::tal2::io::Console {
public:
    const std::string& getWorkingFile() override { return workingFile; }

    std::string workingFile;
};

}  // namespace tarvos::test
