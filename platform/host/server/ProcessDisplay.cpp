// The server has no window system: its display is the fake one.
#include "platform/host/HeadlessDisplay.h"

#include <memory>

namespace tarvos::host {

std::unique_ptr<Display> openProcessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace tarvos::host
