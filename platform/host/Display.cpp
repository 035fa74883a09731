#include "platform/host/Display.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarvos::host {

// The process's own display, made by the build's choice (client/ or server/).
std::unique_ptr<Display> openProcessDisplay();

namespace {

Display* gInstalled = nullptr;

}  // namespace

bool headlessRequested() {
    const char* value = std::getenv("TARVOS_HEADLESS");
    return value && std::strcmp(value, "1") == 0;
}

Display& display() {
    if (gInstalled)
        return *gInstalled;
    static std::unique_ptr<Display> own = openProcessDisplay();
    return *own;
}

void installDisplay(Display* display) { gInstalled = display; }

}  // namespace tarvos::host
