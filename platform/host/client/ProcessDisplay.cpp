// The game's display: SDL's, unless the fake one is asked for or SDL has no video driver.
#include "platform/host/HeadlessDisplay.h"
#include "platform/host/client/SdlDisplay.h"

#include <memory>

namespace tarvos::host {

std::unique_ptr<Display> openProcessDisplay() {
    if (!headlessRequested())
        if (std::unique_ptr<Display> sdl = SdlDisplay::open())
            return sdl;
    return std::make_unique<HeadlessDisplay>();
}

}  // namespace tarvos::host
