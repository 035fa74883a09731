#include "tests/io/IoModuleSupport.h"

#include "io/api/Console.h"

namespace quor::tal2::io::test {

void initIoModuleOnce() {
    static const bool initialised = [] {
        SmartPtr<Module> module(new Module());
        bool ok = module->init();
        module.reset();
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
    mModule.reset();
    mClassSlot.restore();
    // Releases the singletons and clears their slots.
    mClassManager.reset();
}

}  // namespace quor::tal2::io::test
