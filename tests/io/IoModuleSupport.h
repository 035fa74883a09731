#pragma once
// The io module as the io tests need it: its bindings registered and its constants defined while a test
// runs (its close takes the bindings out again), and a class registry of the test's own holding the io
// module with its singletons created.
#include "core/ClassManager.h"
#include "io/api/IoModules.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::tal2::io::test {

// An io module started (init) for as long as it lives, and closed after.
class StartedIoModule {
public:
    StartedIoModule();
    ~StartedIoModule();
    StartedIoModule(const StartedIoModule&) = delete;
    StartedIoModule& operator=(const StartedIoModule&) = delete;

private:
    SmartPtr<IModule> mModule{newIoModule()};
};

// Runs text as a script line of the main console (total access) and returns the line's result.
std::string mainScript(const std::string& text);

class IoModuleFixture : public ::testing::Test {
protected:
    IoModuleFixture();
    ~IoModuleFixture() override;

    SmartPtr<ClassManager> mClassManager{new ClassManager()};
    tarvos::test::ScopedSlot<IClassManager*> mClassSlot{classManager, mClassManager};
    SmartPtr<IModule> mModule{newIoModule()};
};

}  // namespace quor::tal2::io::test
