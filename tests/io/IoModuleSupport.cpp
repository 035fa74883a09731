#include "tests/io/IoModuleSupport.h"

#include "io/console/Console.h"

namespace quor::tal2::io::test {

void initIoModuleOnce() {
    static const bool initialised = [] {
        Module* module = new Module();
        bool ok = module->init();
        module->release();
        return ok;
    }();
    ASSERT_TRUE(initialised);
}

std::string mainScript(const std::string& text) {
    std::string result;
    mainConsole->executeLine(text + "\n", result, false, false, false, true, true);
    return result;
}

IoModuleFixture::IoModuleFixture() {
    mClassManager->registerServer(mModule);
    mClassManager->initSingletons();
    initIoModuleOnce();
}

IoModuleFixture::~IoModuleFixture() {
    mModule->close();
    mModule->release();
    mClassSlot.restore();
    // Releases the singletons and clears their slots.
    mClassManager->release();
}

}  // namespace quor::tal2::io::test
