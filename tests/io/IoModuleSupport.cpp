/*
 * Runs the io module around a test, with init on construction and close on destruction; a failed
 * init is reported as a test failure, but the test still goes on.
 */
#include "tests/io/IoModuleSupport.h"

#include "io/api/Console.h"

namespace quor::tal2::io::test {

StartedIoModule::StartedIoModule() {
    if (!mModule->init())
        ADD_FAILURE() << "the io module did not start";
}

StartedIoModule::~StartedIoModule() { mModule->close(); }

std::string mainScript(const std::string& text) {
    std::string result;
    mainConsole->executeLine(text + "\n", result, false, false, false, true, true);
    return result;
}

IoModuleFixture::IoModuleFixture() {
    mClassManager->registerServer(mModule);
    mClassManager->initSingletons();
    if (!mModule->init())
        ADD_FAILURE() << "the io module did not start";
}

IoModuleFixture::~IoModuleFixture() {
    mModule->close();
    mModule.reset();
    // Restored before the registry goes, so classManager is not left pointing at a destroyed one.
    mClassSlot.restore();
    // Releases the singletons and clears their slots.
    mClassManager.reset();
}

}  // namespace quor::tal2::io::test
