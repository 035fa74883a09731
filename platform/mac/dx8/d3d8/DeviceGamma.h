#pragma once
// The device's gamma: ramps go to the game display's screen through the host display, and the screen's own
// tables, kept when a device is made, come back when it goes.
#include "platform/host/Display.h"

#include <cstdint>
#include <optional>

namespace dx8 {

class DeviceGamma {
public:
    // Keeps the screen's current tables, replacing those kept before, when they can be read.
    DeviceGamma();
    // Each entry becomes (entry >> 8) / 256; false when the screen takes no ramp.
    bool setRamp(const std::uint16_t* red, const std::uint16_t* green, const std::uint16_t* blue);
    // The kept tables back on the screen, once.
    static void GammaCleanup();
};

}  // namespace dx8
